/*
 * Builds and runs the settings screen. A tap first changes the entry's own state and colours, then
 * sends the analytics event, and last raises the overlay's event for whoever listens. States set
 * from code take a shorter path that only changes the entry. Entries added at run time come from
 * templates and are registered by id in one map, through which they are found again later. An
 * entry has to be initialised before listeners are added, and a row of options also needs its
 * options by then.
 */
#include "services/guard/settings/QZGameSettingsOverlay.h"

#include "common/helpers/ModuleLog.h"
#include "engine/drawing/Picture.h"
#include "engine/input/Input.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UILayouts.h"
#include "services/guard/settings/QZGameSettingsAnalytics.h"

namespace {

constexpr ModuleLog overlayLog{"brown", "QZGameSettingsOverlay"};
constexpr ModuleLog multiOptionLog{"brown", "QZGameSettingsMultiOptionButton"};

} // namespace

namespace QZGameSettingToggleButtonColorHelper {

// Either reference may be null, and that part is then skipped.
void SetTextAndBackgroundColors(Ref<UIText> text, Ref<UIGraphic> image, bool useEnabledColors) {
    if (text) text->SetColor(useEnabledColors ? ToggledTextColor : UntoggledTextColor);
    if (image) image->SetColor(useEnabledColors ? ToggledBackgroundColor : UntoggledBackgroundColor);
}

} // namespace QZGameSettingToggleButtonColorHelper

// Entries

void QZGameSettingsButton::Describe(Type<QZGameSettingsButton>& type) {
    type.Base<Component>()
        .Required("titleText", &QZGameSettingsButton::titleText)
        .Optional("iconImage", &QZGameSettingsButton::iconImage)
        .Optional("pathInResources", &QZGameSettingsButton::pathInResources);
}

// AddOnClickListener relies on the button found here, so this has to run first. Inactive children
// count too, since an entry may be set up while the screen is hidden.
void QZGameSettingsButton::Initialize() {
    button = GetInChildren<UIButton>(Inactive::Include);
}

void QZGameSettingsButton::AddOnClickListener(Callback<> action) {
    button->OnClick.Add(std::move(action));
}

// Only keeps the name and shows or hides the icon; the picture itself is looked up in OnActivated.
// The name is trimmed, so one made of spaces counts as no icon.
void QZGameSettingsButton::SetVisuals(const std::string& title, const std::string& path) {
    titleText->SetText(title);
    pathInResources = Trim(path);
    if (iconImage) iconImage->Self()->SetActive(!pathInResources.empty());
}

void QZGameSettingsButton::OnActivated() {
    if (pathInResources.empty() || !iconImage) return;
    const Picture icon = Picture::Find(pathInResources);
    // A name without a picture hides the icon instead of leaving an empty image in the entry.
    iconImage->Self()->SetActive(bool(icon));
    if (icon)
        iconImage->SetPicture(icon);
    else
        QZLogger::LogError(GetType().Name(), "Path (" + pathInResources + ") doesn't have any asset");
}

void QZGameSettingsButton::OnDeactivated() {
    // Icons take room only while the settings are open.
    if (!pathInResources.empty() && iconImage) iconImage->SetPicture({});
}

void QZGameSettingsToggleButton::Describe(Type<QZGameSettingsToggleButton>& type) {
    type.Base<QZGameSettingsButton>()
        .Required("onBg", &QZGameSettingsToggleButton::onBg)
        .Required("onText", &QZGameSettingsToggleButton::onText)
        .Required("offBg", &QZGameSettingsToggleButton::offBg)
        .Required("offText", &QZGameSettingsToggleButton::offText);
}

// The switch's own listener is added before one from outside can be, so outside listeners read the
// state after the tap.
void QZGameSettingsToggleButton::Initialize() {
    QZGameSettingsButton::Initialize();
    button->OnClick.Add(this, &QZGameSettingsToggleButton::DoToggle);
    Recolour();
}

void QZGameSettingsToggleButton::DoToggle() {
    isToggledOn = !isToggledOn;
    Recolour();
}

// Goes around the button's click event, so no listener hears of the change.
void QZGameSettingsToggleButton::SetToggledState(bool isOn) {
    isToggledOn = isOn;
    Recolour();
}

