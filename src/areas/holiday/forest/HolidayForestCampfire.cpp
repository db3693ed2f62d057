/*
 * Keeps the flame object, the fire's sound and the hung pot in step with isBurning. Every change
 * goes through SetBurning, whether it comes from a tap, the spray, a save or start-up. A pot that
 * arrives later is started by OnItemInPositionInOwnedArea.
 */
#include "areas/holiday/forest/HolidayForestCampfire.h"

#include "areas/holiday/forest/ItemHolidayForestPot.h"
#include "common/sound/SoundPlayer.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"

void HolidayForestCampfire::Describe(Type<HolidayForestCampfire>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Holiday.CampfireSaveData")
        .Saved("isBurning", &HolidayForestCampfire::isBurning)
        .Optional("isBurning", &HolidayForestCampfire::isBurning)
        .Required("fire", &HolidayForestCampfire::fire)
        .Required("potSlot", &HolidayForestCampfire::potSlot)
        .Action("Toggle", &HolidayForestCampfire::Toggle)
        .Action("PutOut", &HolidayForestCampfire::PutOut);
}

void HolidayForestCampfire::Initialize() {
    SaveableObjectStatic::Initialize();
    SetBurning(isBurning, false);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &HolidayForestCampfire::OnSceneInitialized);
}

void HolidayForestCampfire::ApplySaveData(std::shared_ptr<SaveData> data) {
    SaveableObjectStatic::ApplySaveData(std::move(data));
    // Runs after the base call so that the flame, sound and pot follow the restored isBurning.
    SetBurning(isBurning, false);
}

void HolidayForestCampfire::OnSceneInitialized() {
    // One call is enough, so the binding is dropped as soon as it fires.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &HolidayForestCampfire::OnSceneInitialized);
    // Toggled without asking IsCooking: a pot whose own Initialize ran after SetBurning has lost
    // its bubbles and water colour but still reports that it cooks.
    if (const auto pot = Pot(); pot && isBurning) pot->Toggle(true);
}

Ref<ItemHolidayForestPot> HolidayForestCampfire::Pot() const {
    const auto held = potSlot->PossessedObjects();
    // An empty slot and a held item that is not a pot both give null, which callers must check.
    return held.empty() ? nullptr : held.front().As<ItemHolidayForestPot>();
}

void HolidayForestCampfire::Toggle() {
    SetBurning(!isBurning, true);
}

void HolidayForestCampfire::PutOut() {
    // Without the test, spraying a dead fire would play the going-out sound again.
    if (isBurning) SetBurning(false, true);
}

void HolidayForestCampfire::Light() {
    if (!isBurning) SetBurning(true, true);
}

void HolidayForestCampfire::SetBurning(bool burning, bool withSound) {
    isBurning = burning;
    fire->SetActive(burning);
    const auto scene = LocalSceneManager::Find();
    const auto player = scene ? scene->GetSoundPlayer() : nullptr;
    if (player) {
        // Stopped first, so that setting the same state twice, as at start-up and then from a
        // save, does not leave an earlier fire sound running.
        fireSound.Stop();
        if (burning) fireSound.Play(player, "Woods_Fire"_sound, Self());
        if (withSound) player->Play(burning ? "Woods_Fire_Light"_sound : "Woods_Fire_Out"_sound, Self());
    }
    if (const auto pot = Pot(); pot && pot->IsCooking() != burning) pot->Toggle(burning);
}

void HolidayForestCampfire::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemInPositionInOwnedArea(area, item);
    if (area == potSlot && isBurning)
        if (const auto pot = item.As<ItemHolidayForestPot>()) pot->Toggle(true);
}
