/*
 * Tells the game when a parents' screen covers it, and leads to a store page through the parents'
 * gate. The page opens from the gate's callback, so OpenStorePage itself opens no store.
 */
#include "shell/game/family/GrownUpScreens.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/RemoteSettingsHelper.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "shell/framework/QZBase.h"
#include "shell/game/family/QZApplicationLinkerManager.h"

bool GrownUpScreens::AreInTheWay() {
    return QZParentsLockManager::IsActiveAndVisible() || QZBase::IsOnScreen();
}

void GrownUpScreens::OpenStorePage(Games area) {
    // The area is captured by value, because the gate may answer after this function has returned.
    // A failed gate, or an area without a link for this platform, opens nothing.
    const Callback<bool> onOutcome{nullptr, [area](bool passed) {
                                       if (!passed) return;
                                       if (const auto link = RemoteSettingsHelper::TryGetAppStoreLink(
                                               area, LinkerGameGlobalManager::TargetPlatform()))
                                           QZApplicationLinkerManager::TryOpenAppstore(*link);
                                   }};
    QZParentsLockManager::Show(onOutcome);
}
