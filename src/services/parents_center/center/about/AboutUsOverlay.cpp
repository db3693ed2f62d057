/*
 * Runs the About page: its link buttons, the version popup, and the privacy settings shown in its
 * place of a policy page for China. Taps on the links only raise events, and the service that owns
 * the page decides what they open. Initialize has to come first, because it finds the popup that
 * the version button, the data indicator and the back key all use. After that Show and Hide switch
 * the page on and off, and Hide raises OnOverlayHidden so that the owner can close its side. The
 * China settings keep their listeners bound only while they are shown, and the back key closes one
 * layer at a time, from the front.
 */
#include "services/parents_center/center/about/AboutUsOverlay.h"

#include "engine/device/Device.h"
#include "engine/ui/UIControls.h"
#include "services/backend/consent/QZPrivacyPolicy.h"
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"
#include "services/parents_center/center/QZMyCenterPackagedPage.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/ui/UIClickableText.h"
#include "shell/ui/UIPressedColorButton.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

constexpr std::string_view PrivacyPolicyTextGlobal = "隐私策略";
constexpr std::string_view PrivacySettingsTextChina = "隐私设置";
constexpr std::string_view NoCmsDataVersion = "-----";
// Both separators leave a size tag and a colour tag open; the line format in
// ApplyRuntimeDataModulesInfoPopup closes them, colour first. Change the three together, or the
// grey small print runs on into the next module's line.
constexpr std::string_view LandscapeSeparator = " <size=45><color=#A2A2A2>| ";
constexpr std::string_view PortraitSeparator = "\n<size=45><color=#A2A2A2>";

QZBaseRuntimeCoreData& Runtime() {
    return QZBase::Instance()->RuntimeCoreData();
}

/// The consent's privacy page, in the browser; or ours, where no backend is set.
void OpenPrivacyPolicy() {
    const std::string url = QZPrivacyPolicy::GetURL();
    // The order of the test matters: a blank URL never gets to the device. The packaged page also
    // opens when there is a URL but OpenAddress returns false, so the tap still leads to a policy.
    if (Trim(url).empty() || !Device::OpenAddress(url))
        QZMyCenterPackagedPage::Open(QZMyCenterPackagedPage::PrivacyPolicy);
}

// Both China panels send their links here. An href other than the policy's does nothing, so a new
// link in their texts needs its own case.
void OpenPrivacyLink(const std::string& href) {
    if (href == QZPrivacyPolicyDataHelper::PrivacyPolicyHref) OpenPrivacyPolicy();
}

} // namespace

// The China settings

void ChinaPrivacyPolicyPanel::Describe(Type<ChinaPrivacyPolicyPanel>& type) {
    type.Base<Component>()
        .Required("privacyClickableText", &ChinaPrivacyPolicyPanel::privacyClickableText)
        .Required("btnClose", &ChinaPrivacyPolicyPanel::btnClose);
}

void ChinaPrivacyPolicyPanel::Show() {
    // What is bound here is removed in Hide with the same target and method. A listener added to
    // one needs its counterpart in the other.
    Self()->SetActive(true);
    privacyClickableText->OnLinkClicked.Bind(this, &ChinaPrivacyPolicyPanel::HandleOnLinkClicked);
    btnClose->OnClick.Bind(this, &ChinaPrivacyPolicyPanel::Hide);
}

void ChinaPrivacyPolicyPanel::Hide() {
    privacyClickableText->OnLinkClicked.Remove(this, &ChinaPrivacyPolicyPanel::HandleOnLinkClicked);
    btnClose->OnClick.Remove(this, &ChinaPrivacyPolicyPanel::Hide);
    Self()->SetActive(false);
}

void ChinaPrivacyPolicyPanel::HandleOnLinkClicked(const std::string& href) {
    OpenPrivacyLink(href);
}

