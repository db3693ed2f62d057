/*
 * Places what is put in the pool at one of two heights and undoes its effect on a character when
 * it leaves. Sinks makes the choice, for PositionItem, which sets the spot, and for
 * OnItemPositioned, which starts the bobbing of floating things. A character also gets a waterline
 * and a limit on both hands, and OnActionInterrupted takes both away again. The bobbing has no end
 * of its own, so each way out of the pool has to stop it.
 */
#include "areas/pets/first_aid/FirstAidCenterSwimmingPoolArea.h"

#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "core/items/IMudVisual.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

namespace {

/// How deep a floating thing lies, and how far it bobs, in parts of its height.
constexpr float FloatDepth = 0.3f;
constexpr float BobDepth = 0.1f;
// One way only: a full bob down and up takes two seconds.
constexpr float BobSeconds = 1;
constexpr ItemDraggableSize AllSizes =
    ItemDraggableSize::ItemSmall | ItemDraggableSize::ItemBig | ItemDraggableSize::ItemHuge;

// An item without a collider counts as having no height, so it lies exactly at the surface point
// and its bob covers no distance.
float HeightOf(Ref<ItemDraggable> item) {
    const Ref<Collider> collider = item->InputCollider();
    return collider ? collider->Bounds().max.y - collider->Bounds().min.y : 0;
}

} // namespace

void FirstAidCenterSwimmingPoolArea::Describe(Type<FirstAidCenterSwimmingPoolArea>& type) {
    type.Base<ActionAreaAttach>()
        .Required("floatingPoint", &FirstAidCenterSwimmingPoolArea::floatingPoint)
        .Required("bottomPoint", &FirstAidCenterSwimmingPoolArea::bottomPoint);
}

// Characters go to the bottom whatever their density.
bool FirstAidCenterSwimmingPoolArea::Sinks(Ref<ItemDraggable> item) {
    return item->Density() == ItemDraggableDensity::HigherThanWater || item.Is<Animal>();
}

void FirstAidCenterSwimmingPoolArea::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                                  std::optional<Vec2> desiredPosition) {
    const float x = GetItemTargetPosition(Vec2(item->Self()->Position()), desiredPosition).x +
                    GetAnimalTargetPositionOffset(item).x;
    // A floating item 2 units high with the surface at 5 is placed at 5 - 0.3 * 2 = 4.4, and its
    // bob then travels 0.1 * 2 = 0.2.
    const float y = Sinks(item) ? bottomPoint->Position().y : floatingPoint->Position().y - FloatDepth * HeightOf(item);
    ActionAreaAttach::PositionItem(item, useTween, Vec2(x, y));
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("General_Water_Splash"_sound, Vec3(x, y, 0));
    const auto animal = item.As<Animal>();
    if (!animal) return;
    // Stood on the bottom, it is cut at the surface as in any water.
    WadeIn(animal, y, SurfaceHeight());
    // Stays in force until OnActionInterrupted widens the hands again.
    for (const auto& hand : {animal->LeftHandArea(), animal->RightHandArea()})
        if (hand) hand->SetAcceptedItemSizes(ItemDraggableSize::ItemSmall);
    // The new limit is about what a hand accepts, so a big or huge thing already held is dealt
    // with separately.
    TryToReleaseHandItem(animal->LeftHandArea());
    TryToReleaseHandItem(animal->RightHandArea());
}

void FirstAidCenterSwimmingPoolArea::TryToReleaseHandItem(Ref<ActionAreaAnimalHandSlot> handSlot) {
    if (!handSlot) return;
    const Ref<ItemDraggable> held = handSlot->FirstItem();
    if (!held) return;
    if (held->Size() == ItemDraggableSize::ItemHuge || held->Size() == ItemDraggableSize::ItemBig)
        handSlot->RedirectCurrentItem(held);
}

void FirstAidCenterSwimmingPoolArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!Sinks(item)) {
        const Ref<Object> self = item->Self();
        // Endless and run on the item's own object, not on the pool's, so it must be killed
        // through the item.
        Tweens::Move(self, Axis::Y, self->LocalPosition().y - BobDepth * HeightOf(item), BobSeconds, Space::Local)
            .SetEase(Ease::InOutQuad)
            .SetLoops(Tween::Endless, LoopType::Yoyo)
            .SetOwner(this);
    }
    if (const auto muddy = item.As<IMudVisual>(); muddy && !item->IsWrapped()) muddy->CleanItemMud();
}

void FirstAidCenterSwimmingPoolArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    // Without this the bob would go on pulling the item's height after it has left the water.
    Tweens::Kill(item->Self());
    const auto animal = item.As<Animal>();
    if (!animal) return;
    animal->SetWaterline(std::nullopt);
    for (const auto& hand : {animal->LeftHandArea(), animal->RightHandArea()})
        if (hand) hand->SetAcceptedItemSizes(AllSizes);
}

void FirstAidCenterSwimmingPoolArea::OnObjectDestroyed() {
    ActionAreaAttach::OnObjectDestroyed();
    // Items still in the pool have not gone through OnActionInterrupted, so their bobbing is
    // stopped here.
    for (const Ref<ItemDraggable>& item : PossessedItems()) Tweens::Kill(item->Self());
}
