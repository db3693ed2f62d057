#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Picture.h"
#include "engine/drawing/Placement.h"
#include "engine/drawing/TextLayout.h"
#include "engine/ui/UIRect.h"

/// Something of the interface that is drawn in its rectangle, and may take touches there even when transparent.
class UIGraphic : public UIElement {
public:
    static void Describe(Type<UIGraphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Tween FadeTo(float alpha, float seconds);
    Tween TintTo(Color target, float seconds);

    /// An even fade of a second alpha that multiplies the colour's. It replaces the one before; 0 seconds is at once.
    Tween CrossFadeAlpha(float alpha, float seconds);
    Color ShownColor() const { return color.WithAlpha(color.a * crossFadeAlpha); }

    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool takes) { takesTouches = takes; }

    /// `placement` turns the rectangle's own units into pixels.
    virtual void Draw(Painter& painter, const Placement& placement, Color tint) = 0;

protected:
    Color color = Color::White();
    bool takesTouches = true;

private:
    float crossFadeAlpha = 1;
    Tween crossFade;
};

/// A bitmap, else a picture, else a plain rectangle with rounded corners.
class UIImage : public UIGraphic {
public:
    static void Describe(Type<UIImage>& type);

    Picture GetPicture() const { return picture; }
    void SetPicture(Picture newPicture) { picture = newPicture; }
    const std::shared_ptr<const Bitmap>& GetBitmap() const { return bitmap; }
    void SetBitmap(std::shared_ptr<const Bitmap> newBitmap) { bitmap = std::move(newBitmap); }

    void Draw(Painter& painter, const Placement& placement, Color tint) override;

private:
    Picture picture;
    std::shared_ptr<const Bitmap> bitmap;
    float radius = 0;
    /// Off: the picture is stretched over the rectangle.
    bool keepsAspect = true;
};

/// Rich text that wraps in its rectangle. It takes no touches unless told.
class UIText : public UIGraphic {
public:
    static void Describe(Type<UIText>& type);
    /// The language of the run's texts, as a tag such as "de" or "zh-TW": it picks the forms of their letters.
    static void SetLanguage(std::string tag);
    UIText();

    const std::string& Text() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }
    void SetAlignment(Anchor anchor) { align = anchor; }
    void SetRich(bool isRich) { rich = isRich; }
    bool GrowsToFit() const { return growsToFit; }

    /// The markup that is set for the text.
    virtual std::string GetOutputText() const { return text; }
    const TextLayout& Layout() const;
    /// Where the layout's top left corner lies, around the rectangle's pivot.
    Vec2 LayoutOrigin() const;
    Vec2 PreferredSize() const { return Layout().Size(); }
    /// Whether a word was too long for the rectangle even at half the size, and had to be broken.
    bool BreaksAWord() const { return Layout(), brokeAWord; }
    /// The share of the font size at which the text fits its rectangle by itself: 1 when it fits as it is.
    float OwnFit() const;
    /// The size that the text is set in, after it got smaller to fit.
    float ShownFontSize() const { return Layout(), laidSize; }
    /// At most this share of the font size, so that the labels of a UITextFitGroup keep one size.
    void SetSharedFit(float share) { sharedFit = std::clamp(share, 0.f, 1.f); }
    /// The target of the link at a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Arrange() override;
    void Draw(Painter& painter, const Placement& placement, Color tint) override;

private:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    bool rich = true;
    bool wraps = true;
    Anchor align = Anchor::Center;
    /// The rectangle takes the text's height. Otherwise a text that does not fit gets smaller, down to half, before
    /// one of its words is broken.
    bool growsToFit = false;

    float sharedFit = 1;

    struct Setting {
        std::string text;
        TextStyle style;
        Vec2 room{0};
        bool operator==(const Setting&) const = default;
    };
    Setting Wanted() const;
    /// Sets the text at `share` of its size, or smaller until it fits, down to half; gives the share that it took.
    float SetFitting(const Setting& setting, float share) const;

    mutable std::optional<TextLayout> layout;
    mutable std::optional<Setting> laid;
    /// The share that the layout was asked for.
    mutable float laidShare = 0;
    mutable float laidSize = 0;
    mutable bool brokeAWord = false;
    mutable std::optional<Setting> measured;
    mutable float ownFit = 1;
};

/// Its labels keep one size: each text that must get smaller to fit its rectangle takes the size of the one that
/// got smallest, in proportion to its own, so that a row of buttons or cards reads evenly. A label in a nested group
/// or canvas belongs to that one.
class UITextFitGroup : public UIElement {
public:
    static void Describe(Type<UITextFitGroup>& type);

    /// The labels that share the size, as of now.
    std::vector<Ref<UIText>> Members() const;
    void Arrange() override;
};