// The two halves get opposite flags, so exactly one of them wears the chosen colours.
void QZGameSettingsToggleButton::Recolour() {
    QZGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(onText, onBg, isToggledOn);
    QZGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(offText, offBg, !isToggledOn);
}

void QZGameSettingsMultiOptionSetting::Describe(Type<QZGameSettingsMultiOptionSetting>& type) {
    type.Base<Component>()
        .Derived("button", &QZGameSettingsMultiOptionSetting::button)
        .Required("buttonText", &QZGameSettingsMultiOptionSetting::buttonText)
        .Required("buttonImage", &QZGameSettingsMultiOptionSetting::buttonImage);
}

// The name is both the label and the value that CurrentSetting later returns.
void QZGameSettingsMultiOptionSetting::Initialize(int index, const std::string& name) {
    buttonIndex = index;
    setting = name;
    buttonText->SetText(name);
}

void QZGameSettingsMultiOptionSetting::AddListener(Callback<> action) {
    button->OnClick.Add(std::move(action));
}

void QZGameSettingsMultiOptionSetting::SetToggledState(bool isOn) {
    QZGameSettingToggleButtonColorHelper::SetTextAndBackgroundColors(buttonText, buttonImage, isOn);
}

void QZGameSettingsMultiOptionButton::Describe(Type<QZGameSettingsMultiOptionButton>& type) {
    type.Base<QZGameSettingsButton>()
        .Required("optionTemplate", &QZGameSettingsMultiOptionButton::optionTemplate)
        .Required("settingsContainer", &QZGameSettingsMultiOptionButton::settingsContainer);
}

// Replaces the whole row. Listeners sit on the single options and go with them, so
// AddOnClickListener has to be called after this, and again after each later call.
void QZGameSettingsMultiOptionButton::SetToggleData(const std::vector<std::string>& settings, int currentButtonIndex) {
    for (const Ref<QZGameSettingsMultiOptionSetting>& option : options) option->Self()->Destroy();
    options.clear();
    // With three settings, 0 to 2 are accepted; -1 or 3 is logged and the first option is chosen
    // instead. An empty list ends up here with every index.
    if (currentButtonIndex < 0 || currentButtonIndex >= int(settings.size())) {
        multiOptionLog.Error("Default setting index is out of bounds!");
        currentButtonIndex = 0;
    }
    for (int index = 0; index < int(settings.size()); ++index) {
        const auto option = optionTemplate.Instantiate<QZGameSettingsMultiOptionSetting>(settingsContainer->Self());
        option->Initialize(index, settings[index]);
        options.push_back(option);
    }
    ApplyStates(currentButtonIndex);
}

// Indexes run from 0 without gaps, so at most one option matches. If none does, currentSetting
// stays as it was.
void QZGameSettingsMultiOptionButton::ApplyStates(int chosen) {
    for (const Ref<QZGameSettingsMultiOptionSetting>& option : options) {
        option->SetToggledState(option->ButtonIndex() == chosen);
        if (option->ButtonIndex() == chosen) currentSetting = option;
    }
}

// Listens on each existing option rather than on the base class's button. With no options yet,
// nothing is added.
void QZGameSettingsMultiOptionButton::AddOnClickListener(Callback<> action) {
    for (const Ref<QZGameSettingsMultiOptionSetting>& option : options)
        option->AddListener({this, [this, option, action] {
                                 // The choice is applied before the action runs, so the action can
                                 // read the new option from CurrentSetting and CurrentButtonIndex.
                                 // Tapping the option already chosen runs the action as well.
                                 OnClickButton(option);
                                 action();
                             }});
}

// Unlike SetToggleData, an index out of range changes nothing: with three options, 3 is logged and
// the old choice stays.
void QZGameSettingsMultiOptionButton::SetState(int buttonIndex) {
    if (buttonIndex >= 0 && buttonIndex < int(options.size()))
        ApplyStates(buttonIndex);
    else
        multiOptionLog.Error("Current setting index is out of bounds!");
}

