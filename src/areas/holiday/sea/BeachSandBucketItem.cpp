/*
 * Keeps a full or empty flag and shows it through a sand sprite, a sound and a short tip of the
 * model. SetBucketState is the way in, also as a named action: it plays the sound, stores the
 * flag, refreshes the sprite and starts the tip, whose end snaps the model upright. The sprite is
 * worked out again from flag, wrapping and object state whenever one of these changes through the
 * methods here.
 */
#include "areas/holiday/sea/BeachSandBucketItem.h"

#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float PouringDegrees = 45;

} // namespace

void BeachSandBucketItem::Describe(Type<BeachSandBucketItem>& type) {
    using Bucket = BeachSandBucketItem;
    type.Base<ItemDraggable>()
        .Required("sandSVG", &Bucket::sandSVG)
        .Optional("particle", &Bucket::particle)
        .Required("model", &Bucket::model)
        .Optional("direction", &Bucket::direction)
        .Optional("roateTime", &Bucket::roateTime)
        .Optional("scoopSoundName", &Bucket::scoopSoundName)
        .Optional("castleSoundName", &Bucket::castleSoundName)
        .Action("SetBucketState", &Bucket::SetBucketState);
}

// A bucket starts empty, with its sand hidden.
void BeachSandBucketItem::Initialize() {
    ItemDraggable::Initialize();
    isFull = false;
    sandSVG->SetEnabled(false);
}

void BeachSandBucketItem::SetBucketState(bool fullState) {
    PlaySound(fullState ? scoopSoundName : castleSoundName);
    // Must be set before UpdateSandSVG, which reads it.
    isFull = fullState;
    UpdateSandSVG();
    RotateToPouring();
}

// SetIsFull changes the flag alone, so the sand follows only when this runs.
void BeachSandBucketItem::UpdateSandSVG() {
    sandSVG->SetEnabled(isFull && !IsWrapped() && CurrentState() != ObjectState::InActiveAndHiding);
}

void BeachSandBucketItem::RotateToPouring() {
    // A wrapped bucket still changes state and sounds, but does not tip.
    if (IsWrapped()) return;
    // Two tweens would otherwise turn the same model at once.
    StopRoateTween();
    tween =
        Tweens::Rotate(model, Vec3(0, 0, float(direction) * PouringDegrees), roateTime, Turn::Shortest, Space::Local)
            .OnComplete({this, [this] { RotateToDefault(false); }});
    if (particle) particle->Play();
}

void BeachSandBucketItem::RotateToDefault(bool withTween) {
    StopRoateTween();
    if (withTween)
        tween = Tweens::Rotate(model, Vec3(0), roateTime, Turn::Shortest, Space::Local);
    else
        model->SetLocalEuler(Vec3(0));
    // The particle is optional, so it may be empty.
    if (particle) particle->Stop();
}

void BeachSandBucketItem::StopRoateTween() {
    tween.Kill();
}

void BeachSandBucketItem::PlaySound(const SoundInfo& sound) {
    // Cuts off the previous sound, so quick changes do not overlap.
    playing.StopAsItem();
    playing.PlayAsItem(sound, Self());
}

void BeachSandBucketItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Follows the base call, because the sprite depends on CurrentState().
    UpdateSandSVG();
}

void BeachSandBucketItem::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    UpdateSandSVG();
}

void BeachSandBucketItem::Reset() {
    ItemDraggable::Reset();
    // Straightens the model without a tween and stops the particle; isFull is not touched here.
    RotateToDefault(false);
}

void BeachSandBucketItem::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    // The tween's completion calls back into this bucket, so it is killed with it.
    StopRoateTween();
}
