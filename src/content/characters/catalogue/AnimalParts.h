#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/characters/AnimalType.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

// The records of the parts catalogue. Data gives their numbers; FindPictures looks their pictures up by name.

/// The pictures of one character, and the heights at which things sit on its head.
struct AnimalSVGs {
    static void Describe(Type<AnimalSVGs>& type);
    void FindPictures();

    Picture GetFace(AnimalFaceType faceType) const;
    Picture GetBodyPart(AnimalPartType partType) const;

    AnimalType animalType = AnimalType::Kestova;
    AnimalHairType defaultHairType = AnimalHairType::Bald;
    bool isChild = false;
    float glassesOffset = 2.1f;
    float hatOffset = 3.05f;
    float mouthOffset = 0.8f;
    std::map<AnimalFaceType, Picture> face;
    Picture head, arm, leg, body, mud, childMud;
    /// The hand alone, drawn again over what it holds.
    Picture grip;
};

/// A hair style. Its pictures are white, to be tinted.
struct AnimalHairData {
    static void Describe(Type<AnimalHairData>& type);
    void FindPictures();

    float GetFrontHairHeight(AnimalType animalType) const;

    AnimalHairType hairType = AnimalHairType::Bald;
    AnimalHairColorType defaultColor = AnimalHairColorType::White;
    /// How much this hair lifts a hat.
    float hatHeight = 0;
    std::map<AnimalType, float> customFrontHairHeights;
    Picture frontHairSVG, backHairSVG;
};

struct AnimalHairColorData {
    static void Describe(Type<AnimalHairColorData>& type);

    /// White for a colour that is not listed.
    Color GetColor(AnimalHairColorType type) const;

    std::map<AnimalHairColorType, Color> hairColors;
};

/// A costume as it is worn, and as an item.
struct AnimalCostume {
    void FindPictures();

    Picture GetBodyPart(AnimalPartType partType) const;

    AnimalCostumeType costumeType = AnimalCostumeType::None;
    /// Where a hanger holds the unfolded picture, from its bottom edge.
    float hangerHeight = 0;
    Picture body, leg, arm, folded, unfolded;
};

/// The touch box of a hat or a pair of glasses whose picture's bounds will not do.
struct AnimalDecorationOverrideColldier {
    static void Describe(Type<AnimalDecorationOverrideColldier>& type);

    Vec2 Size{0};
    Vec2 Offset{0};
};

/// One hat or one pair of glasses.
struct AnimalDecoration {
    Picture svg;
    std::optional<AnimalDecorationOverrideColldier> overrideCollider;
    /// Of a soft hat that is lying about; else empty.
    Picture foldSvg;
};

/// The hats or the glasses. Save files know each by its index.
struct AnimalDecorationList {
    static void Describe(Type<AnimalDecorationList>& type);

    std::optional<AnimalDecoration> At(int index) const;

    std::vector<Picture> visuals;
    std::map<int, AnimalDecorationOverrideColldier> overrideColliders;
    std::map<int, Picture> overrideFoldStatuss;
};
