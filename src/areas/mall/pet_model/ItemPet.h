#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "content/props/PropSound.h"
#include "core/items/IMudVisual.h"
#include "core/items/ISwimmer.h"
#include "core/items/ItemDraggable.h"

class ActionAreaPetHat;
class Renderer;
class ActionAreaPetMouth;
class ItemPetPoop;
class PetVisual;

/// A pet that the child carries about, puts to bed, feeds, brushes and gets dirty. It answers with its face and its
/// voice, and two seconds after a meal it leaves a dropping.
class ItemPet : public ItemDraggable, public IMudVisual, public ISwimmer {
public:
    static constexpr int poopItemId = 20502;
    static constexpr int poopPoolSize = 10;

    static void Describe(Type<ItemPet>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void LetItemMud() override;
    void CleanItemMud() override;
    float SwimmingDepth() const override { return SwimmingDepthUnits; }
    void SetWaterline(std::optional<float> surface, bool seeThrough) override;
    void OnLateFrame() override;

    void ToggleSleep(bool isSleep, bool playSound);
    /// Not while its last sound is still heard.
    void PlaySound();
    /// Keeps a copy of the look.
    void SetVisualSettings(const PetVisualSettings& settings);
    const PetVisualSettings& VisualSettings() const { return visualSettings; }
    /// Drops one below the pet.
    void Poop();
    void Brush();

    /// By what the kind's name sounds like.
    std::string GetSoundName() const;
    float GetSoundPitch() const;
    static std::string SoundNameOf(ItemPetType type);
    static std::string BrushSoundNameOf(ItemPetType type);
    static float SoundPitchOf(ItemPetType type);

    Ref<PetVisual> GetPetVisual() const { return petVisual; }
    Ref<ActionAreaPetHat> HatArea() const { return hatArea; }
    Ref<ActionAreaPetMouth> Mouth() const { return petMouth; }
    Ref<Object> TreatPoint() const { return treatPoint; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnPetAte();
    void PlayOwnVoice(const std::string& name, std::optional<float> pitch);
    Ref<ItemPetPoop> MakePoop();
    void ReturnPoopPool();

    Ref<PetVisual> petVisual;
    Ref<Object> poopHole;
    Ref<ActionAreaPetMouth> petMouth;
    Ref<ActionAreaPetHat> hatArea;
    Ref<Object> treatPoint;

    std::vector<Ref<ItemPetPoop>> poopPool;
    /// Droppings on their way after a meal.
    std::vector<Pending> pendingPoops;
    PropSound voice;
    PetVisualSettings visualSettings;
    /// What the visual showed when the pet was saved last.
    ItemPetType savedPetType = ItemPetType::Cat01;
    bool savedHaveMud = false;
    /// Its body under the surface and its head out.
    static constexpr float SwimmingDepthUnits = 1.2f;
    std::optional<float> waterline;
    WaterlineCut cutAtWaterline;
    /// Always zero: the treat point follows from the kind.
    Vec3 treatPosition{0};
};
