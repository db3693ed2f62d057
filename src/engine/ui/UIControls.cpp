/*
 * Turns pointer events into pressed states, values and events. The base class checks whether a
 * control may answer and hands a click to Activate, which the button, toggle, dropdown and text
 * input fill in; the slider works from the press and the drag instead. The setters of values raise
 * their event only on a real change. Slider, dropdown and text input show their state in Arrange,
 * so a change is seen after the next layout, while a toggle switches its objects at once.
 */
#include "engine/ui/UIControls.h"

#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UILayouts.h"

void UIControl::Describe(Type<UIControl>& type) {
    type.Base<UIElement>()
        .Optional("interactable", &UIControl::interactable)
        .Optional("pressedTint", &UIControl::pressedTint)
        .Optional("lockedTint", &UIControl::lockedTint)
        .Action("SetInteractable", &UIControl::SetInteractable)
        .Raises("OnPressed", &UIControl::OnPressed)
        .Raises("OnReleased", &UIControl::OnReleased);
}

bool UIControl::IsInteractable() const {
    // Starts at the control's own object, so a group beside the control locks it as well as one
    // further up.
    for (Ref<Object> object = Self(); object; object = object->Parent())
        if (const auto group = object->Get<UIGroup>(); group && !group->interactable) return false;
    return interactable && IsActiveAndEnabled();
}

Color UIControl::Tint() const {
    // Only the control's own flag counts here: a lock by a group leaves the colours alone. Locked
    // wins over pressed.
    return !interactable ? lockedTint : isPressed ? pressedTint : Color::White();
}

void UIControl::OnPointerDown(const PointerEvent&) {
    if (IsInteractable() && !std::exchange(isPressed, true)) OnPressed.Raise();
}

void UIControl::OnPointerUp(const PointerEvent&) {
    // Does not ask whether the control is interactable, so one that was locked while held still
    // raises its release. Without a press before it, nothing is raised.
    if (std::exchange(isPressed, false)) OnReleased.Raise();
}

void UIControl::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Activate();
}

void UIButton::Describe(Type<UIButton>& type) {
    type.Base<UIControl>().Raises("OnClick", &UIButton::OnClick);
}

void UIToggle::Describe(Type<UIToggle>& type) {
    type.Base<UIControl>()
        .Optional("isOn", &UIToggle::isOn)
        .Optional("on", &UIToggle::on)
        .Optional("off", &UIToggle::off)
        .Raises("OnChanged", &UIToggle::OnChanged);
}

void UIToggle::SetOn(bool value) {
    if (isOn == value) return;
    SetOnQuietly(value);
    OnChanged.Raise(value);
}

// Sets both objects even when the value stays the same, which is how OnLoaded brings them in line
// with the loaded state.
void UIToggle::SetOnQuietly(bool value) {
    isOn = value;
    if (on) on->Self()->SetActive(isOn);
    if (off) off->Self()->SetActive(!isOn);
}

void UISlider::Describe(Type<UISlider>& type) {
    type.Base<UIControl>()
        .Optional("value", &UISlider::value)
        .Optional("min", &UISlider::min)
        .Optional("max", &UISlider::max)
        .Optional("wholeNumbers", &UISlider::wholeNumbers)
        .Optional("jumpsToPress", &UISlider::jumpsToPress)
        .Required("handle", &UISlider::handle)
        .Optional("fill", &UISlider::fill)
        .Raises("OnChanged", &UISlider::OnChanged);
}

void UISlider::SetValue(float newValue) {
    // Rounds first and clamps last, so the result stays in the range: with whole numbers from 0 to
    // 10, 3.6 becomes 4 and 12.2 becomes 10.
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) != newValue) OnChanged.Raise(value);
}

void UISlider::SetRange(float low, float high) {
    min = low;
    max = high;
    // Sends the present value through the new range: 5 becomes 3 in a range of 0 to 3, and that
    // raises OnChanged.
    SetValue(value);
}

void UISlider::Arrange() {
    const float share = InverseLerp(min, max, value);
    handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (fill) fill->SetAnchors({0, 0}, {share, 1});
}

