/*
 * Turns the descriptions of the saved classes into a text, reads such a text back, and judges
 * whether files written under one text can still be read under another. Describe gathers the types
 * by walking from the database and the records through fields and bases, then prints them section
 * by section. Parse is its counterpart, so a change to the printed format has to be made in both.
 * Compare works on two parsed texts alone, and MayReplace and Explain build their verdicts on its
 * list of changes.
 */
#include "core/saving/SaveShape.h"

#include "core/saving/SaveDataParseManager.h"
#include "core/saving/SaveDatabase.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/base/Strings.h"

#include <map>
#include <set>

namespace {

/// The classes and enumerations that the save reaches, each once, by the name that the text gives it.
class Reached : public ShapeSink {
public:
    // The maps hold plain pointers, so the descriptions must outlive this object. A name met again
    // keeps its first entry.
    void Enumeration(const EnumInfo& info) override { enumerations.try_emplace(info.Name(), &info); }
    void Class(const TypeInfo& type) override {
        // Only a first sighting is queued, which is what ends the walk when classes refer to each
        // other or to themselves.
        if (classes.try_emplace(type.StoredName(), &type).second) pending.push_back(&type);
    }

    /// Each field of the classes found, which may find more.
    void Walk() {
        while (!pending.empty()) {
            // The pointer is taken out before the calls below, because they can push to the same
            // vector and move its elements.
            const TypeInfo* type = pending.back();
            pending.pop_back();
            for (const TypeInfo::Field& field : type->OwnFields()) field.ops->shape(*this);
            for (const TypeInfo* base : type->BaseTypes()) Class(*base);
        }
    }

