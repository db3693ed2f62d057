#pragma once

#include "engine/drawing/Bitmap.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextAlignment { Left, Center, Right };

/// How a text is set. Lengths are in the caller's units, whatever the size on screen.
struct TextStyle {
    float size = 24.f;
    Color color{0.f, 0.f, 0.f, 1.f};
    bool isBold = false;
    bool isItalic = false;
    /// Whether tags are read; see RichText.
    bool isRich = true;
    TextAlignment alignment = TextAlignment::Left;
    /// Lines wrap at this width and align within it. Without one they align within the longest line.
    std::optional<float> wrapWidth;
    /// A multiple of the font's own.
    float lineSpacing = 1.f;
    /// Off: a word that is wider than the wrap width runs past it rather than being broken.
    bool breaksWords = true;
    /// A language tag, which picks the regional forms of Chinese characters: "zh-CN", "zh-TW", "ja", "ko".
    std::string language = "zh-cn";

    bool operator==(const TextStyle&) const = default;
};

/// A text set in the game's font, in any script. Its origin is the top left corner and y grows upwards, so it lies at
/// negative y. Keep it for as long as the text stays the same: it holds the pixels that Painter::DrawText shows.
class TextLayout {
public:
    struct Link {
        std::string target;
        /// One for each line that the link runs over.
        std::vector<Rect> boxes;
    };

    struct Image {
        Bitmap bitmap;
        Rect area{};
        float scale = 0.f;
    };

    TextLayout(std::string_view text, const TextStyle& style);
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    ~TextLayout();

    /// The text without its tags.
    const std::string& PlainText() const { return plainText; }
    /// The width of the longest line and the height of all lines.
    Vec2 Size() const { return size; }
    /// The box round what is painted.
    Rect InkBounds() const { return inkBounds; }
    int LineCount() const;
    /// How many of its characters no installed font can draw.
    int UnknownGlyphCount() const;
    const std::vector<Link>& Links() const { return links; }
    const Link* LinkAt(Vec2 point) const;

    /// Where the caret stands before a byte of the plain text; of no width.
    Rect CaretAt(std::size_t byte) const;
    /// The caret position nearest to the point.
    std::size_t ByteAt(Vec2 point) const;

    /// The text in pixels, for showing at `scale` pixels to a unit.
    const Image& ImageAt(float scale) const;

private:
    struct Setting;

    std::unique_ptr<Setting> setting;
    std::string plainText;
    Color color;
    Vec2 size{};
    Rect inkBounds{};
    std::vector<Link> links;
    mutable Image image;
    mutable float lastScale = 0.f;
};
