/*
 * Holds the parts catalogue and hands it out through static getters. OnLoaded completes the
 * records that data supplied: it gives them their types, has them find their pictures and builds a
 * costume for each costume type. The getters go through Instance and return pointers or references
 * into its maps and lists, so these must not be changed while callers hold them. The asset check
 * reads through the same getters and logs gaps.
 */
#include "content/characters/catalogue/AnimalPartsManager.h"

#include "engine/assets/Assets.h"

namespace {

// Points into the map itself, so the result lasts as long as the entry does; null when the key is
// missing.
template <class Map> const typename Map::mapped_type* Lookup(const Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The catalogue finds pictures by name, so a misnamed one would otherwise show only as a gap in the game.
const AssetCheck catalogueCheck("characters", [] {
    // Logs once per call however many pictures are empty, and names only the owner.
    const auto need = [](const std::string& owner, std::initializer_list<Picture> pictures) {
        if (Contains(pictures, Picture())) Log::Error("{} lacks a picture", owner);
    };
    for (const AnimalType type : EnumValues<AnimalType>()) {
        const AnimalSVGs* set = AnimalPartsManager::GetSVG(type);
        // GetSVG has already logged the missing entry.
        if (!set) continue;
        // Mud goes through GetBodyPart, so a child is checked for the child's picture and an adult
        // for the other.
        need(EnumName(type), {set->head, set->body, set->arm, set->leg, set->GetBodyPart(AnimalPartType::Mud)});
        for (const auto& [faceType, picture] : set->face) need(EnumName(type), {picture});
    }
    for (const AnimalHairType style : EnumValues<AnimalHairType>()) {
        // Default is passed over before the lookup, because GetHairData logs an error for a style
        // without an entry.
        const AnimalHairData* hair =
            style == AnimalHairType::Default ? nullptr : AnimalPartsManager::GetHairData(style);
        // Bald may lack a picture. Back hair is not asked for, so a style may have front hair
        // alone.
        if (hair && style != AnimalHairType::Bald) need(EnumName(style), {hair->frontHairSVG});
    }
    for (const AnimalCostumeType type : EnumValues<AnimalCostumeType>()) {
        // Never null here, since OnLoaded makes an entry for every costume type, None included.
        const AnimalCostume& costume = *AnimalPartsManager::GetCostume(type);
        if (type != AnimalCostumeType::None)
            need(EnumName(type), {costume.body, costume.arm, costume.leg, costume.folded, costume.unfolded});
    }
});

} // namespace

void AnimalPartsManager::Describe(Type<AnimalPartsManager>& type) {
    type.Base<Component>()
        .Required("animalSVGs", &AnimalPartsManager::animalSVGs)
        .Required("hairSVGs", &AnimalPartsManager::hairSVGs)
        .Required("hairColors", &AnimalPartsManager::hairColors)
        .Required("hangerHeights", &AnimalPartsManager::hangerHeights)
        .Required("animalGlassesList", &AnimalPartsManager::animalGlassesList)
        .Required("animalHatList", &AnimalPartsManager::animalHatList);
}

void AnimalPartsManager::OnLoaded() {
    for (auto& [type, set] : animalSVGs) {
        // The type has to be in place first, because FindPictures builds the names from it.
        set.animalType = type;
        set.FindPictures();
    }
    for (auto& [style, hair] : hairSVGs) {
        hair.hairType = style;
        hair.FindPictures();
    }
    float hangerHeight = 0;
    for (const AnimalCostumeType type : EnumValues<AnimalCostumeType>()) {
        // An unlisted costume keeps the height of the one before it. With 2 listed for the first
        // type and 3 for the fourth, the first three get 2 and the rest 3; types before the first
        // listed one get 0.
        if (const float* listed = Lookup(hangerHeights, type)) hangerHeight = *listed;
        costumes[type] = {.costumeType = type, .hangerHeight = hangerHeight};
        costumes[type].FindPictures();
    }
}

Ref<AnimalPartsManager> AnimalPartsManager::Instance() {
    // A reference to the shared slot, so the assignment below is remembered and the template is
    // looked up only while the slot is empty.
    Ref<AnimalPartsManager>& instance = ExistingSingleton<AnimalPartsManager>();
    if (!instance) instance = Template::Get("AnimalPartManager").Peek<AnimalPartsManager>();
    return instance;
}

const AnimalSVGs* AnimalPartsManager::GetSVG(AnimalType type) {
    const AnimalSVGs* set = Lookup(Instance()->animalSVGs, type);
    if (!set) Log::Error("You didn't assign Animal SVG of type: {}", EnumName(type));
    return set;
}

const AnimalHairData* AnimalPartsManager::GetHairData(AnimalHairType hairType) {
    const AnimalHairData* hair = Lookup(Instance()->hairSVGs, hairType);
    if (!hair) Log::Error("You didn't assign hair data of type: {}", EnumName(hairType));
    return hair;
}

Color AnimalPartsManager::GetHairColor(AnimalHairColorType type) {
    return Instance()->hairColors.GetColor(type);
}

// Unlike the two lookups above, this logs nothing when the entry is missing.
const AnimalCostume* AnimalPartsManager::GetCostume(AnimalCostumeType type) {
    return Lookup(Instance()->costumes, type);
}

// The whole list with its empty slots, so a position in it is the index that GetGlasses takes.
const std::vector<Picture>& AnimalPartsManager::GetAllGlasses() {
    return Instance()->animalGlassesList.visuals;
}

const std::vector<Picture>& AnimalPartsManager::GetAllHats() {
    return Instance()->animalHatList.visuals;
}

std::optional<AnimalDecoration> AnimalPartsManager::GetGlasses(int index) {
    return Instance()->animalGlassesList.At(index);
}

std::optional<AnimalDecoration> AnimalPartsManager::TryGetHat(int index) {
    return Instance()->animalHatList.At(index);
}
