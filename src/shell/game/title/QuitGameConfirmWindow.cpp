/*
 * Runs a quit question whose only state is whether its canvas is enabled: it is created hidden,
 * shown by PopOutDialogWindow, and answered by OnQuitConfirm or OnQuitCancle. The escape key
 * counts as the latter.
 */
#include "shell/game/title/QuitGameConfirmWindow.h"

#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "shell/game/texts/OddmereLocalizationHelper.h"

void QuitGameConfirmWindow::Describe(Type<QuitGameConfirmWindow>& type) {
    type.Base<Component>()
        .Required("windowCanvas", &QuitGameConfirmWindow::windowCanvas)
        .Action("PopOutDialogWindow", &QuitGameConfirmWindow::PopOutDialogWindow)
        .Action("OnQuitConfirm", &QuitGameConfirmWindow::OnQuitConfirm)
        .Action("OnQuitCancle", &QuitGameConfirmWindow::OnQuitCancle);
}

Ref<QuitGameConfirmWindow> QuitGameConfirmWindow::Instance() {
    return ExistingSingleton<QuitGameConfirmWindow>();
}

void QuitGameConfirmWindow::OnCreated() {
    ExistingSingleton<QuitGameConfirmWindow>() = this;
    windowCanvas->SetEnabled(false);
    OddmereLocalizationHelper::Initialize();
}

bool QuitGameConfirmWindow::IsOnScreen() const {
    return windowCanvas->IsEnabled();
}

void QuitGameConfirmWindow::PopOutDialogWindow() {
    windowCanvas->SetEnabled(true);
}

void QuitGameConfirmWindow::OnQuitConfirm() {
    Engine::RequestQuit();
}

void QuitGameConfirmWindow::OnQuitCancle() {
    // Until the next frame IsOnScreen stays true, so code that asks in the frame of the press
    // still finds the window open.
    CallNextFrame({this, [this] { windowCanvas->SetEnabled(false); }});
}

void QuitGameConfirmWindow::OnFrame() {
    // Escape is heeded only while the window shows.
    if (IsOnScreen() && Input::WasPressed(Key::Escape)) OnQuitCancle();
}
