/*
 * Keeps a syringe's content as the position of its piston: at the left point it is full, at the
 * right point empty, and the liquid's width and the save are both taken from there. Dragging the
 * tip over a bottle's suck area moves the piston left a step at a time and blends the colour. A
 * tap on the piston runs it back to the right and empties the syringe. Filling and a second tap
 * are refused while that runs, so only one of them moves the piston at a time.
 */
#include "areas/pets/first_aid/FirstAidCenterInjector.h"

#include "areas/pets/first_aid/FirstAidCenterMedicineBottle.h"
#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/timing/Time.h"

namespace {

/// Less than this is too little to inject.
constexpr float LeastDose = 0.1f;

} // namespace

void FirstAidCenterInjector::Describe(Type<FirstAidCenterInjector>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.FirstAidCenterInjectorSaveData")
        .Saved("pistonLocalPosition", &FirstAidCenterInjector::pistonLocalPosition)
        .Saved("color", &FirstAidCenterInjector::currentColor)
        .Required("tipPoint", &FirstAidCenterInjector::tipPoint)
        .Required("piston", &FirstAidCenterInjector::piston)
        .Required("leftPoint", &FirstAidCenterInjector::leftPoint)
        .Required("rightPoint", &FirstAidCenterInjector::rightPoint)
        .Required("waterRender", &FirstAidCenterInjector::waterRender)
        .Required("effect", &FirstAidCenterInjector::effect)
        .Optional("fillSpeed", &FirstAidCenterInjector::fillSpeed)
        .Action("OnPistonTap", &FirstAidCenterInjector::OnPistonTap);
}

void FirstAidCenterInjector::Initialize() {
    ItemDraggable::Initialize();
    totalDistance = rightPoint->LocalPosition().x - leftPoint->LocalPosition().x;
    ShowLiquid();
}

// The liquid follows the piston, so that a loaded syringe shows what it holds.
void FirstAidCenterInjector::ApplySaveData(std::shared_ptr<SaveData> data) {
    // Filled with the present position before loading, so that a save which sets no value leaves
    // the piston where it is.
    pistonLocalPosition = piston->LocalPosition();
    ItemDraggable::ApplySaveData(std::move(data));
    piston->SetLocalPosition(pistonLocalPosition);
    ShowLiquid();
}

std::shared_ptr<SaveData> FirstAidCenterInjector::GetSaveData() {
    // The saved field does not follow the piston by itself, so it is brought up to date before the
    // base class gathers the data.
    pistonLocalPosition = piston->LocalPosition();
    return ItemDraggable::GetSaveData();
}

float FirstAidCenterInjector::GetFillRatio() const {
    const float x = piston->LocalPosition().x;
    if (x < leftPoint->LocalPosition().x) return 1;
    if (x > rightPoint->LocalPosition().x) return 0;
    // With the points at -2 and 2, a piston at 1 gives (2 - 1) / 4 = 0.25. Beyond either point the
    // ratio stays at 1 or 0, and points that coincide count as empty, which avoids a division by
    // zero.
    return totalDistance > 0 ? (rightPoint->LocalPosition().x - x) / totalDistance : 0;
}

void FirstAidCenterInjector::ShowLiquid() {
    waterRender->SetTint(currentColor);
    Vec3 scale = waterRender->Self()->LocalScale();
    scale.x = GetFillRatio();
    waterRender->Self()->SetLocalScale(scale);
}

Vec3 FirstAidCenterInjector::GetTreatOffset(Vec3 targetPosition) {
    return OffsetAtRest(Self(), tipPoint, targetPosition);
}

void FirstAidCenterInjector::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    if (!IsWrapped()) CheckSuckArea();
}

void FirstAidCenterInjector::CheckSuckArea() {
    const auto zones = SortedRaycaster::RaycastForwardUnsorted<FirstAidCenterMedicineBottleSuckArea>(
        tipPoint->Position(), raycastMask);
    if (!zones.empty()) Fill(zones.front().target->SuckColor());
}

void FirstAidCenterInjector::Fill(Color newColor) {
    if (injectSequence.IsActive()) return;
    // White stands for an empty syringe, so the first medicine gives its colour whole instead of
    // being mixed with white.
    if (currentColor == Color::White()) currentColor = newColor;
    // A full syringe takes in nothing more and keeps its colour; a piston that overshot is set
    // back on the left point.
    if (piston->Position().x <= leftPoint->Position().x) {
        Vec3 at = piston->LocalPosition();
        at.x = leftPoint->LocalPosition().x;
        piston->SetLocalPosition(at);
        return;
    }
    const float before = GetFillRatio();
    Vec3 at = piston->LocalPosition();
    at.x -= fillSpeed * Time::StepSeconds;
    piston->SetLocalPosition(at);
    const float after = GetFillRatio();
    // The weight is the part of the syringe filled in this step. At the default speed, with a step
    // of 0.02 seconds and 4 units between the points, the ratio grows by 0.005, and the colour
    // moves 0.5% towards the new one.
    currentColor = LerpUnclamped(currentColor, newColor, after - before);
    ShowLiquid();
}

void FirstAidCenterInjector::OnPistonTap() {
    if (injectSequence.IsActive()) return;
    // The ratio serves as the time in seconds, so a full syringe empties in 1 second and a quarter
    // in 0.25, at the same piston speed. Below 0.1 the tap does nothing.
    const float duration = GetFillRatio();
    if (duration < LeastDose) return;
    const Ref<Object> liquid = waterRender->Self();
    // Piston and liquid run together for the same time and both linearly, or the liquid's edge
    // would drift away from the piston.
    injectSequence = Tweens::Sequence(this)
                         .Append(Tweens::Move(piston, Axis::X, rightPoint->LocalPosition().x, duration, Space::Local)
                                     .SetEase(Ease::Linear))
                         .Join(Tweens::Scale(liquid, Axis::X, 0, duration).SetEase(Ease::Linear))
                         .OnComplete({this, &FirstAidCenterInjector::OnInjectFinished});
    if (!effect->IsPlaying()) effect->Play(currentColor);
    ItemSoundManager::Instance()->PlayCustomItemSound("FirstAidCenter_Injector_Inject"_sound, Self());
}

void FirstAidCenterInjector::OnInjectFinished() {
    // Back to white, so that the next filling starts with a pure colour.
    currentColor = Color::White();
    waterRender->SetTint(currentColor);
    effect->Stop();
}

void FirstAidCenterInjector::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    injectSequence.Kill();
}
