#pragma once

#include "core/scenes/LinkerGameGlobalManager.h"

class QZTapChecker;

/// A store icon on an area of the hub whose app is missing. A tap counts as one on a portal of that area.
class IconLinkToAppStoreDownload : public Component {
public:
    static void Describe(Type<IconLinkToAppStoreDownload>& type);

    Games GameName() const { return game; }
    void Init(const Callback<const PortalInfo&>& onTap);
    void ToggleEnable(bool enable) { Self()->SetActive(enable); }

private:
    Games game = Games::Shared;
    Ref<QZTapChecker> tapChecker;
};
