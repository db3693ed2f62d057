/*
 * Turns an SVG shape's geometry attributes into path data and works out, where it can, which way
 * the outline turns. SvgOutline::Of keeps the attributes that IsGeometry accepts, then builds the
 * text from lengths or points, or hands a path's data to OutlineOfPath. All numbers pass through
 * the Numbers cursor, which moves forward as it reads. Straight-edged outlines go on to TurnOf as
 * a list of corners. Input that cannot be read gives nullopt, while a shape that draws nothing
 * gives an outline with empty data.
 */
#include "engine/drawing/cairo/SvgOutline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>

namespace {

constexpr std::string_view Spaces = " \t\r\n";

struct Point {
    double x = 0, y = 0;
};

// Positive when going from `one` to `other` around `origin` is clockwise on the screen, and zero
// when the three are in line. With origin (0,0), one (1,0) and other (0,1), that is right then
// down, the result is 1.
double Cross(const Point& origin, const Point& one, const Point& other) {
    return (one.x - origin.x) * (other.y - origin.y) - (one.y - origin.y) * (other.x - origin.x);
}

/// Whether `point`, known to be on the line through the segment, lies within it.
bool IsWithin(const Point& from, const Point& to, const Point& point) {
    // The bounds are inclusive, so a point on either end counts as within.
    return std::min(from.x, to.x) <= point.x && point.x <= std::max(from.x, to.x) &&
           std::min(from.y, to.y) <= point.y && point.y <= std::max(from.y, to.y);
}

// Whether segments ab and cd share at least one point, ends included.
bool Touch(const Point& a, const Point& b, const Point& c, const Point& d) {
    const double abc = Cross(a, b, c), abd = Cross(a, b, d), cda = Cross(c, d, a), cdb = Cross(c, d, b);
    // A plain crossing: c and d lie strictly on opposite sides of ab, and a and b strictly on
    // opposite sides of cd.
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) return true;
    // What is left is an end lying on the other segment. A zero cross product only puts it on the
    // endless line, so IsWithin has to confirm it.
    return (abc == 0 && IsWithin(a, b, c)) || (abd == 0 && IsWithin(a, b, d)) || (cda == 0 && IsWithin(c, d, a)) ||
           (cdb == 0 && IsWithin(c, d, b));
}

