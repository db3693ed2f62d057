/*
 * Gives an egg its shell picture, its cracks and the pet held in a child area, and turns it into
 * that pet. The look and the hatching progress live on the egg and are copied to the shell, the
 * crack animation and the pet. Until the scene is initialized, state changes are merely
 * remembered; afterwards an egg without a pet is hidden whatever state is asked for. ShowPet frees
 * the pet, releases the egg from its holder and hides it. The list of dragged eggs and its two
 * events are shared by all eggs, so listeners hear of the first egg picked up and the last one put
 * down.
 */
#include "areas/pets/cafe/HatchableEgg.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr std::string_view ShellSheet = "pet-eggs";

// An egg is listed while it is dragged unwrapped; the events mark the list's change from empty to
// filled and back.
struct Dragging {
    Event<> onEggDrag;
    Event<> onNoEggDragged;
    std::vector<Ref<HatchableEgg>> eggs;
};
PerRun<Dragging> dragging;

/// A flower or a sprayer can give an egg any colour and pattern, and each needs a shell of its own.
const AssetCheck shellCheck("egg shells", [] {
    // Tries each colour with each pattern and logs the pairs that have no picture.
    const auto shells = Template::Get("Managers/HatchableEggAssets").Peek<HatchableEggAssetHolder>();
    for (const PetColor color : EnumValues<PetColor>())
        for (const PetPattern pattern : EnumValues<PetPattern>())
            if (!shells->GetPatternAsset(color, pattern))
                Log::Error("There is no egg shell in {} with {}", EnumName(color), EnumName(pattern));
});

// Also drops entries whose egg no longer exists, so passing null clears out just those.
void Forget(Ref<HatchableEgg> egg) {
    std::erase_if(dragging->eggs, [&](const Ref<HatchableEgg>& listed) { return !listed || listed == egg; });
}

} // namespace

void HatchableEggAssetHolder::Describe(Type<HatchableEggAssetHolder>& type) {
    type.Base<Component>().Optional("assets", &HatchableEggAssetHolder::assets);
}

void HatchableEggAssetHolder::OnLoaded() {
    // Assets set up by hand win; the generated entries, one for each colour, fill in when there
    // are none.
    if (!assets.empty()) return;
    for (const PetColor color : EnumValues<PetColor>())
        assets.push_back(HatchablePetColorAsset::Named(ShellSheet, "egg", color));
}

Picture HatchableEggAssetHolder::GetPatternAsset(PetColor color, PetPattern pattern) const {
    // A colour without an entry gives an empty picture instead of failing.
    const auto entry = std::ranges::find(assets, color, &HatchablePetColorAsset::color);
    return entry == assets.end() ? Picture() : entry->PatternAsset(pattern);
}

Picture HatchableEggAssetHolder::GetEggAsset(PetColor color) const {
    const auto entry = std::ranges::find(assets, color, &HatchablePetColorAsset::color);
    return entry == assets.end() ? Picture() : entry->asset;
}

void HatchableEggAsset::Describe(Type<HatchableEggAsset>& type) {
    type.Optional("Color", &HatchableEggAsset::Color).Optional("EggAsset", &HatchableEggAsset::EggAsset);
}

void HatchableEgg::Describe(Type<HatchableEgg>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.HatchableEggSaveData")
        .Saved("VisualSettings", &HatchableEgg::visualSettings)
        .Saved("HatchProgress", &HatchableEgg::hatchProgress)
        .Required("baseRender", &HatchableEgg::baseRender)
        .Required("assetHolder", &HatchableEgg::assetHolder)
        .Required("crackAnimator", &HatchableEgg::crackAnimator)
        .Optional("HatchProgress", &HatchableEgg::hatchProgress)
        .Optional("visualSettings", &HatchableEgg::visualSettings)
        .Action("ChangeToPet", &HatchableEgg::ChangeToPet);
}

Event<>& HatchableEgg::OnEggDrag() {
    return dragging->onEggDrag;
}

Event<>& HatchableEgg::OnNoEggDragged() {
    return dragging->onNoEggDragged;
}

const std::vector<Ref<HatchableEgg>>& HatchableEgg::DraggingEggs() {
    return dragging->eggs;
}

Ref<HatchableEggAssetHolder> HatchableEgg::Assets() const {
    return assetHolder ? assetHolder.Peek<HatchableEggAssetHolder>() : nullptr;
}

// Setting up

void HatchableEgg::Initialize() {
    // Cleared before the base runs, so a ToggleObject call from there takes the plain path and
    // does not look for a pet yet.
    initialized = false;
    ItemDraggable::Initialize();
    petHideArea = FindHideArea();
    UpdateVisual();
}

Ref<ActionAreaAttach> HatchableEgg::FindHideArea() const {
    return Self()->GetInChildren<ActionAreaAttach>(Inactive::Include);
}

void HatchableEgg::ApplySaveData(std::shared_ptr<SaveData> data) {
    // A record of another kind, or one written without a look, gives the shell no progress and no look of its own.
    hatchProgress = 0;
    visualSettings = {};
    ItemDraggable::ApplySaveData(std::move(data));
    SetCrackAnimationProgress(hatchProgress);

    if (const auto scene = LocalSceneManager::Find()) {
        // The pet check in ToggleObject hides an egg that has no pet, so it waits until the scene
        // is initialized and the pet can be in place. If the scene is ready already, the step runs
        // at once.
        if (scene->IsInitialized())
            OnSceneInitialized();
        else
            scene->OnSceneInitialized.Bind(this, &HatchableEgg::OnSceneInitialized);
    }
    UpdateVisual();
}

