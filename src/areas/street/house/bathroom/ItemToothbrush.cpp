/*
 * Implements a carried brush, a variant that must be unpacked by a tap, and a watcher that blocks
 * the unpacking inside certain holders. The base brush turns and changes its frame while dragged,
 * and foams and sounds while hover calls from a mouth keep arriving. The variant narrows CanBrush
 * to unpacked brushes, which switches off all of that while it is still packed. It also aims with
 * two kinds of points, its bristles for mouths and the usual point for other areas. The watcher
 * listens to attach, detach and drag end, and flips the variant's clickable flag.
 */
#include "areas/street/house/bathroom/ItemToothbrush.h"

#include "areas/street/house/HouseRecords.h"
#include "common/drag/QZDrag2D.h"
#include "content/props/animation/SVGFrameAnimatorHelper.h"
#include "content/props/particles/SimpleParticlePlayer.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"
#include "core/sorting/SortedRaycaster.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float TurnSeconds = 0.1f;
constexpr float LingerSeconds = 0.1f;

} // namespace

void StreetHouse1ToothBursh::Describe(Type<StreetHouse1ToothBursh>& type) {
    type.Base<ItemDraggable>()
        .Required("frame", &StreetHouse1ToothBursh::frame)
        .Optional("rotateEulerAngles", &StreetHouse1ToothBursh::rotateEulerAngles);
}

void StreetHouse1ToothBursh::Reset() {
    ItemDraggable::Reset();
    frame->SetFrameIndex(0);
    StopBrushSound();
}

void StreetHouse1ToothBursh::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    // Goes through the virtual CanBrush, so a brush still in its pack is carried without turning.
    if (CanBrush()) ShowCarried(true);
}

void StreetHouse1ToothBursh::HandleOnDragEndSpecificActions() {
    // Before the drop, so that an area which turns what it takes has the last word.
    if (CanBrush()) ShowCarried(false);
    StopBrushSound();
    ItemDraggable::HandleOnDragEndSpecificActions();
}

void StreetHouse1ToothBursh::ShowCarried(bool isCarried) {
    frame->SetFrameIndex(isCarried ? 1 : 0);
    // A quick grab and release would otherwise leave two turns running on the same object.
    turn.Kill();
    turn = Tweens::Rotate(Self(), isCarried ? rotateEulerAngles : Vec3(0), TurnSeconds, Turn::Shortest, Space::Local);
}

void StreetHouse1ToothBursh::OnHoveringOverArea(Ref<ActionArea> area) {
    ItemDraggable::OnHoveringOverArea(area);
    const auto mouth = area.As<ActionAreaAnimalMouth>();
    if (!mouth || !CanBrush()) return;
    mouth->ToggleToothBrushEffect(true);
    // Hover calls come again and again, so a sound that is already playing is left alone and only
    // its timer below is renewed.
    if (!brushSound.IsTracked()) brushSound.PlayAsItem("ToothbrushBrush"_sound, Self(), false);
    endOfBrushing.Cancel();
    endOfBrushing = CallAfter(LingerSeconds, {this, &StreetHouse1ToothBursh::StopBrushSound});
}

void StreetHouse1ToothBursh::StopBrushSound() {
    // Reset and the end of a drag get here before the timer does; left pending, it could cut off a
    // sound begun soon after.
    endOfBrushing.Cancel();
    brushSound.StopAsItem();
}

void ItemToothbrush::Describe(Type<ItemToothbrush>& type) {
    // isClicked is listed twice: once as part of the saved record, and once as an optional setting
    // of the object itself.
    type.Base<StreetHouse1ToothBursh>()
        .Record("QZ.Oddmere.Street.ToothbrushSaveData")
        .Saved("isClicked", &ItemToothbrush::isClicked)
        .Required("svgClicked", &ItemToothbrush::svgClicked)
        .Required("simpleParticlePlayer", &ItemToothbrush::simpleParticlePlayer)
        .Optional("isClicked", &ItemToothbrush::isClicked);
}

void ItemToothbrush::Initialize() {
    StreetHouse1ToothBursh::Initialize();
    UpdateVisual();
}

void ItemToothbrush::ToggleObject(ObjectState state, bool withChildren) {
    StreetHouse1ToothBursh::ToggleObject(state, withChildren);
    UpdateVisual();
}