void ChinaPrivacyPolicyOptOutPanel::Describe(Type<ChinaPrivacyPolicyOptOutPanel>& type) {
    type.Base<Component>()
        .Required("privacyClickableText", &ChinaPrivacyPolicyOptOutPanel::privacyClickableText)
        .Required("btnClose", &ChinaPrivacyPolicyOptOutPanel::btnClose)
        .Required("btnOptOut", &ChinaPrivacyPolicyOptOutPanel::btnOptOut);
}

void ChinaPrivacyPolicyOptOutPanel::Show() {
    // The same pairing as in the short note: Hide removes these three. The opt-out button only
    // raises OnOptOutClicked; the settings overlay hears it and swaps the panels, so this panel
    // knows nothing of the other.
    privacyClickableText->OnLinkClicked.Bind(this, &ChinaPrivacyPolicyOptOutPanel::HandleOnLinkClicked);
    btnOptOut->OnClick.Bind(this, &ChinaPrivacyPolicyOptOutPanel::HandleOnOptOut);
    btnClose->OnClick.Bind(this, &ChinaPrivacyPolicyOptOutPanel::Hide);
    Self()->SetActive(true);
}

void ChinaPrivacyPolicyOptOutPanel::Hide() {
    privacyClickableText->OnLinkClicked.Remove(this, &ChinaPrivacyPolicyOptOutPanel::HandleOnLinkClicked);
    btnOptOut->OnClick.Remove(this, &ChinaPrivacyPolicyOptOutPanel::HandleOnOptOut);
    btnClose->OnClick.Remove(this, &ChinaPrivacyPolicyOptOutPanel::Hide);
    Self()->SetActive(false);
}

void ChinaPrivacyPolicyOptOutPanel::HandleOnLinkClicked(const std::string& href) {
    OpenPrivacyLink(href);
}

void ChinaPrivacyPolicySettingsOverlay::Describe(Type<ChinaPrivacyPolicySettingsOverlay>& type) {
    using Self = ChinaPrivacyPolicySettingsOverlay;
    type.Base<Component>()
        .Required("privacyPolicyCancelPanel", &Self::privacyPolicyCancelPanel)
        .Required("privacyPolicyOptOutPanel", &Self::privacyPolicyOptOutPanel)
        .Required("personalisedNotificationToggle", &Self::personalisedNotificationToggle)
        .Required("btnClose", &Self::btnClose)
        .Required("btnPrivcyPolicyPanel", &Self::btnPrivcyPolicyPanel)
        .Required("btnPrivacyPolicyOptOutPanel", &Self::btnPrivacyPolicyOptOutPanel);
}

// Switches the objects off directly instead of through their Hide methods, since nothing has been
// bound yet. The service calls it once, when it launches, so that the settings start closed
// whatever state the template was saved in.
void ChinaPrivacyPolicySettingsOverlay::Setup() {
    privacyPolicyCancelPanel->Self()->SetActive(false);
    privacyPolicyOptOutPanel->Self()->SetActive(false);
    Self()->SetActive(false);
}

void ChinaPrivacyPolicySettingsOverlay::Show() {
    using Self = ChinaPrivacyPolicySettingsOverlay;
    personalisedNotificationToggle->OnChanged.Bind(this, &Self::OnPersonalisedNotificationToggle);
    btnClose->OnClick.Bind(this, &Self::Hide);
    // A free function has no target, hence the null. Hide must pass the same null and function to
    // take the listener off again.
    btnPrivcyPolicyPanel->OnClick.Bind(nullptr, &OpenPrivacyPolicy);
    btnPrivacyPolicyOptOutPanel->OnClick.Bind(this, &Self::ShowOptOutPanel);
    privacyPolicyOptOutPanel->OnOptOutClicked.Bind(this, &Self::HandleOnOptOutClicked);
    // The alias Self declared above hides the inherited method of that name inside this function,
    // so the method has to be called through Component.
    Component::Self()->SetActive(true);
}