    std::map<std::string, const TypeInfo*> classes;
    std::map<std::string, const EnumInfo*> enumerations;

private:
    std::vector<const TypeInfo*> pending;
};

// Walk climbs from a class to its bases and into its fields, but does not itself look for classes
// that extend one. The family of SaveData is therefore put in as starting points beside the
// database.
Reached ReachedBySave() {
    Reached reached;
    reached.Class(TypeOf<SaveDatabase>());
    for (const TypeInfo* record : TypeOf<SaveData>().Family()) reached.Class(*record);
    // A declared record is no entry of the class map, so Walk would miss its fields; they are
    // shaped here, before Walk runs, so that the classes they find are walked too.
    for (const auto& [name, record] : TypeInfo::AllDeclaredRecords()) {
        reached.Class(*record.extends);
        for (const TypeInfo::Field* field : record.fields) field->ops->shape(reached);
    }
    reached.Walk();
    // Ids are numbers made of a game, a location and a kind.
    reached.Enumeration(DescribeEnum(Games{}));
    // A game for which no scene enumeration is returned adds nothing.
    for (const Games game : EnumValues<Games>())
        if (const EnumInfo* scenes = ItemTypeHelper::GetSceneType(int(game))) reached.Enumeration(*scenes);
    for (const auto& [location, kinds] : ItemTypeHelper::GetItemTypes()) reached.Enumeration(*kinds);
    return reached;
}

// The call to shape does two jobs: it returns the type's text and reports the types it meets to
// the sink. Describe passes the same Reached again, where types already found change nothing.
std::string FieldLine(const TypeInfo::Field& field, ShapeSink& sink) {
    return fmt::format("    {} {}\n", field.name, field.ops->shape(sink));
}

/// One record, value or enumeration of the text: its head line without the kind, and its lines in order.
struct Section {
    std::string kind, name, extends;
    std::vector<std::string> declarers;
    // Pairs of field name and type, or of enumeration name and number. A vector, since the order
    // of fields is compared too.
    std::vector<std::pair<std::string, std::string>> lines;
};

struct Shape {
    int layout = 0, upgrades = 0;
    // Keyed by kind and name together, such as "record A", so a value and a record of one name
    // stay apart.
    std::map<std::string, Section> sections;
};

// Four leading spaces mark a line as belonging to the last head; blank lines are skipped and do
// not end a section.
Shape Parse(std::string_view text) {
    Shape shape;
    Section* current = nullptr;
    for (const std::string& line : Split(text, '\n')) {
        if (Trim(line).empty() || line.starts_with('#')) continue;
        if (line.starts_with("    ")) {
            if (!current) Fail("the save's shape has a line outside any part: {}", line);
            const std::string entry(Trim(line));
            if (entry.starts_with("(by ") && entry.ends_with(')')) {
                // For "(by A, B)", nine characters long, this takes four from index 4, "A, B"; the
                // split leaves a space before B that the trim removes.
                current->declarers = Split(entry.substr(4, entry.size() - 5), ',');
                for (std::string& declarer : current->declarers) declarer = std::string(Trim(declarer));
                continue;
            }
            const size_t space = entry.find(' ');
            // Splits at the first space only, so a type's text may itself contain spaces. An entry
            // without a space gets an empty value.
            current->lines.emplace_back(entry.substr(0, space), space == entry.npos ? "" : entry.substr(space + 1));
            continue;
        }
        const size_t space = line.find(' ');
        const std::string kind = line.substr(0, space), rest = space == line.npos ? "" : line.substr(space + 1);
        // A number that does not parse counts as 0. These lines take no entries, so an indented
        // line straight after one fails.
        if (kind == "layout" || kind == "upgrades") {
            (kind == "layout" ? shape.layout : shape.upgrades) = ParseInt(rest).value_or(0);
            current = nullptr;
            continue;
        }
        // "A: B" gives the name "A" and extends "B". Looking for the colon with its space leaves a
        // "::" inside a name whole.
        const size_t colon = rest.find(": ");
        Section section{kind, rest.substr(0, colon), colon == rest.npos ? "" : rest.substr(colon + 2), {}, {}};
        // The pointer stays valid while more sections are added, since a std::map does not move
        // its elements. A repeated head replaces the earlier section.
        current = &(shape.sections[kind + " " + section.name] = std::move(section));
    }
    return shape;
}

/// What a file that holds the old section meets in the new one.
void CompareSections(const Section& before, const Section& after, std::vector<SaveShape::Change>& changes) {
    const std::string part = fmt::format("{} {}", before.kind, before.name);
    const bool isEnumeration = before.kind == "enumeration";
    const auto add = [&](std::string what, bool isIncompatible) {
        changes.push_back({fmt::format("{}: {}", part, what), isIncompatible});
    };
    if (before.extends != after.extends)
        add(fmt::format("it extends '{}', no longer '{}'", after.extends, before.extends), true);
    if (before.declarers != after.declarers)
        add(fmt::format("it is declared by {}, no longer by {}", Join(after.declarers, ", "),
                        Join(before.declarers, ", ")),
            false);

    std::map<std::string, std::string> now;
    for (const auto& [name, value] : after.lines) now[name] = value;
    // Both lists take only names present in both sections, so an added or removed field does not
    // also count as a reordering. From a, b, c to c, x, a they are "a, c" and "c, a": b is gone, x
    // is new, and the order changed.
    std::vector<std::string> oldOrder, newOrder;
    for (const auto& [name, value] : before.lines) {
        const auto found = now.find(name);
        if (found == now.end()) {
            // A saved name that this app no longer knows leaves its record unreadable; a field's value is kept unread.
            add(isEnumeration ? fmt::format("'{}' ({}) is gone", name, value)
                              : fmt::format("the field '{}' is gone", name),
                isEnumeration);
            continue;
        }
        oldOrder.push_back(name);
        // A changed number or field type counts as incompatible, even where the new type might
        // hold the old values.
        if (found->second != value)
            add(isEnumeration ? fmt::format("'{}' is {}, no longer {}", name, found->second, value)
                              : fmt::format("the field '{}' is {}, no longer {}", name, found->second, value),
                true);
    }
    std::set<std::string> old;
    for (const auto& [name, value] : before.lines) old.insert(name);
    for (const auto& [name, value] : after.lines) {
        if (!old.contains(name))
            add(isEnumeration ? fmt::format("'{}' ({}) is new", name, value)
                              : fmt::format("the field '{}' ({}) is new", name, value),
                false);
        else
            newOrder.push_back(name);
    }
    // The order of an enumeration's entries is not reported, as its names and numbers are compared
    // by themselves.
    if (!isEnumeration && oldOrder != newOrder)
        add(fmt::format("the fields are written in another order: {}", Join(newOrder, ", ")), false);
}

std::string ReadableList(const std::vector<SaveShape::Change>& changes) {
    std::string text;
    for (const SaveShape::Change& change : changes)
        text += fmt::format("  {}{}\n", change.isIncompatible ? "UNREADABLE BEFORE: " : "", change.what);
    return text;
}

} // namespace

