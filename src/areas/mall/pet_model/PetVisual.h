#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "engine/Prelude.h"

class ActionAreaPetNecklace;
class EffectController;
class VectorSprite;

/// A pet's look: the pictures of its kind, the places where a hat, glasses, a necklace, food and droppings go,
/// faces that blink, the sleeping pose, mud, and the colours of a pet that hatched from an egg.
class PetVisual : public Component {
public:
    static constexpr float awakeHeadPos = 1;
    static constexpr float sleepHeadPos = 0.2f;

    static void Describe(Type<PetVisual>& type);

    void Initialize();
    void OnActivated() override;

    ItemPetType GetPetType() const { return petType; }
    void SetAnimalType(ItemPetType type);
    ItemPetFaceType GetPetFaceType() const { return faceType; }
    /// Back to Normal after `time` seconds; with 0 the face stays, and a Normal one blinks.
    void SetFace(ItemPetFaceType newFaceType, float time);
    void ToggleSleep(bool sleep);
    bool IsSleeping() const { return isSleeping; }
    void ToggleParticle(bool on);
    void PlayEatAnimation();
    void StopEatAnimation();
    /// Only a kind that hatches from eggs changes.
    void SetPetVisualSettings(const PetVisualSettings& settings);

    bool HaveMud() const { return haveMud; }
    void SetHaveMud(bool mud) { haveMud = mud; }
    void LetItemMud();
    void CleanItemMud();
    void ToggleHatVisual(bool on);

    Ref<Object> HatAttachPoint() const { return hatAttachPointTransform; }
    Ref<Object> GlassAttachPoint() const { return glassAttachPointTransform; }
    Ref<Object> NeckAttachPoint() const { return neckAttachPointTransform; }
    Ref<Object> MouthAttachPoint() const { return mouthAttachPointTransform; }
    Ref<Object> PoopAttachPoint() const { return poopAttachPointTransform; }
    Ref<Object> HeadTransform() const { return headTransform; }
    Ref<ActionAreaPetNecklace> Necklace() const { return necklace; }

private:
    void SetBodyParts();
    void Blink();
    void PlaySleepAnimation();
    void StopSleepAnimation();
    void ScheduleFaceCall(float seconds, Callback<> call);
    Routine EatSequence();

    ItemPetType petType = ItemPetType::Cat01;
    ItemPetFaceType faceType = ItemPetFaceType::Normal;
    Ref<VectorSprite> head, extraHead, body, extraBody, face, mudMask;
    Ref<Object> hatAttachPointTransform, glassAttachPointTransform, neckAttachPointTransform, mouthAttachPointTransform,
        poopAttachPointTransform;
    Ref<Object> headTransform;
    Ref<EffectController> sleepParticle;
    Ref<ActionAreaPetNecklace> necklace;

    Pending faceInvoke;
    Pending sleepInvoke;
    Pending eatSequence;
    bool isSleeping = false;
    bool haveMud = false;
    bool canShowParticle = true;
    std::optional<float> overrideHeadHeight;
    std::optional<float> overrideHeadSleepHeight;
};
