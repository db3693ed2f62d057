/*
 * Works out which areas and locations this build can play by testing the location ids against the
 * scenes that are present.
 */
#include "shell/game/family/AppFamily.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/objects/Scenes.h"

namespace AppFamily {

std::vector<Games> Areas() {
    return {Games::Street, Games::Mall, Games::Holiday, Games::Pets};
}

std::string AppName(Games area) {
    return ToLower(EnumName(area));
}

std::optional<Games> FindArea(std::string_view appName) {
    // Case does not matter: "STREET" finds Games::Street. An unknown name gives an empty result.
    for (const Games area : Areas())
        if (EqualsIgnoringCase(appName, AppName(area))) return area;
    return {};
}

std::vector<int> Locations(Games area) {
    std::vector<int> ids;
    // An area's enum value is also its first id. Its ids fill a block of IdsPerGame, visited in
    // steps of IdsPerScene, which keeps the result rising.
    for (int id = int(area); id < int(area) + IdsPerGame; id += IdsPerScene)
        if (HasLocation(id)) ids.push_back(id);
    return ids;
}

bool HasLocation(int locationId) {
    return LocationTypeHelper::IsLocation(locationId) && Scenes::Exists(ItemTypeHelper::GetSceneName(locationId));
}

bool IsInBuild(Games area) {
    return !Locations(area).empty();
}

} // namespace AppFamily
