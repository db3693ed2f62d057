/*
 * Turns item ids into templates, objects and seasons. FindTemplate builds the path: the scene name
 * under `Shared` for an id of the Shared game, scene and item name for others. An id without a
 * scene type gives an empty template, which InstantiateObject turns into null.
 */
#include "content/items/ItemFactory.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/base/PerRun.h"

#include <unordered_map>

namespace {

const std::string SharedFolder = "Shared";

/// By item: each is its template's, which a location reads again on every entry.
PerRun<std::unordered_map<int, OddmereSeason>> seasons;

} // namespace

namespace ItemFactory {

Template FindTemplate(int itemId) {
    if (!ItemTypeHelper::GetSceneType(itemId)) return {};
    const std::string scene = ItemTypeHelper::GetSceneName(itemId);
    if (ItemTypeHelper::GetGame(itemId) == Games::Shared) return Template::Find(SharedFolder + "/" + scene);
    return Template::Find(scene + "/" + ItemTypeHelper::GetItemName(itemId));
}

std::optional<int> GetItemId(std::string_view templateName) {
    return ItemTypeHelper::FindItemId(templateName);
}

Ref<Object> InstantiateObject(int itemId, Ref<Object> parent) {
    const Template source = FindTemplate(itemId);
    return source ? source.Instantiate(parent) : nullptr;
}

// Asks the cache first and reads the template only for an id it has not met. An id without a
// template is cached too, as Normal.
OddmereSeason GetItemSeason(int itemId) {
    if (const auto known = seasons->find(itemId); known != seasons->end()) return known->second;
    const auto item = LoadItemResource(itemId);
    return seasons->emplace(itemId, item ? item->ItemSeason() : OddmereSeason::Normal).first->second;
}

} // namespace ItemFactory