/// Which way a closed polygon turns on the screen, where y grows downwards, if it does not cross or touch itself.
SvgOutline::Turn TurnOf(std::vector<Point> points) {
    // Checking every pair of edges is quadratic; shapes joined into one path have a few corners each.
    constexpr std::size_t MostCorners = 64;
    const auto same = [](const Point& one, const Point& other) { return one.x == other.x && one.y == other.y; };
    // Repeated corners would make edges of no length, whose cross products are all zero and would
    // pass for edges that touch or turn back.
    points.erase(std::ranges::unique(points, same).begin(), points.end());
    while (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    const std::size_t count = points.size();
    if (count < 3 || count > MostCorners) return SvgOutline::Turn::Unknown;
    // Wraps round, so the last corner joins the first and an open list is measured as if it were
    // closed.
    const auto at = [&](std::size_t index) -> const Point& { return points[index % count]; };
    double area = 0;
    for (std::size_t edge = 0; edge < count; ++edge) {
        // The shoelace sum, twice the signed area. The corners (0,0), (1,0), (1,1), (0,1) give 0 +
        // 1 + 1 + 0 = 2, which is positive and so clockwise with y downwards.
        area += at(edge).x * at(edge + 1).y - at(edge + 1).x * at(edge).y;
        // An edge that turns straight back on the one before runs along it.
        const Point& corner = at(edge + 1);
        // Negative when the next edge heads backwards. Three corners in line with a positive value
        // are just a point midway along a straight side, which is allowed.
        const double dot = (corner.x - at(edge).x) * (at(edge + 2).x - corner.x) +
                           (corner.y - at(edge).y) * (at(edge + 2).y - corner.y);
        if (Cross(at(edge), corner, at(edge + 2)) == 0 && dot < 0) return SvgOutline::Turn::Unknown;
        // Neighbouring edges share a corner and would always touch, so the search starts two edges
        // on and leaves out the last edge against the first. With four corners, only the pairs 0-2
        // and 1-3 are tested.
        for (std::size_t other = edge + 2; other < count; ++other)
            if ((other + 1) % count != edge && Touch(at(edge), at(edge + 1), at(other), at(other + 1)))
                return SvgOutline::Turn::Unknown;
    }
    if (area == 0) return SvgOutline::Turn::Unknown;
    return area > 0 ? SvgOutline::Turn::Clockwise : SvgOutline::Turn::Anticlockwise;
}

/// Reads numbers as the SVG grammar spells them, with no units.
class Numbers {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Numbers(std::string_view text) : text(text) {}

    /// Skips spaces and at most one comma.
    void Skip() {
        SkipSpaces();
        if (at < text.size() && text[at] == ',') {
            ++at;
            SkipSpaces();
        }
    }

    // At the end of the text the search gives npos, which is brought back to the size so that
    // IsAtEnd holds.
    void SkipSpaces() { at = std::min(text.find_first_not_of(Spaces, at), text.size()); }

    bool IsAtEnd() const { return at >= text.size(); }
    // Call only when IsAtEnd is false, as the index is not checked.
    char Next() const { return text[at]; }
    void Advance() { ++at; }

    // Takes the longest run that spells a number, so "10-5" reads as 10 then -5, and "1.5.5" as
    // 1.5 then .5. After a failure the position is not put back, so callers give up rather than
    // try again.
    std::optional<double> Number() {
        Skip();
        const std::size_t begin = at;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
            return at > from;
        };
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        bool hasDigits = digits();
        if (at < text.size() && text[at] == '.') {
            ++at;
            // digits() must stand first: it moves the position, and a true `hasDigits` before it
            // would stop it from running.
            hasDigits = digits() || hasDigits;
        }
        if (!hasDigits) return std::nullopt;
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            const std::size_t mark = at++;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            // An 'e' with no digits after it is not an exponent, so the position returns to it and
            // the number ends before it.
            if (!digits()) at = mark;
        }
        std::string_view spelt = text.substr(begin, at - begin);
        // from_chars accepts a leading minus but not a plus.
        if (spelt.starts_with('+')) spelt.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(spelt.data(), spelt.data() + spelt.size(), value);
        // A value outside the range of a double, such as 1e999, is refused here.
        if (error != std::errc{} || end != spelt.data() + spelt.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }

    /// An arc's flag, which may be written with no space after it.
    std::optional<double> Flag() {
        Skip();
        if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
        // Takes exactly one character, so "0110" in an arc reads as the flags 0 and 1, then the
        // number 10.
        return text[at++] - '0';
    }

private:
    std::string_view text;
    std::size_t at = 0;
};

// How many numbers one use of a path command takes, whatever its case, or npos for a letter that
// is no command.
std::size_t ArityOf(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'm':
    case 'l':
    case 't': return 2;
    case 'h':
    case 'v': return 1;
    case 's':
    case 'q': return 4;
    case 'c': return 6;
    case 'a': return 7;
    case 'z': return 0;
    default: return std::string_view::npos;
    }
}

