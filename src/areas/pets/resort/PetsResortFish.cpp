/*
 * Keeps a fish moving in its rectangle through a chain of tweens: it bobs during a delay, glides
 * to a random point, and the end of the glide starts the next round. A drag kills the tweens, and
 * letting go starts a hasty swim that leads back into the same chain. The effect runs on a timer
 * of its own in OnFrame, though each new calm swim also stops it.
 */
#include "areas/pets/resort/PetsResortFish.h"

#include "common/drag/QZDrag2D.h"
#include "common/drag/QZPlane.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float BobHeight = 0.1f;
constexpr float BobSeconds = 2;
// Multiplies the speed after a release: with swimSpeed 1 the fish flees at 2.5 to 4.5 instead of
// 0.5 to 0.9.
constexpr float FleeHaste = 5;

} // namespace

void PetsResortFish::Describe(Type<PetsResortFish>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("boundaries", &PetsResortFish::boundaries)
        .Optional("swimSpeed", &PetsResortFish::swimSpeed)
        .Optional("tapSoundName", &PetsResortFish::tapSoundName)
        .Optional("releaseSoundName", &PetsResortFish::releaseSoundName)
        .Optional("effect", &PetsResortFish::effect)
        .Optional("parentItem", &PetsResortFish::parentItem)
        .Optional("intervalTime", &PetsResortFish::intervalTime)
        .Derived("currentQZDrag", &PetsResortFish::currentQZDrag)
        .Action("KillTweens", &PetsResortFish::KillTweens);
}

void PetsResortFish::Initialize() {
    SaveableObjectStatic::Initialize();
    // The rectangle is later compared with the fish's own local position, so both must be placed
    // in the same parent space. A centre of (2, 1) with width 6 and height 4 gives (-1, -1) to (5,
    // 3).
    const Vec2 centre = Vec2(boundaries->Self()->LocalPosition());
    const Vec2 half = Vec2(boundaries->width, boundaries->height) / 2.f;
    swimAreaMin = centre - half;
    swimAreaMax = centre + half;
    SwimToRandomPosition();
    if (currentQZDrag) {
        currentQZDrag->OnDragStart.Bind(this, &PetsResortFish::OnDragStart);
        currentQZDrag->OnDragEnd.Bind(this, &PetsResortFish::OnDragEnd);
        if (const auto scene = LocalSceneManager::Instance())
            scene->OnSceneInitialized.Bind(this, &PetsResortFish::OnSceneInitialized);
    }
    randomIntervalTime = DrawInterval();
    isDraging = false;
}

float PetsResortFish::DrawInterval() const {
    // Between half and the whole of intervalTime, so 15 to 30 seconds for the default 30.
    return Random::Range(intervalTime * 0.5f, intervalTime);
}

void PetsResortFish::OnSceneInitialized() {
    // Unhooked first, so the raycast camera is taken over from the parent item's drag just once.
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetsResortFish::OnSceneInitialized);
    if (parentItem && parentItem->Drag())
        currentQZDrag->GetSettings().raycastCamera = parentItem->Drag()->GetSettings().raycastCamera;
}

void PetsResortFish::SwimToRandomPosition() {
    FishSwim(Random::Range(1.f, 3.f), swimSpeed * Random::Range(0.5f, 0.9f));
    if (effect) effect->Stop();
}

void PetsResortFish::Flee() {
    FishSwim(Random::Range(0.1f, 0.3f), swimSpeed * FleeHaste * Random::Range(0.5f, 0.9f));
}

void PetsResortFish::FishSwim(float delay, float speed) {
    // The target comes first, because the distance below and the turn at the start of the glide
    // both read it.
    targetPos = GetNewTargetPos();
    idleTween.Kill();
    idleTween = Tweens::Move(Self(), Axis::Y, Self()->LocalPosition().y + BobHeight, BobSeconds, Space::Local)
                    .SetLoops(Tween::Endless, LoopType::Yoyo)
                    .SetOwner(Ref(this));
    const float distance = glm::distance(Vec2(Self()->LocalPosition()), targetPos);
    swimTween.Kill();
    // Duration is distance over speed: 4 units at 0.8 take 5 seconds. The floor of 0.01 keeps a
    // speed of zero from dividing by zero.
    swimTween = Tweens::Move(Self(), targetPos, distance / std::max(speed, 0.01f), Space::Local)
                    .SetDelay(delay)
                    .SetEase(Ease::InOutCubic)
                    .SetOwner(Ref(this))
                    .OnStart({this,
                              [this] {
                                  // The bob ends when the glide begins, or both tweens would write
                                  // the fish's height.
                                  idleTween.Kill();
                                  UpdateFishOrientation();
                              }})
                    .OnComplete({this, &PetsResortFish::SwimToRandomPosition});
}

Vec2 PetsResortFish::GetNewTargetPos() {
    Vec2 target{Random::Range(swimAreaMin.x, swimAreaMax.x), Random::Range(swimAreaMin.y, swimAreaMax.y)};
    const Vec2 here = Vec2(Self()->LocalPosition());
    // From (0, 0) a target of (1, 3) rises 3 over a width of 1, so x is pushed to 4. Near a side
    // edge the clamp below has the last word, and the path may be steeper there.
    const float vertical = std::abs(target.y - here.y);
    // Never steeply up or down: a target nearly straight above is pushed aside.
    if (vertical > std::abs(target.x - here.x)) target.x += here.x < target.x ? vertical : -vertical;
    target.x = Clamp(target.x, swimAreaMin.x, swimAreaMax.x);
    return target;
}

void PetsResortFish::UpdateFishOrientation() {
    const bool towardsLeft = Self()->LocalPosition().x > targetPos.x;
    // At scale 1 the fish faces left, and -1 mirrors it. The whole scale is overwritten, so a
    // different authored size would be lost.
    Self()->SetLocalScale(towardsLeft ? Vec3(1, 1, 1) : Vec3(-1, 1, 1));
    fishDirection = towardsLeft ? 1.f : -1.f;
}

void PetsResortFish::KillTweens() {
    // With the flag cleared, a later OnDragEnd returns at once and does not send the fish off
    // again.
    isDraging = false;
    if (swimTween.IsPlaying()) swimTween.Kill();
}

void PetsResortFish::OnFrame() {
    addTime += Time::Delta();
    if (addTime <= randomIntervalTime) return;
    if (effect) {
        effect->Stop();
        effect->Play();
    }
    randomIntervalTime = DrawInterval();
    addTime = 0;
}

void PetsResortFish::OnDragStart(Ref<QZDrag>) {
    const auto player = LocalSceneManager::Instance()->GetSoundPlayer();
    startSound.Stop();
    startSound.Play(player, std::string_view(tapSoundName), Self());
    // Everything that moves the fish is stopped, so that no tween pulls against the finger.
    Tweens::Kill(Self());
    idleTween.Kill();
    swimTween.Kill();
    isDraging = true;
    touchTime = Time::Now();
    if (effect) effect->Play();
}

void PetsResortFish::OnDragEnd(Ref<QZDrag>) {
    if (!isDraging) return;
    if (swimTween.IsPlaying()) swimTween.Kill();
    // The target is drawn inside the rectangle, so a fish let go outside it swims back in.
    Flee();
    const auto player = LocalSceneManager::Instance()->GetSoundPlayer();
    startSound.Stop();
    endSound.Stop();
    endSound.Play(player, std::string_view(releaseSoundName), Self());
    isDraging = false;
}
