/*
 * Plays a saved world back, one location at a time, and turns what the game makes of it into plain
 * records that can be written as text and parsed again. For each location, Read puts the save into
 * a fresh temporary folder, runs the app on it until loading is over and things have settled, then
 * walks from the scene manager through the holding areas. The records hold copies only, so they
 * outlive the run that they came from.
 */
#include "support/WorldPlaces.h"

#include "app/Driver.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "shell/game/loading/OddmereLoader.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace WorldPlaces {
namespace {

// Cuts the ancestor's path off the front by length alone, so the object must really lie below it:
// "/House/Bench" under "/House" gives "/Bench", and the ancestor itself gives ".".
std::string Below(const Object& object, const Object& ancestor) {
    const std::string path = object.Path();
    const std::string above = ancestor.Path();
    return path.size() > above.size() ? path.substr(above.size()) : ".";
}

/// As the item's template is named.
std::string KindOf(int itemId) {
    const std::string scene = ItemTypeHelper::GetSceneName(itemId);
    return ItemTypeHelper::GetGame(itemId) == Games::Shared
               ? "Shared/" + scene
               : fmt::format("{}/{}", scene, ItemTypeHelper::GetItemName(itemId));
}

std::string NameOf(Ref<SaveableObject> owner, const Object& root) {
    return owner.Is<ItemDraggable>() ? owner->UniqueDataID() : Below(*owner->Self(), root);
}

/// Every item that the location holds, through the holding areas of what holds it, each once.
void Walk(Ref<SaveableObject> owner, const Object& root, std::vector<Ref<ItemDraggable>>& items,
          std::set<std::string>& seen) {
    for (const Ref<ActionAreaAttach>& area : owner->GetSaveableAreas())
        for (const Ref<SaveableObject>& held : area->PossessedObjects()) {
            // Whatever is no item goes unlisted, but the walk still goes on into what it holds.
            if (const auto item = held.As<ItemDraggable>(); item && seen.insert(item->UniqueDataID()).second)
                items.push_back(item);
            Walk(held, root, items, seen);
        }
}

/// As the child sees it: the area of the object that the item is on that holds it, as a seat holds a sitter.
Place PlaceOf(Ref<ItemDraggable> item, const std::string& location, const Object& root) {
    // The dashes stay when the item has no parent, or when none of the parent's areas holds it.
    // They keep the written line at eight words, which Parse needs.
    Place place{location, item->UniqueDataID(),          item->ItemId(), KindOf(item->ItemId()), "-",
                "-",      Vec2(item->Self()->Position())};
    if (const Ref<SaveableObject> owner = item->Parent())
        for (const Ref<ActionAreaAttach>& area : owner->GetSaveableAreas())
            if (area->Holds(item)) {
                place.owner = NameOf(owner, root);
                place.area = Below(*area->Self(), *owner->Self());
                break;
            }
    return place;
}

} // namespace

std::vector<Place> Read(const std::string& world, const std::vector<std::string>& locations,
                        std::vector<std::string>& errors, const std::function<void()>& beforeLaunch) {
    std::vector<Place> places;
    for (const std::string& location : locations) {
        char folder[] = "/tmp/oddmere-places-XXXXXX";
        // Replaces the X's in the array itself, so from here on it holds the real folder's name.
        if (!mkdtemp(folder)) Fail("no temporary folder can be made");
        std::filesystem::create_directories(std::filesystem::path(folder) / "shared");
        // The stream is a temporary and closes at the end of this statement, so the save is
        // complete on disk before the driver starts.
        std::ofstream(std::filesystem::path(folder) / "shared/savedata.json", std::ios::binary) << world;
        {
            GameOptions options;
            options.location = location;
            options.dataDirectory = folder;
            Driver driver(options, [&] {
                // Added ahead of the caller's hook, so that errors logged by the hook are noted
                // too.
                Log::OnEntry().Add(nullptr, [&](LogLevel level, const std::string& message) {
                    if (level == LogLevel::Error) errors.push_back(fmt::format("{}: {}", location, message));
                });
                if (beforeLaunch) beforeLaunch();
            });
            driver.Wait(1);
            // Gives up after 600 waits of 0.1, 60 in all. Running out is no failure by itself: the
            // check for a manager below decides.
            for (int step = 0; step < 600 && OddmereLoader::IsLoading(); ++step) driver.Wait(0.1);
            // What the building sets going comes to rest: a character takes its seat, a thing lands.
            driver.Wait(3);
            const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
            if (!manager) Fail("{} did not load", location);
            std::vector<Ref<ItemDraggable>> items;
            std::set<std::string> seen;
            Walk(manager, *manager->Self(), items, seen);
            // Positions and paths are read from live objects, so this has to happen before the
            // driver goes at the end of the block.
            for (const Ref<ItemDraggable>& item : items) places.push_back(PlaceOf(item, location, *manager->Self()));
        }
        // Comes after the block, when the driver that uses the folder is gone.
        std::filesystem::remove_all(folder);
    }
    return places;
}

std::string Write(const std::vector<Place>& places) {
    std::string text;
    // Coordinates are rounded to three decimals, so 1.23456 comes back from Parse as 1.235. The
    // line number is not written.
    for (const Place& place : places)
        text += fmt::format("{} {} {} {} {} {} {:.3f} {:.3f}\n", place.location, place.id, place.itemId, place.kind,
                            place.owner, place.area, place.at.x, place.at.y);
    return text;
}

std::vector<Place> Parse(std::string_view text) {
    std::vector<Place> places;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts skipped lines as well, so a place below one comment line gets number 2, as an
        // editor shows it.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        Place place;
        place.line = number;
        // Splits at white space, so no name or path may contain any. Words after the eighth are
        // ignored.
        if (!(words >> place.location >> place.id >> place.itemId >> place.kind >> place.owner >> place.area >>
              place.at.x >> place.at.y))
            Fail("line {} is no place: {}", number, line);
        places.push_back(std::move(place));
    }
    return places;
}

} // namespace WorldPlaces