/// Path data written again command by command, with its first moveto absolute, and its corners where it is one
/// polygon.
std::optional<SvgOutline> OutlineOfPath(std::string_view data) {
    Numbers numbers(data);
    SvgOutline outline;
    std::vector<Point> corners;
    bool isPolygon = true, isClosed = false;
    Point current, start;
    numbers.SkipSpaces();
    // Each pass handles one command with one set of numbers. `command` outlives the pass, so
    // further numbers with no letter repeat it.
    for (char command = 0; !numbers.IsAtEnd();) {
        // A comma stands only between the numbers of one command and those of its repetition.
        if (numbers.Next() == ',') {
            numbers.Skip();
            if (numbers.IsAtEnd() || std::isalpha(static_cast<unsigned char>(numbers.Next()))) return std::nullopt;
        }
        const char next = numbers.Next();
        if (std::isalpha(static_cast<unsigned char>(next))) {
            command = next;
            numbers.Advance();
            numbers.SkipSpaces();
            if (!numbers.IsAtEnd() && numbers.Next() == ',') return std::nullopt;
        } else if (command == 0 || ArityOf(command) == 0) {
            // Numbers cannot come before the first command, nor follow a closepath, which takes
            // none to repeat.
            return std::nullopt;
        } else if (command == 'M' || command == 'm') {
            // Pairs after a moveto draw lines.
            command = command == 'M' ? 'L' : 'l';
        }
        const std::size_t arity = ArityOf(command);
        if (arity == std::string_view::npos || (outline.data.empty() && command != 'M' && command != 'm'))
            return std::nullopt;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
        // A leading 'm' has no earlier point to be relative to, so it is read as absolute and
        // written as 'M' below. "m5 5 1 0" becomes "M5 5l1 0".
        const bool isRelative = command == lower && !outline.data.empty();
        std::array<double, 7> values{};
        for (std::size_t index = 0; index < arity; ++index) {
            // The fourth and fifth values of an arc are its flags.
            const auto value = lower == 'a' && (index == 3 || index == 4) ? numbers.Flag() : numbers.Number();
            if (!value) return std::nullopt;
            values[index] = *value;
        }
        // The letter is written for each repetition, so the result does not rely on implied
        // commands.
        outline.data += outline.data.empty() ? 'M' : command;
        for (std::size_t index = 0; index < arity; ++index)
            outline.data += fmt::format("{}{}", index == 0 ? "" : " ", values[index]);
        numbers.SkipSpaces();
        // Only straight edges after a single moveto, closed at most at the end, are followed as a polygon.
        isPolygon = isPolygon && !isClosed &&
                    (lower == 'm' ? corners.empty() : std::string_view("lhvz").find(lower) != std::string_view::npos);
        // Curves do not update `current`, which is harmless: they have already cleared `isPolygon`
        // for good, and only corners make use of it.
        const Point origin = isRelative ? current : Point{};
        if (lower == 'm' || lower == 'l') {
            current = {origin.x + values[0], origin.y + values[1]};
        } else if (lower == 'h') {
            current.x = (isRelative ? current.x : 0.) + values[0];
        } else if (lower == 'v') {
            current.y = (isRelative ? current.y : 0.) + values[0];
        } else if (lower == 'z') {
            // Closing goes back to the start of the subpath. `isClosed` is set after the polygon
            // test above, so this command passes and whatever follows it does not.
            current = start;
            isClosed = true;
        }
        if (lower == 'm') start = current;
        // A closepath adds no corner, because the start is already in the list.
        if (isPolygon && lower != 'z') corners.push_back(current);
    }
    if (isPolygon && !corners.empty()) outline.turn = TurnOf(std::move(corners));
    return outline;
}

} // namespace