void QZGameSettingsMultiOptionButton::OnClickButton(Ref<QZGameSettingsMultiOptionSetting> option) {
    ApplyStates(option->ButtonIndex());
}

std::string QZGameSettingsMultiOptionButton::CurrentSetting() const {
    return currentSetting ? currentSetting->Setting() : "";
}

// Gives 0 when nothing is chosen, which is also the first option's index; CurrentSetting gives an
// empty string in that case.
int QZGameSettingsMultiOptionButton::CurrentButtonIndex() const {
    return currentSetting ? currentSetting->ButtonIndex() : 0;
}

// The overlay

void QZGameSettingsOverlay::Describe(Type<QZGameSettingsOverlay>& type) {
    type.Base<Component>()
        .Required("buttonParent", &QZGameSettingsOverlay::buttonParent)
        .Required("closeButton", &QZGameSettingsOverlay::closeButton)
        .Required("sfxButton", &QZGameSettingsOverlay::sfxButton)
        .Required("musicButton", &QZGameSettingsOverlay::musicButton);
}

void QZGameSettingsOverlay::Initialize() {
    Self()->KeepAcrossScenes();
    buttons = GetAllInChildren<QZGameSettingsButton>(Inactive::Include);
    // Has to come before the listeners below, which need the button each entry finds here. The
    // call is virtual, so switches also add their own flipping listener at this point.
    for (const Ref<QZGameSettingsButton>& entry : buttons) entry->Initialize();
    scrollArea = GetInChildren<UIScrollArea>(Inactive::Include);
    // Only raises the event; the overlay does not hide itself on a tap.
    closeButton->OnClick.Add(this, [this] { OnCloseButtonTapped.Raise(); });
    // After the switches' own listeners, so that they have flipped by then.
    sfxButton->AddOnClickListener({this, [this] {
                                       QZGameSettingsAnalytics::SendGameSettingsSFXToggleEvent(
                                           sfxButton->IsToggledOn());
                                       OnCoreSettingToggled.Raise(QZCoreGameSettingType::SFX, sfxButton->IsToggledOn());
                                   }});
    musicButton->AddOnClickListener(
        {this, [this] {
             QZGameSettingsAnalytics::SendGameSettingsBGMToggleEvent(musicButton->IsToggledOn());
             OnCoreSettingToggled.Raise(QZCoreGameSettingType::Music, musicButton->IsToggledOn());
         }});
    customButtonsDict.clear();
    Hide();
}

void QZGameSettingsOverlay::Show() {
    Self()->SetActive(true);
}

// Besides hiding, puts the list back to vertical position 1 and keeps the horizontal one, so the
// next Show does not open where the last visit ended. Movement is stopped first, or it could carry
// the list away from that position.
void QZGameSettingsOverlay::Hide() {
    Self()->SetActive(false);
    if (scrollArea) {
        scrollArea->StopMoving();
        scrollArea->SetNormalizedPosition({scrollArea->NormalizedPosition().x, 1});
    }
}

bool QZGameSettingsOverlay::IsShowing() const {
    return Self()->IsActiveSelf();
}

// Releasing Escape does the same as the close button. The key is consumed so that other code
// asking for it does not react to the same release.
void QZGameSettingsOverlay::OnFrame() {
    if (!Input::WasReleased(Key::Escape)) return;
    Input::Consume(Key::Escape);
    OnCloseButtonTapped.Raise();
}

void QZGameSettingsOverlay::SetSFXAndMusicButtonState(bool sfxEnabled, bool musicEnabled) {
    sfxButton->SetToggledState(sfxEnabled);
    musicButton->SetToggledState(musicEnabled);
}

// The template must carry the Entry component. The new entry is not yet in customButtonsDict; the
// caller registers it and adds the listener, which works because Initialize has already run.
template <class Entry>
Ref<Entry> QZGameSettingsOverlay::InstantiateButton(std::string_view templateName, const std::string& title,
                                                    const std::string& pathInResources) {
    const Ref<Entry> entry = Template::Get(templateName).Instantiate<Entry>(buttonParent->Self());
    entry->Initialize();
    entry->SetVisuals(title, pathInResources);
    return entry;
}

