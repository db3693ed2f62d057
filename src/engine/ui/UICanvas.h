#pragma once

#include "engine/ui/UIRect.h"

class UIGraphic;

/// The root of a screen of interface, drawn over the cameras and scaled to the window. Things under it are drawn in
/// the order of the tree. Disabling it hides them.
class UICanvas : public UIElement {
public:
    /// Expand: all of the reference size always fits. Match: between fitting its width (0) and its height (1).
    NESTED_ENUM(Scaling, Expand, Match, Pixels);

    static void Describe(Type<UICanvas>& type);

    /// A greater order is drawn later and touched first.
    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }
    Vec2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vec2 size) { referenceSize = size; }
    float Match() const { return match; }
    /// Also switches to Scaling::Match.
    void SetMatch(float widthOrHeight);
    /// Pixels to a unit.
    float ScaleFactor() const;

    /// Brings everything under it up to date now, as the end of each frame does.
    void LayOut();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    int order = 0;
    Scaling scaling = Scaling::Expand;
    Vec2 referenceSize{1440, 1080};
    float match = 1;
};

/// Fades, locks or clips everything under it.
class UIGroup : public UIElement {
public:
    static void Describe(Type<UIGroup>& type);

    Tween FadeTo(float target, float seconds);

    float alpha = 1;
    /// Off: the controls under it do not answer.
    bool interactable = true;
    /// Off: touches pass through.
    bool takesTouches = true;
    /// What lies outside its rectangle is neither drawn nor touched.
    bool clips = false;
};

/// Keeps its rectangle on the part of the screen that no notch or system bar covers.
class UISafeArea : public UIElement {
public:
    static void Describe(Type<UISafeArea>& type);

    void Arrange() override;
};

/// The interface as a whole.
namespace UI {

/// In screen pixels.
Rect SafeArea();
/// The front graphic that takes touches at a screen point.
Ref<UIGraphic> HitAt(Vec2 screenPoint);
/// Whether a finger of this frame is on the interface.
bool IsUnderFinger(int fingerId);
/// While off, no pointer event is sent and no finger is on the interface.
bool IsInputEnabled();
void SetInputEnabled(bool enabled);
/// What can be read on the screen, without markup.
std::vector<std::string> VisibleTexts();

} // namespace UI
