#pragma once

#include "core/areas/travel/ActionAreaDoorPortal.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

/// A way into another location of the same app, for the child and for the characters that it takes along.
/// In the new location the camera starts at the portal that leads back.
class ScenePortal : public SaveableObjectStatic {
public:
    static constexpr int NoPortal = -1;

    static void Describe(Type<ScenePortal>& type);

    /// The location and suffix of the portal that was used last, until the one that leads back has seen it.
    static int& SwitchScenePortalID();

    void Initialize() override;
    std::optional<int> DoorTargetSceneID() const override;

    int TargetSceneID() const { return targetSceneID.id; }
    void SetTargetSceneID(int id) { targetSceneID.id = id; }
    int GetSceneIDWithSuffix(int sceneID) const { return sceneID + sceneIDSuffix % 100; }
    /// The door at which characters from this portal arrive; empty when there is none.
    std::string TryGetTargetSceneAreaID() const;
    PortalData GetPortalData(Ref<ItemDraggable> animal) const;

    /// For one character, which stands in `area`; both may be empty. During a load it is put down again instead,
    /// and the answer is false.
    bool SwitchScene(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> area);
    bool SwitchScene(const PortalData& portalData, Ref<ActionAreaAttach> area);
    void SwitchScene(const std::vector<PortalData>& travellers);
    void FocusCameraOnMe();

protected:
    /// Sends whoever comes to rest in one of this portal's ActionAreaDoorPortal slots.
    void OnAnimalPositioned(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    bool cameraFocusWhenUsePortal = true;

private:
    /// In data: a location's name, or its id.
    struct Target {
        static Target FromData(const Data& data);
        int id = 0;
    };

    int SourceKey() const;
    void Enter() { SwitchScene(Ref<ItemDraggable>(), nullptr); }
    Routine CheckAnimalLandState(Ref<ItemDraggable> animal, Ref<ActionAreaAttach> area);
    void CheckCameraInitPosition();

    Target targetSceneID;
    /// Tells apart several portals between the same two locations.
    int sceneIDSuffix = 0;
    /// Where a character who arrives, or cannot leave, is put down.
    Ref<Object> landPoint;
};
