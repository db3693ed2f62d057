/*
 * Arranges the tree's eggs and hands the front one over for dragging. ReloadEggs moves them to
 * their places and reports when the front egg has arrived; SetupFirstEgg then makes that egg
 * active and listens for its drag. Both take their order from EggsInOrder, so they agree on the
 * front egg as long as the contents have not changed in between.
 */
#include "areas/pets/cafe/PetsHatchTreeArea.h"

#include "areas/pets/cafe/HatchableEgg.h"

namespace {

constexpr float MoveSeconds = 1;
constexpr float SecondsBetweenEggs = 0.2f;

bool HoldsPet(const Ref<SaveableObject>& object) {
    const auto egg = object.As<HatchableEgg>();
    return egg && egg->HasPet();
}

} // namespace

void PetsHatchTreeArea::Describe(Type<PetsHatchTreeArea>& type) {
    type.Base<ActionAreaAttach>().Required("eggPositionReferences", &PetsHatchTreeArea::eggPositionReferences);
}

void PetsHatchTreeArea::Initialize() {
    ActionAreaAttach::Initialize();
    if (eggPositionReferences.empty()) Log::Error("{} has no places for eggs.", Whereabouts());
}

std::vector<Ref<SaveableObject>> PetsHatchTreeArea::EggsInOrder() const {
    // The partition works on a copy. Being stable, it turns an empty egg A and full eggs B and C
    // into B, C, A.
    auto objects = PossessedObjects();
    // An egg whose pet has hatched comes back empty, and must not hold up those behind it.
    std::ranges::stable_partition(objects, HoldsPet);
    return objects;
}

void PetsHatchTreeArea::ReloadEggs(const Callback<>& callback, bool withTween) {
    const auto objects = EggsInOrder();
    for (int index = 0; index < Count(objects); ++index) {
        const Ref<SaveableObject>& object = objects[size_t(index)];
        // Eggs are set to wait inactive; SetupFirstEgg activates the front one alone.
        if (const auto egg = object.As<HatchableEgg>()) egg->SetInitializeState(ObjectState::InActive);
        const bool offers = index == 0 && HoldsPet(object);
        // Each egg sets off 0.2 seconds after the one before, so the third starts at 0.4 and
        // arrives at 1.4 seconds.
        MoveEggTo(object->Self(), GetTargetPosition(index), SecondsBetweenEggs * float(index),
                  offers ? callback : nullptr, withTween);
    }
}

Vec3 PetsHatchTreeArea::GetTargetPosition(int index) const {
    // With three places, indexes 2, 3 and 4 all give the last one. There must be at least one
    // place.
    return eggPositionReferences.at(size_t(std::clamp(index, 0, Count(eggPositionReferences) - 1)))->Position();
}

void PetsHatchTreeArea::MoveEggTo(Ref<Object> egg, Vec3 position, float delay, const Callback<>& callback,
                                  bool withTween) {
    // The position is read when this runs, so the egg is sorted by where it ends up.
    const auto sort = [this, egg] {
        if (const auto item = egg->Get<ItemDraggable>()) SortInArea(item, egg->Position());
    };
    if (!withTween) {
        egg->SetPosition(position);
        return sort();
    }
    Tweens::Move(egg, position, MoveSeconds).SetDelay(delay).OnComplete({this, [sort, callback] {
                                                                             sort();
                                                                             callback();
                                                                         }});
}

Ref<Object> PetsHatchTreeArea::SetupFirstEgg(Callback<> callback) {
    DragDelegate = std::move(callback);
    const auto objects = EggsInOrder();
    if (objects.empty() || !HoldsPet(objects.front())) return nullptr;
    // Whatever passes HoldsPet is a HatchableEgg, and so an ItemDraggable too.
    readyItem = objects.front().As<ItemDraggable>();
    readyItem->ToggleObjectChecked(ObjectState::Active, true);
    readyItem->OnItemDragStart.Bind(this, &PetsHatchTreeArea::OnReadyItemDragStart);
    return readyItem->Self();
}

void PetsHatchTreeArea::OnReadyItemDragStart(Ref<ItemDraggable> item) {
    item->OnItemDragStart.Remove(this, &PetsHatchTreeArea::OnReadyItemDragStart);
    // The delegate is emptied before it runs, so a new one set during the call is kept.
    std::exchange(DragDelegate, nullptr)();
}

void PetsHatchTreeArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    // The egg that leaves keeps its handler: leaving is how a drag of the ready egg begins.
    if (const auto first = FirstItem()) first->OnItemDragStart.Remove(this, &PetsHatchTreeArea::OnReadyItemDragStart);
}