void ChinaPrivacyPolicySettingsOverlay::Hide() {
    using Self = ChinaPrivacyPolicySettingsOverlay;
    personalisedNotificationToggle->OnChanged.Remove(this, &Self::OnPersonalisedNotificationToggle);
    btnClose->OnClick.Remove(this, &Self::Hide);
    btnPrivcyPolicyPanel->OnClick.Remove(nullptr, &OpenPrivacyPolicy);
    btnPrivacyPolicyOptOutPanel->OnClick.Remove(this, &Self::ShowOptOutPanel);
    privacyPolicyOptOutPanel->OnOptOutClicked.Remove(this, &Self::HandleOnOptOutClicked);
    // So that they open again as they were first.
    if (privacyPolicyCancelPanel->IsShowing()) privacyPolicyCancelPanel->Hide();
    if (privacyPolicyOptOutPanel->IsShowing()) privacyPolicyOptOutPanel->Hide();
    Component::Self()->SetActive(false);
}

// Closes one layer for each call. After an opt-out, for example, the cancel panel is in front: the
// first call closes it and uncovers the settings, and the second closes the settings themselves.
void ChinaPrivacyPolicySettingsOverlay::HideFrontLayer() {
    if (privacyPolicyCancelPanel->IsShowing())
        privacyPolicyCancelPanel->Hide();
    else if (privacyPolicyOptOutPanel->IsShowing())
        privacyPolicyOptOutPanel->Hide();
    else
        Hide();
}

void ChinaPrivacyPolicySettingsOverlay::OnPersonalisedNotificationToggle(bool) {}

void ChinaPrivacyPolicySettingsOverlay::HandleOnOptOutClicked() {
    // One panel gives way to the other, so that the settings beneath stay covered.
    privacyPolicyOptOutPanel->Hide();
    privacyPolicyCancelPanel->Show();
}

// The version popup

void AboutUsVersionInfoPopup::Describe(Type<AboutUsVersionInfoPopup>& type) {
    type.Base<Component>()
        .Required("title", &AboutUsVersionInfoPopup::title)
        .Required("content", &AboutUsVersionInfoPopup::content)
        .Required("paw", &AboutUsVersionInfoPopup::paw)
        .Optional("backendDataReceivedColor", &AboutUsVersionInfoPopup::backendDataReceivedColor);
}

void AboutUsVersionInfoPopup::Initialize() {
    title->SetText(Runtime().buildInformationData.bundleVersion);
    // Each button found anywhere in the popup closes it, inactive ones included. A button added to
    // the template for another purpose would close the popup as well.
    for (const Ref<UIButton>& button : GetAllInChildren<UIButton>(Inactive::Include))
        button->OnClick.Bind(this, &AboutUsVersionInfoPopup::Hide);
}

// The text is built anew at each opening, so it shows the module versions, review mode and
// orientation of that moment. It does not follow changes while the popup stays open.
void AboutUsVersionInfoPopup::Show() {
    ApplyRuntimeDataModulesInfoPopup();
    Self()->SetActive(true);
}

void AboutUsVersionInfoPopup::SetPawToBackendDataReceivedColor() {
    paw->SetColor(backendDataReceivedColor);
}

