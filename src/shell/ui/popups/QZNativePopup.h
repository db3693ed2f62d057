#pragma once

#include "engine/Prelude.h"

class UIButton;
class UIText;

/// The device's own dialogs. The answer always comes, in a later frame; closing one in any other way is a no.
/// A device profile can script it (ShowNativePopup, reply "1" or "0"); otherwise the dialog is drawn in the window.
namespace QZNativePopup {

inline constexpr std::string_view PluginName = "com.kestova.qznativeutility.QZNativePopupAndroid";
inline constexpr int NoIndex = 0, YesIndex = 1;

/// Answers YesIndex or NoIndex.
void ShowPopup(const std::string& title, const std::string& message, const std::string& yesText,
               const std::string& noText, const Callback<int>& callback);
void DisplayDialog(const std::string& dialogTitle, const std::string& dialogMessage, const std::string& yes,
                   const std::string& no, const Callback<bool>& onDialogResult = {});
/// With one button.
void DisplayMessage(const std::string& messageTitle, const std::string& message, const std::string& answer,
                    const Callback<>& onMessageClosed = {});

} // namespace QZNativePopup

/// What a window shows in place of a phone's dialog: in front of everything, and answerable while the game's input is
/// off. For the wrappers of plug-ins that show one.
class DrawnNativeDialog : public Component {
public:
    static void Describe(Type<DrawnNativeDialog>& type);
    /// Plain texts. An empty title or `no` is left out; the back key answers false.
    static void Show(const std::string& title, std::string message, std::string yes, const std::string& no,
                     Callback<bool> onAnswer);

    void OnFrame() override;

private:
    bool IsFrontmost() const;
    void Answer(bool isYes);

    Ref<UIText> title, message;
    Ref<UIButton> yesButton, noButton;
    Callback<bool> onAnswer;
};
