#pragma once

#include "engine/Prelude.h"
#include "engine/ui/UIControls.h"

class UIImage;
class UIText;

/// The look of a button of the test mode's bar.
struct QZBaseTestModeButtonConfig {
    static void Describe(Type<QZBaseTestModeButtonConfig>& type);

    const std::string& ButtonText() const { return buttonText; }
    Color ButtonColor() const { return buttonColor; }

    std::string buttonText;
    Color buttonColor = Color::White();
};

/// The toggle's looks with the test mode on and off.
struct QZBaseTestModeButtonSettings {
    static void Describe(Type<QZBaseTestModeButtonSettings>& type);

    const QZBaseTestModeButtonConfig& EnabledButtonConfig() const { return enabledButtonConfig; }
    const QZBaseTestModeButtonConfig& DisabledButtonConfig() const { return disabledButtonConfig; }

    QZBaseTestModeButtonConfig enabledButtonConfig;
    QZBaseTestModeButtonConfig disabledButtonConfig;
};

/// A button of the test mode's bar, by which the whole bar can also be dragged. It grows in and shrinks away.
class QZBaseTestModeButton : public UIButton, public IDragHandler {
public:
    static constexpr float TransparentAlpha = 0.5f;

    static void Describe(Type<QZBaseTestModeButton>& type);

    void Initialize();
    void ApplyConfig(const QZBaseTestModeButtonConfig& config);
    QZBaseTestModeButtonConfig GetConfig() const;
    /// At full size or none.
    void ToggleButtonInstantly(bool shown);
    Tween AnimateButton(bool in, float duration, Callback<> onComplete = {});
    void TryStopButtonTweens();
    void ToggleAlpha(bool transparent);
    bool IsDragged() const { return isDragged; }
    void SetDragged(bool dragged) { isDragged = dragged; }

    Event<const PointerEvent&> OnButtonBeginDrag;
    Event<const PointerEvent&> OnButtonDrag;
    Event<const PointerEvent&> OnButtonEndDrag;

    void OnDragBegan(const PointerEvent& event) override { OnButtonBeginDrag.Raise(event); }
    void OnDragged(const PointerEvent& event) override { OnButtonDrag.Raise(event); }
    void OnDragEnded(const PointerEvent& event) override { OnButtonEndDrag.Raise(event); }

private:
    Ref<UIImage> image;
    Ref<UIText> text;
    Tween scaleTween;
    bool isDragged = false;
};

/// Shows a list of option buttons one after the other, or takes them away in turn from the last.
namespace QZBaseTestModeAnimator {

inline constexpr float ShowSeconds = 0.35f;
inline constexpr float ShowIntervalSeconds = 0.2f;
inline constexpr float HideSeconds = 0.15f;
inline constexpr float HideIntervalSeconds = 0.15f;

/// Waits one interval before the first button and one button's time after the last, then calls back.
Routine StartButtonAnimation(std::vector<Ref<QZBaseTestModeButton>> buttons, bool visible, Callback<> callback);

} // namespace QZBaseTestModeAnimator