void QZGameSettingsOverlay::AddCustomButton(const std::string& id, const std::string& title,
                                            const std::string& pathInResources) {
    // All three kinds of custom entry share the map, so an id used by a button is refused for a
    // switch too. Checking first means a duplicate leaves no stray entry on the screen.
    if (customButtonsDict.contains(id)) return overlayLog.Error("A custom button with the id: {} already exists.", id);
    const auto entry = InstantiateButton<QZGameSettingsButton>(NormalButtonTemplateName, title, pathInResources);
    customButtonsDict[id] = entry;
    // The id is captured by value, as the caller's string may be gone by the time of a tap.
    entry->AddOnClickListener({this, [this, id] {
                                   QZGameSettingsAnalytics::SendCustomNormalButtonTapEvent(id);
                                   OnCustomSettingButtonTapped.Raise(id);
                               }});
}

void QZGameSettingsOverlay::AddCustomToggleButton(const std::string& id, const std::string& title,
                                                  const std::string& pathInResources, bool isOn) {
    if (customButtonsDict.contains(id))
        return overlayLog.Error("A custom toggle button with the id: {} already exists.", id);
    const auto entry = InstantiateButton<QZGameSettingsToggleButton>(ToggleButtonTemplateName, title, pathInResources);
    entry->SetToggledState(isOn);
    customButtonsDict[id] = entry;
    // Initialize added the flipping listener earlier, so the state read here is the new one: an
    // entry added with isOn true reports false on its first tap.
    entry->AddOnClickListener({this, [this, id, entry] {
                                   QZGameSettingsAnalytics::SendCustomToggleButtonToggleEvent(id, entry->IsToggledOn());
                                   OnCustomSettingToggled.Raise(id, entry->IsToggledOn());
                               }});
}

void QZGameSettingsOverlay::AddCustomMultiOptionToggle(const QZGameSettingsMutiOptionConfig* config) {
    // Refusing an empty list here guarantees that the row has at least one option to choose.
    if (!config || config->Settings.empty())
        return overlayLog.Error("A custom multi-option toggle doesn't have any data!");
    const std::string id = config->Id;
    if (customButtonsDict.contains(id))
        return overlayLog.Error("A custom multi-option toggle with the id: {} already exists.", id);
    const auto entry = InstantiateButton<QZGameSettingsMultiOptionButton>(MultiOptionToggleTemplateName, config->Title,
                                                                          config->IconPathInResources);
    // The options must exist before AddOnClickListener below, which goes through them one by one.
    entry->SetToggleData(config->Settings, config->DefaultSelectedSettingIndex);
    customButtonsDict[id] = entry;
    entry->AddOnClickListener({this, [this, id, entry] {
                                   QZGameSettingsAnalytics::SendCustomMultiOptionToggleButtonToggleEvent(
                                       id, entry->CurrentSetting());
                                   OnCustomMultiOptionToggleToggled.Raise(id, entry->CurrentButtonIndex());
                               }});
}

// Reaches only entries added by id; the switches for sounds and music are not in the map and are
// set through SetSFXAndMusicButtonState.
void QZGameSettingsOverlay::SetCustomToggleButtonState(const std::string& id, bool targetState) {
    const auto found = customButtonsDict.find(id);
    if (found == customButtonsDict.end()) return overlayLog.Error("No custom button with the id: {} found.", id);
    const Ref<QZGameSettingsToggleButton> toggle = found->second.As<QZGameSettingsToggleButton>();
    if (!toggle) return overlayLog.Error("Button with the id: {} is not a toggle button.", id);
    toggle->SetToggledState(targetState);
}

void QZGameSettingsOverlay::SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex) {
    const auto found = customButtonsDict.find(id);
    if (found == customButtonsDict.end())
        return overlayLog.Error("No custom multi-option toggle with the id: {} found.", id);
    // The cast yields null for an entry of another kind, which is logged and left alone. The index
    // is checked by the row itself.
    const Ref<QZGameSettingsMultiOptionButton> row = found->second.As<QZGameSettingsMultiOptionButton>();
    if (!row) return overlayLog.Error("Button with the id: {} is not a multi-option toggle.", id);
    row->SetState(buttonIndex);
}
