/*
 * Lets a dragged bowl pour into the cake tools under it. On each frame of a drag a ray is cast
 * from raycastPoint, and the tools it hits are offered flour; those that accept lower
 * currentProgress by their cost, and the bowl tilts. currentProgress is the fill, with 1 for full,
 * and flourVisual is only moved and scaled to match it. When the drag ends, the bowl turns upright
 * and returns to the position it had in Initialize.
 */
#include "areas/pets/resort/PetsResortCakeBowlTool.h"

#include "areas/pets/resort/PetsResortCakeTools.h"
#include "common/drag/QZDrag.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float TiltDegrees = 45;
constexpr float TiltSeconds = 0.3f;
constexpr float PourSeconds = 1.5f;
constexpr float FlyHomeSpeed = 20;

} // namespace

void PetsResortCakeBowlTool::Describe(Type<PetsResortCakeBowlTool>& type) {
    type.Base<Component>()
        .Required("raycastPoint", &PetsResortCakeBowlTool::raycastPoint)
        .Required("flourVisual", &PetsResortCakeBowlTool::flourVisual)
        .Required("maxReference", &PetsResortCakeBowlTool::maxReference)
        .Required("emptyReference", &PetsResortCakeBowlTool::emptyReference)
        .Optional("maxCount", &PetsResortCakeBowlTool::maxCount)
        .Optional("cupcakeArea", &PetsResortCakeBowlTool::cupcakeArea)
        .Optional("bigCakeArea", &PetsResortCakeBowlTool::bigCakeArea)
        .Optional("liquidEffect", &PetsResortCakeBowlTool::liquidEffect)
        .Derived("drag", &PetsResortCakeBowlTool::drag);
}

void PetsResortCakeBowlTool::Initialize() {
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnSceneInitialized.Bind(this, &PetsResortCakeBowlTool::CheckProgress);
    // With maxCount at 10 a step is 0.1, so a tool that costs 3 takes 0.3 of the bowl. A maxCount
    // of zero or less counts as 1, which keeps the division valid.
    progressStep = 1.f / float(std::max(1, maxCount));
    originalPosition = Self()->Position();
    if (drag) {
        drag->OnDragStart.Bind(this, &PetsResortCakeBowlTool::OnDragStart);
        drag->OnDragEnd.Bind(this, &PetsResortCakeBowlTool::OnDragEnd);
    }
}

// A new visit starts with a full bowl: counted from what the two areas hold against a full bowl, as the shop once
// did, the fill came out at zero or less, and the bowl could not pour.
void PetsResortCakeBowlTool::CheckProgress() {
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnSceneInitialized.Remove(this, &PetsResortCakeBowlTool::CheckProgress);
    currentProgress = 1;
    SetVisualProgress(currentProgress);
}

void PetsResortCakeBowlTool::OnDragStart(Ref<QZDrag>) {
    // A bowl still flying home is stopped first, or that move would pull against the drag.
    KillTween();
    dragging = true;
    RotateBack(0);
    // Taken up as a thing to carry is, with its sound.
    ItemSoundManager::Instance()->PlayGeneralPickUp(Self());
}

void PetsResortCakeBowlTool::OnFrame() {
    // HasFlour's limit of half a step keeps the rounding error left after ten subtractions of 0.1
    // from counting as one more pour.
    if (dragging && HasFlour()) CheckMold();
}

void PetsResortCakeBowlTool::CheckMold() {
    const auto tools =
        SortedRaycaster::RaycastForwardUnsorted<PetsResortCakeTools>(Vec2(raycastPoint->Position()), Layer::Default);
    if (tools.empty()) return;
    bool poured = false;
    for (const auto& found : tools) {
        int cost = 0;
        // A wrapped tool must be passed over before FillWithFlour, because a call that succeeds
        // has already changed the tool. A mould that has its batter refuses, so holding the bowl
        // over it for many frames costs flour only once.
        if (found.target->IsWrapped() || !found.target->FillWithFlour(cost)) continue;
        currentProgress -= progressStep * float(cost);
        SetVisualProgress(currentProgress);
        poured = true;
    }
    if (poured) Pour();
}

void PetsResortCakeBowlTool::Pour() {
    KillTween();
    if (liquidEffect) liquidEffect->Play();
    // Tilts in 0.3 seconds, then waits 1.5 seconds before turning back in another 0.3.
    Tweens::Rotate(Self(), {0, 0, TiltDegrees}, TiltSeconds, Turn::Shortest, Space::Local)
        .SetOwner(Ref(this))
        .OnComplete({this, [this] { RotateBack(PourSeconds); }});
}

void PetsResortCakeBowlTool::RotateBack(float delay) {
    Tweens::Rotate(Self(), {0, 0, 0}, TiltSeconds, Turn::Shortest, Space::Local)
        .SetOwner(Ref(this))
        .SetDelay(delay)
        .OnStart({this, [this] {
                      if (liquidEffect) liquidEffect->Stop();
                  }});
    // With a delay, the effect runs on until the turn back starts; without one, it is stopped
    // right here.
    if (delay <= 0 && liquidEffect) liquidEffect->Stop();
}

void PetsResortCakeBowlTool::OnDragEnd(Ref<QZDrag>) {
    RotateBack(0);
    const float distance = glm::distance(Self()->Position(), originalPosition);
    // At 20 units a second plus a fixed 0.1, a bowl 4 units away takes 0.3 seconds, and one
    // already home still gets a duration above zero.
    Tweens::Move(Self(), originalPosition, distance / FlyHomeSpeed + 0.1f).SetOwner(Ref(this));
    dragging = false;
}

void PetsResortCakeBowlTool::KillTween() {
    Tweens::Kill(Self());
    Tweens::Kill(Ref(this));
}

void PetsResortCakeBowlTool::DecreaseFlour(int count) {
    currentProgress -= progressStep * float(count);
    SetVisualProgress(currentProgress);
}

void PetsResortCakeBowlTool::SetVisualProgress(float progress) {
    Tweens::Kill(flourVisual);
    // Progress can fall below zero, as a tool costing 3 steps may be filled when one is left: 0.1
    // - 0.3 gives -0.2, which is drawn as empty.
    const float p = Clamp(progress, 0.f, 1.f);
    const Vec3 position = LerpUnclamped(emptyReference->LocalPosition(), maxReference->LocalPosition(), p);
    const Vec3 scale = LerpUnclamped(emptyReference->LocalScale(), maxReference->LocalScale(), p);
    // The change in x scale serves as the duration: going from 1 to 0.9 takes 0.1 seconds. With no
    // change there is nothing to time, so the values are set outright.
    const float seconds = std::abs(scale.x - flourVisual->LocalScale().x);
    if (seconds <= 0) {
        flourVisual->SetLocalPosition(position);
        return flourVisual->SetLocalScale(scale);
    }
    Tweens::Move(flourVisual, position, seconds, Space::Local);
    Tweens::Scale(flourVisual, scale, seconds);
}
