#include "engine/drawing/cairo/Svg.h"
#include "engine/drawing/cairo/SvgElement.h"
#include "engine/drawing/cairo/SvgOutline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <fmt/format.h>
#include <map>
#include <set>
#include <string>

namespace {

constexpr std::string_view Spaces = " \t\r\n";
constexpr auto None = std::string_view::npos;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Spaces);
    return first == None ? std::string_view{} : text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

/// Calls `each` with the parts of `text` between the separators.
template <class Each> void Split(std::string_view text, char separator, Each each) {
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        each(text.substr(from, to - from));
        from = to + 1;
    }
}

/// The properties that tell what an element paints, and what draws it through a surface of its own.
const std::set<std::string_view, std::less<>> Properties{
    "fill",       "stroke",    "fill-opacity",    "stroke-opacity", "opacity",      "filter",
    "mask",       "clip-path", "mix-blend-mode",  "marker",         "marker-start", "marker-mid",
    "marker-end", "all",       "stroke-dasharray"};

constexpr std::array<std::string_view, 3> Markers{"marker-start", "marker-mid", "marker-end"};

struct Declaration {
    std::string_view name, value;
};

/// Whether a style declares what the library might read as a shape's geometry.
bool DeclaresGeometry(std::string_view style) {
    static const std::set<std::string_view> Geometry{"x", "y", "cx", "cy", "r", "rx", "ry", "width", "height", "d"};
    bool declares = false;
    Split(style, ';', [&](std::string_view part) {
        const std::string_view name = Trim(part.substr(0, part.find(':')));
        std::string lower(name);
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        declares = declares || Geometry.contains(lower);
    });
    return declares;
}

/// The declarations of a style in their order, or nothing where it holds what is not read here.
std::optional<std::vector<Declaration>> DeclarationsOf(std::string_view style) {
    if (style.find("/*") != None || style.find('\\') != None) return std::nullopt;
    std::vector<Declaration> declarations;
    bool isRead = true;
    Split(style, ';', [&](std::string_view part) {
        part = Trim(part);
        const std::size_t colon = part.find(':');
        const std::string_view name = Trim(part.substr(0, colon));
        // Names are read as they are spelt, and one spelt otherwise might still be read by the library.
        isRead = isRead && (part.empty() || (colon != None && std::ranges::none_of(name, [](unsigned char letter) {
                                                 return std::isupper(letter);
                                             })));
        if (isRead && Properties.contains(name)) declarations.push_back({name, Trim(part.substr(colon + 1))});
    });
    if (!isRead) return std::nullopt;
    return declarations;
}

/// A stylesheet whose every selector is one class, as the palette's are: the rules that an element's classes give.
class Rules {
public:
    /// Takes in the text of a `style` element, or returns false where it holds more than such rules.
    bool Read(std::string_view css) {
        std::string& plain = texts.emplace_back(css);
        for (const std::string_view mark : {"<![CDATA[", "]]>", "<!--", "-->"})
            for (std::size_t at = 0; (at = plain.find(mark, at)) != None;) plain.erase(at, mark.size());
        for (std::size_t at = 0; (at = plain.find("/*", at)) != None;) plain.erase(at, plain.find("*/", at) - at + 2);
        if (plain.find_first_of("@\\") != None) return false;
        for (std::size_t at = 0; !Trim(std::string_view(plain).substr(at)).empty();) {
            const std::size_t open = plain.find('{', at);
            const std::size_t close = plain.find('}', open);
            if (close == None) return false;
            const std::string_view body = std::string_view(plain).substr(open + 1, close - open - 1);
            const auto declarations = DeclarationsOf(body);
            if (!declarations) return false;
            declaresGeometry = declaresGeometry || DeclaresGeometry(body);
            bool isPlain = true;
            Split(std::string_view(plain).substr(at, open - at), ',', [&](std::string_view selector) {
                selector = Trim(selector);
                isPlain = isPlain && selector.size() > 1 && selector[0] == '.' &&
                          std::ranges::all_of(selector.substr(1), [](unsigned char letter) {
                              return std::isalnum(letter) || letter == '-' || letter == '_';
                          });
                if (isPlain) ofClass[std::string(selector.substr(1))].push_back(rules.size());
            });
            if (!isPlain) return false;
            rules.push_back(*declarations);
            at = close + 1;
        }
        return true;
    }

