/*
 * Shows a list of choices and returns the chosen index to the caller, through the device's plugin
 * or through a panel of the game's own. ShowActionSheet leaves the callback with the listener,
 * then hands the plugin the texts and the listener's name and method. When the call is not
 * reported as scripted, the panel opens instead and sends its choice as the same kind of message,
 * so both ways end in HandleOnActionSelected.
 */
#include "services/backend/device/QZNativeActionSheet.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Json.h"
#include "engine/device/Plugin.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

using Listener = QZNativeActionSheetCallbackListener;
using Panel = QZNativeActionSheetStagioEditor;

namespace {

constexpr char ListenerName[] = "QZNativeActionSheetCallbackListener";

// The index goes as text, because HandleOnActionSelected takes and parses a string.
void AnswerAsThePluginWould(int index) {
    Plugin::Send({ListenerName, Listener::CallbackMethodName, std::to_string(index)});
}

} // namespace

void QZNativeActionSheet::ShowActionSheet(const std::string& title, const std::string& message,
                                          const std::string& cancelText, const std::vector<std::string>& actions,
                                          Callback<int> callback) {
    // The open panel's choice must not go to this caller.
    if (ExistingSingleton<Panel>()) return;
    // The callback is in place before the sheet opens, so an answer finds it. A later sheet
    // replaces it.
    Listener::Instance()->SetCallbackAction(std::move(callback));
    const Data extras = Data::Map({{"titleText", title},
                                   {"messageText", message},
                                   {"cancelText", cancelText},
                                   {"actions", Encode(actions)},
                                   {"callbackObject", ListenerName},
                                   {"callbackMethod", Listener::CallbackMethodName}});
    if (!Plugin(PluginName).Call("startActivity", {Json::Write(extras)}).isScripted)
        Panel::Show(title, message, cancelText, actions, {nullptr, &AnswerAsThePluginWould});
}

void QZNativeActionSheetCallbackListener::Describe(Type<Listener>& type) {
    type.Base<Component>().Action(CallbackMethodName, &Listener::HandleOnActionSelected);
}

Ref<Listener> QZNativeActionSheetCallbackListener::Instance() {
    return KeptSingleton<Listener>();
}

void QZNativeActionSheetCallbackListener::HandleOnActionSelected(const std::string& selectedActionString) {
    QZLogger::Log(ListenerName, "User selected action from dialog at index " + selectedActionString);
    // Text that is no whole number is logged, and the callback is not called.
    if (const auto index = ParseInt(selectedActionString))
        callbackAction(*index);
    else
        QZLogger::LogError(ListenerName, "Failed to parse " + selectedActionString + " as int");
}

void QZNativeActionSheetStagioEditor::Describe(Type<Panel>& type) {
    type.Base<Component>()
        .Required("title", &Panel::title)
        .Required("message", &Panel::message)
        .Required("entries", &Panel::entries)
        .Required("option", &Panel::option)
        .Required("cancelOption", &Panel::cancelOption);
}

void QZNativeActionSheetStagioEditor::Show(const std::string& title, const std::string& message,
                                           const std::string& cancelText, const std::vector<std::string>& actions,
                                           Callback<int> callback) {
    // A reference to the shared slot, so the assignment below also makes the panel visible to
    // ShowActionSheet's check.
    Ref<Panel>& panel = ExistingSingleton<Panel>();
    if (panel) return;
    panel = Template::Get("QZNativeActionSheetStagioEditor").Instantiate<Panel>();
    panel->Self()->KeepAcrossScenes();
    panel->onSelected = std::move(callback);

    for (const auto& [label, text] : {std::pair{panel->title, title}, {panel->message, message}}) {
        label->SetText(text);
        label->Self()->SetActive(!Trim(text).empty());
    }
    // An option answers with its place in the list, so of three actions the last gives 2; cancel
    // answers with CancelIndex.
    for (int i = 0; i < Count(actions); ++i) panel->AddOption(panel->option, actions[i], i);
    if (!Trim(cancelText).empty()) panel->AddOption(panel->cancelOption, cancelText, QZNativeActionSheet::CancelIndex);
}

void QZNativeActionSheetStagioEditor::AddOption(const Template& look, const std::string& text, int index) {
    const Ref<UIButton> button = look.Instantiate<UIButton>(entries);
    button->GetInChildren<UIText>()->SetText(text);
    button->OnClick.Add(this, [this, index] {
        // If two options are tapped before the panel is gone, the second finds it doomed and is
        // ignored, so one answer is sent.
        if (Self()->IsDoomed()) return;
        Self()->Destroy();
        // The slot is emptied before the answer goes out, so whoever receives it can open another
        // sheet.
        ExistingSingleton<Panel>() = {};
        onSelected(index);
    });
}
