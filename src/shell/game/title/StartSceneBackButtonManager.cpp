/*
 * Watches the escape key on the title and asks whether to quit. A press arms the question and the
 * release asks it, and both times MayAsk has to agree.
 */
#include "shell/game/title/StartSceneBackButtonManager.h"

#include "engine/input/Input.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/family/LinkPopOut.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/texts/OddmereLocalizationHelper.h"
#include "shell/ui/popups/QZGenericPopupManager.h"

namespace {

constinit PerRun<bool> canPopOut;

bool MayAsk() {
    return *canPopOut && !OddmereLoader::IsLoading() && !GrownUpScreens::AreInTheWay() &&
           !QZGenericPopupManager::IsShowing() && !LinkPopOut::IsOn();
}

} // namespace

void StartSceneBackButtonManager::Describe(Type<StartSceneBackButtonManager>& type) {
    type.Base<Component>();
}

void StartSceneBackButtonManager::SetCanPopOut(bool isReady) {
    *canPopOut = isReady;
}

void StartSceneBackButtonManager::OnFrame() {
    // Each press sets this anew, so one made under a popup disarms the question even if the popup
    // is gone by the release.
    if (Input::WasPressed(Key::Escape)) isArmed = MayAsk();
    // The exchange disarms before MayAsk is asked again, so something that opened while the key
    // was held cancels the question for good.
    if (Input::WasReleased(Key::Escape) && std::exchange(isArmed, false) && MayAsk()) PopUpBackConfirmWindow();
}

void StartSceneBackButtonManager::PopUpBackConfirmWindow() {
    using namespace OddmereLocalizationHelper;
    const QZGenericPopupConfiguration question(QuitGameHeader(), LocalizedYes(), LocalizedNo(),
                                               HeaderIcons::Kestova_Wibbet_Wave);
    QZGenericPopupManager::ShowPopup(question, {this, [](bool isYes) {
                                                    if (isYes) Engine::RequestQuit();
                                                }});
}
