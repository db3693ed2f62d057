/*
 * Moves a small book from one random point of an area to the next while the spell book is open,
 * and shows its idle animation when the spell book closes. The spell book's state event drives it:
 * opening calls Fly, which starts a tween whose completion calls Fly again, so the flight goes on
 * by itself. Closing kills that tween, which breaks the chain.
 */
#include "areas/pets/fairytale_ride/FairytaleRideFlyBook.h"

#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

void FairytaleRideFlyBook::Describe(Type<FairytaleRideFlyBook>& type) {
    type.Base<Component>()
        .Required("bookIdleAnimation", &FairytaleRideFlyBook::bookIdleAnimation)
        .Required("bookFlyAnimation", &FairytaleRideFlyBook::bookFlyAnimation)
        .Optional("moveSpeed", &FairytaleRideFlyBook::moveSpeed)
        .Required("area", &FairytaleRideFlyBook::area)
        .Required("spellBook", &FairytaleRideFlyBook::spellBook)
        .Action("Idle", &FairytaleRideFlyBook::Idle);
}

// It listens to the spell book only once the scene stands, so that the book has made its event by then.
void FairytaleRideFlyBook::OnCreated() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideFlyBook::OnSceneInitialized);
}

void FairytaleRideFlyBook::OnDestroyed() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideFlyBook::OnSceneInitialized);
    // OnDestroyed can come before the scene event has fired, so both bindings are removed here,
    // whichever of them is in place.
    if (spellBook) spellBook->OnBookStateChange().Remove(this, &FairytaleRideFlyBook::OnBookStateChange);
}

void FairytaleRideFlyBook::OnSceneInitialized() {
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideFlyBook::OnSceneInitialized);
    spellBook->OnBookStateChange().Bind(this, &FairytaleRideFlyBook::OnBookStateChange);
}

void FairytaleRideFlyBook::OnBookStateChange(bool isOpen) {
    // Killing the current move first keeps a second open event from starting another chain of
    // flights beside the running one, and stops the book where it is on closing.
    Tweens::Kill(Self());
    if (isOpen)
        Fly();
    else
        PlayIdleAnimation();
}

void FairytaleRideFlyBook::Fly() {
    PlayFlyAnimation();
    const Rect bounds = area->Bounds();
    const Vec2 target(Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y));
    // A larger moveSpeed shortens the flight. With the default 0.1, the random factor of 0.8 to
    // 1.2 makes it 8 to 12 times the time GetMoveTime returns, so no two flights need have the
    // same pace.
    const float seconds =
        ItemTweener::GetMoveTime(Vec2(Self()->Position()), target) * Random::Range(0.8f, 1.2f) / moveSpeed;
    // The target is flat, so every flight ends at z 0. Linear easing keeps the speed even within
    // one flight.
    Tweens::Move(Self(), Vec3(target, 0), seconds).SetEase(Ease::Linear).OnComplete({this, &FairytaleRideFlyBook::Fly});
}

void FairytaleRideFlyBook::PlayFlyAnimation() {
    // The idle picture is hidden before the flying one is shown, so the two are not drawn over
    // each other.
    if (const auto renderer = bookIdleAnimation->Get<VectorSprite>()) renderer->SetEnabled(false);
    if (const auto renderer = bookFlyAnimation->Get<VectorSprite>()) renderer->SetEnabled(true);
    bookFlyAnimation->Restart();
}

void FairytaleRideFlyBook::PlayIdleAnimation() {
    if (const auto renderer = bookFlyAnimation->Get<VectorSprite>()) renderer->SetEnabled(false);
    if (const auto renderer = bookIdleAnimation->Get<VectorSprite>()) renderer->SetEnabled(true);
    bookIdleAnimation->Restart();
}

void FairytaleRideFlyBook::Idle() {
    PlayIdleAnimation();
}
