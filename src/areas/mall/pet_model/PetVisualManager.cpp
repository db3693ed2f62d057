/*
 * Finds the pictures a pet is drawn with, by its kind and, for kinds that hatch from eggs, by
 * colour and pattern too. The static lookups go through Instance, which takes the catalogue from
 * its template and keeps it in one shared slot. Names become pictures in OnLoaded, so the lists
 * are of use only after that. The asset check at the top walks the same lists and logs what is
 * lacking.
 */
#include "areas/mall/pet_model/PetVisualManager.h"

#include "common/helpers/ResourceManager.h"
#include "engine/assets/Assets.h"

namespace {

/// Pictures are found by name, so a misnamed one would otherwise show only as a gap in the game.
const AssetCheck petCheck("pets", [] {
    const auto manager = PetVisualManager::Instance();
    for (const ItemPetType type : EnumValues<ItemPetType>()) {
        const PetSVGs* set = PetVisualManager::GetSVG(type);
        // GetSVG has already logged a kind without pictures, so it is passed over here without a
        // second message.
        if (!set) continue;
        const auto need = [&](std::string_view what, Picture picture) {
            if (!picture) Log::Error("The pet {} lacks its {}", EnumName(type), what);
        };
        need("head", set->head);
        need("body", set->body);
        need("mud", set->mud);
        need("sleeping mud", set->sleepMud);
        need("poop", set->poop);
        for (const ItemPetFaceType face : EnumValues<ItemPetFaceType>())
            need(EnumName(face) + " face", set->GetFace(face));
    }
    for (const HatchablePetAssetHolder& holder : manager->HatchableAssets())
        for (const PetColor color : EnumValues<PetColor>())
            for (const PetPattern pattern : EnumValues<PetPattern>()) {
                // The pattern takes the body's own colour here, so mixed pairs of colours are not
                // tried.
                const HatchablePetAsset look = holder.GetHatchablePetAsset(color, pattern, color);
                if (!look.HeadPattern || !look.BodyPattern)
                    Log::Error("The pet {} has no look in {} with {}", EnumName(holder.type), EnumName(color),
                               EnumName(pattern));
            }
    for (size_t index = 0; index < manager->PetNecklaces().size(); ++index)
        if (!manager->PetNecklaces()[index]) Log::Error("Necklace {} has no picture", index);
});

} // namespace

void PetVisualManager::Describe(Type<PetVisualManager>& type) {
    type.Base<Component>()
        .Required("petSVGs", &PetVisualManager::petSVGs)
        .Optional("petNecklaces", &PetVisualManager::petNecklaces)
        .Optional("hatchableAssets", &PetVisualManager::hatchableAssets);
}

void PetVisualManager::AddPicturesToMeasure(std::vector<Picture>& pictures) {
    for (PetSVGs& set : petSVGs) set.AddPicturesToMeasure(pictures);
}

void PetVisualManager::OnLoaded() {
    for (PetSVGs& set : petSVGs) set.FindPictures();
    for (HatchablePetAssetHolder& holder : hatchableAssets) holder.FindPictures();
}

Ref<PetVisualManager> PetVisualManager::Instance() {
    // This must stay a reference: the assignment below fills the shared slot itself, where a copy
    // would be lost on return.
    Ref<PetVisualManager>& instance = ExistingSingleton<PetVisualManager>();
    if (!instance) instance = ResourceManager::GetObject<PetVisualManager>(location);
    return instance;
}

// If a kind is listed twice, the first entry wins. The pointer leads into petSVGs, so it holds
// only as long as that list is not changed.
const PetSVGs* PetVisualManager::GetPetSVGs(ItemPetType petType) const {
    const auto found = std::ranges::find(petSVGs, petType, &PetSVGs::petType);
    if (found != petSVGs.end()) return &*found;
    Log::Error("You didn't assign pet SVG of type: {}", EnumName(petType));
    return nullptr;
}

const PetSVGs* PetVisualManager::GetSVG(ItemPetType petType) {
    return Instance()->GetPetSVGs(petType);
}

bool PetVisualManager::GetHatchablePetAsset(ItemPetType petType, PetColor color, PetPattern pattern,
                                            PetColor patternColor, HatchablePetAsset& asset) {
    // Cleared first, so that a kind without a holder leaves the caller an empty look and not an
    // old one.
    asset = {};
    for (const HatchablePetAssetHolder& holder : Instance()->hatchableAssets) {
        if (holder.type != petType) continue;
        asset = holder.GetHatchablePetAsset(color, pattern, patternColor);
        // True says that the kind has a holder, not that the look found has all its pictures.
        return true;
    }
    return false;
}
