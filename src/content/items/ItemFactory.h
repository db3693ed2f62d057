#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/assets/Template.h"

/// Makes items from their ids. The template of 10130 is `House1/TeaPot`, that of 300 `Shared/ItemFood`.
namespace ItemFactory {

/// Empty when the id has none.
Template FindTemplate(int itemId);
/// The id that a template's name stands for; empty for a name that is no item's.
std::optional<int> GetItemId(std::string_view templateName);

/// The template's component, to read from.
template <class T = ItemDraggable> Ref<T> LoadItemResource(int itemId) {
    const Template source = FindTemplate(itemId);
    return source ? source.Peek()->Get<T>() : nullptr;
}

/// Empty when the id has no template.
Ref<Object> InstantiateObject(int itemId, Ref<Object> parent = {});
template <class T = ItemDraggable> Ref<T> InstantiateItem(int itemId, Ref<Object> parent = {}) {
    const Ref<Object> object = InstantiateObject(itemId, parent);
    return object ? object->Get<T>() : nullptr;
}

/// The season of the item's template, read once a run.
OddmereSeason GetItemSeason(int itemId);

} // namespace ItemFactory