// The reverse of Arrange: on a track from -100 to 100, a finger at 50 is at 0.75 of the range. It
// is not clamped, so a finger past the end keeps its distance to the handle; SetValue does the
// clamping.
float UISlider::ValueAt(Vec2 screenPoint) const {
    const Rect track = handle->ParentRect();
    const float x = handle->Self()->Parent()->WorldToLocal(screenPoint).x;
    return LerpUnclamped(min, max, track.Width() > 0 ? (x - track.min.x) / track.Width() : 0);
}

void UISlider::OnPointerDown(const PointerEvent& event) {
    grip.reset();
    // Keeps the handle from jumping to the finger: with a value of 0.5 and a finger at 0.47 the
    // grip is 0.03, which each drag adds back.
    if (handle->Contains(event.position))
        grip = value - ValueAt(event.position);
    else if (jumpsToPress)
        grip = 0;
    if (!grip) return;
    UIControl::OnPointerDown(event);
    OnDragged(event);
}

void UISlider::OnDragged(const PointerEvent& event) {
    // The grip outlives the release, so the pressed state is what ends a drag.
    if (grip && IsPressed() && IsInteractable()) SetValue(ValueAt(event.position) + *grip);
}

void UIDropdown::Describe(Type<UIDropdown>& type) {
    type.Base<UIControl>()
        .Optional("options", &UIDropdown::options)
        .Optional("value", &UIDropdown::value)
        .Required("label", &UIDropdown::label)
        .Required("list", &UIDropdown::list)
        .Required("row", &UIDropdown::row)
        .Raises("OnChanged", &UIDropdown::OnChanged);
}

void UIDropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // An index that the new options lack falls back to 0 without an event. An open list is closed
    // since its rows show the old options.
    if (!HasIndex(options, value)) value = 0;
    Close();
}

void UIDropdown::SetValue(int index) {
    if (HasIndex(options, index) && std::exchange(value, index) != index) OnChanged.Raise(value);
}

void UIDropdown::Arrange() {
    label->SetText(HasIndex(options, value) ? options[value] : "");
}

void UIDropdown::OnDeactivated() {
    UIControl::OnDeactivated();
    // The list is made without a parent, so it would stay open when the dropdown goes.
    Close();
}

void UIDropdown::Activate() {
    Close();
    openList = list.Instantiate();
    openList->KeepAcrossScenes();
    // Must come before the rows are added, whose buttons the search could otherwise find in place
    // of the closing one.
    openList->GetInChildren<UIButton>()->OnClick.Add(this, &UIDropdown::Close);
    const Ref<Object> content = openList->GetInChildren<UIScrollArea>()->Content()->Self();
    for (int index = 0; index < Count(options); ++index) {
        const Ref<UIButton> button = row.Instantiate<UIButton>(content);
        button->GetInChildren<UIText>()->SetText(options[index]);
        button->OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

void UIDropdown::Close() {
    // The reference is emptied before the list is destroyed, so a second call finds nothing to do.
    if (openList) std::exchange(openList, {})->Destroy();
}

void UITextInput::Describe(Type<UITextInput>& type) {
    type.Base<UIControl>()
        .Optional("text", &UITextInput::text)
        .Required("label", &UITextInput::label)
        .Derived("placeholder", &UITextInput::placeholder)
        .Raises("OnChanged", &UITextInput::OnChanged)
        .Raises("OnSubmitted", &UITextInput::OnSubmitted);
}

void UITextInput::SetText(std::string newText) {
    if (std::exchange(text, std::move(newText)) != text) OnChanged.Raise(text);
}

void UITextInput::OnFrame() {
    if (!isEditing) return;
    std::string edited = text;
    if (Input::WasPressed(Key::Backspace)) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For "é", C3 A9, the loop drops A9
        // and the line after it drops C3, so no half character is left.
        const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
        while (!edited.empty() && isContinuation(edited.back())) edited.pop_back();
        if (!edited.empty()) edited.pop_back();
    }
    SetText(edited + Input::TypedText());

    const bool isTouchedElsewhere = std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !GetRect()->Contains(touch.position);
    });
    if (!Input::WasPressed(Key::Enter) && !isTouchedElsewhere) return;
    // Cleared before the event, so that listeners find the editing over.
    isEditing = false;
    OnSubmitted.Raise(text);
}

void UITextInput::Arrange() {
    // Markup is off so that typed tags show as typed. The bar for the cursor goes into the label
    // only, never into `text`.
    label->SetRich(false);
    label->SetText(isEditing ? text + "|" : text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !isEditing);
}