void AboutUsVersionInfoPopup::ApplyRuntimeDataModulesInfoPopup() {
    const QZBaseRuntimeCoreData& runtime = Runtime();
    const std::string_view separator =
        QZBaseOrientationController::Instance().IsLandscape() ? LandscapeSeparator : PortraitSeparator;
    // The assignment drops the text of the last opening; the loop then appends to it. The result
    // is kept in the member because Content returns it.
    modulesData = fmt::format("Platform - {}  |  SV - {}  |  RM - {}  |  Base - {}\n\n",
                              runtime.buildInformationData.platform, runtime.buildInformationData.stagioVersion,
                              runtime.gameInformationData.reviewMode ? "T" : "F", runtime.baseInformationData.version);
    for (const ModuleInformationData* module : runtime.GetModuleInformationData()) {
        if (!module->enabled) continue;
        // A module without backend data gets dashes instead of a gap. In landscape, the module
        // QZMyCenter at version 1.2 with a blank data version reads "MC - 1.2 | -----"; in
        // portrait the dashes stand on a line of their own.
        const std::string cmsDataVersion =
            Trim(module->cmsDataVersion).empty() ? std::string(NoCmsDataVersion) : module->cmsDataVersion;
        modulesData += fmt::format("{} - {}{}{}</color></size>\n\n", GetModuleIdentifier(module->ModuleKey()),
                                   module->version, separator, cmsDataVersion);
    }
    content->SetText(modulesData);
}

// Drops one leading "QZ", then gathers the capitals and digits of the rest. "QZMyCenter" gives M
// and C, so "MC". "QZAnalytics" gives only A, which says too little, so the first three characters
// are taken: "Ana". A name of just "QZ" gives an empty result. Different names can come out alike,
// so use the result for display and not as a key.
std::string AboutUsVersionInfoPopup::GetModuleIdentifier(std::string_view moduleName) {
    std::string_view name = moduleName;
    if (name.starts_with("QZ")) name.remove_prefix(2);
    std::string identifier;
    // The casts are needed because isupper and isdigit are undefined for negative values, which a
    // plain char can hold.
    for (const char c : name)
        if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) identifier += c;
    return identifier.size() > 1 ? identifier : std::string(name.substr(0, 3));
}

// The overlay

void AboutUsOverlay::Describe(Type<AboutUsOverlay>& type) {
    type.Base<Component>()
        .Required("closeButton", &AboutUsOverlay::closeButton)
        .Required("brandIntroductionButton", &AboutUsOverlay::brandIntroductionButton)
        .Required("writeReviewButton", &AboutUsOverlay::writeReviewButton)
        .Required("privacyPolicyButton", &AboutUsOverlay::privacyPolicyButton)
        .Required("newsletterButton", &AboutUsOverlay::newsletterButton)
        .Required("termOfServiceButton", &AboutUsOverlay::termOfServiceButton)
        .Required("howToDeleteAccountButton", &AboutUsOverlay::howToDeleteAccountButton)
        .Required("appIconRawImage", &AboutUsOverlay::appIconRawImage)
        .Required("versionNumberButton", &AboutUsOverlay::versionNumberButton)
        .Required("versionNumberText", &AboutUsOverlay::versionNumberText)
        .Required("chinaPrivacyPolicySettingOverlay", &AboutUsOverlay::chinaPrivacyPolicySettingOverlay);
}

void AboutUsOverlay::Initialize() {
    Self()->KeepAcrossScenes();
    // This raises OnOverlayHidden before the service has subscribed, as the service adds its
    // handlers only after Initialize returns.
    Hide();
    closeButton->AddOnClickListener({this, &AboutUsOverlay::Hide});
    brandIntroductionButton->AddOnClickListener({this, [this] { OnBrandIntroductionButtonPressed.Raise(); }});
    writeReviewButton->AddOnClickListener({this, [this] { OnWriteReviewButtonPressed.Raise(); }});
    privacyPolicyButton->AddOnClickListener({this, [this] { OnPrivacyPolicyButtonPressed.Raise(); }});
    newsletterButton->AddOnClickListener({this, [this] { OnNewsLetterButtonPressed.Raise(); }});
    termOfServiceButton->AddOnClickListener({this, [this] { OnBtnTermOfServicePressed.Raise(); }});
    howToDeleteAccountButton->AddOnClickListener({this, [this] { OnBtnHowToDeleteAccountPressed.Raise(); }});
    PrivacyPolicyButtonSetup();
    UpdateAccountModuleState();
    // The icon stays off until SetAppIconImage is given a path that is not blank, so that no empty
    // picture frame shows.
    appIconRawImage->Self()->SetActive(false);
    // The popup comes from the children and not from Describe, so it is unset until here.
    // SetBackendDataIndicatorStateToReceived uses it without a check and must be called later than
    // this.
    popup = GetInChildren<AboutUsVersionInfoPopup>(Inactive::Include);
    popup->Initialize();
    popup->Hide();
    versionNumberButton->OnClick.Bind(this, &AboutUsOverlay::ShowVersionPopup);
    versionNumberText->SetText(Runtime().buildInformationData.bundleVersion);
}

