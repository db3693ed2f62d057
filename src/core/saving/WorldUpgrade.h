#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class SaveDatabase;

/// Where the records of a world saved by an older build go, when the scenes and kits have changed under them.
///
/// A prop's saved id follows from its path in its scene, and a holding area is known by its place among its owner's
/// areas, so renaming a prop, reordering or inserting holding areas, or removing a kind of item moves or loses what a
/// child left there. Each such change adds a step at the end of the table in WorldUpgrade.cpp; a world has each step
/// once, in order, as it is read (the save counts those it has had). The test of the old world fails until it has.
namespace WorldUpgrade {

/// A prop of a location that has a new name or place in its scene: paths below the location's root, as
/// "/Bench" or "/Garden/Bench". Its record, what it holds and what is placed relative to it follow it.
struct PropRenamed {
    std::string_view location;
    std::string_view from;
    std::string_view to;
};

/// The holding areas of one prop in a new order: what the old area `i` held goes to area `to[i]`.
/// An area inserted before the last of three is `{0, 1, 3}`.
struct PropAreasMoved {
    std::string_view location;
    std::string_view prop;
    std::vector<int> to;
};

/// The same for every item of a kind, by its template's name ("House1/XmasTree").
struct KindAreasMoved {
    std::string_view kind;
    std::vector<int> to;
};

/// The items of a kind that is no more become items of another kind, by its template's name.
struct KindReplaced {
    int from;
    std::string_view to;
};

/// The picture of a kind of item has a new size, by its template's name. No record changes: as a world is read, what
/// its items now wholly cover on a floor is put just in front of them, as anything let go there is.
struct KindResized {
    std::string_view kind;
};

/// A prop of a location that stands somewhere else in its scene, by its path below the location's root. No record
/// changes: what it holds is laid in its areas again as a world is read, so it moves with it.
struct PropMoved {
    std::string_view location;
    std::string_view prop;
};

/// A kind of item that a hand now holds by another point, by its template's name. No record changes: what a character
/// holds is put in its hand again as a world is read, so it sits by its new grip.
struct KindRegripped {
    std::string_view kind;
};

using Step =
    std::variant<PropRenamed, PropAreasMoved, KindAreasMoved, KindReplaced, KindResized, PropMoved, KindRegripped>;

/// The steps of this build, oldest first.
std::span<const Step> Steps();

/// Gives the world the steps that it has not had, and counts them as had.
void Apply(SaveDatabase& world, std::span<const Step> steps = Steps());

/// The new path of a prop that was at `path` in `location` once the steps have been taken; the same if none moved it.
std::string_view PathAfter(std::string_view location, std::string_view path, std::span<const Step> steps = Steps());

/// The id that the game derives from a prop's path in its scene.
std::string PropId(std::string_view path);

} // namespace WorldUpgrade
