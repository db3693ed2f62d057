/*
 * Fills the catalogue's records with pictures and answers questions about them. The numbers come
 * from data through the Describe methods, while each FindPictures builds picture names from the
 * record's own type, so that type must be set first. The getters then only read what was stored,
 * and fall back to an empty picture, zero or white where nothing is listed.
 */
#include "content/characters/catalogue/AnimalParts.h"

namespace {

/// Such as "cast#Cow-head"; empty when it was not drawn.
template <NamedEnum E> Picture PictureOf(std::string_view sheet, E value, std::string_view part) {
    // The type "Cow" with the part "face-Happy" on the sheet "cast" gives "cast#Cow-face-Happy".
    return Picture::Find(fmt::format("{}#{}-{}", sheet, EnumName(value), part));
}

// Reads without inserting, unlike the map's operator[], so it works on const records. With no
// fallback given, a missing number is 0 and a missing picture is empty.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, typename Map::key_type key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

} // namespace

// animalType and the pictures are not read from data: AnimalPartsManager::OnLoaded sets the type
// from the map key and then calls FindPictures.
void AnimalSVGs::Describe(Type<AnimalSVGs>& type) {
    type.Optional("defaultHairType", &AnimalSVGs::defaultHairType)
        .Optional("isChild", &AnimalSVGs::isChild)
        .Optional("glassesOffset", &AnimalSVGs::glassesOffset)
        .Optional("hatOffset", &AnimalSVGs::hatOffset)
        .Optional("mouthOffset", &AnimalSVGs::mouthOffset);
}

void AnimalSVGs::FindPictures() {
    head = PictureOf("cast", animalType, "head");
    body = PictureOf("cast", animalType, "body");
    arm = PictureOf("cast", animalType, "arm");
    grip = PictureOf("cast", animalType, "grip");
    leg = PictureOf("cast", animalType, "leg");
    // Every face type gets an entry, even an empty one, which lets the catalogue check notice a
    // face that was not drawn.
    for (const AnimalFaceType faceType : EnumValues<AnimalFaceType>())
        face[faceType] = PictureOf("cast", animalType, "face-" + EnumName(faceType));
    // The names hold no type: all characters share these two, and GetBodyPart picks one by
    // isChild.
    mud = Picture::Find("cast#mud");
    childMud = Picture::Find("cast#child-mud");
}

Picture AnimalSVGs::GetFace(AnimalFaceType faceType) const {
    return ValueOr(face, faceType);
}

// The grip and the faces are not reached through here: the one is read from its field, the others
// through GetFace.
Picture AnimalSVGs::GetBodyPart(AnimalPartType partType) const {
    switch (partType) {
    case AnimalPartType::Arm: return arm;
    case AnimalPartType::Leg: return leg;
    case AnimalPartType::Body: return body;
    case AnimalPartType::Head: return head;
    case AnimalPartType::Mud: return isChild ? childMud : mud;
    default: return {};
    }
}

void AnimalHairData::Describe(Type<AnimalHairData>& type) {
    type.Optional("defaultColor", &AnimalHairData::defaultColor)
        .Optional("hatHeight", &AnimalHairData::hatHeight)
        .Optional("customFrontHairHeights", &AnimalHairData::customFrontHairHeights);
}

void AnimalHairData::FindPictures() {
    frontHairSVG = PictureOf("hair", hairType, "front");
    backHairSVG = PictureOf("hair", hairType, "back");
}

// Gives 0 for a character that has no height of its own listed.
float AnimalHairData::GetFrontHairHeight(AnimalType animalType) const {
    return ValueOr(customFrontHairHeights, animalType);
}

void AnimalHairColorData::Describe(Type<AnimalHairColorData>& type) {
    type.Optional("hairColors", &AnimalHairColorData::hairColors);
}

Color AnimalHairColorData::GetColor(AnimalHairColorType type) const {
    return ValueOr(hairColors, type, Color::White());
}

void AnimalCostume::FindPictures() {
    body = PictureOf("costumes", costumeType, "body");
    arm = PictureOf("costumes", costumeType, "arm");
    leg = PictureOf("costumes", costumeType, "leg");
    folded = PictureOf("costumes", costumeType, "folded");
    unfolded = PictureOf("costumes", costumeType, "unfolded");
}

// Asking for the head is logged as a mistake, while mud quietly gives an empty picture, so a
// caller can go through the other parts without special cases.
Picture AnimalCostume::GetBodyPart(AnimalPartType partType) const {
    switch (partType) {
    case AnimalPartType::Arm: return arm;
    case AnimalPartType::Leg: return leg;
    case AnimalPartType::Body: return body;
    case AnimalPartType::Head: Log::Error("Head is not a part of costume!"); return {};
    default: return {};
    }
}

void AnimalDecorationOverrideColldier::Describe(Type<AnimalDecorationOverrideColldier>& type) {
    type.Required("Size", &AnimalDecorationOverrideColldier::Size)
        .Optional("Offset", &AnimalDecorationOverrideColldier::Offset);
}

void AnimalDecorationList::Describe(Type<AnimalDecorationList>& type) {
    type.Required("visuals", &AnimalDecorationList::visuals)
        .Optional("overrideColliders", &AnimalDecorationList::overrideColliders)
        .Optional("overrideFoldStatuss", &AnimalDecorationList::overrideFoldStatuss);
}

// Gives nothing for an index outside the list or for an empty slot. With three visuals of which
// the second is empty, 0 and 2 give a decoration, 1 and 3 do not. An empty slot still holds its
// place, so the indexes after it keep their meaning.
std::optional<AnimalDecoration> AnimalDecorationList::At(int index) const {
    if (!HasIndex(visuals, index) || !visuals[index]) return {};
    AnimalDecoration decoration{.svg = visuals[index], .foldSvg = ValueOr(overrideFoldStatuss, index)};
    // Set only when listed: ValueOr would give a box of size 0 here instead of no override.
    if (overrideColliders.contains(index)) decoration.overrideCollider = overrideColliders.at(index);
    return decoration;
}
