#pragma once

#include "engine/Prelude.h"

class UIButton;
class UIText;

/// The device's list of actions to choose from. A device profile can script it (startActivity, with a message to
/// the listener); otherwise it is drawn in the window.
namespace QZNativeActionSheet {

inline constexpr std::string_view PluginName = "com.kestova.qznativeutility.QZNativeActionSheetAndroidActivity";
inline constexpr int CancelIndex = -1;

/// Answers with the index of the chosen action. A blank `cancelText` leaves that entry out.
void ShowActionSheet(const std::string& title, const std::string& message, const std::string& cancelText,
                     const std::vector<std::string>& actions, Callback<int> callback);

} // namespace QZNativeActionSheet

/// Receives the plug-in's answer for the last sheet that was shown.
class QZNativeActionSheetCallbackListener : public Component {
public:
    static constexpr char CallbackMethodName[] = "HandleOnActionSelected";

    static void Describe(Type<QZNativeActionSheetCallbackListener>& type);
    static Ref<QZNativeActionSheetCallbackListener> Instance();

    void SetCallbackAction(Callback<int> callback) { callbackAction = std::move(callback); }
    void HandleOnActionSelected(const std::string& selectedActionString);

private:
    Callback<int> callbackAction;
};

/// What a window shows in place of a phone's action sheet.
class QZNativeActionSheetStagioEditor : public Component {
public:
    static void Describe(Type<QZNativeActionSheetStagioEditor>& type);
    /// Ignored while one is open.
    static void Show(const std::string& title, const std::string& message, const std::string& cancelText,
                     const std::vector<std::string>& actions, Callback<int> callback);

private:
    void AddOption(const Template& look, const std::string& text, int index);

    Ref<UIText> title, message;
    Ref<Object> entries;
    Template option, cancelOption;
    Callback<int> onSelected;
};