    /// Adds what the rules of these classes declare, in the stylesheet's order.
    void Add(std::string_view classes, std::vector<Declaration>& declarations) const {
        std::vector<std::size_t> matched;
        for (std::size_t at = classes.find_first_not_of(Spaces); at != None;
             at = classes.find_first_not_of(Spaces, at)) {
            const std::size_t end = std::min(classes.find_first_of(Spaces, at), classes.size());
            if (const auto found = ofClass.find(classes.substr(at, end - at)); found != ofClass.end())
                matched.insert(matched.end(), found->second.begin(), found->second.end());
            at = end;
        }
        std::ranges::sort(matched);
        for (const std::size_t rule : matched)
            declarations.insert(declarations.end(), rules[rule].begin(), rules[rule].end());
    }

    /// Whether a rule declares what the library might read as a shape's geometry.
    bool HasGeometry() const { return declaresGeometry; }

private:
    /// The texts that the declarations are read from, without their comments.
    std::deque<std::string> texts;
    std::vector<std::vector<Declaration>> rules;
    std::map<std::string, std::vector<std::size_t>, std::less<>> ofClass;
    bool declaresGeometry = false;
};

enum class Paint { None, Some, Unknown };

/// What an element passes on to what it holds, as far as telling what paints goes.
struct Inherited {
    Paint fill = Paint::Some, stroke = Paint::None;
    /// Empty where unknown.
    std::optional<double> fillOpacity = 1., strokeOpacity = 1.;
    std::array<bool, 3> markers{};
    /// Painted by a gradient or a pattern rather than a colour; a dashed stroke.
    bool isFillServed = false, isStrokeServed = false, isDashed = false;
    /// Within a clip, which the library joins to a paint otherwise than to a surface: their edges would differ.
    bool isClipped = false;
};

/// An element's own style, as far as folding goes.
struct Style {
    Inherited inherited;
    std::optional<double> opacity = 1.;
    /// A filter, mask, clip or blend of its own, each of which draws the element through a surface of its own.
    std::array<bool, 4> isolations{};

    bool IsIsolated() const { return std::ranges::find(isolations, true) != isolations.end(); }
};

std::optional<double> OpacityOf(std::string_view value) {
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number)) return std::nullopt;
    return std::clamp(number, 0., 1.);
}

/// Where a declaration goes in an element: at the end of its style, or in a style of its own.
struct Spot {
    std::size_t at = 0;
    bool isInStyle = false, needsSeparator = false;
};

/// What an element paints, as far as its opacity may be folded into that of its paint.
struct Painting {
    enum class Kind { Nothing, Once, Other } kind = Kind::Other;
    /// Where it paints once: the shape that paints, which of its paints' opacity it is and what that is.
    Spot shape;
    bool hasOpacity = false;
    std::string_view property;
    double alpha = 1.;
    /// The opacity of the shape and of the groups round it that are folded with it, and where those groups are.
    double opacity = 1.;
    std::vector<Spot> groups;
};

const std::set<std::string_view> Shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
/// Elements that draw nothing where they are, and what they hold neither.
const std::set<std::string_view> Unrendered{"defs",           "symbol",         "clipPath", "mask",   "marker",
                                            "linearGradient", "radialGradient", "filter",   "title",  "desc",
                                            "metadata",       "style",          "script",   "pattern"};

/// Elements in the order of the text.
struct ElementOrder {
    bool operator()(const SvgElement* one, const SvgElement* other) const { return one->begin < other->begin; }
};

