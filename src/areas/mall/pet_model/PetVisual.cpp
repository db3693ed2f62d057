/*
 * Draws a pet from the pictures of its kind and runs its face through blinking, sleeping and
 * eating. Face changes go through SetFace, which plans the next one in faceInvoke and starts or
 * stops the sleep animation. isSleeping is the lasting state, while faceType is only what shows
 * now, so a sleeper can show another face for a while and sleepInvoke brings it back. The mud
 * picture depends on isSleeping as well.
 */
#include "areas/mall/pet_model/PetVisual.h"

#include "areas/mall/pet_model/PetAccessoryAreas.h"
#include "areas/mall/pet_model/PetVisualManager.h"
#include "common/timing/InvokeExtensions.h"
#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float LeastSecondsBetweenBlinks = 2;
constexpr float MostSecondsBetweenBlinks = 4;
constexpr float BlinkSeconds = 0.2f;
constexpr float SleepParticleDelay = 0.5f;
/// A sleeper that was shown another face falls asleep again after this.
constexpr float BackToSleepSeconds = 1.5f;
constexpr int EatBites = 5;
constexpr float EatFaceSeconds = 0.1f;

void SetLocalHeight(Ref<Object> object, float y) {
    if (!object) return;
    const Vec3 local = object->LocalPosition();
    object->SetLocalPosition({local.x, y, local.z});
}

} // namespace

void PetVisual::Describe(Type<PetVisual>& type) {
    type.Base<Component>()
        .Optional("petType", &PetVisual::petType)
        .Optional("faceType", &PetVisual::faceType)
        .Required("head", &PetVisual::head)
        .Required("extraHead", &PetVisual::extraHead)
        .Required("body", &PetVisual::body)
        .Required("extraBody", &PetVisual::extraBody)
        .Required("face", &PetVisual::face)
        .Required("mudMask", &PetVisual::mudMask)
        .Required("hatAttachPointTransform", &PetVisual::hatAttachPointTransform)
        .Required("glassAttachPointTransform", &PetVisual::glassAttachPointTransform)
        .Required("neckAttachPointTransform", &PetVisual::neckAttachPointTransform)
        .Required("mouthAttachPointTransform", &PetVisual::mouthAttachPointTransform)
        .Required("poopAttachPointTransform", &PetVisual::poopAttachPointTransform)
        .Required("headTransform", &PetVisual::headTransform)
        .Optional("sleepParticle", &PetVisual::sleepParticle)
        .Optional("necklace", &PetVisual::necklace);
}

void PetVisual::Initialize() {
    SetBodyParts();
    // Replaces a face that came from the data, and starts the blinking even when the kind has no
    // pictures.
    SetFace(ItemPetFaceType::Normal, 0);
}

// A call still pending is left alone, so there is one chain of blinks and not two.
void PetVisual::OnActivated() {
    // Delayed calls end with the object, so one that comes back from the pool must start blinking again.
    if (!faceInvoke && !isSleeping && faceType == ItemPetFaceType::Normal)
        ScheduleFaceCall(Random::Range(LeastSecondsBetweenBlinks, MostSecondsBetweenBlinks), {this, &PetVisual::Blink});
}

void PetVisual::SetAnimalType(ItemPetType type) {
    petType = type;
    SetBodyParts();
}

void PetVisual::SetBodyParts() {
    const PetSVGs* set = PetVisualManager::GetSVG(petType);
    // An unknown kind leaves the pictures and attach points as they were.
    if (!set) return;
    // Both heights must be stored before SetFace at the end, which moves the head by them.
    overrideHeadHeight = set->OverrideHeadHeight();
    overrideHeadSleepHeight = set->OverrideHeadSleepHeight();

    // On the head, the necklace follows it down when the pet sleeps. The parent is set before the
    // neck's height below, as that height is local to it.
    neckAttachPointTransform->SetParent(set->NecklaceAttachToHead() ? headTransform : Self(), Keep::Local);
    head->SetPicture(set->head);
    extraHead->SetPicture(set->extraHead);
    body->SetPicture(set->body);
    extraBody->SetPicture(set->extraBody);

    SetLocalHeight(hatAttachPointTransform, set->HatOffset());
    SetLocalHeight(glassAttachPointTransform, set->GlassesOffset());
    SetLocalHeight(neckAttachPointTransform, set->NeckOffset());
    SetLocalHeight(mouthAttachPointTransform, set->MouthOffset());
    poopAttachPointTransform->SetLocalPosition(set->PoopHoleOffset());
    // Shows the same face in the new kind's picture, and brings the head to the new kind's height.
    SetFace(faceType, 0);
}

