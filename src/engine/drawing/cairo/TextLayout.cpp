#include "engine/drawing/TextLayout.h"

#include "engine/drawing/RichText.h"
#include "engine/drawing/cairo/Handles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pango/pangocairo.h>
#include <utility>

namespace {

/// The medium weight is installed as a family of its own, without a bold. The Chinese, Japanese and Korean font
/// also draws what the first lack, Cyrillic among it.
constexpr std::string_view FontFamilies = "Quicksand Medium, Quicksand, Noto Sans, ";
constexpr std::string_view BoldFontFamilies = "Quicksand, Noto Sans, ";

/// A Han character takes the forms of the text's language from the first family that has it.
std::string_view HanFamilies(std::string_view language) {
    const auto is = [&](std::string_view tag) {
        return language.starts_with(tag) && (language.size() == tag.size() || language[tag.size()] == '-');
    };
    if (is("ja")) return "Noto Sans CJK JP, Noto Sans CJK SC, sans-serif";
    if (is("ko")) return "Noto Sans CJK KR, Noto Sans CJK SC, sans-serif";
    if (is("zh-hk")) return "Noto Sans CJK HK, Noto Sans CJK TC, sans-serif";
    if (is("zh-tw") || is("zh-hant") || is("zh-mo")) return "Noto Sans CJK TC, Noto Sans CJK SC, sans-serif";
    return "Noto Sans CJK SC, sans-serif";
}

/// Languages written in Cyrillic, which Quicksand lacks: their texts are set wholly in the other face, so that a
/// name in Latin letters among them ("Oddmere") looks like the words around it.
bool IsCyrillic(std::string_view language) {
    constexpr std::string_view Cyrillic[] = {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "mn", "tg"};
    return std::ranges::any_of(Cyrillic, [&](std::string_view tag) {
        return language.starts_with(tag) && (language.size() == tag.size() || language[tag.size()] == '-');
    });
}

std::string Families(const TextStyle& style, bool isBold) {
    std::string language(style.language);
    std::ranges::transform(language, language.begin(),
                           [](unsigned char c) { return c == '_' ? '-' : std::tolower(c); });
    if (IsCyrillic(language)) return std::string(HanFamilies(language));
    return std::string(isBold ? BoldFontFamilies : FontFamilies).append(HanFamilies(language));
}
constexpr float MaxFontSize = 1000.f;
constexpr float MaxImageSide = 4096.f;
/// While a text grows or shrinks, its pixels serve for sizes within this factor.
constexpr float MaxZoomWhileMoving = 1.5f;

int ToPango(float length) {
    return pango_units_from_double(length);
}

float FromPango(int length) {
    return static_cast<float>(pango_units_to_double(length));
}

Rect ToRect(const PangoRectangle& box) {
    return {{FromPango(box.x), -FromPango(box.y + box.height)}, {FromPango(box.x + box.width), -FromPango(box.y)}};
}

/// Unhinted, so that a text takes the same room at every size on screen.
GObjectHandle<PangoContext> CreateContext(const std::string& language) {
    GObjectHandle<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const std::unique_ptr<cairo_font_options_t, FreeWith<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
    return context;
}

void ApplyStyle(PangoLayout* layout, const TextStyle& style) {
    const std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), Families(style, style.isBold).c_str());
    pango_font_description_set_absolute_size(font.get(), ToPango(std::clamp(style.size, 1.f, MaxFontSize)));
    pango_font_description_set_weight(font.get(), style.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), style.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font.get());

    pango_layout_set_wrap(layout, style.breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    if (style.wrapWidth) pango_layout_set_width(layout, ToPango(std::max(*style.wrapWidth, 0.f)));
    if (style.lineSpacing != 1.f) pango_layout_set_line_spacing(layout, style.lineSpacing);
    if (style.alignment == TextAlignment::Center) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (style.alignment == TextAlignment::Right) pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
}

bool IsHangul(gunichar c) {
    return (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f) || (c >= 0xa960 && c <= 0xa97f) ||
           (c >= 0xac00 && c <= 0xd7ff);
}

bool IsLetterOfAWord(gunichar c) {
    switch (g_unichar_type(c)) {
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK: return true;
    default: return g_unichar_isalnum(c);
    }
}

