/*
 * Asks the user a question through the native plugin or, when the result is not marked as
 * scripted, through a dialog that the app draws itself. ShowPopup and DisplayMessage only adapt
 * their callbacks and pass on to DisplayDialog. Drawn dialogs are stacked in openDialogs, and the
 * newest alone handles the back key and direct touches. Their answers all go through Answer.
 */
#include "shell/ui/popups/QZNativePopup.h"

#include "engine/device/Plugin.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

namespace {

/// The newest is in front.
PerRun<std::vector<Ref<DrawnNativeDialog>>> openDialogs;

// Only where the touch ends matters, not where it began. A hidden button, such as an empty "no",
// never counts.
bool WasTapped(Ref<UIButton> button) {
    return button->IsActiveAndEnabled() && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
               return touch.phase == TouchPhase::Ended && button->GetRect()->Contains(touch.position);
           });
}

} // namespace

void QZNativePopup::DisplayDialog(const std::string& dialogTitle, const std::string& dialogMessage,
                                  const std::string& yes, const std::string& no, const Callback<bool>& onDialogResult) {
    // The reply is an index in text form, and any index other than YesIndex means no.
    const auto onReply = [onDialogResult](const std::string& index) { onDialogResult(ParseInt(index) == YesIndex); };
    try {
        if (Plugin(PluginName)
                .Call("ShowNativePopup", {dialogTitle, dialogMessage, yes, no}, {nullptr, onReply})
                .isScripted)
            return;
    } catch (const Failure& failure) {
        Log::Warning("QZNativePopup: {}", failure.what());
        // A failed call is still answered, through the same onReply, and no dialog is drawn for
        // it.
        return Plugin::Reply({nullptr, onReply}, "");
    }
    DrawnNativeDialog::Show(dialogTitle, dialogMessage, yes, no, onDialogResult);
}

void QZNativePopup::ShowPopup(const std::string& title, const std::string& message, const std::string& yesText,
                              const std::string& noText, const Callback<int>& callback) {
    DisplayDialog(title, message, yesText, noText,
                  {nullptr, [callback](bool isYes) { callback(isYes ? YesIndex : NoIndex); }});
}

void QZNativePopup::DisplayMessage(const std::string& messageTitle, const std::string& message,
                                   const std::string& answer, const Callback<>& onMessageClosed) {
    // The empty text hides the second button of a drawn dialog. The answer is dropped, so the back
    // key closes the message just as the button does.
    DisplayDialog(messageTitle, message, answer, "", {nullptr, [onMessageClosed] { onMessageClosed(); }});
}

void DrawnNativeDialog::Describe(Type<DrawnNativeDialog>& type) {
    type.Base<Component>()
        .Required("title", &DrawnNativeDialog::title)
        .Required("message", &DrawnNativeDialog::message)
        .Required("yesButton", &DrawnNativeDialog::yesButton)
        .Required("noButton", &DrawnNativeDialog::noButton);
}

void DrawnNativeDialog::Show(const std::string& title, std::string message, std::string yes, const std::string& no,
                             Callback<bool> onAnswer) {
    const Ref<DrawnNativeDialog> dialog = Template::Get("DrawnNativeDialog").Instantiate<DrawnNativeDialog>();
    dialog->Self()->KeepAcrossScenes();
    dialog->onAnswer = std::move(onAnswer);
    dialog->title->SetText(title);
    dialog->title->Self()->SetActive(!title.empty());
    dialog->message->SetText(std::move(message));
    dialog->yesButton->GetInChildren<UIText>()->SetText(std::move(yes));
    dialog->noButton->GetInChildren<UIText>()->SetText(no);
    dialog->noButton->Self()->SetActive(!no.empty());
    dialog->yesButton->OnClick.Add(dialog, [dialog] { dialog->Answer(true); });
    dialog->noButton->OnClick.Add(dialog, [dialog] { dialog->Answer(false); });
    openDialogs->push_back(dialog);
}

bool DrawnNativeDialog::IsFrontmost() const {
    return !openDialogs->empty() && openDialogs->back() == this;
}

void DrawnNativeDialog::OnFrame() {
    if (!IsFrontmost()) return;
    if (Input::WasPressed(Key::Escape)) {
        // Consumed before answering, because Answer makes the dialog beneath the frontmost one,
        // and its OnFrame may still come in this frame.
        Input::Consume(Key::Escape);
        return Answer(false);
    }
    // With input enabled the buttons' own clicks do the work. Touches are read directly only while
    // it is disabled, so the dialog can still be answered then.
    if (UI::IsInputEnabled()) return;
    // If both buttons are tapped in one frame, yes wins.
    if (WasTapped(yesButton) || WasTapped(noButton)) Answer(WasTapped(yesButton));
}

void DrawnNativeDialog::Answer(bool isYes) {
    // A dialog that is no longer listed has been answered, so onAnswer runs only once. It runs
    // last, when this dialog is already off the stack, so the callback can open another.
    if (!RemoveFirst(*openDialogs, this)) return;
    Self()->Destroy();
    onAnswer(isYes);
}
