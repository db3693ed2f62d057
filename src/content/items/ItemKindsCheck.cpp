// The locations' folders and their items' templates against the enumerations that saves are made of.

#include "content/props/daynight/DayNightController.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/data/Yaml.h"
#include "engine/drawing/Camera.h"

namespace {

/// Kinds that keep their number in saves but are no longer made.
constexpr std::string_view Retired = "NotUsed";

std::string At(std::string_view file, int line = 1) {
    return fmt::format("{}:{}", file, line);
}

/// The game whose scenes name the location, though it may have no kinds yet.
std::optional<Games> GameNaming(std::string_view location) {
    for (const Games game : EnumValues<Games>())
        if (const EnumInfo* scenes = ItemTypeHelper::GetSceneType(int(game)); scenes && scenes->Parse(location))
            return game;
    return std::nullopt;
}

bool HasCamera(const Blueprint& node) {
    return std::ranges::any_of(node.parts,
                               [](const Blueprint::Part& part) { return part.type->IsA(TypeOf<Camera>()); }) ||
           std::ranges::any_of(node.children, &HasCamera);
}

/// A location shows itself through its own camera; without one, what looks for it first would take the blame.
void CheckCamera(const Assets::File& scene, std::string_view location) {
    std::shared_ptr<const Blueprint> blueprint;
    try {
        blueprint = TemplateLibrary::FindScene(location);
    } catch (const std::exception&) {
        // A scene that cannot be read is named where it is built.
        return;
    }
    if (!HasCamera(*blueprint))
        Log::Error("{}: the location {} has no camera; a location gets one from `from: location`",
                   At(scene.fullPath, std::max(blueprint->origin.line, 1)), location);
}

std::string NameOf(const Blueprint& node) {
    return node.own["name"].TextOr(std::string_view(node.name).substr(node.name.rfind('/') + 1));
}

/// Whether the node or what is under it is drawn for the night: a picture or look named so, or a tint.
bool IsDrawnForTheNight(const Blueprint& node) {
    const auto saysNight = [](const Data& value) {
        static constexpr std::string_view Words[] = {"night", "dusk", "moon", "lights"};
        const std::string text = value.IsText() ? ToLower(value.AsText()) : std::string();
        return std::ranges::any_of(Words, [&](std::string_view word) { return ContainsText(text, word); });
    };
    for (const Blueprint::Part& part : node.parts)
        for (const Data& field : part.fields)
            if (field.Key() == "tint" || saysNight(field)) return true;
    return std::ranges::any_of(node.params, saysNight) || std::ranges::any_of(node.children, &IsDrawnForTheNight);
}

/// Without a night list, a location's day and night hides all day whatever is named `Night` or ends so. That is
/// night artwork when it has a day twin beside it (`Kitchen`, `KitchenDay`) or is drawn for the night; any other took
/// the name by chance, as a `MovieNight` poster would, and is never seen by day.
void CheckNamedForTheNight(const Blueprint& parent, const Blueprint& skip) {
    for (const Blueprint& child : parent.children) {
        if (&child == &skip) continue;
        const std::string name = NameOf(child);
        if (!name.ends_with("Night")) {
            CheckNamedForTheNight(child, skip);
            continue;
        }
        const std::string day = name.substr(0, name.size() - 5);
        const bool hasTwin = std::ranges::any_of(parent.children, [&](const Blueprint& other) {
            return NameOf(other) == day || NameOf(other) == day + "Day";
        });
        if (day.empty() || hasTwin || IsDrawnForTheNight(child)) continue;
        child.origin.Report(fmt::format("{} ends in Night, so the day and night takes it for night artwork and hides "
                                        "it all day; rename it, or give it a day twin {} beside it",
                                        name, day));
    }
}

const Blueprint* FindDayNight(const Blueprint& node) {
    for (const Blueprint::Part& part : node.parts)
        if (part.type->IsA(TypeOf<DayNightController>())) return part.fields.Has("nightList") ? nullptr : &node;
    for (const Blueprint& child : node.children)
        if (const Blueprint* found = FindDayNight(child)) return found;
    return nullptr;
}

void CheckLocation(const Assets::File& scene, std::string_view location) {
    const std::optional<int> id = LocationTypeHelper::FindLocationId(location);
    if (!id) {
        if (const std::optional<Games> game = GameNaming(location))
            Log::Error("{}: {} names the location '{}', but the table of kinds has no row for it; add "
                       "`Row<{}{}Items>({}Scenes::{}),` with its kinds in {}Items.h",
                       ItemTypeHelper::ItemTypesTablePlace(), EnumName(*game), location,
                       *game == Games::Street ? "" : EnumName(*game), location, EnumName(*game), location,
                       EnumName(*game));
        else
            Log::Error("{}: '{}' is no location; a location's folder is named after its scene in Games.h",
                       At(scene.fullPath), location);
        return;
    }
    CheckCamera(scene, location);
    try {
        const std::shared_ptr<const Blueprint> blueprint = TemplateLibrary::FindScene(location);
        if (const Blueprint* dayNight = blueprint ? FindDayNight(*blueprint) : nullptr)
            CheckNamedForTheNight(*blueprint, *dayNight);
    } catch (const std::exception&) {
        // A scene that cannot be read is named where it is built.
    }
    const EnumInfo* kinds = ItemTypeHelper::GetItemType(*id);
    if (!kinds) return;
    const auto items = Assets::Find(std::string(scene.Folder()) + "/items.yaml");
    const std::string prefix = std::string(location) + "/";

    for (const EnumInfo::Entry& kind : kinds->Entries())
        if (kind.name != Retired && !TemplateLibrary::Where(prefix + kind.name))
            Log::Error("{}: the kind '{}' of {} has no template", At(items ? items->fullPath : scene.fullPath),
                       kind.name, kinds->Name());

    // Kits are in lower case; what else is in items.yaml is a kind.
    if (!items) return;
    // An item is made at the size of its kind, and a scale on the template is undone whenever the item is reset.
    for (const Data& entry : Yaml::Parse(Assets::ReadText(items->path).value_or(""), items->fullPath))
        if (entry.IsMap() && entry.Has("scale") && std::isupper(static_cast<unsigned char>(entry.Key()[0])))
            Log::Error("{}: 'scale' on the item template {} is ignored; scale a child of it, or its picture",
                       At(items->fullPath, entry["scale"].GetOrigin().line), entry.Key());
    for (const std::string& name : TemplateLibrary::Names()) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view own = std::string_view(name).substr(prefix.size());
        const Origin where = *TemplateLibrary::Where(name);
        if (*where.file == items->fullPath && std::isupper(static_cast<unsigned char>(own[0])) && !kinds->Parse(own))
            Log::Error("{}: '{}' is no kind of {}; add it at the end of {}, or write a kit in lower case",
                       At(*where.file, where.line), own, location, kinds->Name());
    }
}

/// The map of the family has a place for each location, on the island of its game.
void CheckPlaceOnTheMap(std::string_view location, const Data& map) {
    const std::optional<int> id = LocationTypeHelper::FindLocationId(location);
    if (!id) return;
    const std::string game = ItemTypeHelper::GetGameName(*id);
    const Data& island = map["children"][game];
    if (!island.IsMap()) return;
    if (island["children"].Has(location)) return;
    Log::Error("{}: {} has no place on the map; add `{}: {{from: hub-place, at: [x, y]}}` to the island of {}",
               At(*island.GetOrigin().file, island.GetOrigin().line), location, location, game);
}

const AssetCheck kindsCheck("locations and kinds", [] {
    const auto hub = Assets::Find("shell/SharedStreet/scene.yaml");
    const Data map = hub ? Yaml::Parse(Assets::ReadText(hub->path).value_or(""), hub->fullPath) : Data();
    for (const Assets::File& scene : Assets::List("areas", "/scene.yaml")) {
        const std::string_view folder = scene.Folder();
        const std::string_view location = folder.substr(folder.rfind('/') + 1);
        CheckLocation(scene, location);
        if (hub) CheckPlaceOnTheMap(location, map);
    }
});

} // namespace