/// Folds the opacity of each element that paints once into its paint's: the opacity of an element draws it through a
/// scratch surface, that of a fill or a stroke needs none, and for a single paint the two look the same.
class Fold {
public:
    /// Where `isJoining`, the shapes of a translucent group that are painted alike are first drawn as one.
    explicit Fold(std::string_view text, bool isJoining = true) : text(text), isJoining(isJoining) {}

    std::string Run() {
        if (text.find("opacity") == None || text.find("!important") != None) return std::string(text);
        std::size_t at = 0;
        const auto elements = SvgElement::Read(text, at);
        if (!elements || at != text.size() || !Survey(*elements)) return std::string(text);
        for (std::size_t mark = text.find('#'); mark != None; mark = text.find('#', mark)) {
            const std::size_t end = text.find_first_of(" \t\r\n\"'()#;,{}/>", ++mark);
            if (const auto id = named.find(text.substr(mark, end - mark)); id != named.end()) ++mentions[id->first];
        }
        for (const SvgElement& element : *elements) Commit(Look(element, {}));
        KeepJoinsOfWhatIsSeen();
        if (!joins.empty()) return Fold(Joined(), false).Run();
        KeepWhatIsDrawnUnseen();
        std::string folded;
        std::size_t from = 0;
        for (const auto& [position, insert] : Edits()) {
            folded.append(text.substr(from, position - from)).append(insert);
            from = position;
        }
        return folded.append(text.substr(from));
    }

private:
    /// One fold: what it writes where. It holds only where every time that each of its places is drawn agrees.
    struct Change {
        std::vector<std::pair<std::size_t, std::string>> edits;
        bool holds = true;
    };

    /// Reads the stylesheets and notes what may be referred to; false where a stylesheet holds more than is read here.
    bool Survey(const std::vector<SvgElement>& elements) {
        for (const SvgElement& element : elements) {
            const auto attributes = element.Attributes(text);
            if (element.name == "style") {
                const bool isCss = attributes && std::ranges::all_of(*attributes, [](const auto& attribute) {
                                       return attribute.name == "type" && attribute.value == "text/css";
                                   });
                const std::size_t close = element.tagEnd == element.end ? element.end : text.rfind("</", element.end);
                if (!isCss || !rules.Read(text.substr(element.tagEnd, close - element.tagEnd))) return false;
            }
            for (const auto& attribute : attributes.value_or(std::vector<SvgElement::Attribute>{})) {
                // The library may take either of two elements of one id.
                if (attribute.name == "id" && !named.emplace(attribute.value, &element).second) return false;
                if (attribute.name == "href" || attribute.name == "xlink:href") ++uses[attribute.value];
            }
            if (!Survey(element.children)) return false;
        }
        return true;
    }

    const SvgElement* Target(const SvgElement& use) const {
        const auto attributes = use.Attributes(text);
        for (const auto& attribute : attributes.value_or(std::vector<SvgElement::Attribute>{}))
            if ((attribute.name == "href" || attribute.name == "xlink:href") && attribute.value.starts_with('#'))
                if (const auto found = named.find(attribute.value.substr(1)); found != named.end())
                    return found->second;
        return nullptr;
    }

    Paint PaintOf(std::string_view value, Paint inherited) const {
        if (value == "none") return Paint::None;
        if (value == "inherit") return inherited;
        if (value.starts_with("context-") || value.empty()) return Paint::Unknown;
        if (!value.starts_with("url(")) return Paint::Some;
        // A gradient is drawn with its paint's opacity; other paint servers are left as they are.
        const std::size_t close = value.find(')');
        const std::string_view target = Trim(value.substr(4, close - 4));
        const auto found = target.starts_with('#') ? named.find(target.substr(1)) : named.end();
        const bool isGradient = close == value.size() - 1 && found != named.end() &&
                                (found->second->name == "linearGradient" || found->second->name == "radialGradient");
        return isGradient ? Paint::Some : Paint::Unknown;
    }

