#pragma once

#include "core/scenes/LinkerGameGlobalManager.h"

class SharedStreetCamera;
class SoundPlayer;

/// The hub: a map of all four areas, whose portals lead into this app's locations, to a sibling app or to its store
/// page.
class SharedStreet : public Component {
public:
    static void Describe(Type<SharedStreet>& type);

    /// Does nothing outside the hub.
    static void PlaySound(std::string_view soundName, Ref<Object> at);
    static bool HasGameInstalled(Games game);
    static bool HasGameStoreLink(Games game);

    void OnFirstFrame() override;
    void OnAppPaused(bool) override { currentPortalState = PortalStateEnum::Free; }

private:
    enum class PortalStateEnum { Free, ZoomIn };

    void SetUpPortals();
    void SetUpSigns();
    void SetUpSecretSigns();
    void OnPortalTouch(const PortalInfo& portalInfo);
    void Enter(int sceneId);

    Ref<SharedStreetCamera> camera;
    Ref<SoundPlayer> soundPlayer;
    PortalStateEnum currentPortalState = PortalStateEnum::Free;
};
