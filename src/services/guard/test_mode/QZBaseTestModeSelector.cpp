#include "services/guard/test_mode/QZBaseTestModeSelector.h"

#include "shell/framework/console/QZConsole.h"

void QZBaseTestModeSelector::Describe(Type<QZBaseTestModeSelector>& type) {
    type.Base<Component>().Required("selectorButton", &QZBaseTestModeSelector::selectorButton);
}

void QZBaseTestModeSelector::Initialize() {
    const std::vector<Ref<QZBaseTestModeButton>> options = OptionButtons();
    for (int index = 0; index < Count(options); ++index) {
        options[index]->OnClick.Add(this, [this, index] { HandleOnOptionClicked(index); });
        options[index]->Initialize();
        options[index]->ToggleButtonInstantly(false);
    }
    selectorButton->OnClick.Bind(this, &QZBaseTestModeSelector::HandleOnSelectorClicked);
    selectorButton->ToggleButtonInstantly(false);
    selectorButton->Initialize();
}

void QZBaseTestModeSelector::AnimateSelector(bool in, float duration) {
    selectorButton->AnimateButton(in, duration);
}

void QZBaseTestModeSelector::HideOptionsInstantly() {
    StopOptionAnimations();
    areOptionsVisible = false;
    for (const Ref<QZBaseTestModeButton>& button : OptionButtons()) button->ToggleButtonInstantly(false);
}

std::vector<Ref<QZBaseTestModeButton>> QZBaseTestModeSelector::Buttons() const {
    std::vector<Ref<QZBaseTestModeButton>> buttons{selectorButton};
    for (const Ref<QZBaseTestModeButton>& option : OptionButtons()) buttons.push_back(option);
    return buttons;
}

void QZBaseTestModeSelector::OnDestroyed() {
    StopOptionAnimations();
}

void QZBaseTestModeSelector::ShowOptions(bool visible, Callback<> onComplete) {
    StopOptionAnimations();
    areOptionsVisible = visible;
    buttonsAnimationRoutine =
        StartRoutine(QZBaseTestModeAnimator::StartButtonAnimation(OptionButtons(), visible, std::move(onComplete)));
}

bool QZBaseTestModeSelector::IsClickRefused(Ref<QZBaseTestModeButton> button) {
    return QZConsole::IsVisibleAndMaximized() || button->IsDragged();
}

void QZBaseTestModeSelector::HandleOnSelectorClicked() {
    if (!IsClickRefused(selectorButton)) ShowOptions(!areOptionsVisible);
}

void QZBaseTestModeSelector::HandleOnOptionClicked(int index) {
    if (!areOptionsVisible || IsClickRefused(OptionButtons().at(index))) return;
    OnOptionChosen(index);
}

void QZBaseTestModeSelector::StopOptionAnimations() {
    buttonsAnimationRoutine.Cancel();
    for (const Ref<QZBaseTestModeButton>& button : OptionButtons())
        if (button) button->TryStopButtonTweens();
}

void QZBaseTestModeTierButtonConfig::Describe(Type<QZBaseTestModeTierButtonConfig>& type) {
    type.Required("tierType", &QZBaseTestModeTierButtonConfig::tierType)
        .Required("button", &QZBaseTestModeTierButtonConfig::button);
}

void QZBaseTestModeTierSelector::Describe(Type<QZBaseTestModeTierSelector>& type) {
    type.Base<QZBaseTestModeSelector>().Required("tierButtonConfigs", &QZBaseTestModeTierSelector::tierButtonConfigs);
}

std::vector<Ref<QZBaseTestModeButton>> QZBaseTestModeTierSelector::OptionButtons() const {
    std::vector<Ref<QZBaseTestModeButton>> buttons;
    for (const QZBaseTestModeTierButtonConfig& config : tierButtonConfigs) buttons.push_back(config.button);
    return buttons;
}

void QZBaseTestModeTierSelector::OnOptionChosen(int index) {
    const QZBaseTestModeTierType tier = tierButtonConfigs.at(index).tierType;
    if (tier == selectedTierType) return ShowOptions(false);
    ShowSelectedTier(tier);
    ShowOptions(false, {this, [this, tier] { OnTierSelected.Raise(tier); }});
}

void QZBaseTestModeTierSelector::ShowSelectedTier(QZBaseTestModeTierType tier) {
    const auto config = std::ranges::find(tierButtonConfigs, tier, &QZBaseTestModeTierButtonConfig::tierType);
    if (config == tierButtonConfigs.end()) return;
    const QZBaseTestModeButtonConfig look = config->button->GetConfig();
    selectorButton->ApplyConfig({"Tier:\n" + look.buttonText, look.buttonColor});
    selectedTierType = tier;
}

void QZBaseTestModeForcedRegionOption::Describe(Type<QZBaseTestModeForcedRegionOption>& type) {
    type.Required("forcedRegion", &QZBaseTestModeForcedRegionOption::forcedRegion)
        .Required("button", &QZBaseTestModeForcedRegionOption::button)
        .Required("countryFlag", &QZBaseTestModeForcedRegionOption::countryFlag);
}

void QZBaseTestModeForcedRegionSelector::Describe(Type<QZBaseTestModeForcedRegionSelector>& type) {
    type.Base<QZBaseTestModeSelector>().Required("forcedRegionOptions",
                                                 &QZBaseTestModeForcedRegionSelector::forcedRegionOptions);
}

void QZBaseTestModeForcedRegionSelector::Initialize() {
    QZBaseTestModeSelector::Initialize();
    for (const QZBaseTestModeForcedRegionOption& option : forcedRegionOptions) option.countryFlag->SetActive(false);
}

std::vector<Ref<QZBaseTestModeButton>> QZBaseTestModeForcedRegionSelector::OptionButtons() const {
    std::vector<Ref<QZBaseTestModeButton>> buttons;
    for (const QZBaseTestModeForcedRegionOption& option : forcedRegionOptions) buttons.push_back(option.button);
    return buttons;
}

void QZBaseTestModeForcedRegionSelector::OnOptionChosen(int index) {
    const QZBaseTestModeForcedRegion region = forcedRegionOptions.at(index).forcedRegion;
    const QZBaseTestModeForcedRegion previous = selectedForcedRegion;
    ShowSelectedForcedRegion(region);
    if (region == previous) return ShowOptions(false);
    ShowOptions(false, {this, [this, region] { OnForcedRegionSelected.Raise(region); }});
}

void QZBaseTestModeForcedRegionSelector::ShowSelectedForcedRegion(QZBaseTestModeForcedRegion region) {
    const auto option = std::ranges::find(forcedRegionOptions, region, &QZBaseTestModeForcedRegionOption::forcedRegion);
    if (option == forcedRegionOptions.end()) return;
    if (selectedForcedRegionOption && selectedForcedRegionOption->countryFlag)
        selectedForcedRegionOption->countryFlag->SetActive(false);
    selectorButton->ApplyConfig({"Forced\nRegion", option->button->GetConfig().buttonColor});
    option->countryFlag->SetActive(true);
    selectedForcedRegionOption = *option;
    selectedForcedRegion = region;
}