    /// The element's style, with the spot where a declaration is added to it, or nothing where it cannot be told.
    std::optional<std::pair<Style, Spot>> StyleOf(const SvgElement& element, const Inherited& parent) const {
        const auto attributes = element.Attributes(text);
        if (!attributes) return std::nullopt;
        std::vector<Declaration> declarations;
        const SvgElement::Attribute* style = nullptr;
        std::string_view classes;
        for (const auto& attribute : *attributes) {
            if (attribute.name == "style")
                style = &attribute;
            else if (attribute.name == "class")
                classes = attribute.value;
            else if (Properties.contains(attribute.name))
                declarations.push_back({attribute.name, Trim(attribute.value)});
        }
        // Presentation attributes give way to the stylesheet, and that to the style.
        rules.Add(classes, declarations);
        Spot spot{.at = element.nameEnd};
        if (style) {
            const auto declared = DeclarationsOf(style->value);
            if (!declared) return std::nullopt;
            declarations.insert(declarations.end(), declared->begin(), declared->end());
            const std::string_view written = Trim(style->value);
            spot = {.at = style->at + style->value.size(),
                    .isInStyle = true,
                    .needsSeparator = !written.empty() && !written.ends_with(';')};
        }
        Style result{.inherited = parent};
        Inherited& passed = result.inherited;
        for (const auto& [name, value] : declarations) {
            const auto marker = std::ranges::find(Markers, name);
            if (name == "fill") {
                passed.fill = PaintOf(value, parent.fill);
                passed.isFillServed = value == "inherit" ? parent.isFillServed : value.starts_with("url(");
            } else if (name == "stroke") {
                passed.stroke = PaintOf(value, parent.stroke);
                passed.isStrokeServed = value == "inherit" ? parent.isStrokeServed : value.starts_with("url(");
            } else if (name == "stroke-dasharray")
                passed.isDashed = value == "inherit" ? parent.isDashed : value != "none";
            else if (name == "fill-opacity")
                passed.fillOpacity = value == "inherit" ? parent.fillOpacity : OpacityOf(value);
            else if (name == "stroke-opacity")
                passed.strokeOpacity = value == "inherit" ? parent.strokeOpacity : OpacityOf(value);
            else if (name == "opacity")
                result.opacity = OpacityOf(value);
            else if (name == "filter")
                result.isolations[0] = value != "none";
            else if (name == "mask")
                result.isolations[1] = value != "none";
            else if (name == "clip-path")
                result.isolations[2] = value != "none";
            else if (name == "mix-blend-mode")
                result.isolations[3] = value != "normal";
            else if (name == "marker")
                passed.markers.fill(value != "none");
            else if (marker != Markers.end()) {
                const auto index = std::size_t(marker - Markers.begin());
                passed.markers[index] = value == "inherit" ? parent.markers[index] : value != "none";
            } else if (name == "all")
                return std::nullopt;
        }
        passed.isClipped = parent.isClipped || result.isolations[2];
        return std::pair{result, spot};
    }

