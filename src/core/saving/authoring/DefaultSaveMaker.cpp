/*
 * Builds the default save by loading scenes one after another, placing their starting items and
 * gathering what each manager saves into one SaveDatabase. The dock cast comes after the
 * locations, because it takes in just the animals that none of them recorded. SceneUidHelper is
 * shared by the whole run: it is emptied at the start and written out beside the save at the end.
 */
#include "core/saving/authoring/DefaultSaveMaker.h"

#include "content/characters/AnimalSaveData.h"
#include "content/characters/dock/AnimalDock.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/authoring/StartingItems.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "engine/data/Json.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"

namespace {

/// A location that took in a character of another would silently empty that one's place.
void CheckCharactersAreNew(const SaveDatabase& location, const SaveDatabase& defaults) {
    // Must run before the location is saved into `defaults`, or each character would be found
    // there as its own duplicate. It only warns; the later location still goes in.
    for (const auto& [type, place] : location.AnimalData)
        if (const auto* first = defaults.AnimalData.Find(type))
            Log::Warning("{} starts in {} and so not in {}.", EnumName(type),
                         ItemTypeHelper::GetSceneName(place.CurrentSceneID),
                         ItemTypeHelper::GetSceneName(first->CurrentSceneID));
}

void AddLocation(const std::string& sceneName, SaveDatabase& defaults) {
    if (!Scenes::LoadNow(sceneName)) return;
    const Ref<LocalSceneManager> manager = LocalSceneManager::Instance();
    manager->InitializeForAuthoring();
    manager->CleanUpStaticUids();
    manager->Get<StartingItems>()->Place(manager);

    // A database of its own shows which characters this scene brings, which can't be told once
    // they are merged.
    SaveDatabase alone;
    manager->SaveSceneDefaultDataToDatabase(alone);
    CheckCharactersAreNew(alone, defaults);
    manager->SaveSceneDefaultDataToDatabase(defaults);
}

void AddDockCast(SaveDatabase& defaults) {
    const Ref<LocalSceneManager> manager = LocalSceneManager::Instance();
    // No scene is loaded here: the dock is that of the manager still current after the last
    // location, so at least one scene is needed.
    Template::Get("DockCast").Peek<StartingItems>()->Place(manager->GetAnimalDock(), [&](const Data& entry) {
        return !defaults.AnimalData.contains(DecodeStrictly<AnimalType>(entry["animal"]));
    });
    manager->SaveDefaultDockData(defaults);
}

} // namespace

DefaultSaveMaker::Result DefaultSaveMaker::Make(const std::vector<std::string>& sceneNames, bool hasDockCast) {
    // Both outlive a call, so without this reset an earlier run could leak into this result.
    SaveDataManager::UseDefaultData("{}");
    SceneUidHelper::Instance() = {};

    SaveDatabase defaults;
    for (const std::string& name : sceneNames) Guard(nullptr, [&] { AddLocation(name, defaults); });
    if (hasDockCast && !sceneNames.empty()) Guard(nullptr, [&] { AddDockCast(defaults); });
    std::vector<std::string> whole;
    for (const int location : AppFamily::Locations(OddmereGameName::GameName()))
        whole.push_back(ItemTypeHelper::GetSceneName(location));
    // Order doesn't matter: for locations A and B, the names {B, A} give true and {A} alone gives
    // false.
    SceneUidHelper::Instance().ReportDoorsWithoutWayBack(std::ranges::is_permutation(sceneNames, whole));
    return {SaveDataManager::SerializeDefaultData(defaults),
            Json::WriteValue(SceneUidHelper::Instance(), Json::Layout::Indented)};
}

// The family's order is the loading order, which decides the location that comes last for a
// character found in two.
DefaultSaveMaker::Result DefaultSaveMaker::Make() {
    std::vector<std::string> names;
    for (const int location : AppFamily::Locations(OddmereGameName::GameName()))
        names.push_back(ItemTypeHelper::GetSceneName(location));
    return Make(names);
}
