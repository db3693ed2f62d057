#pragma once

#include "engine/assets/Template.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRect.h"

class UIText;

/// Something that answers a finger through the graphics on and under it, which darken while it is pressed.
class UIControl : public UIElement, public IPointerHandler {
public:
    static void Describe(Type<UIControl>& type);

    /// Also false under a locked UIGroup.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    bool IsPressed() const { return isPressed; }
    Color Tint() const;

    Event<> OnPressed;
    Event<> OnReleased;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDeactivated() override { isPressed = false; }

protected:
    virtual void Activate() {}

private:
    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.88f, 1};
    Color lockedTint = Color::White();
    bool isPressed = false;
};

class UIButton : public UIControl {
public:
    static void Describe(Type<UIButton>& type);

    Event<> OnClick;

protected:
    void Activate() override { OnClick.Raise(); }
};

/// A switch that shows its `on` or its `off` object.
class UIToggle : public UIControl {
public:
    static void Describe(Type<UIToggle>& type);

    bool IsOn() const { return isOn; }
    /// Raises OnChanged when it changes.
    void SetOn(bool value);
    void SetOnQuietly(bool value);

    Event<bool> OnChanged;

    void OnLoaded() override { SetOnQuietly(isOn); }

private:
    void Activate() override { SetOn(!isOn); }

    bool isOn = false;
    Ref<UIRect> on, off;
};

/// A level slider. Its `handle` and `fill` are anchored across their parents by the value.
class UISlider : public UIControl, public IDragHandler {
public:
    static void Describe(Type<UISlider>& type);

    float Value() const { return value; }
    /// Raises OnChanged when it changes.
    void SetValue(float newValue);
    void SetRange(float low, float high);

    Event<float> OnChanged;

    void Arrange() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override;

private:
    float ValueAt(Vec2 screenPoint) const;

    float value = 0, min = 0, max = 1;
    bool wholeNumbers = false;
    /// Off: only a press on the handle moves it.
    bool jumpsToPress = true;
    Ref<UIRect> handle, fill;
    /// From the finger's value to the handle's, while a finger holds it.
    std::optional<float> grip;
};

/// A button that shows its choice in `label` and opens a `list`, which it fills with one `row` for each option.
class UIDropdown : public UIControl {
public:
    static void Describe(Type<UIDropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    /// Raises OnChanged when it changes.
    void SetValue(int index);

    Event<int> OnChanged;

    void Arrange() override;
    void OnDeactivated() override;

private:
    void Activate() override;
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<UIText> label;
    /// A canvas with a button that closes it, and a UIScrollArea.
    Template list;
    /// A button with a text.
    Template row;
    Ref<Object> openList;
};

/// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere ends the editing.
class UITextInput : public UIControl {
public:
    static void Describe(Type<UITextInput>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    bool IsEditing() const { return isEditing; }

    Event<const std::string&> OnChanged;
    Event<const std::string&> OnSubmitted;

    void OnFrame() override;
    void Arrange() override;

private:
    void Activate() override { isEditing = true; }

    std::string text;
    Ref<UIText> label, placeholder;
    bool isEditing = false;
};
