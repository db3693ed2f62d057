/*
 * Keeps the list of active canvases, and from it lays the interface out, draws it, finds the
 * graphic under a point and reads the texts on the screen. The last three work on one
 * back-to-front list, made afresh at each call by a walk down the trees that carries tint, clip
 * and touch permission from ancestors to graphics. Layout runs as a step of its own phase, sizing
 * each canvas to the screen before it arranges the tree below.
 */
#include "engine/ui/UICanvas.h"

#include "engine/device/Device.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

namespace {

PerRun<std::vector<Ref<UICanvas>>> liveCanvases;

/// A graphic with what its ancestors do to it.
struct Shown {
    Ref<UIGraphic> graphic;
    Color tint = Color::White();
    Rect clip;
    bool takesTouches = true;
};

// The state comes by value, so what an object adds reaches its descendants but not its siblings.
// Controls and groups are read in a first pass and graphics pushed in a second, so that a group
// also affects a graphic on its own object, whichever of them comes first.
void Collect(const Object& object, Shown state, bool isRoot, std::vector<Shown>& shown) {
    if (!object.IsActiveInScene()) return;
    const auto elements = object.GetAll<UIElement>();
    for (const Ref<UIElement>& element : elements) {
        if (!isRoot && element.Is<UICanvas>()) return; // it has a turn of its own
        if (!element->IsEnabled()) continue;
        if (const auto control = element.As<UIControl>()) state.tint = state.tint * control->Tint();
        if (const auto group = element.As<UIGroup>()) {
            state.tint.a *= group->alpha;
            state.takesTouches &= group->takesTouches;
            if (!group->clips) continue;
            const Rect own = group->GetRect()->ScreenRect();
            // Pulling both corners into the clip so far leaves the overlap: a clip from 0 to 100
            // and a group from 80 to 150 give 80 to 100.
            state.clip = {state.clip.ClosestPoint(own.min), state.clip.ClosestPoint(own.max)};
        }
    }
    for (const Ref<UIElement>& element : elements) {
        if (!element->IsEnabled()) continue;
        state.graphic = element.As<UIGraphic>();
        if (state.graphic) shown.push_back(state);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), state, false, shown);
}

/// From back to front.
std::vector<Shown> AllShown() {
    auto canvases = *liveCanvases;
    // Sorts a copy, so the live list stays in order of activation; among canvases of equal order
    // the one activated last ends up in front.
    std::ranges::stable_sort(canvases, {}, [](const Ref<UICanvas>& canvas) { return canvas->Order(); });
    std::vector<Shown> shown;
    for (const Ref<UICanvas>& canvas : canvases)
        Collect(*canvas->Self(), {{}, Color::White(), {Vec2(0), Screen::Size()}}, true, shown);
    return shown;
}

bool IsVisible(const Shown& shown) {
    const Rect area = shown.graphic->GetRect()->ScreenRect();
    return shown.tint.a * shown.graphic->ShownColor().a > 0 && area.Width() > 0 && area.Overlaps(shown.clip);
}

// Anchors are followed on the way down, since a child is placed by its parent's rectangle.
// Elements arrange themselves on the way up, when their children are done. A nested canvas is left
// out because it lays itself out.
void ArrangeTree(const Object& object) {
    if (const auto rect = object.Get<UIRect>()) rect->FollowAnchors();
    for (const Ref<Object>& child : object.Children())
        if (child->IsActiveSelf() && !child->Get<UICanvas>()) ArrangeTree(*child);
    for (const Ref<UIElement>& element : object.GetAll<UIElement>())
        if (element->IsEnabled()) Guard(element, [&] { element->Arrange(); });
}

const FrameStep layoutStep(FramePhase::Layout, [] {
    // Goes over a copy, because a canvas that is activated or deactivated during the layout
    // changes the live list.
    for (const Ref<UICanvas>& canvas : std::vector(*liveCanvases)) canvas->LayOut();
});