void PetVisual::SetFace(ItemPetFaceType newFaceType, float time) {
    faceType = newFaceType;
    if (const PetSVGs* set = PetVisualManager::GetSVG(petType)) face->SetPicture(set->GetFace(faceType));

    // Only one planned change may be left, or an older one would cut the new face short.
    faceInvoke.Cancel();
    // A timed face gives way to Normal, so a blink closes the eyes for 0.2 seconds and the next
    // comes 2 to 4 seconds after they open. An untimed face other than Normal stays, since Blink
    // leaves it alone.
    if (time > 0)
        ScheduleFaceCall(time, {this, [this] { SetFace(ItemPetFaceType::Normal, 0); }});
    else
        ScheduleFaceCall(Random::Range(LeastSecondsBetweenBlinks, MostSecondsBetweenBlinks), {this, &PetVisual::Blink});

    // Both are needed: a blink shows the same face on a pet that is awake, and must not lower its
    // head.
    if (faceType == ItemPetFaceType::Sleeping && isSleeping)
        PlaySleepAnimation();
    else
        StopSleepAnimation();
}

void PetVisual::ScheduleFaceCall(float seconds, Callback<> call) {
    faceInvoke = InvokeExtensions::Invoke(this, std::move(call), seconds);
}

void PetVisual::Blink() {
    // A sleeper's blink is the way back to sleep.
    if (faceType == ItemPetFaceType::Normal) SetFace(ItemPetFaceType::Sleeping, BlinkSeconds);
}

void PetVisual::PlaySleepAnimation() {
    SetLocalHeight(headTransform, overrideHeadSleepHeight.value_or(sleepHeadPos));
    if (canShowParticle && sleepParticle) sleepParticle->Play(SleepParticleDelay);
    // A meal still going on would put the Happy face back on the sleeper. EatSequence itself never
    // shows the Sleeping face, so it cannot cancel itself this way.
    StopEatAnimation();
    // SetFace has just planned a change, and after a timed Sleeping face that would open the eyes
    // again.
    faceInvoke.Cancel();
}

void PetVisual::StopSleepAnimation() {
    SetLocalHeight(headTransform, overrideHeadHeight.value_or(awakeHeadPos));
    if (sleepParticle) sleepParticle->Stop();
    sleepInvoke.Cancel();
    // Each face change starts this wait afresh. A sleeper shown Happy for 0.1 seconds turns Normal
    // at 0.1 and is asleep again at 1.6.
    if (isSleeping)
        sleepInvoke = InvokeExtensions::Invoke(this, {this, [this] { SetFace(ItemPetFaceType::Sleeping, 0); }},
                                               BackToSleepSeconds);
}

void PetVisual::ToggleSleep(bool sleep) {
    // Set before SetFace and LetItemMud, which both read it to choose between sleeping and waking.
    isSleeping = sleep;
    // Falling asleep does not pass through StopSleepAnimation, so an earlier return to sleep is
    // dropped here.
    sleepInvoke.Cancel();
    SetFace(sleep ? ItemPetFaceType::Sleeping : ItemPetFaceType::Normal, 0);
    // The mud has one picture for a sleeper and another for a waking pet, so it is chosen again.
    if (haveMud) LetItemMud();
}

void PetVisual::ToggleParticle(bool on) {
    // Kept even while the pet is awake, for PlaySleepAnimation to ask when it next falls asleep.
    canShowParticle = on;
    if (!sleepParticle) return;
    if (on && isSleeping)
        sleepParticle->Play();
    else
        sleepParticle->Stop();
}

void PetVisual::PlayEatAnimation() {
    // A second meal starts its bites over; two routines at once would fight over the face.
    StopEatAnimation();
    eatSequence = StartRoutine(EatSequence());
}

void PetVisual::StopEatAnimation() {
    eatSequence.Cancel();
}

Routine PetVisual::EatSequence() {
    // Five bites of two faces at 0.1 seconds each last about one second.
    for (int bite = 0; bite < EatBites; ++bite) {
        SetFace(ItemPetFaceType::Happy, EatFaceSeconds);
        co_await Seconds{EatFaceSeconds};
        SetFace(ItemPetFaceType::Normal, EatFaceSeconds);
        co_await Seconds{EatFaceSeconds};
    }
    co_await NextFrame{};
}

// Call it after the kind is set, because SetBodyParts puts the plain pictures back. Color1 is
// passed for the body and again for the pattern. When no such look is found, the present pictures
// stay.
void PetVisual::SetPetVisualSettings(const PetVisualSettings& settings) {
    HatchablePetAsset look;
    if (!PetVisualManager::GetHatchablePetAsset(petType, settings.Color1, settings.Pattern, settings.Color1, look))
        return;
    head->SetPicture(look.HeadPattern);
    body->SetPicture(look.BodyPattern);
    // Only the head and body come from the look, so the plain kind's extra parts are removed
    // rather than left showing beside them.
    extraHead->SetPicture({});
    extraBody->SetPicture({});
}

void PetVisual::LetItemMud() {
    if (const PetSVGs* set = PetVisualManager::GetSVG(petType))
        mudMask->SetPicture(set->GetBodyPart(isSleeping ? ItemPetBodyPart::SleepMud : ItemPetBodyPart::Mud));
    // Set even when the kind is unknown and no picture was changed. Calling this on a muddy pet
    // only chooses the picture again, which ToggleSleep relies on.
    haveMud = true;
}

void PetVisual::CleanItemMud() {
    mudMask->SetPicture({});
    // Without this, the next ToggleSleep would bring the mud back.
    haveMud = false;
}

void PetVisual::ToggleHatVisual(bool on) {
    hatAttachPointTransform->SetActive(on);
}