std::optional<SvgOutline> SvgOutline::Of(std::string_view shape, const std::vector<SvgElement::Attribute>& attributes,
                                         bool clockwise) {
    // Where an attribute is given twice, the later value wins.
    std::map<std::string_view, std::string_view> geometry;
    for (const auto& attribute : attributes)
        if (IsGeometry(shape, attribute.name)) geometry[attribute.name] = attribute.value;
    if (shape == "path") return OutlineOfPath(geometry["d"]);
    // A length that is not given is nought, and one that is written otherwise than as a plain number is not read.
    std::map<std::string_view, double> length;
    for (const auto& [name, value] : geometry) {
        if (name == "points") continue;
        // Number would skip a leading comma, so commas are refused before it reads.
        if (value.find(',') != std::string_view::npos) return std::nullopt;
        Numbers number(value);
        const auto read = number.Number();
        number.Skip();
        // Anything but spaces after the number refuses the shape: " 10 " is read, "10px" and "50%"
        // are not.
        if (!read || !number.IsAtEnd()) return std::nullopt;
        length[name] = *read;
    }
    // An arc's sweep flag of 1 draws it clockwise on the screen. Paths, polylines and polygons
    // ignore `clockwise` and keep the direction of their own points.
    const int sweep = clockwise ? 1 : 0;
    SvgOutline outline;
    if (shape == "circle" || shape == "ellipse") {
        const double rx = shape == "circle" ? length["r"] : length["rx"];
        const double ry = shape == "circle" ? length["r"] : length["ry"];
        // An ellipse of one radius given leaves the other to the library.
        if (shape == "ellipse" && (!geometry.contains("rx") || !geometry.contains("ry"))) return std::nullopt;
        if (rx <= 0 || ry <= 0) return outline;
        const double cx = length["cx"], cy = length["cy"];
        // Two half arcs, since an arc that ends where it starts draws nothing. A clockwise circle
        // at (10,10) of radius 5 gives "M5 10A5 5 0 0 1 15 10A5 5 0 0 1 5 10Z".
        outline.data = fmt::format("M{} {}A{} {} 0 0 {} {} {}A{} {} 0 0 {} {} {}Z", cx - rx, cy, rx, ry, sweep, cx + rx,
                                   cy, rx, ry, sweep, cx - rx, cy);
        outline.turn = clockwise ? Turn::Clockwise : Turn::Anticlockwise;
    } else if (shape == "rect") {
        if (length["rx"] != 0 || length["ry"] != 0) return std::nullopt;
        const double x = length["x"], y = length["y"], width = length["width"], height = length["height"];
        if (width <= 0 || height <= 0) return outline;
        // With x 1, y 2, width 3 and height 4, clockwise goes right first, "M1 2H4V6H1Z", and the
        // other way goes down first, "M1 2V6H4V2Z".
        outline.data = clockwise ? fmt::format("M{} {}H{}V{}H{}Z", x, y, x + width, y + height, x)
                                 : fmt::format("M{} {}V{}H{}V{}Z", x, y, y + height, x + width, y);
        outline.turn = clockwise ? Turn::Clockwise : Turn::Anticlockwise;
    } else if (shape == "line") {
        outline.data = fmt::format("M{} {}L{} {}", length["x1"], length["y1"], length["x2"], length["y2"]);
    } else if (shape == "polyline" || shape == "polygon") {
        Numbers numbers(geometry["points"]);
        std::vector<Point> corners;
        // Skipping before the end test keeps trailing spaces from being taken for the start of
        // another pair.
        for (numbers.Skip(); !numbers.IsAtEnd(); numbers.Skip()) {
            const auto x = numbers.Number();
            const auto y = numbers.Number();
            // An odd count of coordinates leaves a pair without its y, and the whole shape is
            // refused.
            if (!x || !y) return std::nullopt;
            corners.push_back({*x, *y});
            outline.data += fmt::format("{}{} {}", outline.data.empty() ? "M" : "L", *x, *y);
        }
        if (shape == "polygon" && !outline.data.empty()) outline.data += 'Z';
        // A polyline is measured too, as if its last point joined its first, though its data gets
        // no 'Z'.
        if (!corners.empty()) outline.turn = TurnOf(std::move(corners));
    } else {
        return std::nullopt;
    }
    return outline;
}

// Names are matched exactly, case included, and an unknown shape has no geometry at all.
bool SvgOutline::IsGeometry(std::string_view shape, std::string_view attribute) {
    static const std::map<std::string_view, std::vector<std::string_view>> Geometry{
        {"path", {"d"}},
        {"rect", {"x", "y", "width", "height", "rx", "ry"}},
        {"circle", {"cx", "cy", "r"}},
        {"ellipse", {"cx", "cy", "rx", "ry"}},
        {"line", {"x1", "y1", "x2", "y2"}},
        {"polyline", {"points"}},
        {"polygon", {"points"}}};
    const auto found = Geometry.find(shape);
    return found != Geometry.end() && std::ranges::find(found->second, attribute) != found->second.end();
}
