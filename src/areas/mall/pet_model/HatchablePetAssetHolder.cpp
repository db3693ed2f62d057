/*
 * Finds the head and body pictures for a base colour, a pattern and a pattern colour. The colour
 * lists come from data or, when both are empty, from FindPictures, which has to run before such a
 * holder is asked for its look. GetHatchablePetAsset then makes the same search in each list, and
 * a combination without a picture gives an empty Picture, not an error.
 */
#include "areas/mall/pet_model/HatchablePetAssetHolder.h"

namespace {

constexpr std::string_view HatchedSheet = "hatched-pets";

/// The colours of one part, as the base and the pattern of the result.
void Resolve(const std::vector<HatchablePetColorAsset>& colors, PetColor baseColor, PetPattern pattern,
             PetColor patternColor, Picture& base, Picture& patterned) {
    // The search runs to the end because the two colours may sit in different entries, or share
    // one when they are equal. If a colour is listed twice, the later entry wins.
    for (const HatchablePetColorAsset& entry : colors) {
        if (entry.color == baseColor) base = entry.asset;
        if (entry.color == patternColor) patterned = entry.PatternAsset(pattern);
    }
}

} // namespace

void HatchablePetPatternAsset::Describe(Type<HatchablePetPatternAsset>& type) {
    type.Optional("pattern", &HatchablePetPatternAsset::pattern).Optional("asset", &HatchablePetPatternAsset::asset);
}

void HatchablePetColorAsset::Describe(Type<HatchablePetColorAsset>& type) {
    type.Optional("label", &HatchablePetColorAsset::label)
        .Optional("color", &HatchablePetColorAsset::color)
        .Optional("asset", &HatchablePetColorAsset::asset)
        .Optional("patterns", &HatchablePetColorAsset::patterns);
}

HatchablePetColorAsset HatchablePetColorAsset::Named(std::string_view sheet, std::string_view name, PetColor color) {
    // For the sheet hatched-pets, the name Unicorn-head and the colour None, the prefix is
    // "hatched-pets#Unicorn-head-None-", and the plain picture adds "None" to it.
    const std::string prefix = fmt::format("{}#{}-{}-", sheet, name, EnumName(color));
    HatchablePetColorAsset entry{.label = EnumName(color), .color = color, .asset = Picture::Find(prefix + "None")};
    // A pattern without a picture gets no entry, which PatternAsset later answers with an empty
    // Picture.
    for (const PetPattern pattern : EnumValues<PetPattern>())
        if (const Picture picture = Picture::Find(prefix + EnumName(pattern)))
            entry.patterns.push_back({pattern, picture});
    return entry;
}

Picture HatchablePetColorAsset::PatternAsset(PetPattern pattern) const {
    const auto found = std::ranges::find(patterns, pattern, &HatchablePetPatternAsset::pattern);
    return found == patterns.end() ? Picture() : found->asset;
}

void HatchablePetAssetHolder::Describe(Type<HatchablePetAssetHolder>& type) {
    type.Optional("type", &HatchablePetAssetHolder::type)
        .Optional("headColors", &HatchablePetAssetHolder::headColors)
        .Optional("bodyColors", &HatchablePetAssetHolder::bodyColors);
}

void HatchablePetAssetHolder::FindPictures() {
    // One filled list is enough to stop the search, so data that gives only head colours leaves
    // the bodies without pictures. It also keeps a second call from adding the colours twice.
    if (!headColors.empty() || !bodyColors.empty()) return;
    for (const PetColor color : EnumValues<PetColor>()) {
        headColors.push_back(HatchablePetColorAsset::Named(HatchedSheet, EnumName(type) + "-head", color));
        bodyColors.push_back(HatchablePetColorAsset::Named(HatchedSheet, EnumName(type) + "-body", color));
    }
}

HatchablePetAsset HatchablePetAssetHolder::GetHatchablePetAsset(PetColor baseColor, PetPattern pattern,
                                                                PetColor patternColor) const {
    HatchablePetAsset asset;
    Resolve(headColors, baseColor, pattern, patternColor, asset.Head, asset.HeadPattern);
    Resolve(bodyColors, baseColor, pattern, patternColor, asset.Body, asset.BodyPattern);
    return asset;
}
