#pragma once

#include "engine/Prelude.h"

/// The spinner that says "please wait". Callers hold it by name, and it stays until the last one lets go.
namespace QZLoadingPopup {

/// The delay is in real seconds and replaces one that is running. The first holder decides on the background.
void ShowPopup(const std::string& accessPoint, bool isBackgroundEnabled, float showUIDelay);
inline void ShowPopup(const std::string& accessPoint, float showUIDelay = 0) {
    ShowPopup(accessPoint, true, showUIDelay);
}
void ClosePopup(const std::string& accessPoint);
/// Also while its delay runs.
bool IsShowing();

} // namespace QZLoadingPopup

/// The parts of the loading popup.
class QZLoadingPopupController : public Component {
public:
    static void Describe(Type<QZLoadingPopupController>& type);

    void ConfigurePopup(bool withBackground);
    void TogglePopupUI(bool isEnable);

private:
    Ref<Object> landscapeCanvas, portraitCanvas;
    std::vector<Ref<Object>> popupBackground, popupCircle;
    bool isBackgroundEnabled = true;
};

/// Spins something clockwise.
class UILoadingAnimation : public Component {
public:
    static void Describe(Type<UILoadingAnimation>& type);

    void OnPhysicsStep() override { circleGroup->Rotate({0, 0, -speed}); }

private:
    /// Degrees a step.
    float speed = 1;
    Ref<Object> circleGroup;
};
