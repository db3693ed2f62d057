#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

struct HatchablePetPatternAsset {
    static void Describe(Type<HatchablePetPatternAsset>& type);

    PetPattern Pattern() const { return pattern; }
    Picture Asset() const { return asset; }

    PetPattern pattern = PetPattern::None;
    Picture asset;
};

/// One colour of a part: the plain picture, and a whole picture for each pattern.
struct HatchablePetColorAsset {
    static void Describe(Type<HatchablePetColorAsset>& type);
    /// `<sheet>#<name>-<Color>-<Pattern>` for every pattern, None included.
    static HatchablePetColorAsset Named(std::string_view sheet, std::string_view name, PetColor color);

    PetColor Color() const { return color; }
    Picture BaseAsset() const { return asset; }
    /// Empty when the colour has no picture with that pattern.
    Picture PatternAsset(PetPattern pattern) const;

    /// For authors only.
    std::string label;
    PetColor color = PetColor::None;
    Picture asset;
    std::vector<HatchablePetPatternAsset> patterns;
};

/// What a kind that hatches from an egg looks like: its head and body in every colour and pattern.
struct HatchablePetAsset {
    Picture Head, Body, HeadPattern, BodyPattern;
};

/// The hatched looks of one kind. With no colours in the data, they are found by name:
/// `hatched-pets#<Kind>-head-<Color>-<Pattern>` and `...-body-...`, for every colour, None included.
struct HatchablePetAssetHolder {
    static void Describe(Type<HatchablePetAssetHolder>& type);
    void FindPictures();

    ItemPetType PetType() const { return type; }
    HatchablePetAsset GetHatchablePetAsset(PetColor baseColor, PetPattern pattern, PetColor patternColor) const;

    ItemPetType type = ItemPetType::Unicorn;
    std::vector<HatchablePetColorAsset> headColors, bodyColors;
};