/// Korean is written in words parted by spaces, and a line breaks only between them; the Unicode rules that Pango
/// follows would break between any two syllables, as between Chinese characters. So every run of letters that holds a
/// Hangul syllable is kept whole, also where it runs into Latin letters or digits ("Oddmere를", "3세"). Punctuation
/// and spaces still part the runs, and keep their own rules.
void KeepKoreanWordsWhole(PangoAttrList* attributes, std::string_view text) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* word = nullptr;
    bool hasHangul = false;
    const auto finish = [&](const char* at) {
        if (word && hasHangul) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
            whole->start_index = static_cast<guint>(word - start);
            whole->end_index = static_cast<guint>(at - start);
            pango_attr_list_insert(attributes, whole);
        }
        word = nullptr;
        hasHangul = false;
    };
    for (const char* at = start; at < end; at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if (!IsLetterOfAWord(c)) {
            finish(at);
            continue;
        }
        if (!word) word = at;
        hasHangul = hasHangul || IsHangul(c);
    }
    finish(end);
}

void ApplySpans(PangoLayout* layout, const TextStyle& style, const std::vector<RichText::Span>& spans,
                std::optional<std::string_view> keepingKoreanWordsIn) {
    const std::unique_ptr<PangoAttrList, FreeWith<pango_attr_list_unref>> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    if (keepingKoreanWordsIn) KeepKoreanWordsWhole(attributes.get(), *keepingKoreanWordsIn);
    for (const RichText::Span& span : spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(attributes.get(), attribute);
        };
        switch (span.tag) {
        case RichText::Tag::Bold:
            add(pango_attr_family_new(Families(style, true).c_str()));
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            break;
        case RichText::Tag::Italic: add(pango_attr_style_new(PANGO_STYLE_ITALIC)); break;
        case RichText::Tag::Link: add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE)); break;
        case RichText::Tag::Size:
            if (const auto size = static_cast<float>(g_ascii_strtod(span.value.c_str(), nullptr)); size >= 1.f)
                add(pango_attr_size_new_absolute(ToPango(std::min(size, MaxFontSize))));
            break;
        case RichText::Tag::Color: {
            PangoColor color{};
            guint16 alpha = 0;
            if (!pango_color_parse_with_alpha(&color, &alpha, span.value.c_str())) break;
            add(pango_attr_foreground_new(color.red, color.green, color.blue));
            // To Pango an alpha of 0 means "not set".
            add(pango_attr_foreground_alpha_new(std::max<guint16>(alpha, 1)));
            break;
        }
        }
    }
    pango_layout_set_attributes(layout, attributes.get());
}

std::vector<Rect> BoxesOf(PangoLayout* layout, const RichText::Span& span) {
    std::vector<Rect> boxes;
    const std::unique_ptr<PangoLayoutIter, FreeWith<pango_layout_iter_free>> lines(pango_layout_get_iter(layout));
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        const int begin = std::max(static_cast<int>(span.begin), line->start_index);
        const int end = std::min(static_cast<int>(span.end), line->start_index + line->length);
        if (begin >= end) continue;
        int top = 0;
        int bottom = 0;
        pango_layout_iter_get_line_yrange(lines.get(), &top, &bottom);
        int* edges = nullptr;
        int count = 0;
        pango_layout_line_get_x_ranges(line, begin, end, &edges, &count);
        for (int edge = 0; edge < 2 * count; edge += 2)
            boxes.push_back(ToRect({edges[edge], top, edges[edge + 1] - edges[edge], bottom - top}));
        g_free(edges);
    } while (pango_layout_iter_next_line(lines.get()));
    return boxes;
}

std::string ValidUtf8(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, FreeWith<g_free>> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

/// A line that ends at a soft hyphen shows a hyphen there. Pango's own would be the typographic one, which the Chinese,
/// Japanese and Korean font (the one that draws Cyrillic) sets as wide as a character; so the soft hyphen, two bytes,
/// gives way to a hyphen-minus and a line break, two bytes too, and every span keeps its place.
bool ShowHyphensAtSoftBreaks(PangoLayout* layout, std::string& text) {
    constexpr std::string_view SoftHyphen = "\u00AD", Shown = "-\n";
    static_assert(SoftHyphen.size() == Shown.size());
    if (text.find(SoftHyphen) == text.npos) return false;
    bool changed = false;
    for (const GSList* lines = pango_layout_get_lines_readonly(layout); lines && lines->next; lines = lines->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(lines->data);
        const auto end = static_cast<std::size_t>(line->start_index) + static_cast<std::size_t>(line->length);
        if (end < SoftHyphen.size() || end > text.size()) continue;
        if (std::string_view(text).substr(end - SoftHyphen.size(), SoftHyphen.size()) != SoftHyphen) continue;
        text.replace(end - SoftHyphen.size(), SoftHyphen.size(), Shown);
        changed = true;
    }
    return changed;
}

} // namespace

