/*
 * Turns the names of an area and a location into a place where the game can start, and starts it
 * there. ResolveDestination checks the names and fills in the area; Launch then sets the portal
 * and starts the engine. An unknown name and one with nothing to play yet fail with different
 * messages, both listing what can be chosen.
 */
#include "app/Launch.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/starter/OddmereGlobalStart.h"

namespace {

std::string ListAreas() {
    std::vector<std::string> names;
    for (const Games area : AppFamily::Areas())
        if (AppFamily::IsInBuild(area)) names.push_back(AppFamily::AppName(area));
    return names.empty() ? "none" : Join(names, ", ");
}

std::string ListLocations() {
    std::vector<std::string> names;
    for (const Games area : AppFamily::Areas())
        for (const int id : AppFamily::Locations(area)) names.push_back(ItemTypeHelper::GetSceneName(id));
    return names.empty() ? "none" : Join(names, ", ");
}

Games ResolveArea(std::string_view name) {
    const std::optional<Games> area = AppFamily::FindArea(name);
    if (!area) Fail("there is no area '{}' (areas to play: {})", name, ListAreas());
    if (!AppFamily::IsInBuild(*area)) Fail("the area '{}' has no locations yet (areas to play: {})", name, ListAreas());
    return *area;
}

int ResolveLocation(std::string_view name) {
    const std::optional<int> id = LocationTypeHelper::FindLocationId(name);
    if (!id) Fail("there is no location '{}' (locations to play: {})", name, ListLocations());
    if (!AppFamily::HasLocation(*id))
        Fail("the location '{}' is not built yet (locations to play: {})", name, ListLocations());
    return *id;
}

} // namespace

GameOptions ResolveDestination(GameOptions options) {
    // The name is replaced by the family's own spelling, so that the comparison with the
    // location's home below is between like names.
    if (!options.area.empty()) options.area = AppFamily::AppName(ResolveArea(options.area));
    if (options.location.empty()) return options;

    const std::string home = AppFamily::AppName(ItemTypeHelper::GetGame(ResolveLocation(options.location)));
    // A location decides its area. An area given as well must agree with it and is not silently
    // overruled.
    if (!options.area.empty() && options.area != home)
        Fail("the location '{}' is in the area '{}', not in '{}'", options.location, home, options.area);
    options.area = home;
    return options;
}

void Launch(Engine& engine, const GameOptions& options) {
    if (!options.location.empty()) {
        // The command line does not say which app sent the player, so the portal counts as this app's own.
        const int locationId = ResolveLocation(options.location);
        // Integer division takes the game's number from the id: with 100 ids per game, 203 would
        // give 2. The portal is set before the first scene's name is asked for and the engine
        // starts.
        QZApplicationLinkerManager::SetPortal(locationId / IdsPerGame, locationId);
    }
    engine.Start(OddmereGlobalStart::FirstSceneName());
}
