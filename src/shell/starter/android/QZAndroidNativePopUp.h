#pragma once

#include "engine/Prelude.h"

struct PopUpText {
    std::string Heading, MainText, Yes, No;
};

namespace QZAndroidNativePopUpLocalisation {

/// The question about storage access in the device's language. It is built in, since it is asked before the game's
/// files can be read.
PopUpText GetPopUpLocalisation();

} // namespace QZAndroidNativePopUpLocalisation

/// Asks a yes-or-no question in Android's own dialog before the framework runs. The answer always comes.
class QZAndroidNativePopUpManager : public Tracked {
public:
    NESTED_ENUM(UserResponse, YES, NO);

    void Initialize(PopUpText newTexts) { texts = std::move(newTexts); }
    void TriggerNativePopUp();

    Event<UserResponse> userResponseValue;

private:
    void UserResponded(UserResponse response);

    PopUpText texts;
};

/// The object to which the plug-in sends the index of the pressed button. It goes with its one answer.
class QZAndroidNativePopUp : public Component {
public:
    using UserResponse = QZAndroidNativePopUpManager::UserResponse;

    static constexpr std::string_view PluginName = "com.kestova.nativepopup.StagioToAndroidBridge";

    static void Describe(Type<QZAndroidNativePopUp>& type);

    void CreateAndroidNativePopUp(const PopUpText& texts);
    /// "0" is yes, and anything else no.
    void OnDialogPopUpCallBack(const std::string& buttonIndex);

    Event<UserResponse> onPopupComplete;
};