void HatchableEgg::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &HatchableEgg::OnSceneInitialized);
    // Set before the toggle, so the remembered state now goes through the pet check.
    initialized = true;
    ToggleObjectChecked(initialState, true);
}

void HatchableEgg::Reset() {
    ItemDraggable::Reset();
    // An egg reset in mid-drag must leave the shared list, or the list would never count as empty
    // while the egg exists.
    Forget(this);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &HatchableEgg::OnSceneInitialized);
    initialized = false;
    hatchProgress = 0;
    visualSettings = {};
}

// State

void HatchableEgg::SetInitializeState(ObjectState state) {
    initialState = state;
    ToggleObjectChecked(state, true);
}

void HatchableEgg::ToggleObject(ObjectState state, bool withChildren) {
    if (!initialized) {
        initialState = state;
        return ItemDraggable::ToggleObject(state, withChildren);
    }
    Ref<ActionAreaAttach> hideArea;
    const Ref<ItemPet> pet = TryGetPet(hideArea);
    if (!pet) return ItemDraggable::ToggleObject(ObjectState::InActiveAndHiding, true);

    ItemDraggable::ToggleObject(state, withChildren);
    // The scale of zero keeps the area's contents out of sight even at full progress; ShowPet sets
    // it back to 1.
    hideArea->Self()->SetLocalScale(0);
    pet->SetVisualSettings(visualSettings);
    // Comes after the toggle above, which may have switched the children on as well.
    if (hatchProgress < 1) pet->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}

// The pet inside

Ref<ItemPet> HatchableEgg::TryGetPet() const {
    Ref<ActionAreaAttach> hideArea;
    return TryGetPet(hideArea);
}

// Also returns the area through hideArea, which can be set even when the result is null: the area
// may be empty, or its first item may not be an ItemPet.
Ref<ItemPet> HatchableEgg::TryGetPet(Ref<ActionAreaAttach>& hideArea) const {
    hideArea = FindHideArea();
    if (!hideArea) return nullptr;
    const auto held = hideArea->PossessedObjects();
    return held.empty() ? nullptr : held.front().As<ItemPet>();
}

bool HatchableEgg::HasPet() const {
    return bool(TryGetPet());
}

void HatchableEgg::UpdatePetVisual() {
    if (const Ref<ItemPet> pet = TryGetPet()) pet->SetVisualSettings(visualSettings);
}

void HatchableEgg::ChangeToPet() {
    ShowPet();
}

// Copies the look while the pet can still be found inside; once it has left the area, TryGetPet no
// longer returns it.
void HatchableEgg::ShowPet() {
    UpdatePetVisual();
    Ref<ActionAreaAttach> hideArea;
    const Ref<ItemPet> pet = TryGetPet(hideArea);
    if (hideArea) hideArea->Self()->SetLocalScale(1);
    if (!pet) return;

    hideArea->InterruptAction(pet);
    // Out of the shell first, or the shell would hide it, and take it along when it goes.
    pet->LeaveParentObject();
    pet->ToggleObjectChecked(ObjectState::Active, true);
    // Whatever holds the egg lets it go, in practice the nest.
    if (const Ref<ActionArea> holder = Holder())
        holder->InterruptAction(this);
    else if (const auto areas = parent ? parent->GetSaveableAreas() : std::vector<Ref<ActionAreaAttach>>{};
             !areas.empty())
        areas.front()->InterruptAction(this);
    if (const auto scene = LocalSceneManager::Find()) scene->NotifyOrphanItem(this, false);
    ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
    // Comes last, when the egg has been released and hidden, so the pet can look for a place
    // without the egg in the way.
    pet->TryToAttach({}, std::nullopt, true);
}

// The shell

void HatchableEgg::SetColor(PetColor color) {
    // Repaints the shell alone; the pet receives the look later, through ToggleObject,
    // UpdatePetVisual or ShowPet.
    visualSettings.Color1 = color;
    UpdateVisual();
}

void HatchableEgg::SetPattern(PetPattern pattern) {
    visualSettings.Pattern = pattern;
    UpdateVisual();
}

void HatchableEgg::UpdateVisual() {
    const auto assets = Assets();
    // Without an asset holder the shell gets an empty picture.
    baseRender->SetPicture(assets ? assets->GetPatternAsset(visualSettings.Color1, visualSettings.Pattern) : Picture());
}

void HatchableEgg::SetHatchProgress(float progress) {
    // The stored value stays within 0 and 1, so 1.2 is kept as 1 and the test for a hatched pet in
    // ToggleObject holds.
    hatchProgress = std::clamp(progress, 0.f, 1.f);
    SetCrackAnimationProgress(progress);
}

void HatchableEgg::SetCrackAnimationProgress(float normalizedProgress) {
    // Turns a share into animation time: 0.5 of a 2 s animation is 1 s.
    crackAnimator->SetProgress(crackAnimator->Duration() * normalizedProgress);
    crackAnimator->UpdateMesh();
}

// Dragging

void HatchableEgg::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    // A destroyed egg left in the list would make it look filled and keep the event from being
    // raised.
    Forget(nullptr);
    // Raised before this egg is added, so listeners still see an empty DraggingEggs. A second egg
    // dragged at the same time does not raise it again.
    if (dragging->eggs.empty()) dragging->onEggDrag.Raise();
    AddUnique(dragging->eggs, Ref<HatchableEgg>(this));
}

void HatchableEgg::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    // Runs before the wrapped check, so an egg wrapped during the drag still leaves the list.
    Forget(this);
    if (IsWrapped()) return;
    // With two eggs in hand, letting go of the first leaves one listed, and letting go of the
    // second raises the event.
    if (dragging->eggs.empty()) dragging->onNoEggDragged.Raise();
}
