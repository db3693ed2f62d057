#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The shape of the save file written down: each record with its fields, their types and their order, each value that
/// a record holds, and each enumeration that a save or a location uses with its names and numbers. The text is made
/// from the classes' descriptions and kept beside the code, so that a change to what the game writes shows in review
/// and a test fails until the text is made again on purpose.
namespace SaveShape {

/// Where the text is kept, from the top of the source tree.
inline constexpr std::string_view FileName = "docs/save-shape.txt";
/// What makes it again.
inline constexpr std::string_view Command = "oddmere-assets shape docs/save-shape.txt";

/// The text as the code describes the save now.
std::string Describe();

struct Change {
    /// Names the record or the enumeration, and what changed in it.
    std::string what;
    /// Whether a file written in the old shape could no longer be read as it was.
    bool isIncompatible = false;
};

/// What differs from `before` to `after`, both texts that Describe gave.
std::vector<Change> Compare(std::string_view before, std::string_view after);

/// Whether `after` may replace `before`: every change is one that files of the old shape survive, or the changes come
/// with a higher layout version and one more upgrade, which reads the old layout.
bool MayReplace(std::string_view before, std::string_view after);

/// For the developer: each change, and what to do about it. Empty when nothing changed.
std::string Explain(std::string_view before, std::string_view after);

/// The classes whose values the save holds but which drop the members that they do not know, which a newer app may
/// have written.
std::vector<std::string> ClassesThatDropUnknownMembers();

} // namespace SaveShape
