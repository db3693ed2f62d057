#pragma once

#include "engine/objects/Component.h"

class MainUIButton;

/// The buttons that stay above every scene: back, home, reset and the hub.
class MainUI : public Component {
public:
    static void Describe(Type<MainUI>& type);
    static Ref<MainUI> Instance();

    /// Slides in the buttons that the active scene has.
    void UpdateButtons();
    void Show() { UpdateButtons(); }
    void Hide();

    void OnCreated() override;

private:
    void Initialize();
    void OnBackButtonConfirmed();
    void OnHomeButtonConfirmed();
    void OnResetButtonConfirmed();
    void OnSharedStreetButtonConfirmed();

    Ref<MainUIButton> backButton;
    Ref<MainUIButton> homeButton;
    Ref<MainUIButton> resetButton;
    Ref<MainUIButton> sharedStreetButton;
    /// The app's main location.
    std::string backButtonSceneName;
};
