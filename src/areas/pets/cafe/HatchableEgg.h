#pragma once

#include "areas/mall/pet_model/HatchablePetAssetHolder.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/records/ItemSaveData.h"

class ActionAreaAttach;
class ItemPet;
class StreetSVGAnimator;
class VectorSprite;

/// The shells of the eggs, a whole picture for each colour and pattern. With none in the data they are found by
/// name: `pet-eggs#egg-<Color>-<Pattern>`, None included.
class HatchableEggAssetHolder : public Component {
public:
    static void Describe(Type<HatchableEggAssetHolder>& type);

    void OnLoaded() override;

    /// Empty for a combination that has no picture.
    Picture GetPatternAsset(PetColor color, PetPattern pattern) const;
    Picture GetEggAsset(PetColor color) const;
    const std::vector<HatchablePetColorAsset>& Assets() const { return assets; }

private:
    std::vector<HatchablePetColorAsset> assets;
};

/// A colour and its plain shell.
struct HatchableEggAsset {
    static void Describe(Type<HatchableEggAsset>& type);

    PetColor Color = PetColor::None;
    Picture EggAsset;
};

/// An egg with a pet inside. Flowers colour it, sprayers give it a pattern, and the nest warms it until it cracks
/// and the pet comes out wearing the egg's look. An egg without a pet is never seen.
class HatchableEgg : public ItemDraggable {
public:
    static void Describe(Type<HatchableEgg>& type);

    /// When the first of the eggs that are carried at a time is picked up, and when the last is let go.
    static Event<>& OnEggDrag();
    static Event<>& OnNoEggDragged();
    static const std::vector<Ref<HatchableEgg>>& DraggingEggs();

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// 0 for a new egg, 1 when it is ready to hatch.
    float HatchProgress() const { return hatchProgress; }
    /// Stores it within 0 to 1, and shows its cracks.
    void SetHatchProgress(float progress);
    bool CanHatch() const { return hatchProgress < 1; }
    bool HasPet() const;
    Ref<ItemPet> TryGetPet() const;
    Ref<ItemPet> TryGetPet(Ref<ActionAreaAttach>& hideArea) const;

    const PetVisualSettings& VisualSettings() const { return visualSettings; }
    void SetColor(PetColor color);
    void SetPattern(PetPattern pattern);
    /// For whoever lays the egg out before the scene has finished building.
    void SetInitializeState(ObjectState state);
    /// Lets the pet out, and the shell goes.
    void ChangeToPet();
    void UpdateVisual();
    void UpdatePetVisual();
    void SetCrackAnimationProgress(float normalizedProgress);

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    void OnSceneInitialized();
    void ShowPet();
    Ref<ActionAreaAttach> FindHideArea() const;
    Ref<HatchableEggAssetHolder> Assets() const;

    Ref<VectorSprite> baseRender;
    Template assetHolder;
    Ref<StreetSVGAnimator> crackAnimator;
    Ref<ActionAreaAttach> petHideArea;
    float hatchProgress = 0;
    PetVisualSettings visualSettings;
    ObjectState initialState = ObjectState::Active;
    bool initialized = false;
};