    /// What the element paints where it is drawn with what `parent` passes on. A shape that a `use` draws is looked
    /// at once for each time that it is drawn.
    Painting Look(const SvgElement& element, const Inherited& parent) {
        const auto styled = StyleOf(element, parent);
        if (!styled) return {};
        const auto& [style, spot] = *styled;
        if (element.name == "pattern") {
            // A pattern's cells are drawn with what the pattern passes on, wherever they are used, and unclipped.
            Inherited cells = style.inherited;
            cells.isClipped = false;
            for (const SvgElement& child : element.children) Commit(Look(child, cells));
            return {.kind = Painting::Kind::Nothing};
        }
        if (Unrendered.contains(element.name)) {
            for (const SvgElement& child : element.children) LookForPatterns(child, style.inherited);
            return {.kind = Painting::Kind::Nothing};
        }
        const bool isFoldable = style.opacity && !style.IsIsolated();
        // What a fold may write into: a shape, or a group with an opacity.
        if (Shapes.contains(element.name) || style.opacity != 1.) ++drawn[spot.at];
        if (element.name == "g" || element.name == "use") {
            const bool isWithinOpacity = translucent > 0;
            const bool isTranslucent = style.opacity != 1.;
            std::vector<Painting> painters;
            const auto lookAt = [&](const SvgElement& child) {
                translucent += isTranslucent ? 1 : 0;
                if (Painting painting = Look(child, style.inherited); painting.kind != Painting::Kind::Nothing)
                    painters.push_back(std::move(painting));
                translucent -= isTranslucent ? 1 : 0;
            };
            if (element.name == "g") {
                for (const SvgElement& child : element.children) lookAt(child);
            } else {
                // What a `use` draws is drawn as the only child of a group, and what it refers to only once at a time.
                const SvgElement* target = Target(element);
                if (!target || std::ranges::find(drawing, target) != drawing.end() ||
                    (target->name != "g" && !Shapes.contains(target->name)))
                    return {};
                shown[target].insert(element.begin);
                drawing.push_back(target);
                lookAt(*target);
                drawing.pop_back();
            }
            if (isJoining && element.name == "g") {
                Joining& joining = joinings[&element];
                ++joining.looks;
                joining.translucent += isWithinOpacity || isTranslucent ? 1 : 0;
                joining.joinable += isFoldable && painters.size() == element.children.size() &&
                                    Join(element, style.inherited, painters);
            }
            if (painters.size() == 1 && painters.front().kind == Painting::Kind::Once && isFoldable) {
                Painting& painting = painters.front();
                painting.opacity *= *style.opacity;
                if (*style.opacity < 1.) painting.groups.push_back(spot);
                return std::move(painting);
            }
            for (Painting& painting : painters) Commit(std::move(painting));
            return {.kind = painters.empty() && !style.IsIsolated() ? Painting::Kind::Nothing : Painting::Kind::Other};
        }
        if (!Shapes.contains(element.name)) return {};
        const Inherited& paints = style.inherited;
        const bool hasMarkers = std::ranges::find(paints.markers, true) != paints.markers.end();
        if (!isFoldable || hasMarkers || paints.isClipped || paints.fill == Paint::Unknown ||
            paints.stroke == Paint::Unknown)
            return {};
        const bool fills = paints.fill == Paint::Some;
        const bool strokes = paints.stroke == Paint::Some;
        if (!fills && !strokes) return {.kind = Painting::Kind::Nothing};
        const std::optional<double> alpha = fills ? paints.fillOpacity : paints.strokeOpacity;
        if (fills == strokes || !alpha) return {};
        return {.kind = Painting::Kind::Once,
                .shape = spot,
                .hasOpacity = *style.opacity < 1.,
                .property = fills ? "fill-opacity" : "stroke-opacity",
                .alpha = *alpha,
                .opacity = *style.opacity};
    }