void AboutUsOverlay::PrivacyPolicyButtonSetup() {
    // In other languages the label keeps the template's text. In simplified Chinese, each region
    // but Global gets the settings label, an unknown one too, which agrees with the service
    // opening the China settings for China and for an unknown region.
    if (QZBaseLanguageManager::Instance().Language() != QZBaseLanguage::ChineseSimplified) return;
    const Ref<UIText> label = privacyPolicyButton->GetInChildren<UIText>(Inactive::Include);
    const bool isGlobal = Runtime().gameInformationData.region == QZBaseRegion::Global;
    label->SetText(std::string(isGlobal ? PrivacyPolicyTextGlobal : PrivacySettingsTextChina));
}

void AboutUsOverlay::UpdateAccountModuleState() {
    howToDeleteAccountButton->Self()->SetActive(false);
}

void AboutUsOverlay::ToggleLinkButtons(bool brandIntroduction, bool writeReview, bool newsletter) {
    brandIntroductionButton->Self()->SetActive(brandIntroduction);
    writeReviewButton->Self()->SetActive(writeReview);
    newsletterButton->Self()->SetActive(newsletter);
}

// Only remembers the path and makes room for the icon. The picture itself is looked up by Show and
// let go by Hide, so a new path takes effect at the next opening.
void AboutUsOverlay::SetAppIconImage(const std::string& pathInResources) {
    iconResourcesPath = pathInResources;
    if (!Trim(pathInResources).empty()) appIconRawImage->Self()->SetActive(true);
}

void AboutUsOverlay::SetBackendDataIndicatorStateToReceived() {
    popup->SetPawToBackendDataReceivedColor();
}

void AboutUsOverlay::Show() {
    Self()->SetActive(true);
    // The region may have come with the backend's data since.
    PrivacyPolicyButtonSetup();
    if (!Trim(iconResourcesPath).empty()) appIconRawImage->SetPicture(Picture::Find(iconResourcesPath));
}

void AboutUsOverlay::Hide() {
    Self()->SetActive(false);
    // The page holds the picture only while it is open; Show finds it again from the kept path.
    if (!appIconRawImage->GetPicture().IsEmpty()) appIconRawImage->SetPicture({});
    // Raised on each call, even if the page was hidden already. The service tells a real closing
    // from the others by its own flag.
    OnOverlayHidden.Raise();
}

void AboutUsOverlay::ShowVersionPopup() {
    popup->Show();
}

// The two conditions cover different ways in. The service sets WebViewIsShowing for pages opened
// from the links, but the China settings open the packaged page without touching that flag, so the
// current packaged page is asked for too. Without this, the release that closes such a page could
// also close a layer of About.
void AboutUsOverlay::OnFrame() {
    // A page of ours over the China settings is in front as well. The popups inside go first, one at a time.
    if (!backKey.WasReleased(!WebViewIsShowing && !QZMyCenterPackagedPage::Current())) return;
    // With the version popup open, the first release closes the popup and the next one the page.
    // The last case goes through Hide, so the service hears of it just as it does from the close
    // button.
    if (popup->Self()->IsActiveSelf())
        popup->Hide();
    else if (chinaPrivacyPolicySettingOverlay->IsShowing())
        chinaPrivacyPolicySettingOverlay->HideFrontLayer();
    else
        Hide();
}
