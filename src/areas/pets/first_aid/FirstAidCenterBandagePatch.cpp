/*
 * Keeps a patch's colour as a number that picks its picture from svgList, and dyes it when a
 * medicine bottle hovers over its colour area. SetColor changes the number and plays the puff at
 * once but leaves the picture to a delayed call, while loading and restoring a save set the
 * picture directly. The patch also remembers the area it is attached to, so that a change of
 * wrapping can take it off a patient.
 */
#include "areas/pets/first_aid/FirstAidCenterBandagePatch.h"

#include "areas/pets/first_aid/FirstAidCenterMedicineBottle.h"
#include "content/items/effects/EffectController.h"
#include "core/items/ItemSoundManager.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float PictureDelay = 1;
// The name ties CallLater to CancelCalls: both must use the same one for a waiting picture change
// to be dropped.
constexpr std::string_view UpdateVisualCall = "UpdateVisual";

} // namespace

void FirstAidCenterBandagePatch::Describe(Type<FirstAidCenterBandagePatch>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.BandagePatchSaveData")
        .Saved("color", &FirstAidCenterBandagePatch::color)
        .Required("render", &FirstAidCenterBandagePatch::render)
        .Required("svgList", &FirstAidCenterBandagePatch::svgList)
        .Required("centerPoint", &FirstAidCenterBandagePatch::centerPoint)
        .Required("effect", &FirstAidCenterBandagePatch::effect);
}

void FirstAidCenterBandagePatch::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void FirstAidCenterBandagePatch::ApplySaveData(std::shared_ptr<SaveData> data) {
    const int before = color;
    ItemDraggable::ApplySaveData(std::move(data));
    // The base call has already written the saved number into color, so it is checked afterwards:
    // with six pictures, 0 to 5 are kept, and -1 or 6 gives back the earlier colour.
    if (color < 0 || color >= int(svgList.size())) color = before;
    // A picture change still waiting from a dye is dropped, as the picture is set right here.
    CancelCalls(UpdateVisualCall);
    UpdateVisual();
}

void FirstAidCenterBandagePatch::UpdateVisual() {
    if (color >= 0 && color < int(svgList.size())) render->SetPicture(svgList[color]);
}

void FirstAidCenterBandagePatch::SetColor(BandagePatchColor newColor) {
    // A bottle held over the patch can ask for the same colour again and again; returning here
    // keeps the puff from replaying and the delay from starting anew.
    if (int(newColor) == color) return;
    color = int(newColor);
    PlayEffect();
    // A second colour within the delay replaces the waiting call, so the picture changes once, a
    // full second after the last dye.
    CancelCalls(UpdateVisualCall);
    CallLater(UpdateVisualCall, PictureDelay, {this, &FirstAidCenterBandagePatch::UpdateVisual});
}

void FirstAidCenterBandagePatch::PlayEffect() {
    effect->Play(TintOf(BandagePatchColor(color)));
    ItemSoundManager::Instance()->PlayCustomItemSound("FirstAidCenter_BandagePatch_Dye"_sound, Self());
}

Vec3 FirstAidCenterBandagePatch::GetTreatOffset(Vec3 targetPosition) {
    return OffsetAtRest(Self(), centerPoint, targetPosition);
}

void FirstAidCenterBandagePatch::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    parentArea = area;
}

void FirstAidCenterBandagePatch::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    parentArea = nullptr;
}

// A patch that is wrapped or unwrapped on a patient comes off and drops where it is.
void FirstAidCenterBandagePatch::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    const auto treatment = parentArea.As<ActionAreaForTreatment>();
    // Lying anywhere but on a treatment point, the patch stays where it is. The cast gives null
    // for other areas and for no area.
    if (!treatment) return;
    // The patient's area lets go first; only then does the patch look for a new place.
    treatment->InterruptAction(this);
    TryToAttach({}, std::nullopt, true);
}

void FirstAidCenterBandagePatchColorArea::Describe(Type<FirstAidCenterBandagePatchColorArea>& type) {
    type.Base<ActionAreaAttach>().Required("bandagePatch", &FirstAidCenterBandagePatchColorArea::bandagePatch);
}

void FirstAidCenterBandagePatchColorArea::OnItemHovering(Ref<ItemDraggable> item) {
    if (item->IsWrapped()) return;
    ActionAreaAttach::OnItemHovering(item);
    medicineBottle = item.As<FirstAidCenterMedicineBottle>();
    // The bottle is remembered even when this is null, so hovering with another item clears the
    // last one.
    if (!medicineBottle) return;
    medicineBottle->Rotate();
    bandagePatch->SetColor(medicineBottle->GetBandagePatchColor());
}