    /// Notes that the shapes of a group are to be drawn as one path, where that paints the same: each paints once, in a
    /// colour with no opacity of its own, and they are alike in all but their geometry, so that painting them one by
    /// one paints their union. Filled outlines are joined where each is a polygon or an ellipse that does not cross
    /// itself and all turn the same way, so that the nonzero rule fills their union too.
    bool Join(const SvgElement& group, const Inherited& inherited, const std::vector<Painting>& painters) {
        if (group.children.size() < 2 || rules.HasGeometry()) return false;
        std::vector<std::vector<SvgElement::Attribute>> attributes;
        for (std::size_t index = 0; index < painters.size(); ++index) {
            const SvgElement& shape = group.children[index];
            const Painting& painting = painters[index];
            auto read = shape.Attributes(text);
            if (!read || !Shapes.contains(shape.name) || painting.kind != Painting::Kind::Once ||
                painting.opacity != 1. || painting.alpha != 1.)
                return false;
            std::erase_if(*read,
                          [&](const auto& attribute) { return SvgOutline::IsGeometry(shape.name, attribute.name); });
            if (!attributes.empty() &&
                !std::ranges::equal(*read, attributes.front(), [](const auto& one, const auto& other) {
                    return one.name == other.name && one.value == other.value;
                }))
                return false;
            attributes.push_back(std::move(*read));
        }
        const auto styled = StyleOf(group.children.front(), inherited);
        if (!styled) return false;
        const Inherited& paints = styled->first.inherited;
        const bool fills = painters.front().property == "fill-opacity";
        if (fills ? paints.isFillServed : (paints.isStrokeServed || paints.isDashed)) return false;
        for (const auto& attribute : attributes.front())
            if (attribute.name == "id" || attribute.name == "pathLength" ||
                (attribute.name == "style" && DeclaresGeometry(attribute.value)))
                return false;
        constexpr std::array<std::string_view, 3> Written{"circle", "ellipse", "rect"};
        // Shapes of a fixed course set the way that the ellipses and rectangles are written.
        bool clockwise = true;
        for (const SvgElement& shape : group.children)
            if (std::ranges::find(Written, shape.name) == Written.end())
                if (const auto outline = SvgOutline::Of(shape.name, *shape.Attributes(text), true))
                    clockwise = clockwise && outline->turn != SvgOutline::Turn::Anticlockwise;
        const SvgOutline::Turn turn = clockwise ? SvgOutline::Turn::Clockwise : SvgOutline::Turn::Anticlockwise;
        std::string data;
        for (const SvgElement& shape : group.children) {
            const auto outline = SvgOutline::Of(shape.name, *shape.Attributes(text), clockwise);
            if (!outline || (fills && !outline->data.empty() && outline->turn != turn)) return false;
            data += outline->data;
        }
        std::string path = "<path";
        bool hasStyle = false;
        for (const auto& attribute : attributes.front()) {
            const char quote = text[attribute.at - 1];
            path += fmt::format(" {}={}{}", attribute.name, quote, attribute.value);
            if (attribute.name == "style" && fills) {
                hasStyle = true;
                const std::string_view written = Trim(attribute.value);
                path += fmt::format("{}fill-rule:nonzero", written.empty() || written.ends_with(';') ? "" : ";");
            }
            path += quote;
        }
        if (fills && !hasStyle) path += R"( style="fill-rule:nonzero")";
        path += fmt::format(R"( d="{}"/>)", data);
        // Where it is drawn more than once, each time must join it alike.
        const auto [joined, isFirst] = joins.try_emplace(&group, path);
        return isFirst || joined->second == path;
    }

    /// The text with the shapes of each group that was noted drawn as one path.
    std::string Joined() const {
        std::string joined;
        std::size_t from = 0;
        for (const auto& [group, path] : joins) {
            joined.append(text.substr(from, group->children.front().begin - from)).append(path);
            from = group->children.back().end;
        }
        return joined.append(text.substr(from));
    }

    /// Keeps the joins of the groups within an opacity that were joinable each time that they were drawn, and that
    /// nothing draws otherwise than through the uses that were looked at.
    void KeepJoinsOfWhatIsSeen() {
        std::erase_if(joins, [&](const auto& join) {
            const Joining& joining = joinings[join.first];
            return joining.joinable != joining.looks || joining.translucent == 0 ||
                   std::ranges::any_of(named, [&](const auto& name) {
                       return name.second->begin <= join.first->begin && join.first->end <= name.second->end &&
                              IsDrawnUnseen(name.first, name.second);
                   });
        });
    }

    /// Folds within the patterns under an element that draws nothing where it is.
    void LookForPatterns(const SvgElement& element, const Inherited& parent) {
        const auto styled = StyleOf(element, parent);
        if (!styled) return;
        if (element.name == "pattern") {
            Look(element, parent);
            return;
        }
        for (const SvgElement& child : element.children) LookForPatterns(child, styled->first.inherited);
    }

    void Commit(Painting&& painting) {
        if (painting.kind != Painting::Kind::Once || painting.opacity >= 1.) return;
        Change& change = changes.emplace_back();
        for (const Spot& group : painting.groups) change.edits.emplace_back(group.at, Declare(group, "opacity:1"));
        change.edits.emplace_back(
            painting.shape.at,
            Declare(painting.shape, fmt::format("{}{}:{:g}", painting.hasOpacity ? "opacity:1;" : "", painting.property,
                                                painting.alpha * painting.opacity)));
        for (const auto& edit : change.edits) proposed[edit.first].push_back(changes.size() - 1);
    }

