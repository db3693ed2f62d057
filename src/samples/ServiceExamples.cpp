/*
 * Three scene components that try device and service calls by hand. The first reads its inputs
 * from text fields and a toggle, hands them to a native dialog with a bound callback, and writes
 * the answer back into a text field, while a repeating call refreshes the cellular state. The
 * second passes one configured address to the web view with the orientation that its caller chose.
 * The third waits on a deferred future and logs either success or the failure's text.
 */
#include "engine/device/Plugin.h"
#include "engine/drawing/Picture.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "services/backend/device/QZNativeActionSheet.h"
#include "services/backend/device/QZReachability.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "shell/ui/popups/QZNativePopup.h"

#include <future>

namespace {

/// Tries the device's dialogs.
class QZNativeUtilityDemo : public Component {
public:
    static void Describe(Type<QZNativeUtilityDemo>& type) {
        type.Base<Component>()
            .Required("amountField", &QZNativeUtilityDemo::amountField)
            .Required("titleField", &QZNativeUtilityDemo::titleField)
            .Required("messageField", &QZNativeUtilityDemo::messageField)
            .Required("cancelToggle", &QZNativeUtilityDemo::cancelToggle)
            .Required("userResponseField", &QZNativeUtilityDemo::userResponseField)
            .Required("cellularDataStateField", &QZNativeUtilityDemo::cellularDataStateField)
            .Action("ShowActionSheet", &QZNativeUtilityDemo::ShowActionSheet)
            .Action("ShowPopup", &QZNativeUtilityDemo::ShowPopup)
            .Action("ShowImagePicker", &QZNativeUtilityDemo::ShowImagePicker);
    }

    void OnFirstFrame() override {
        CallRepeating("ShowCellularDataState", 1, 1, {this, &QZNativeUtilityDemo::ShowCellularDataState});
    }

    void ShowActionSheet() {
        constexpr int MostOptions = 50;
        const auto count = ParseInt(amountField->Text());
        // Text that does not parse as a number ends the call before a dialog opens and leaves the
        // previous options in place.
        if (!count) return;
        // The callback looks its index up in this member when the answer arrives, so the list must
        // match what the dialog was given. Without the clear, a second call would append to the
        // first call's entries.
        options.clear();
        // An amount of 80 gives 50 entries, "Option 0" to "Option 49". Zero or a negative amount
        // gives an empty list, and the dialog is still requested.
        for (int i = 0; i < std::min(*count, MostOptions); ++i) options.push_back(fmt::format("Option {}", i));
        const auto show = [this](int index) {
            // A negative index is a cancel and must be caught before the lookup, because at()
            // throws on an index outside the list.
            userResponseField->SetText(index < 0 ? "User cancelled" : "User selected: " + options.at(index));
        };
        QZNativeActionSheet::ShowActionSheet(titleField->Text(), messageField->Text(), CancelText(), options,
                                             {this, show});
    }

    void ShowPopup() {
        if (!ParseInt(amountField->Text())) return;
        const auto show = [this](int index) {
            // Zero means cancelled here, unlike in the action sheet, where zero is the first
            // option.
            userResponseField->SetText(index != 0 ? "User Accepted" : "User Cancelled");
        };
        QZNativePopup::ShowPopup(titleField->Text(), messageField->Text(), "ok", CancelText(), {this, show});
    }

    /// Only a device profile that scripts the gallery gives an answer.
    void ShowImagePicker() {
        Plugin("Gallery").Call("pick", {"image/*"},
                               {this, [](const std::string& path) { Log::Error("Selected image : {}", path); }});
    }

private:
    std::string CancelText() const { return cancelToggle->IsOn() ? "Cancel" : ""; }
    void ShowCellularDataState() {
        cellularDataStateField->SetText("CellularDataState: " + EnumName(QZReachability::GetCellularDataState()));
    }

    Ref<UITextInput> amountField, titleField, messageField;
    Ref<UIToggle> cancelToggle;
    Ref<UIText> userResponseField, cellularDataStateField;
    std::vector<std::string> options;
};

/// Opens one page in each of the web view's orientations.
class WebViewOrientationExample : public Component {
public:
    static void Describe(Type<WebViewOrientationExample>& type) {
        type.Base<Component>()
            .Required("Url", &WebViewOrientationExample::Url)
            .Action("Open", &WebViewOrientationExample::Open);
    }

    void Open(WebViewOrientation orientation) {
        QZBaseWebView::OpenCustomizedWebView(Url, {.WebViewOrientation = orientation});
    }

private:
    std::string Url;
};

/// Shows how a caller takes the outcome of a load from a promise.
class StagioPromiseUsageSample : public Component {
public:
    static void Describe(Type<StagioPromiseUsageSample>& type) {
        type.Base<Component>().Action("UsePromise", &StagioPromiseUsageSample::UsePromise);
    }

    void UsePromise() {
        try {
            // get() runs the deferred load on this thread and rethrows what it threw, so a failed
            // load skips the success line and lands in the catch.
            LoadSprite("mySprite").get();
            Log::Info("Sprite is loaded");
        } catch (const Failure& failure) {
            Log::Info("{}", failure.what());
        }
    }

private:
    static std::future<Picture> LoadSprite(const std::string& name) {
        // With the deferred policy nothing runs until the future is asked for its result. The name
        // is captured by value because the lambda outlives this call's reference parameter.
        return std::async(std::launch::deferred, [name] { return Picture::Get("samples#" + name); });
    }
};

} // namespace
