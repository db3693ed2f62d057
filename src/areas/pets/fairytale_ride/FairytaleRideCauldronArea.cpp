/*
 * Reacts to what lands in the brew. Ordinary things recolour it and may fill a bottle, while an
 * unwrapped pet sets off a boil-over: the held items jump out, the liquid hides, the area goes
 * inactive and the sound stops. A delayed call then brings the liquid and sound back, and a second
 * one reactivates the area after the refill clip. The second step depends on canActiveArea, which
 * the cauldron changes with its spell book.
 */
#include "areas/pets/fairytale_ride/FairytaleRideCauldronArea.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/pets/fairytale_ride/FairytaleRideMagicItem.h"
#include "areas/pets/fairytale_ride/FairytaleRideMagicPotionItem.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

// Seconds from the boil-over until the liquid shows again; the area itself opens later, after the
// refill clip.
constexpr float DryFor = 5;
constexpr float JumpSeconds = 0.5f;

} // namespace

void FairytaleRideCauldronArea::Describe(Type<FairytaleRideCauldronArea>& type) {
    type.Base<ActionAreaAttach>()
        .Required("liquidSvg", &FairytaleRideCauldronArea::liquidSvg)
        .Required("petFallPoint", &FairytaleRideCauldronArea::petFallPoint)
        .Optional("explodeEffect", &FairytaleRideCauldronArea::explodeEffect)
        .Optional("defaultColor", &FairytaleRideCauldronArea::defaultColor)
        .Optional("appearWaterAnimation", &FairytaleRideCauldronArea::appearWaterAnimation)
        .Optional("appearWaterAnimationName", &FairytaleRideCauldronArea::appearWaterAnimationName);
}

void FairytaleRideCauldronArea::Initialize() {
    ActionAreaAttach::Initialize();
    SetLiquidColor(defaultColor);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideCauldronArea::OnSceneInitialized);
}

void FairytaleRideCauldronArea::OnDestroyed() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideCauldronArea::OnSceneInitialized);
    ActionAreaAttach::OnDestroyed();
}

void FairytaleRideCauldronArea::OnSceneInitialized() {
    // Unbinds itself on the first call, so the bubbling is started only once from here.
    // OnDestroyed covers an area that goes before the scene is initialized.
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideCauldronArea::OnSceneInitialized);
    PlaySound();
}

// The brew

void FairytaleRideCauldronArea::SetLiquidColor(Color color) {
    currentLiquidColor = color;
    // Only red, green and blue are taken over; each picture keeps its own alpha, so layers of
    // different transparency stay that way.
    for (const auto& picture : liquidSvg)
        if (picture) picture->SetTint(Color(color.r, color.g, color.b, picture->Tint().a));
}

void FairytaleRideCauldronArea::SetLiquidState(bool active) {
    liquidShown = active;
    for (const auto& picture : liquidSvg)
        if (picture) picture->SetEnabled(active);
}

void FairytaleRideCauldronArea::PlaySound() {
    bubbling.Play("FairyTailRide_Cauldron"_sound, Self());
}

void FairytaleRideCauldronArea::StopSound() {
    bubbling.Stop();
}

Color FairytaleRideCauldronArea::RandomColor() {
    // Red starts at 100/255, about 0.39, and green stays between about 0.2 and 0.78, while blue
    // may fall almost to zero. The numerators are cast to float first, as integer division would
    // give 0 for any value below 255.
    return Color(float(Random::Range(100, 255)) / 255, float(Random::Range(50, 200)) / 255,
                 float(Random::Range(1, 255)) / 255, 1);
}

// What falls in

void FairytaleRideCauldronArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    // A wrapped pet does not count as a pet here: it goes on to the code below and dyes the brew
    // like any other thing.
    if (item.Is<ItemPet>() && !item->IsWrapped()) {
        // The pet empties the pot, so whatever the area holds is thrown out along with it.
        for (const Ref<ItemDraggable>& held : PossessedItems()) {
            fallPosition = petFallPoint->Position() + Vec3(float(Random::Range(-2, 2)), float(Random::Range(-2, 2)), 0);
            PetIntoTheCauldron(held);
        }
        return;
    }
    const auto magic = item.As<FairytaleRideMagicItem>();
    const Color color = magic ? magic->ItemColor() : RandomColor();
    SetLiquidColor(color);
    // The bottle gets the very colour the brew has just taken; a stopper or wrapping skips the
    // filling.
    if (const auto potion = item.As<FairytaleRideMagicPotionItem>();
        potion && !potion->HasStopper() && !item->IsWrapped())
        potion->Fill(color, true);
}

void FairytaleRideCauldronArea::PetIntoTheCauldron(Ref<ItemDraggable> item) {
    // The jump takes the place of the way in of a thing that has not landed yet, so that it is thrown out once: a
    // second pet that lands while the first is in the air throws out only what is still in the pot.
    SetPositionSequence(item, Tweens::Jump(item->Self(), fallPosition, float(Random::Range(3, 6)), 1, JumpSeconds)
                                  .OnComplete({this, [this, item] { PetFallDownGround(item); }}));
    // The pet's path never recolours the brew, so the burst has the colour that was in the pot
    // before the jump.
    if (explodeEffect) explodeEffect->Play(currentLiquidColor);
    PropSound::ScenePlayer()->Play("FairyTailRide_Cauldron_Explode"_sound, Self());
    SetLiquidState(false);
    ToggleArea(ObjectState::InActive, true);
    StopSound();
    // The jump lasts 0.5 seconds and this wait 5, so the landing comes well before the liquid
    // returns.
    CallLater("AppearWater", DryFor, {this, &FairytaleRideCauldronArea::AppearWater});
}

void FairytaleRideCauldronArea::PetFallDownGround(Ref<ItemDraggable> item) {
    // The item may be gone by the time the jump ends, and then there is nothing to land.
    if (!item) return;
    InterruptAction(item);
    item->TryToAttach({}, Vec2(fallPosition), true);
}

void FairytaleRideCauldronArea::AppearWater() {
    SetLiquidState(true);
    // Stays 0 when there is no player or no such clip, so the area then opens without a further
    // wait.
    float length = 0;
    if (appearWaterAnimation && appearWaterAnimation->Has(appearWaterAnimationName)) {
        // Rewound so that each refill plays the clip from its beginning.
        appearWaterAnimation->GetClip(appearWaterAnimationName).time = 0;
        appearWaterAnimation->Play(appearWaterAnimationName);
        length = appearWaterAnimation->GetClip(appearWaterAnimationName).length;
    }
    // With a clip of 2 seconds the area opens 5 + 2 = 7 seconds after the boil-over. If the book
    // is open now, no call is made, and closing the book turns the area on instead.
    if (canActiveArea)
        CallLater("ActivateAfterRefill", length, {this, &FairytaleRideCauldronArea::ActivateAfterRefill});
    PlaySound();
}

void FairytaleRideCauldronArea::ActivateAfterRefill() {
    // Asked again because the book may have been opened while the clip was running.
    if (canActiveArea) ToggleArea(ObjectState::Active, true);
}