const ScreenPass drawPass(ScreenPass::InterfaceOrder, [](Painter& painter) {
    for (const Shown& shown : AllShown()) {
        if (!IsVisible(shown)) continue;
        painter.PushClip(shown.clip);
        shown.graphic->Draw(painter, Placement::Of(shown.graphic->Self()->WorldMatrix()),
                            shown.tint * shown.graphic->ShownColor());
        painter.PopClip();
    }
});

} // namespace

void UICanvas::Describe(Type<UICanvas>& type) {
    type.Base<UIElement>()
        .Optional("order", &UICanvas::order)
        .Optional("scaling", &UICanvas::scaling)
        .Optional("referenceSize", &UICanvas::referenceSize)
        .Optional("match", &UICanvas::match);
}

void UICanvas::SetMatch(float widthOrHeight) {
    scaling = Scaling::Match;
    match = widthOrHeight;
}

float UICanvas::ScaleFactor() const {
    // On a 1920 by 1080 screen the default reference of 1440 by 1080 fits 1.33 times across and
    // once upward: Expand takes 1, Match takes 1.33 at 0, 1 at 1 and about 1.15 at 0.5. The floor
    // of 1 keeps a zero reference size from dividing.
    const Vec2 fit = Screen::Size() / glm::max(referenceSize, Vec2(1));
    if (scaling == Scaling::Expand) return std::min(fit.x, fit.y);
    return scaling == Scaling::Match ? std::pow(fit.x, 1 - match) * std::pow(fit.y, match) : 1;
}

void UICanvas::LayOut() {
    const float scale = std::max(ScaleFactor(), 1e-3f);
    // The parent's scale is divided out again below, so that the canvas ends at `scale` in the
    // world: under a parent of 2, a scale of 1 needs a local 0.5.
    const float inherited = Self()->Parent() ? Self()->Parent()->WorldScale().y : 1;
    GetRect()->SetAnchor(Anchor::Center);
    GetRect()->SetSizeDelta(Screen::Size() / scale);
    Self()->SetPosition(Screen::Size() / 2.f);
    if (inherited != 0) Self()->SetLocalScale(scale / inherited);
    // Twice: the first round finds the sizes that the second places things by.
    ArrangeTree(*Self());
    ArrangeTree(*Self());
}

void UICanvas::OnActivated() {
    liveCanvases->emplace_back(this);
    LayOut();
}

void UICanvas::OnDeactivated() {
    std::erase(*liveCanvases, this);
}

void UIGroup::Describe(Type<UIGroup>& type) {
    type.Base<UIElement>()
        .Optional("alpha", &UIGroup::alpha)
        .Optional("interactable", &UIGroup::interactable)
        .Optional("takesTouches", &UIGroup::takesTouches)
        .Optional("clips", &UIGroup::clips);
}

Tween UIGroup::FadeTo(float target, float seconds) {
    return Tweens::ToFloat(
        this, [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
}

void UISafeArea::Describe(Type<UISafeArea>& type) {
    type.Base<UIElement>();
}

void UISafeArea::Arrange() {
    const Rect area = UI::SafeArea();
    // The anchors are shares of the screen, so they fit only under a parent that fills it. An
    // inset of 50 at the top of a screen 1000 high gives an upper anchor of 0.95.
    GetRect()->SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}

Rect UI::SafeArea() {
    const SafeAreaInsets& insets = Device::Profile().safeArea;
    return {{insets.left, insets.bottom}, Screen::Size() - Vec2(insets.right, insets.top)};
}

// Goes from the front backwards, so the first match wins. Alpha is not asked, so a graphic faded
// to nothing still takes the touch; the result is empty when nothing is hit.
Ref<UIGraphic> UI::HitAt(Vec2 screenPoint) {
    const auto all = AllShown();
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown)
        if (shown->takesTouches && shown->graphic->TakesTouches() && shown->clip.Contains(screenPoint) &&
            shown->graphic->GetRect()->Contains(screenPoint))
            return shown->graphic;
    return {};
}

std::vector<std::string> UI::VisibleTexts() {
    std::vector<std::string> texts;
    for (const Shown& shown : AllShown())
        if (const auto text = shown.graphic.As<UIText>(); text && IsVisible(shown) && !text->Text().empty())
            texts.push_back(text->Layout().PlainText());
    return texts;
}
