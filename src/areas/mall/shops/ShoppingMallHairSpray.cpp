/*
 * Tips the can over, starts the mist once it is tipped, and turns it upright again when the drag
 * ends. `StartSpraying` and `StopSpraying` share `rotateTween`, and each kills the running turn
 * before starting its own, so the two never pull `body` in opposite directions. The picture's tint
 * comes from the hair colour, and the mist takes its colour from that tint.
 */
#include "areas/mall/shops/ShoppingMallHairSpray.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "content/items/effects/EffectController.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float TiltSeconds = 0.5f;
constexpr float SprayingTilt = 150;
} // namespace

void ShoppingMallHairSpray::Describe(Type<ShoppingMallHairSpray>& type) {
    type.Base<ItemHairColorChanger>()
        .Required("body", &ShoppingMallHairSpray::body)
        .Required("spraySVG", &ShoppingMallHairSpray::spraySVG)
        .Required("effect", &ShoppingMallHairSpray::effect);
}

void ShoppingMallHairSpray::Initialize() {
    ItemHairColorChanger::Initialize();
    effect->Stop();
    Tint();
}

void ShoppingMallHairSpray::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemHairColorChanger::ApplySaveData(std::move(data));
    // Saved data may bring another colour, so the tint is set again after it is read.
    Tint();
}

void ShoppingMallHairSpray::Tint() {
    spraySVG->SetTint(AnimalPartsManager::GetHairColor(color));
}

void ShoppingMallHairSpray::HandleOnDragStartSpecificActions() {
    ItemHairColorChanger::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) StartSpraying();
}

void ShoppingMallHairSpray::HandleOnDragEndSpecificActions() {
    ItemHairColorChanger::HandleOnDragEndSpecificActions();
    StopSpraying();
}

void ShoppingMallHairSpray::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemHairColorChanger::OnWrapEffectToggled(wrapped, bySaveData);
    StopSpraying();
}

void ShoppingMallHairSpray::StartSpraying() {
    spraying = true;
    rotateTween.Kill();
    // The mist waits for the full half-second turn. A drag that ends after 0.3 seconds kills this
    // tween, and `Mist` is not reached.
    rotateTween = Tweens::Rotate(body, Vec3(0, 0, SprayingTilt), TiltSeconds, Turn::Shortest, Space::Local)
                      .SetOwner(this)
                      .OnComplete({this, &ShoppingMallHairSpray::Mist});
    // Stopped first, so that a repeated start does not layer the sound over itself.
    sound.StopAsItem();
    sound.PlayAsItem(std::string_view(soundName), Self());
}

void ShoppingMallHairSpray::Mist() {
    effect->Play(spraySVG->Tint());
}

void ShoppingMallHairSpray::StopSpraying() {
    spraying = false;
    rotateTween.Kill();
    rotateTween = Tweens::Rotate(body, Vec3(0), TiltSeconds, Turn::Shortest, Space::Local).SetOwner(this);
    effect->Stop();
    sound.StopAsItem();
}

void ShoppingMallHairSpray::Reset() {
    ItemHairColorChanger::Reset();
    StopSpraying();
    // `StopSpraying` has just begun a slow turn back; a reset ends it and sets the can upright at
    // once.
    rotateTween.Kill();
    body->SetLocalEuler(Vec3(0));
}

void ShoppingMallHairSpray::OnObjectDestroyed() {
    rotateTween.Kill();
    ItemHairColorChanger::OnObjectDestroyed();
}