    static std::string Declare(const Spot& spot, std::string_view declarations) {
        return spot.isInStyle ? fmt::format("{}{}", spot.needsSeparator ? ";" : "", declarations)
                              : fmt::format(R"( style="{}")", declarations);
    }

    /// Drops the folds within what is drawn otherwise than through the uses that were looked at: by a use within a
    /// clip, a mask or a marker, say, or by something else that refers to it.
    void KeepWhatIsDrawnUnseen() {
        for (const auto& [id, element] : named) {
            if (Unrendered.contains(element->name) || !IsDrawnUnseen(id, element)) continue;
            for (auto place = proposed.lower_bound(element->begin);
                 place != proposed.end() && place->first < element->end; ++place)
                for (const std::size_t change : place->second) changes[change].holds = false;
        }
    }

    /// Whether what has this id is drawn otherwise than through the uses that were looked at.
    bool IsDrawnUnseen(std::string_view id, const SvgElement* element) const {
        const auto found = shown.find(element);
        const std::size_t seen = found == shown.end() ? 0 : found->second.size();
        const auto use = uses.find(fmt::format("#{}", id));
        const std::size_t useCount = use == uses.end() ? 0 : use->second;
        const auto mentioned = mentions.find(id);
        const std::size_t mentionCount = mentioned == mentions.end() ? 0 : mentioned->second;
        return mentionCount != 0 && (mentionCount != useCount || seen != useCount);
    }

    /// What the folds that hold write, where every time that a place is drawn it is folded the same way.
    std::map<std::size_t, std::string> Edits() {
        for (bool isSettled = false; !isSettled;) {
            isSettled = true;
            for (Change& change : changes)
                if (change.holds && !std::ranges::all_of(change.edits, [&](const auto& edit) {
                        const std::vector<std::size_t>& all = proposed[edit.first];
                        return all.size() == drawn[edit.first] && std::ranges::all_of(all, [&](std::size_t other) {
                                   return changes[other].holds &&
                                          std::ranges::find(changes[other].edits, edit) != changes[other].edits.end();
                               });
                    })) {
                    change.holds = false;
                    isSettled = false;
                }
        }
        std::map<std::size_t, std::string> edits;
        for (const Change& change : changes)
            if (change.holds) edits.insert(change.edits.begin(), change.edits.end());
        return edits;
    }

    std::string_view text;
    bool isJoining = true;
    /// How often a group was looked at, how often within an opacity and how often its shapes could be joined.
    struct Joining {
        std::size_t looks = 0, translucent = 0, joinable = 0;
    };

    /// The groups whose shapes are to be drawn as one path, in the order of the text, with that path.
    std::map<const SvgElement*, std::string, ElementOrder> joins;
    std::map<const SvgElement*, Joining> joinings;
    /// How many of the elements round the one looked at have an opacity of their own.
    std::size_t translucent = 0;
    Rules rules;
    /// The elements by their ids; how often each id is mentioned, and each `#id` referred to.
    std::map<std::string_view, const SvgElement*> named;
    std::map<std::string_view, std::size_t> mentions;
    std::map<std::string_view, std::size_t, std::less<>> uses;
    /// The `use` elements that drew each element that was referred to, and those that are drawing now.
    std::map<const SvgElement*, std::set<std::size_t>> shown;
    std::vector<const SvgElement*> drawing;
    /// How often each place that a fold may write into is drawn, and the folds that would write there.
    std::map<std::size_t, std::size_t> drawn;
    std::map<std::size_t, std::vector<std::size_t>> proposed;
    std::vector<Change> changes;
};

} // namespace

std::string Svg::FoldOpacity(std::string_view elements) {
    return Fold(elements).Run();
}
