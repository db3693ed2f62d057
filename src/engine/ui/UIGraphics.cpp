/*
 * Draws images and texts in their rectangles, and makes texts smaller until they fit. Setters of a
 * text only store; its layout is cached and made anew on demand, when the wanted text, style, room
 * or share differs from what was laid. A fit group asks each label for its own fit during the
 * layout phase and hands the smallest back as a limit for them all.
 */
#include "engine/ui/UIGraphics.h"

#include "engine/drawing/Painter.h"
#include "engine/ui/UICanvas.h"

namespace {

/// Empty for the text style's own.
constinit PerRun<std::string> language;

// Content of 200 by 100 in a room of 100 by 100 is scaled by 0.5 to 100 by 50, around the centre.
// Content without a size takes the whole room, which also avoids a division by zero.
Rect Fitted(Vec2 content, Rect room) {
    if (content.x <= 0 || content.y <= 0) return room;
    return Rect::Around(room.Center(), content * std::min(room.Width() / content.x, room.Height() / content.y));
}

} // namespace

void UIGraphic::Describe(Type<UIGraphic>& type) {
    type.Base<UIElement>().Optional("color", &UIGraphic::color).Optional("takesTouches", &UIGraphic::takesTouches);
}

Tween UIGraphic::FadeTo(float alpha, float seconds) {
    return Tweens::ToFloat(
        this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween UIGraphic::TintTo(Color target, float seconds) {
    return Tweens::ToColor(
        this, [this] { return color; }, [this](Color value) { color = value; }, target, seconds);
}

Tween UIGraphic::CrossFadeAlpha(float alpha, float seconds) {
    // Two fades at once would both write the same alpha. The new one starts from the alpha reached
    // so far.
    crossFade.Kill();
    crossFade = Tweens::Value(this, crossFadeAlpha, alpha, seconds, [this](float value) { crossFadeAlpha = value; });
    if (seconds <= 0) crossFade.Complete();
    return crossFade.SetEase(Ease::Linear);
}

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<UIGraphic>()
        .Optional("picture", &UIImage::picture)
        .Optional("radius", &UIImage::radius)
        .Optional("keepsAspect", &UIImage::keepsAspect);
}

void UIImage::Draw(Painter& painter, const Placement& placement, Color tint) {
    const Rect room = GetRect()->LocalRect();
    const auto areaFor = [&](Vec2 content) { return keepsAspect ? Fitted(content, room) : room; };
    if (bitmap && !bitmap->IsEmpty())
        painter.DrawBitmap(*bitmap, areaFor(bitmap->Size()), tint, placement);
    else if (picture)
        painter.DrawPicture(picture, placement * Placement::Mapping(picture.Bounds(), areaFor(picture.Size())), tint);
    else if (radius > 0)
        painter.FillRoundedRect(room, radius, tint, placement);
    else
        painter.FillRect(room, tint, placement);
}

void UIText::Describe(Type<UIText>& type) {
    type.Base<UIGraphic>()
        .Optional("text", &UIText::text)
        .Optional("fontSize", &UIText::fontSize)
        .Optional("bold", &UIText::bold)
        .Optional("rich", &UIText::rich)
        .Optional("wraps", &UIText::wraps)
        .Optional("align", &UIText::align)
        .Optional("growsToFit", &UIText::growsToFit)
        .Action("SetText", &UIText::SetText);
}

void UIText::SetLanguage(std::string tag) {
    *language = std::move(tag);
}

UIText::UIText() {
    color = Color::Black();
    takesTouches = false;
}

UIText::Setting UIText::Wanted() const {
    // A text that grows gets a room of height 0, which SetFitting reads as no limit, so it is
    // never made smaller.
    const Vec2 room = GetRect()->Size() * Vec2(1, growsToFit ? 0 : 1);
    // Alpha is left out of the style, so a fade does not change the setting and force a new layout
    // at each step; drawing takes it from the tint.
    TextStyle style{.size = fontSize, .color = color.WithAlpha(1), .isBold = bold, .isRich = rich};
    style.alignment = TextAlignment(int(align) % 3);
    if (!language->empty()) style.language = *language;
    if (wraps && room.x > 0) style.wrapWidth = room.x;
    return {text, style, room};
}

float UIText::SetFitting(const Setting& setting, float share) const {
    laidShare = share;
    constexpr float ShrinkStep = 0.9f;
    TextStyle style = setting.style;
    // Words stay whole during the tries, so that one too long shows as too wide. Breaking is
    // turned on only if the last try is still too wide.
    style.breaksWords = false;
    const std::string output = GetOutputText();
    const Vec2 room = setting.room;
    const auto setAt = [&] {
        style.size = fontSize * share;
        layout.emplace(output, style);
    };
    setAt();
    const auto overflows = [&] { return layout->Size().y > room.y + 1 || layout->Size().x > room.x + 1; };
    // From 1 the shares go 0.9, 0.81, 0.73, 0.66, 0.59 and 0.53; the next would be below half, so
    // it stops there even if the text still overflows.
    while (room.y > 0 && overflows() && share * ShrinkStep >= 0.5f) {
        share *= ShrinkStep;
        setAt();
    }
    brokeAWord = wraps && room.x > 0 && layout->Size().x > room.x + 1;
    if (brokeAWord) {
        style.breaksWords = true;
        layout.emplace(output, style);
    }
    // Keeps the setting as it was asked for, not the smaller style, since Layout compares it with
    // the wanted one. Otherwise a text that shrank would be laid anew at each call.
    laid = setting;
    laidSize = style.size;
    return share;
}

float UIText::OwnFit() const {
    const Setting wanted = Wanted();
    // Measured apart from `laid`, because the layout in use may be held smaller by a group.
    // Measuring at full share replaces that layout.
    if (measured != wanted) {
        ownFit = SetFitting(wanted, 1);
        measured = wanted;
    }
    return ownFit;
}

const TextLayout& UIText::Layout() const {
    const Setting wanted = Wanted();
    // OwnFit may replace the layout, so it has to run before the test below, which then restores
    // the right share. The returned reference holds only until the next new layout.
    const float share = std::min(sharedFit, OwnFit());
    if (!layout || laid != wanted || laidShare != share) SetFitting(wanted, share);
    return *layout;
}

Vec2 UIText::LayoutOrigin() const {
    const Rect room = GetRect()->LocalRect();
    const Vec2 block{Layout().Size().x, Layout().Size().y};
    // Layout() has to run before `laid` is read. A wrapped text counts at its full wrap width, as
    // its lines are aligned within that. In a room 100 high, a centred block of 40 has 60 to
    // spare: half of it plus the block puts the top at 70.
    const Vec2 spare = room.Size() - Vec2(laid->style.wrapWidth.value_or(block.x), block.y);
    const int row = int(align) / 3, column = int(align) % 3;
    return room.min + spare * Vec2(column, row) / 2.f + Vec2(0, block.y);
}

std::optional<std::string> UIText::LinkAt(Vec2 screenPoint) const {
    const auto* link = Layout().LinkAt(Self()->WorldToLocal(screenPoint) - LayoutOrigin());
    return link ? std::optional(link->target) : std::nullopt;
}

void UIText::Arrange() {
    // The new height does not enter the wanted setting of a growing text, so this does not call
    // for another layout.
    if (growsToFit) GetRect()->SetSize({GetRect()->Size().x, PreferredSize().y});
}

void UIText::Draw(Painter& painter, const Placement& placement, Color tint) {
    // The text's own colour is in the layout, so that colour tags keep theirs.
    const auto without = [](float mixed, float own) { return own > 0 ? mixed / own : 1; };
    // The tint already holds the text's own colour, which is divided out again: 0.425 over an own
    // 0.5 leaves the 0.85 of a pressed control. An own channel of 0 gives 1.
    painter.DrawText(Layout(), placement * Placement::At(LayoutOrigin()),
                     {without(tint.r, color.r), without(tint.g, color.g), without(tint.b, color.b), tint.a});
}

void UITextFitGroup::Describe(Type<UITextFitGroup>& type) {
    type.Base<UIElement>();
}

namespace {

// The object it starts from is not tested for being a group, or a group would find no labels of
// its own. Inactive children are passed over, so a hidden label does not make the others smaller.
void GatherTexts(const Object& object, std::vector<Ref<UIText>>& texts) {
    for (const Ref<UIText>& text : object.GetAll<UIText>())
        if (text->IsEnabled()) texts.push_back(text);
    for (const Ref<Object>& child : object.Children())
        if (child->IsActiveSelf() && !child->Get<UITextFitGroup>() && !child->Get<UICanvas>())
            GatherTexts(*child, texts);
}

} // namespace

std::vector<Ref<UIText>> UITextFitGroup::Members() const {
    std::vector<Ref<UIText>> texts;
    GatherTexts(*Self(), texts);
    return texts;
}

void UITextFitGroup::Arrange() {
    const std::vector<Ref<UIText>> members = Members();
    float share = 1;
    // OwnFit ignores the shared limit, so the last round does not weigh on this one and labels can
    // grow back. Own fits of 1, 0.9 and 0.81 give each label a limit of 0.81.
    for (const Ref<UIText>& member : members) share = std::min(share, member->OwnFit());
    for (const Ref<UIText>& member : members) member->SetSharedFit(share);
}
