#include "shell/game/title/StartSceneBackButtonManager.h"

#include "engine/input/Input.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/family/LinkPopOut.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/texts/OddmereLocalizationHelper.h"

namespace {

constinit PerRun<bool> canPopOut;

bool MayAsk() {
    // PENDING(QZGenericPopupManager): && !IsShowing()
    return *canPopOut && !OddmereLoader::IsLoading() && !GrownUpScreens::AreInTheWay() && !LinkPopOut::IsOn();
}

} // namespace

void StartSceneBackButtonManager::Describe(Type<StartSceneBackButtonManager>& type) {
    type.Base<Component>();
}

void StartSceneBackButtonManager::SetCanPopOut(bool isReady) {
    *canPopOut = isReady;
}

void StartSceneBackButtonManager::OnFrame() {
    if (Input::WasPressed(Key::Escape)) isArmed = MayAsk();
    if (Input::WasReleased(Key::Escape) && std::exchange(isArmed, false) && MayAsk()) PopUpBackConfirmWindow();
}

void StartSceneBackButtonManager::PopUpBackConfirmWindow() {
    // PENDING(QZGenericPopupManager): ShowPopup
}