std::string SaveShape::Describe() {
    Reached reached = ReachedBySave();
    std::string text = fmt::format(
        "# The shape of the save file, as the classes' descriptions declare it: each record with its fields in the\n"
        "# order written (a record's own fields come before those of the record that it extends), each value that a\n"
        "# record holds, and each enumeration that a save or a location uses, with its names and numbers.\n"
        "# Made by `{}`; a test fails while the code says otherwise.\n"
        "layout {}\nupgrades {}\n",
        Command, SaveDataParseManager::LayoutVersion, SaveDataParseManager::Upgrades());

    // Gives ": A, B" or nothing, the form that Parse takes apart at the first colon and space.
    const auto extends = [](const TypeInfo& type) {
        std::vector<std::string> bases;
        for (const TypeInfo* base : type.BaseTypes()) bases.push_back(base->StoredName());
        return bases.empty() ? std::string() : ": " + Join(bases, ", ");
    };
    const TypeInfo& record = TypeOf<SaveData>();
    // Two passes over one map put the records before the values, each group sorted by name, so the
    // text does not depend on the order in which the walk found them.
    for (const bool isRecord : {true, false})
        for (const auto& [name, type] : reached.classes) {
            if (type->IsA(record) != isRecord) continue;
            text += fmt::format("\n{} {}{}\n", isRecord ? "record" : "value", name, extends(*type));
            for (const TypeInfo::Field& field : type->OwnFields()) text += FieldLine(field, reached);
        }
    for (const auto& [name, declared] : TypeInfo::AllDeclaredRecords()) {
        std::vector<std::string> classes;
        classes.reserve(declared.classes.size());
        for (const TypeInfo* type : declared.classes) classes.push_back(type->Name());
        // The "(by ...)" line has the indent of a field, and Parse tells it apart by its brackets.
        text +=
            fmt::format("\ndeclared {}: {}\n    (by {})\n", name, declared.extends->StoredName(), Join(classes, ", "));
        for (const TypeInfo::Field* field : declared.fields) text += FieldLine(*field, reached);
    }
    for (const auto& [name, info] : reached.enumerations) {
        text += fmt::format("\nenumeration {}\n", name);
        for (const EnumInfo::Entry& entry : info->Entries())
            text += fmt::format("    {} {}\n", entry.name, entry.value);
    }
    return text;
}

// Sections are matched by kind and name, so a renamed record appears as one that is gone, which is
// incompatible, and one that is new, which is not.
std::vector<SaveShape::Change> SaveShape::Compare(std::string_view before, std::string_view after) {
    const Shape old = Parse(before), now = Parse(after);
    std::vector<Change> changes;
    for (const auto& [key, section] : old.sections) {
        const auto found = now.sections.find(key);
        if (found != now.sections.end()) {
            CompareSections(section, found->second, changes);
            continue;
        }
        // A record's name is its "$type"; what uses a value or an enumeration shows where its fields' types change.
        const bool isRecord = section.kind == "record" || section.kind == "declared";
        changes.push_back({fmt::format("{} {} is gone", section.kind, section.name), isRecord});
    }
    for (const auto& [key, section] : now.sections)
        if (!old.sections.contains(key)) changes.push_back({fmt::format("{} {} is new", section.kind, section.name)});
    // Reported as a compatible change in itself; what the numbers excuse is decided in MayReplace.
    if (old.layout != now.layout || old.upgrades != now.upgrades)
        changes.push_back({fmt::format("the layout is {} with {} upgrades, no longer {} with {}", now.layout,
                                       now.upgrades, old.layout, old.upgrades)});
    return changes;
}

bool SaveShape::MayReplace(std::string_view before, std::string_view after) {
    const Shape old = Parse(before), now = Parse(after);
    // Both numbers must rise: going from layout 4 with 3 upgrades to 5 with 4 passes whatever else
    // changed, while 5 with 3 still depends on the list of changes.
    if (now.layout > old.layout && now.upgrades > old.upgrades) return true;
    return std::ranges::none_of(Compare(before, after), &Change::isIncompatible);
}

std::string SaveShape::Explain(std::string_view before, std::string_view after) {
    const std::vector<Change> changes = Compare(before, after);
    // Texts that differ only in "#" lines, blank lines or the order of sections also end here,
    // because Parse drops those differences.
    if (changes.empty()) return {};
    std::string text = fmt::format("The save's shape differs from {}:\n{}", FileName, ReadableList(changes));
    if (!MayReplace(before, after))
        return text + "Files that players have now would lose what these hold. Keep the old names, numbers and "
                      "types, or raise SaveDataParseManager::LayoutVersion and add an upgrade there that reads the "
                      "old form; then make the text again.\n";
    return text + fmt::format("If the change is meant, run `{}` and review its diff.\n", Command);
}

std::vector<std::string> SaveShape::ClassesThatDropUnknownMembers() {
    std::vector<std::string> dropping;
    // The loop binds to a member of the returned temporary, which keeps the whole object alive
    // until the loop ends. Classes without fields of their own are left out, though a base of
    // theirs is checked under its own entry.
    for (const auto& [name, type] : ReachedBySave().classes)
        if (!type->KeepsUnknown() && !type->OwnFields().empty()) dropping.push_back(type->Name());
    return dropping;
}
