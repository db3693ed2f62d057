#pragma once

#include "engine/Prelude.h"
#include "services/guard/settings/QZGameSettingsTypes.h"

class UIButton;
class UIGraphic;
class UIImage;
class UIRect;
class UIScrollArea;
class UIText;

/// The colours of a switch's chosen and unchosen halves.
namespace QZGameSettingToggleButtonColorHelper {

inline constexpr Color ToggledBackgroundColor{0.77f, 0.92f, 1, 1};
inline constexpr Color ToggledTextColor{0, 0.51f, 0.8f, 1};
inline constexpr Color UntoggledBackgroundColor{1, 1, 1, 1};
inline constexpr Color UntoggledTextColor{0, 0, 0, 0.25f};

void SetTextAndBackgroundColors(Ref<UIText> text, Ref<UIGraphic> image, bool useEnabledColors);

} // namespace QZGameSettingToggleButtonColorHelper

/// An entry of the settings, with a title and perhaps an icon, which it holds only while it is shown.
class QZGameSettingsButton : public Component {
public:
    static void Describe(Type<QZGameSettingsButton>& type);

    virtual void Initialize();
    virtual void AddOnClickListener(Callback<> action);
    /// An empty icon hides it.
    void SetVisuals(const std::string& titleText, const std::string& pathInResources);

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    Ref<UIButton> button;

private:
    Ref<UIText> titleText;
    Ref<UIImage> iconImage;
    std::string pathInResources;
};

/// An entry with a switch of two halves, on and off.
class QZGameSettingsToggleButton : public QZGameSettingsButton {
public:
    static void Describe(Type<QZGameSettingsToggleButton>& type);

    void Initialize() override;
    bool IsToggledOn() const { return isToggledOn; }
    void SetToggledState(bool isOn);
    void DoToggle();

private:
    void Recolour();

    Ref<UIGraphic> onBg, offBg;
    Ref<UIText> onText, offText;
    bool isToggledOn = true;
};

/// One option of a row of options.
class QZGameSettingsMultiOptionSetting : public Component {
public:
    static void Describe(Type<QZGameSettingsMultiOptionSetting>& type);

    void Initialize(int index, const std::string& name);
    void AddListener(Callback<> action);
    void SetToggledState(bool isOn);
    const std::string& Setting() const { return setting; }
    int ButtonIndex() const { return buttonIndex; }

private:
    Ref<UIButton> button;
    Ref<UIText> buttonText;
    Ref<UIGraphic> buttonImage;
    std::string setting;
    int buttonIndex = 0;
};

/// An entry with a row of options, of which one is chosen.
class QZGameSettingsMultiOptionButton : public QZGameSettingsButton {
public:
    static void Describe(Type<QZGameSettingsMultiOptionButton>& type);

    void SetToggleData(const std::vector<std::string>& settings, int currentButtonIndex);
    /// Chooses an option without running the actions.
    void SetState(int buttonIndex);
    void OnClickButton(Ref<QZGameSettingsMultiOptionSetting> option);
    void AddOnClickListener(Callback<> action) override;

    std::string CurrentSetting() const;
    int CurrentButtonIndex() const;

private:
    void ApplyStates(int chosen);

    Template optionTemplate;
    Ref<UIRect> settingsContainer;
    std::vector<Ref<QZGameSettingsMultiOptionSetting>> options;
    Ref<QZGameSettingsMultiOptionSetting> currentSetting;
};

/// The screen of the settings: the switches for sounds and music, the game's own entries under them, and a close
/// button. It tells the module of every change.
class QZGameSettingsOverlay : public Component {
public:
    static constexpr char NormalButtonTemplateName[] = "QZGameSettingsButton";
    static constexpr char ToggleButtonTemplateName[] = "QZGameSettingsToggleButton";
    static constexpr char MultiOptionToggleTemplateName[] = "QZGameSettingsMultiOptionButton";

    static void Describe(Type<QZGameSettingsOverlay>& type);

    /// Leaves it hidden.
    void Initialize();
    void Show();
    void Hide();
    bool IsShowing() const;
    /// Raises nothing.
    void SetSFXAndMusicButtonState(bool sfxEnabled, bool musicEnabled);

    void AddCustomButton(const std::string& id, const std::string& title, const std::string& pathInResources);
    void AddCustomToggleButton(const std::string& id, const std::string& title, const std::string& pathInResources,
                               bool isOn);
    void AddCustomMultiOptionToggle(const QZGameSettingsMutiOptionConfig* config);
    // These raise nothing and send nothing.
    void SetCustomToggleButtonState(const std::string& id, bool targetState);
    void SetCustomMultiOptionToggleState(const std::string& id, int buttonIndex);

    Event<QZCoreGameSettingType, bool> OnCoreSettingToggled;
    Event<const std::string&, bool> OnCustomSettingToggled;
    Event<const std::string&, int> OnCustomMultiOptionToggleToggled;
    Event<const std::string&> OnCustomSettingButtonTapped;
    Event<> OnCloseButtonTapped;

    void OnFrame() override;

private:
    template <class Entry>
    Ref<Entry> InstantiateButton(std::string_view templateName, const std::string& title,
                                 const std::string& pathInResources);

    Ref<UIRect> buttonParent;
    Ref<UIButton> closeButton;
    Ref<QZGameSettingsToggleButton> sfxButton, musicButton;
    Ref<UIScrollArea> scrollArea;
    std::vector<Ref<QZGameSettingsButton>> buttons;
    std::map<std::string, Ref<QZGameSettingsButton>, std::less<>> customButtonsDict;
};
