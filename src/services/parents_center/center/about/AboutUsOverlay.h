#pragma once

#include "engine/Prelude.h"
#include "shell/ui/BackKeyLatch.h"

class UIButton;
class UIClickableText;
class UIImage;
class UIPressedColorButton;
class UIText;
class UIToggle;

/// The short note about privacy that the China settings show, with a link to the policy.
class ChinaPrivacyPolicyPanel : public Component {
public:
    static void Describe(Type<ChinaPrivacyPolicyPanel>& type);

    void Show();
    void Hide();
    bool IsShowing() const { return Self()->IsActiveSelf(); }

private:
    void HandleOnLinkClicked(const std::string& href);

    Ref<UIClickableText> privacyClickableText;
    Ref<UIButton> btnClose;
};

/// Where a parent can withdraw consent, in the China settings.
class ChinaPrivacyPolicyOptOutPanel : public Component {
public:
    static void Describe(Type<ChinaPrivacyPolicyOptOutPanel>& type);

    void Show();
    void Hide();
    bool IsShowing() const { return Self()->IsActiveSelf(); }

    Event<> OnOptOutClicked;

private:
    void HandleOnLinkClicked(const std::string& href);
    void HandleOnOptOut() { OnOptOutClicked.Raise(); }

    Ref<UIClickableText> privacyClickableText;
    Ref<UIButton> btnClose;
    Ref<UIButton> btnOptOut;
};

/// The privacy settings that About shows in China in place of the policy's page. None of it stores anything.
class ChinaPrivacyPolicySettingsOverlay : public Component {
public:
    static void Describe(Type<ChinaPrivacyPolicySettingsOverlay>& type);

    void Setup();
    void Show();
    /// With the panel that may be open over them.
    void Hide();
    /// The panel in front, or the settings when none is open.
    void HideFrontLayer();
    /// The settings themselves, or one of their panels.
    bool IsShowing() const { return Self()->IsActiveSelf(); }

    virtual void OnPersonalisedNotificationToggle(bool isOn);

private:
    void HandleOnOptOutClicked();
    void ShowOptOutPanel() { privacyPolicyOptOutPanel->Show(); }

    Ref<ChinaPrivacyPolicyPanel> privacyPolicyCancelPanel;
    Ref<ChinaPrivacyPolicyOptOutPanel> privacyPolicyOptOutPanel;
    Ref<UIToggle> personalisedNotificationToggle;
    Ref<UIButton> btnClose;
    Ref<UIButton> btnPrivcyPolicyPanel;
    Ref<UIButton> btnPrivacyPolicyOptOutPanel;
};

/// The note behind the version number: the platform, and the version of everything with its backend data.
class AboutUsVersionInfoPopup : public Component {
public:
    static void Describe(Type<AboutUsVersionInfoPopup>& type);

    void Initialize();
    void Show();
    void Hide() { Self()->SetActive(false); }
    void SetPawToBackendDataReceivedColor();
    void ApplyRuntimeDataModulesInfoPopup();
    std::string Content() const { return modulesData; }

    /// "QZMyCenter" is "MC", and "QZAnalytics" "Ana".
    static std::string GetModuleIdentifier(std::string_view moduleName);

private:
    Ref<UIText> title;
    Ref<UIText> content;
    Ref<UIImage> paw;
    Color backendDataReceivedColor = Color::White();
    std::string modulesData;
};

/// The About page of the parents' center: the app's icon and version, and its links.
class AboutUsOverlay : public Component {
public:
    static void Describe(Type<AboutUsOverlay>& type);

    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const { return Self()->IsActiveSelf(); }

    void SetAppIconImage(const std::string& pathInResources);
    void SetBackendDataIndicatorStateToReceived();
    /// Hides the button of the guide to deleting an account, which this game has no use for.
    void UpdateAccountModuleState();
    void PrivacyPolicyButtonSetup();
    /// Links that lead nowhere are not offered.
    void ToggleLinkButtons(bool brandIntroduction, bool writeReview, bool newsletter);
    Ref<ChinaPrivacyPolicySettingsOverlay> ChinaSettings() const { return chinaPrivacyPolicySettingOverlay; }
    Ref<AboutUsVersionInfoPopup> VersionPopup() const { return popup; }

    Event<> OnBrandIntroductionButtonPressed;
    Event<> OnWriteReviewButtonPressed;
    Event<> OnPrivacyPolicyButtonPressed;
    Event<> OnNewsLetterButtonPressed;
    Event<> OnBtnTermOfServicePressed;
    Event<> OnBtnHowToDeleteAccountPressed;
    Event<> OnOverlayHidden;

    /// While a page that it opened is in the web view or over it.
    bool WebViewIsShowing = false;

    void OnFrame() override;

private:
    void ShowVersionPopup();

    Ref<UIPressedColorButton> closeButton;
    Ref<UIPressedColorButton> brandIntroductionButton;
    Ref<UIPressedColorButton> writeReviewButton;
    Ref<UIPressedColorButton> privacyPolicyButton;
    Ref<UIPressedColorButton> newsletterButton;
    Ref<UIPressedColorButton> termOfServiceButton;
    Ref<UIPressedColorButton> howToDeleteAccountButton;
    Ref<UIImage> appIconRawImage;
    Ref<UIButton> versionNumberButton;
    Ref<UIText> versionNumberText;
    Ref<ChinaPrivacyPolicySettingsOverlay> chinaPrivacyPolicySettingOverlay;
    Ref<AboutUsVersionInfoPopup> popup;
    std::string iconResourcesPath;
    BackKeyLatch backKey;
};
