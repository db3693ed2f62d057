/*
 * Turns the active scene's name into an id by looking it up among the scenes of the running app's
 * game. The search by name goes through every game instead, and both rely on ItemTypeHelper for
 * the enumerations.
 */
#include "core/scenes/ids/LocationTypeHelper.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/base/PerRun.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/OddmereGameName.h"

std::string LocationTypeHelper::GetCurrentSceneName() {
    return Scenes::Active()->Name();
}

int LocationTypeHelper::GetCurrentSceneId() {
    // Every record made asks, so the scene's name is read into its id once for each scene.
    struct Known {
        Life scene;
        Games game{};
        int id = UnknownSceneId;
    };
    static constinit PerRun<Known> known;
    const Ref<Scene> scene = Scenes::Active();
    const Games game = OddmereGameName::GameName();
    // Both the scene and the game have to match, and without an active scene the cached id is not
    // used.
    if (known->scene == scene.GetLife() && known->game == game && scene) return known->id;

    const EnumInfo* scenes = ItemTypeHelper::GetSceneType(int(game));
    const int id = scenes ? scenes->Parse(scene->Name()).value_or(UnknownSceneId) : UnknownSceneId;
    *known = {scene.GetLife(), game, id};
    return id;
}

int LocationTypeHelper::GetCurrentLocationId() {
    // An unknown scene in Holiday gives -970000, which matches no location.
    return int(OddmereGameName::GameName()) + GetCurrentSceneId();
}

std::optional<int> LocationTypeHelper::FindLocationId(std::string_view sceneName) {
    // IsLocation filters out names that are no place: "Start" parses in Street, but 10000 has no
    // item enumeration.
    for (const Games game : EnumValues<Games>())
        if (const auto scene = ItemTypeHelper::GetSceneType(int(game))->Parse(sceneName);
            scene && IsLocation(int(game) + *scene))
            return int(game) + *scene;
    return std::nullopt;
}

bool LocationTypeHelper::IsLocation(int id) {
    // 30800 passes; 30845 fails because it carries an item number.
    return ItemTypeHelper::GetItemId(id) == 0 && ItemTypeHelper::GetItemType(id);
}

std::vector<std::string> LocationTypeHelper::PackagedLocations() {
    std::vector<std::string> names;
    for (const Assets::File& file : Assets::List("areas", "/scene.yaml")) {
        const std::string name = Split(file.Folder(), '/').back();
        // Other folders under "areas" may hold a scene too; those whose name is no location are
        // left out.
        if (FindLocationId(name)) names.push_back(name);
    }
    return names;
}
