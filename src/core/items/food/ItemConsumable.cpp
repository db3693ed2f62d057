/*
 * Ties a food to its picture, its colliders and its saved record. The kind and the picture index
 * are the stored state, and UpdateVisual turns them into a look, or into that of a dish while the
 * combination slot holds a second food. Filling the slot calls OnItemAdded, which redraws and,
 * unless forced, adds an effect, a sound and a stain. Eating goes through everything the food
 * holds and leaves each item to the scene as an orphan.
 */
#include "core/items/food/ItemConsumable.h"

#include "content/items/effects/ItemFoodVisualEffects.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/food/FoodManager.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "core/saving/records/ItemRecords.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void ItemConsumable::Describe(Type<ItemConsumable>& type) {
    type.Base<ItemDraggable>()
        .RecordBase<ConsumeableSaveData>()
        .Optional("foodType", &ItemConsumable::foodType)
        .Optional("foodSVGIndex", &ItemConsumable::foodSVGIndex)
        .Required("visual", &ItemConsumable::visual)
        .Raises("OnInited", &ItemConsumable::OnInited);
}

void ItemCannonConsumable::Describe(Type<ItemCannonConsumable>& type) {
    type.Base<ItemConsumable>();
}

void ItemConsumable::OnLoaded() {
    ItemDraggable::OnLoaded();
    // The qualified name runs this class's version even where a subclass overrides UpdateVisual.
    ItemConsumable::UpdateVisual();
}

void ItemConsumable::Initialize() {
    ItemDraggable::Initialize();
    TryListenToCombineAction();
    // A food made after the scene has been set up is not bound, so OnInited is not raised for it
    // from here.
    if (const auto scene = LocalSceneManager::Find(); scene && !scene->IsInitialized())
        scene->OnSceneInitialized.Bind(this, &ItemConsumable::OnSceneInit);
}

void ItemConsumable::TryListenToCombineAction() {
    const auto slot = std::ranges::find_if(ownedAreas, &Ref<ActionArea>::Is<ActionAreaCombineFood>);
    if (slot == ownedAreas.end())
        return Log::Info("This food item does not possess a ActionAreaCombineFood. Please add this if this item is "
                         "able to be combined with other food.");
    combinationHolder = slot->As<ActionAreaCombineFood>();
    combinationHolder->OnItemCombined.Bind(this, &ItemConsumable::OnItemAdded);
}

void ItemConsumable::OnSceneInit() {
    UpdateColliders(visual->GetPicture().Size());
    OnInited.Raise(this);
}

BaseFoodSVGData ItemConsumable::ChooseLook() const {
    // With a second food in the slot the stored index plays no part: the dish's picture is picked
    // at random, and may differ at the next call. A pair without a recipe yields no picture, and
    // UpdateVisual then keeps the present look.
    if (const auto added = combinationHolder ? combinationHolder->FirstItem().As<ItemConsumable>() : nullptr)
        return FoodManager::GetCombinedFoodSVG(foodType, added->foodType);

    const auto& looks = FoodManager::GetFoodItemData(foodType).foodSVGs;
    if (looks.empty()) {
        Log::Warning("Cannot find data of {}", EnumName(foodType));
        return {};
    }
    if (HasIndex(looks, foodSVGIndex)) return looks[foodSVGIndex];
    Log::Warning("{} has no picture {}", EnumName(foodType), foodSVGIndex);
    return looks.front();
}

std::string ItemConsumable::MissingLook() const {
    const auto& looks = FoodManager::GetFoodItemData(foodType).foodSVGs;
    // Only a wrong index is reported, not a kind without pictures. With three pictures, index 3 is
    // reported as outside 0 to 2.
    if (looks.empty() || HasIndex(looks, foodSVGIndex)) return {};
    return fmt::format("{} has no picture {}; its foodSVGIndex goes from 0 to {}", EnumName(foodType), foodSVGIndex,
                       looks.size() - 1);
}

void ItemConsumable::UpdateVisual() {
    const BaseFoodSVGData look = ChooseLook();
    if (!look.foodSVG) return;
    foodColor = look.foodColor;
    visual->SetPicture(look.foodSVG);
    UpdateColliders(look.foodSVG.Size());
}

void ItemConsumable::UpdateColliders(Vec2 svgSize) {
    FitColliders(StandingBox(svgSize));
}

void ItemConsumable::OnItemAdded(Ref<ItemConsumable> item, bool forced) {
    UpdateVisual();
    // A forced combination changes the look but stays silent and leaves no stain.
    if (forced) return;
    Log::Info("Added {} to {}", EnumName(item->foodType), EnumName(foodType));
    if (const auto effects = EffectManager().As<ItemFoodVisualEffects>()) effects->ShowCombineEffect();
    ItemSoundManager::Instance()->PlayCustomItemSound("CreateFood"_sound, Self());
    CreateBlot();
}

void ItemConsumable::CreateBlot() {
    const Vec2 foot = Self()->Position();
    // The stain starts at the top of the picture and heads for the foot. It takes foodColor, so
    // UpdateVisual has to run first for it to match the dish.
    ItemBlotPoolManager::Instance().CreateBlot(foot + Vec2(0, visual->GetPicture().Size().y), foot, foodColor);
}

void ItemConsumable::DoConsumeAction(Ref<ItemDraggable> item, Ref<ActionAreaAttach> attachedArea) {
    // Goes depth first: whatever lies on an item is orphaned before the item itself, each from the
    // area that held it.
    for (const auto& area : item->GetSaveableAreas())
        for (const auto& held : area->PossessedItems()) DoConsumeAction(held, area);
    SetToOrphanItem(attachedArea, item);
}

void ItemConsumable::SetToOrphanItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    // The area is null for the food that is eaten, since Consume passes none.
    if (area) area->InterruptAction(item);
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
    item->LeaveParentObject();
    if (const auto scene = LocalSceneManager::Find()) scene->NotifyOrphanItem(item, false);
}

std::shared_ptr<SaveData> ItemConsumable::GetSaveData() {
    const auto record = Extend<ConsumeableSaveData, ItemSaveData>(ItemDraggable::GetSaveData());
    record->foodType = foodType;
    record->foodSVGIndex = foodSVGIndex;
    return record;
}

void ItemConsumable::ApplySaveData(std::shared_ptr<SaveData> data) {
    const auto& record = RecordAs<ConsumeableSaveData>(data);
    foodType = record.foodType;
    foodSVGIndex = record.foodSVGIndex;
    // Needs the kind and index from the record, so it follows them; the colliders then fit the
    // restored picture before the base applies the rest.
    UpdateVisual();
    ItemDraggable::ApplySaveData(data);
}
