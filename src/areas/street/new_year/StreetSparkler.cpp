/*
 * Drives the sparks and the sound from one flag, isLighted, which ToggleLight changes together
 * with both. Taps, touches on the head, wrapping, deactivation and resets all go through that
 * method. The flag is saved with the design index, and once the scene is initialised it is fed
 * back through ToggleLight, so that the effect follows it again.
 */
#include "areas/street/new_year/StreetSparkler.h"

#include "content/items/effects/EffectController.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

void StreetSparkler::Describe(Type<StreetSparkler>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Street.StreetSparklerSaveData")
        .Saved("svgIndex", &StreetSparkler::svgIndex)
        .Saved("isLighted", &StreetSparkler::isLighted)
        .Required("svgRender", &StreetSparkler::svgRender)
        .Required("effect", &StreetSparkler::effect)
        .Optional("svgIndex", &StreetSparkler::svgIndex)
        .Optional("svgList", &StreetSparkler::svgList)
        .Optional("effectList", &StreetSparkler::effectList)
        .Optional("sound", &StreetSparkler::sound)
        .Required("tapCollider", &StreetSparkler::tapCollider)
        .Action("OnHeadTouch", &StreetSparkler::OnHeadTouch);
}

bool StreetSparkler::IsInPlay() {
    const auto scene = LocalSceneManager::Find();
    return scene && !scene->IsAuthoring();
}

void StreetSparkler::Initialize() {
    ItemDraggable::Initialize();
    if (IsInPlay()) LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &StreetSparkler::RelightAfterLoading);
}

bool StreetSparkler::IsSparking() const {
    return effect->IsEmitting();
}

void StreetSparkler::UpdateVisual(bool withParticle) {
    // An index outside svgList leaves the effect unchanged too, even if effectList has an entry
    // for it.
    if (!HasIndex(svgList, svgIndex)) return;
    svgRender->SetPicture(svgList[svgIndex]);
    if (withParticle && IsInPlay() && HasIndex(effectList, svgIndex)) effect->UpdateEffect(effectList[svgIndex]);
}

// Without a scene, or while authoring, this returns before isLighted is written. Lighting is
// refused only if the state is not Active and the object is also inactive in the scene; putting
// out is not refused in play.
void StreetSparkler::ToggleLight(bool lighted) {
    if (!IsInPlay()) return;
    // One that lies in a closed box or bag stays out.
    if (CurrentState() != ObjectState::Active && lighted && !Self()->IsActiveInScene()) {
        isLighted = false;
        return;
    }
    isLighted = lighted;
    if (isLighted) {
        effect->Play();
        // Lighting a sparkler whose sound is still tracked does not start the sound again.
        if (!playing.IsTracked()) playing.PlayAsItem(sound, Self());
        return;
    }
    effect->Stop();
    playing.StopAsItem();
}

void StreetSparkler::OnItemTap() {
    if (!IsWrapped()) return ToggleLight(!isLighted);
    EffectManager()->UnWrapItem(false);
    ItemSoundManager::Instance()->PlayGeneralWrapping(Self());
}

void StreetSparkler::OnHeadTouch() {
    ToggleLight(!isLighted);
}

void StreetSparkler::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (wrapped) ToggleLight(false);
    // OnHeadTouch does not test for a wrapping itself, unlike OnItemTap.
    tapCollider->SetEnabled(!wrapped);
}

void StreetSparkler::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state != ObjectState::Active) {
        ToggleLight(false);
        tapCollider->SetEnabled(false);
        return;
    }
    // Becoming active gives back the collider, unless the item is wrapped, but does not light the
    // sparkler.
    tapCollider->SetEnabled(!IsWrapped());
}

void StreetSparkler::Reset() {
    ItemDraggable::Reset();
    ToggleLight(false);
}

void StreetSparkler::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Has to follow the base call, since the picture and the effect are chosen by svgIndex, which
    // is a saved field.
    UpdateVisual(true);
}
