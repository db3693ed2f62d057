#pragma once

#include "services/guard/test_mode/QZBaseTestModeButton.h"
#include "services/guard/test_mode/QZBaseTestModeData.h"

/// A button of the test mode's bar that unfolds a list of choices below itself.
class QZBaseTestModeSelector : public Component {
public:
    static void Describe(Type<QZBaseTestModeSelector>& type);

    virtual void Initialize();
    /// Only the selector's own button; the list stays as it is.
    void AnimateSelector(bool in, float duration);
    /// Folds the list away at once.
    void HideOptionsInstantly();
    Ref<QZBaseTestModeButton> SelectorButton() const { return selectorButton; }
    /// The selector's own button first, then the choices.
    std::vector<Ref<QZBaseTestModeButton>> Buttons() const;
    bool AreOptionsVisible() const { return areOptionsVisible; }

    void OnDestroyed() override;

protected:
    virtual std::vector<Ref<QZBaseTestModeButton>> OptionButtons() const = 0;
    /// The list was open and the tap is allowed; the list is on its way out.
    virtual void OnOptionChosen(int index) = 0;
    /// Unfolds or folds the list, stopping a list animation under way. `onComplete` comes once it has settled.
    void ShowOptions(bool visible, Callback<> onComplete = {});
    static bool IsClickRefused(Ref<QZBaseTestModeButton> button);

    Ref<QZBaseTestModeButton> selectorButton;

private:
    void HandleOnSelectorClicked();
    void HandleOnOptionClicked(int index);
    void StopOptionAnimations();

    bool areOptionsVisible = false;
    Pending buttonsAnimationRoutine;
};

/// The tier that one of the tier selector's buttons stands for.
struct QZBaseTestModeTierButtonConfig {
    static void Describe(Type<QZBaseTestModeTierButtonConfig>& type);

    QZBaseTestModeTierType tierType = QZBaseTestModeTierType::Production;
    Ref<QZBaseTestModeButton> button;
};

/// Chooses the backend's tier for the next start.
class QZBaseTestModeTierSelector : public QZBaseTestModeSelector {
public:
    static void Describe(Type<QZBaseTestModeTierSelector>& type);

    /// Takes the look of the tier's button.
    void ShowSelectedTier(QZBaseTestModeTierType tier);
    QZBaseTestModeTierType SelectedTier() const { return selectedTierType; }

    /// Once the list has folded away, for another tier than the one shown.
    Event<QZBaseTestModeTierType> OnTierSelected;

protected:
    std::vector<Ref<QZBaseTestModeButton>> OptionButtons() const override;
    void OnOptionChosen(int index) override;

private:
    std::vector<QZBaseTestModeTierButtonConfig> tierButtonConfigs;
    QZBaseTestModeTierType selectedTierType = QZBaseTestModeTierType::Production;
};

/// A region that the region selector offers, with the flag that marks it while it is the chosen one.
struct QZBaseTestModeForcedRegionOption {
    static void Describe(Type<QZBaseTestModeForcedRegionOption>& type);

    QZBaseTestModeForcedRegion ForcedRegion() const { return forcedRegion; }
    Ref<QZBaseTestModeButton> Button() const { return button; }
    Ref<Object> CountryFlag() const { return countryFlag; }

    QZBaseTestModeForcedRegion forcedRegion = QZBaseTestModeForcedRegion::None;
    Ref<QZBaseTestModeButton> button;
    Ref<Object> countryFlag;
};

/// Chooses the region that the backend is told to assume from the next start.
class QZBaseTestModeForcedRegionSelector : public QZBaseTestModeSelector {
public:
    static void Describe(Type<QZBaseTestModeForcedRegionSelector>& type);

    void Initialize() override;
    void ShowSelectedForcedRegion(QZBaseTestModeForcedRegion region);
    QZBaseTestModeForcedRegion SelectedForcedRegion() const { return selectedForcedRegion; }

    /// Once the list has folded away, for another region than the one shown.
    Event<QZBaseTestModeForcedRegion> OnForcedRegionSelected;

protected:
    std::vector<Ref<QZBaseTestModeButton>> OptionButtons() const override;
    void OnOptionChosen(int index) override;

private:
    std::vector<QZBaseTestModeForcedRegionOption> forcedRegionOptions;
    QZBaseTestModeForcedRegion selectedForcedRegion = QZBaseTestModeForcedRegion::None;
    std::optional<QZBaseTestModeForcedRegionOption> selectedForcedRegionOption;
};
