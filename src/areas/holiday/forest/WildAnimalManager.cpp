/*
 * Ties the catalogue's fields to their names in the data and answers lookups by kind. A lookup
 * goes through one shared instance, taken from a template when none exists yet, and scans its list
 * in order, so the first entry of a kind wins. The pointer handed back points into that list and
 * holds only while the list stays unchanged.
 */
#include "areas/holiday/forest/WildAnimalManager.h"

#include "engine/Prelude.h"

void WildAnimalAnimationData::Describe(Type<WildAnimalAnimationData>& type) {
    type.Required("SVGList", &WildAnimalAnimationData::SVGList)
        .Optional("loopTimes", &WildAnimalAnimationData::loopTimes)
        .Optional("sound", &WildAnimalAnimationData::sound);
}

void WildAnimalData::Describe(Type<WildAnimalData>& type) {
    type.Required("type", &WildAnimalData::type)
        .Optional("idleAnimations", &WildAnimalData::idleAnimations)
        .Optional("activeAnimations", &WildAnimalData::activeAnimations)
        .Optional("customCollider", &WildAnimalData::customCollider)
        .Optional("colliderOffset", &WildAnimalData::colliderOffset)
        .Optional("colliderSize", &WildAnimalData::colliderSize)
        .Optional("treatPosition", &WildAnimalData::treatPosition);
}

void WildAnimalManager::Describe(Type<WildAnimalManager>& type) {
    type.Base<Component>().Optional("listWildAnimalData", &WildAnimalManager::listWildAnimalData);
}

Ref<WildAnimalManager> WildAnimalManager::Instance() {
    Ref<WildAnimalManager>& instance = ExistingSingleton<WildAnimalManager>();
    // The reference is to the stored singleton itself, so what the template yields is kept for
    // later calls, while a null result is tried again next time.
    if (!instance) instance = Template::Get("Managers/WildAnimalManager").Peek<WildAnimalManager>();
    return instance;
}

const WildAnimalData* WildAnimalManager::GetWildAnimalData(WildAnimalTypes type) {
    const auto manager = Instance();
    if (!manager) return nullptr;
    for (const WildAnimalData& data : manager->listWildAnimalData)
        if (data.type == type) return &data;
    return nullptr;
}
