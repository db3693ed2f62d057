#pragma once

#include "engine/Prelude.h"

class QZPrivacyPolicyPopupUI;

/// What the parent chose at each step of the consent popup.
struct QZPrivacyPolicyPopupAnalytics {
    static QZPrivacyPolicyPopupAnalytics& Instance() { return RunValue<QZPrivacyPolicyPopupAnalytics>(); }

    /// Once for each installation, and only in China.
    void SendPrivacyPolicyPopupEvents() const;

    bool PrivacyPolicyPopup_1_Agree = false;
    bool PrivacyPolicyPopup_2_Agree = false;
    /// The step that asks about a changed policy.
    bool PrivacyPolicyPopup_3_Agree = false;
};

/// Shows the consent popup and acts on it: agreement is stored, and refusal ends the app.
class QZBasePrivacyPolicyController : public Tracked {
public:
    /// Nothing while it is showing already.
    void ShowPopup();

    Event<bool> OnGameAccessAllowed;

private:
    void HandleOnAgree();
    void HandleOnDisagree();
    void HandleOnHrefTextTapped(const std::string& href);

    Ref<QZPrivacyPolicyPopupUI> popup;
};
