/*
 * Turns a tap on a store icon into the same callback that a portal uses.
 */
#include "shell/game/hub/IconLinkToAppStoreDownload.h"

#include "core/scenes/touch/QZTapChecker.h"

void IconLinkToAppStoreDownload::Describe(Type<IconLinkToAppStoreDownload>& type) {
    type.Base<Component>()
        .Required("game", &IconLinkToAppStoreDownload::game)
        .Required("tapChecker", &IconLinkToAppStoreDownload::tapChecker);
}

void IconLinkToAppStoreDownload::Init(const Callback<const PortalInfo&>& onTap) {
    const PortalInfo fakePortalInfo{.sceneId = int(game) + IdsPerScene, .zoomInPoint = Self()};
    // Captured by copy, because the local portal info is gone once Init returns.
    tapChecker->OnTap.Add(this, [onTap, fakePortalInfo] { onTap(fakePortalInfo); });
}
