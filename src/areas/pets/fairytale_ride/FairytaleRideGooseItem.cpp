/*
 * Runs the goose as a loop of callbacks: each walk leg ends in another leg or a honk, and a honk
 * ends in a new walk. A tap breaks the loop if the pool holds something; the laying pictures then
 * reach a set frame, an egg leaves the pool, rides on the animated object for one clip length and
 * is put down, and walking resumes. gooseState guards the laying step, and layingEgg marks the egg
 * in between, so that a save can finish the lay early.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGooseItem.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr std::string_view FinishLayCall = "FinishLay";
// The egg leaves the pool when the laying pictures reach this frame index, not at the tap.
constexpr int LayFrame = 2;

} // namespace

void FairytaleRideGooseItem::Describe(Type<FairytaleRideGooseItem>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("itemPool", &FairytaleRideGooseItem::itemPool)
        .Required("walkAnimation", &FairytaleRideGooseItem::walkAnimation)
        .Required("layEggAnimation", &FairytaleRideGooseItem::layEggAnimation)
        .Required("honkAnimation", &FairytaleRideGooseItem::honkAnimation)
        .Optional("moveSpeed", &FairytaleRideGooseItem::moveSpeed)
        .Required("tapChecker", &FairytaleRideGooseItem::tapChecker)
        .Required("areaCollider", &FairytaleRideGooseItem::areaCollider)
        .Required("gooseAnimation", &FairytaleRideGooseItem::gooseAnimation)
        .Optional("layAnimationName", &FairytaleRideGooseItem::layAnimationName);
}

void FairytaleRideGooseItem::Initialize() {
    SaveableObjectStatic::Initialize();
    layEggAnimation->OnFrameChange.Bind(this, &FairytaleRideGooseItem::OnLayEggFrameChange);
    honkAnimation->OnComplete.Bind(this, &FairytaleRideGooseItem::OnHonkComplete);
    itemPool->OnItemAttached.Bind(this, &FairytaleRideGooseItem::ItemPool_OnItemAttached);
    tapChecker->OnTap.Bind(this, &FairytaleRideGooseItem::TapChecker_OnTap);
    if (const auto scene = LocalSceneManager::Find()) {
        scene->OnScenePreparingSave.Bind(this, &FairytaleRideGooseItem::OnScenePreparingSave);
        scene->OnSceneInitialized.Bind(this, &FairytaleRideGooseItem::OnSceneInitialized);
    }
    tapCollider = Get<BoxCollider>();
    // canWalk has to be true before StartWalk, which otherwise shows the walk picture and returns
    // without moving her.
    canWalk = true;
    StartWalk();
    animationTime = gooseAnimation->GetClip(layAnimationName).length;
}

void FairytaleRideGooseItem::OnDestroyed() {
    if (layEggAnimation) layEggAnimation->OnFrameChange.Remove(this, &FairytaleRideGooseItem::OnLayEggFrameChange);
    if (honkAnimation) honkAnimation->OnComplete.Remove(this, &FairytaleRideGooseItem::OnHonkComplete);
    if (itemPool) itemPool->OnItemAttached.Remove(this, &FairytaleRideGooseItem::ItemPool_OnItemAttached);
    if (tapChecker) tapChecker->OnTap.Remove(this, &FairytaleRideGooseItem::TapChecker_OnTap);
    if (const auto scene = LocalSceneManager::Find()) {
        scene->OnScenePreparingSave.Remove(this, &FairytaleRideGooseItem::OnScenePreparingSave);
        scene->OnSceneInitialized.Remove(this, &FairytaleRideGooseItem::OnSceneInitialized);
    }
    SaveableObjectStatic::OnDestroyed();
}

// Pictures, sounds and touch

void FairytaleRideGooseItem::ChangeSVGState(GooseStateEnum state) {
    // Idle and LayingEgg match none of the three pictures, so passing either would hide them all.
    // LayEggAnimation therefore sets gooseState directly and keeps the laying picture in view.
    gooseState = state;
    const auto show = [](const Ref<StreetSVGAnimator>& animator, bool on) {
        if (const auto renderer = animator->Get<VectorSprite>()) renderer->SetEnabled(on);
    };
    show(walkAnimation, state == GooseStateEnum::Walk);
    show(honkAnimation, state == GooseStateEnum::Honk);
    show(layEggAnimation, state == GooseStateEnum::LayEgg);
}

void FairytaleRideGooseItem::PlaySound(std::string_view name) {
    voice.Stop();
    voice.Play(name, Self());
}

void FairytaleRideGooseItem::ToggleInputCollider(bool on) {
    if (tapCollider) tapCollider->SetEnabled(on);
}

// Walking

void FairytaleRideGooseItem::StartWalk() {
    ChangeSVGState(GooseStateEnum::Walk);
    if (!canWalk) return;
    walkAnimation->Restart();
    Walk();
}

void FairytaleRideGooseItem::StopWalk() {
    walkAnimation->Stop();
    walkAnimation->UpdateFrame(0);
    // Ends the leg's tween too, or she would glide on under the honk or laying picture.
    Tweens::Kill(Self());
}

Vec2 FairytaleRideGooseItem::GetNewPosition() {
    const Rect bounds = areaCollider->Bounds();
    // The point comes from the collider's bounding rectangle, whatever the collider's own shape.
    const Vec2 target(Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y));
    // She is drawn facing left.
    if (Self()->ChildCount() > 0) {
        const Ref<Object> body = Self()->Child(0);
        Vec3 scale = body->LocalScale();
        // abs makes the facing depend on this target alone, not on the last flip. With a scale of
        // 2, going from x 1 to x 4 gives -2, and going back gives 2.
        scale.x = std::abs(scale.x) * (Self()->Position().x < target.x ? -1.f : 1.f);
        body->SetLocalScale(scale);
    }
    return target;
}

void FairytaleRideGooseItem::Walk() {
    Tweens::Kill(Self());
    const Vec2 target = GetNewPosition();
    // The default moveSpeed of 0.1 makes a leg ten times as long: a move time of 1 second becomes
    // 8 to 12. moveSpeed must not be zero.
    const float seconds =
        ItemTweener::GetMoveTime(Vec2(Self()->Position()), target) * Random::Range(0.8f, 1.2f) / moveSpeed;
    Tweens::Move(Self(), Vec3(target, 0), seconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &FairytaleRideGooseItem::OnWalkLegDone});
}

void FairytaleRideGooseItem::OnWalkLegDone() {
    // A draw of 0.8 stops her for a honk; 0.5, or 0.7 itself, starts the next leg.
    if (Random::Value() > 0.7f)
        PlayHonk();
    else
        Walk();
}

void FairytaleRideGooseItem::PlayHonk() {
    StopWalk();
    ChangeSVGState(GooseStateEnum::Honk);
    honkAnimation->Restart();
    PlaySound("FairyTailRide_Goose_Honk"_sound);
    ToggleInputCollider(false);
}

void FairytaleRideGooseItem::OnHonkComplete(Ref<StreetSVGAnimator>) {
    ToggleInputCollider(true);
    StartWalk();
}

// Laying

void FairytaleRideGooseItem::TapChecker_OnTap(TapInfo) {
    // With nothing to lay, the tap is ignored and her walk goes on undisturbed.
    if (itemPool->PossessedObjects().empty()) return;
    ToggleInputCollider(false);
    StopWalk();
    ChangeSVGState(GooseStateEnum::LayEgg);
    layEggAnimation->Restart();
    PlaySound("FairyTailRide_Goose_Laying"_sound);
}

void FairytaleRideGooseItem::OnLayEggFrameChange(Ref<StreetSVGAnimator>, int index) {
    // LayEggAnimation moves the state on to LayingEgg, so reaching this frame again in the same
    // lay does not release a second egg.
    if (index == LayFrame && gooseState == GooseStateEnum::LayEgg) LayEggAnimation();
}

void FairytaleRideGooseItem::LayEggAnimation() {
    const auto held = itemPool->PossessedObjects();
    const Ref<ItemDraggable> egg = held.empty() ? nullptr : held.front().As<ItemDraggable>();
    if (!egg) return;
    gooseAnimation->Play(layAnimationName);
    gooseState = GooseStateEnum::LayingEgg;
    itemPool->InterruptAction(egg);
    layingEgg = egg;
    // self and egg are parameters, not captures: parameters are copied into the coroutine's frame,
    // while captures would be gone with the temporary lambda once it suspends.
    StartRoutine([](FairytaleRideGooseItem* self, Ref<ItemDraggable> egg) -> Routine {
        co_await NextFrame{};
        const Ref<Object> object = egg->Self();
        object->SetParent(self->gooseAnimation->Self(), Keep::Local);
        // Clears the egg's own offset, turn and scale, so that it follows the animated object
        // exactly.
        object->SetLocalScale(1);
        object->SetLocalPosition(Vec3(0));
        object->SetLocalRotation(Quat(1, 0, 0, 0));
        self->CallLater(FinishLayCall, self->animationTime, {self, [self, egg] { self->FinishLay(egg); }});
    }(this, egg));
}

void FairytaleRideGooseItem::FinishLay(Ref<ItemDraggable> egg) {
    // The timer and the save can both end a lay. Cancelling the call and comparing with layingEgg
    // let the first one put the egg down and make a later one do nothing.
    CancelCalls(FinishLayCall);
    if (egg != layingEgg) return;
    layingEgg = nullptr;
    const Ref<Object> object = egg->Self();
    // Leaves the animated parent but keeps its place in the world, so that it is put down from
    // where the clip left it.
    object->SetParent(nullptr, Keep::World);
    object->SetLocalRotation(Quat(1, 0, 0, 0));
    egg->TryToAttach({}, std::nullopt, true);
    egg->ToggleObjectChecked(ObjectState::Active, true);
    ToggleInputCollider(true);
    StartWalk();
    gooseState = GooseStateEnum::Idle;
}

// An egg on its way down belongs to no holding area, and would be lost to the save: it lands first.
void FairytaleRideGooseItem::OnScenePreparingSave() {
    if (const Ref<ItemDraggable> egg = layingEgg) {
        Tweens::Kill(egg->Self());
        FinishLay(egg);
    }
}

// The eggs that the save put back into her are hidden like those that arrive in play.
void FairytaleRideGooseItem::OnSceneInitialized() {
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideGooseItem::OnSceneInitialized);
    for (const auto& held : itemPool->PossessedObjects())
        if (const auto egg = held.As<ItemDraggable>()) ItemPool_OnItemAttached(itemPool, egg);
}

// Inside her, out of sight and out of reach.
void FairytaleRideGooseItem::ItemPool_OnItemAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}