void ItemToothbrush::UpdateVisual() {
    // Once clicked, only svgClicked is on; before that, everything except svgClicked is on. Empty
    // entries in the list are skipped.
    for (const Ref<Renderer>& picture : sortedRendererController->Renderers())
        if (picture) picture->SetEnabled((picture == svgClicked) == isClicked);
}

void ItemToothbrush::OnItemTap() {
    if (!IsWrapped()) SetToClicked();
    StreetHouse1ToothBursh::OnItemTap();
}

void ItemToothbrush::SetToClicked() {
    // A second tap does nothing, so the particles and the sound play once per unpacking. The
    // watcher clears isClickable while the brush stands in one of its holders.
    if (isClicked || !isClickable) return;
    isClicked = true;
    UpdateVisual();
    simpleParticlePlayer->Play();
    // The first custom sound is the one for unpacking; without any, it happens silently.
    if (!customSounds.empty()) PlayOwnSound(customSounds.front());
}

void ItemToothbrush::TriggerHooverAreas() {
    if (IsWrapped()) return;
    // Mouths are looked for under the bristles alone, and other areas under the ordinary point
    // alone, so the handle can't brush and the bristles can't set off a shelf or cup.
    for (const Ref<Object>& bristles : raycastTransforms) HoverAt(bristles, true);
    HoverAt(RaycastTransform(), false);
}

void ItemToothbrush::HoverAt(Ref<Object> point, bool isForMouths) {
    for (const auto& [area, hit] :
         SortedRaycaster::RaycastForwardUnsorted<ActionArea>(point->Position(), raycastMask)) {
        // Keeps a mouth when mouths are wanted and anything else when they aren't.
        if (area.Is<ActionAreaAnimalMouth>() != isForMouths) continue;
        if (IsOwnSlot(area) || !area->CanItemTriggerHooverArea(this)) continue;
        area->OnItemHovering(this);
        // The area hears of the item first, then the item of the area; this second call is what
        // starts the foam and the brushing sound.
        OnHoveringOverArea(area);
    }
}

void ItemToothbrush::ApplySaveData(std::shared_ptr<SaveData> data) {
    StreetHouse1ToothBursh::ApplySaveData(std::move(data));
    // The loaded record may have changed isClicked, so the pictures are matched to it again.
    UpdateVisual();
}

void ToothbrushWatcher::Describe(Type<ToothbrushWatcher>& type) {
    type.Base<Component>().Required("actionAreas", &ToothbrushWatcher::actionAreas);
}

void ToothbrushWatcher::Initialize() {
    for (const auto& area : actionAreas) {
        area->OnItemAttached.Bind(this, &ToothbrushWatcher::OnItemAttached);
        area->OnItemDetached.Bind(this, &ToothbrushWatcher::OnItemDetached);
    }
}

void ToothbrushWatcher::OnItemAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto brush = item.As<ItemToothbrush>()) brush->SetClickable(false);
}

void ToothbrushWatcher::OnItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    const auto brush = item.As<ItemToothbrush>();
    // The holders may take other items too, which have nothing to unpack.
    if (!brush) return;
    // A finger takes a brush out as it touches it, so a tap in here must not count as one outside.
    if (brush->Drag() && brush->Drag()->IsDragging())
        brush->OnItemDragEnd.Bind(this, &ToothbrushWatcher::OnBrushReleased);
    else
        brush->SetClickable(true);
}

void ToothbrushWatcher::OnBrushReleased(Ref<ItemDraggable> item) {
    // Bound for one release only; the next detach during a drag binds it anew.
    item->OnItemDragEnd.Remove(this, &ToothbrushWatcher::OnBrushReleased);
    // After the tap and the drop that the release brings.
    CallAfter(0, {this, [this, item] { ReleasedTo(item); }});
}

void ToothbrushWatcher::ReleasedTo(Ref<ItemDraggable> item) {
    const auto brush = item.As<ItemToothbrush>();
    // A brush dropped back into a watched holder was made unclickable when it attached, and must
    // stay so. Dropped anywhere else, it can be unpacked from now on.
    if (brush && !Contains(actionAreas, brush->Holder().As<ActionAreaAttach>())) brush->SetClickable(true);
}