struct TextLayout::Setting {
    GObjectHandle<PangoLayout> layout;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : setting(std::make_unique<Setting>()), color(style.color) {
    const RichText rich = style.isRich ? RichText::Parse(ValidUtf8(text)) : RichText{ValidUtf8(text), {}};
    plainText = rich.plain;
    setting->layout.reset(pango_layout_new(CreateContext(style.language).get()));
    PangoLayout* layout = setting->layout.get();
    ApplyStyle(layout, style);
    pango_layout_set_text(layout, plainText.data(), static_cast<int>(plainText.size()));
    ApplySpans(layout, style, rich.spans, plainText);
    if (ShowHyphensAtSoftBreaks(layout, plainText)) {
        pango_layout_set_text(layout, plainText.data(), static_cast<int>(plainText.size()));
        ApplySpans(layout, style, rich.spans, plainText);
    }

    PangoRectangle ink{};
    PangoRectangle lines{};
    pango_layout_get_extents(layout, &ink, &lines);
    // A Korean word wider than the whole line is broken after all, where words may be broken.
    if (style.breaksWords && style.wrapWidth && lines.width > pango_layout_get_width(layout)) {
        ApplySpans(layout, style, rich.spans, std::nullopt);
        pango_layout_get_extents(layout, &ink, &lines);
    }
    size = {FromPango(lines.width), FromPango(lines.height)};
    inkBounds = ToRect(ink);
    for (const RichText::Span& span : rich.spans)
        if (span.tag == RichText::Tag::Link) links.push_back({span.value, BoxesOf(layout, span)});
}

TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;
TextLayout::~TextLayout() = default;

int TextLayout::LineCount() const {
    return pango_layout_get_line_count(setting->layout.get());
}

int TextLayout::UnknownGlyphCount() const {
    return pango_layout_get_unknown_glyphs_count(setting->layout.get());
}

const TextLayout::Link* TextLayout::LinkAt(Vec2 point) const {
    for (const Link& link : links)
        for (const Rect& box : link.boxes)
            if (box.Contains(point)) return &link;
    return nullptr;
}

Rect TextLayout::CaretAt(std::size_t byte) const {
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(setting->layout.get(), static_cast<int>(std::min(byte, plainText.size())), &caret,
                                nullptr);
    return ToRect(caret);
}

std::size_t TextLayout::ByteAt(Vec2 point) const {
    int byte = 0;
    int charactersFurther = 0;
    pango_layout_xy_to_index(setting->layout.get(), ToPango(point.x), ToPango(-point.y), &byte, &charactersFurther);
    return g_utf8_offset_to_pointer(plainText.c_str() + byte, charactersFurther) - plainText.c_str();
}

const TextLayout::Image& TextLayout::ImageAt(float scale) const {
    const Vec2 inkSize = inkBounds.max - inkBounds.min;
    if (inkSize.x <= 0.f || inkSize.y <= 0.f) return image;
    scale = std::min(scale, MaxImageSide / std::max(inkSize.x, inkSize.y));
    const bool isMoving = std::exchange(lastScale, scale) != scale;
    const float tolerance = isMoving ? MaxZoomWhileMoving : 1.001f;
    if (scale <= image.scale * tolerance && scale * tolerance >= image.scale) return image;

    const Vec2 low = glm::floor(inkBounds.min * scale) - 1.f;
    const Vec2 high = glm::ceil(inkBounds.max * scale) + 1.f;
    image = {
        Bitmap(static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)), {low / scale, high / scale}, scale};
    const CairoHandle cairo = DrawInto(image.bitmap);
    cairo_translate(cairo.get(), -low.x, high.y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_source_rgba(cairo.get(), color.r, color.g, color.b, color.a);
    pango_cairo_show_layout(cairo.get(), setting->layout.get());
    return image;
}
