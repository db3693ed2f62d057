/*
 * Keeps the docked characters in animalList, from left to right, and derives their places from it:
 * the index gives x, and animalHideOffsetY gives the height for an open or closed dock.
 * PositionItem takes a character in and OnActionInterrupted lets it go; after either,
 * ResetAnimalPosition slides the others so that the row stays centred and without gaps. Hidden
 * animals are held by the area but stay out of the list, so they take no slot and add no width.
 * Sideways layout waits until the scene is initialized.
 */
#include "content/characters/dock/AnimalDockArea.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalDockable.h"
#include "core/scenes/LocalSceneManager.h"

namespace {

constexpr float AnimalWidth = 6;
/// Children stand a little higher, to be seen.
constexpr float ChildAnimalOffset = 0.7f;
constexpr Vec3 AnimalHidePosition(0, -20, 0);
constexpr float SlideSeconds = 0.5f;
constexpr float RiseSeconds = 0.35f;
constexpr float RiseSecondsPerSlot = 0.1f;

} // namespace

void AnimalDockArea::Describe(Type<AnimalDockArea>& type) {
    type.Base<ActionAreaAttach>().Required("itemParent", &AnimalDockArea::itemParent);
}

void AnimalDockArea::Initialize() {
    ActionAreaAttach::Initialize();
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &AnimalDockArea::OnSceneInitialized);
}

void AnimalDockArea::OnSceneInitialized() {
    // Set before the call below, which would otherwise return without placing anyone.
    isInitialized = true;
    ResetAnimalPosition({}, false, 0);
    // ResetAnimalPosition changes only x, so the height is set separately.
    for (const auto& animal : animalList) SetHeight(animal, AnimalHidePosY);
}

void AnimalDockArea::OnObjectDestroyed() {
    // Set before the base class tears down, so that the row is no longer rearranged from here on.
    isDestorying = true;
    for (const auto& item : PossessedItems()) item->ToggleObjectChecked(ObjectState::Active, true);
    ActionAreaAttach::OnObjectDestroyed();
}

float AnimalDockArea::AreaWidth() const {
    return Count(animalList) * AnimalWidth;
}

void AnimalDockArea::SetHeight(Ref<Animal> animal, float y) {
    animal->Self()->SetLocalPosition(Vec2(animal->Self()->LocalPosition().x, y));
}

Vec3 AnimalDockArea::GetTargetPosition(Ref<Animal> animal, int index) const {
    // Hidden animals come with -1 and are parked far below the view.
    if (index < 0) return AnimalHidePosition;
    const float lift = animal->GetAnimalVisual()->IsChild() ? ChildAnimalOffset : 0;
    // Slots lie 6 units apart around the middle. Four characters stand at -9, -3, 3 and 9; five at
    // -12, -6, 0, 6 and 12.
    return {AnimalWidth * (index - (Count(animalList) - 1) / 2.f), animalHideOffsetY + lift, 0};
}

int AnimalDockArea::InsertAnimal(Ref<Animal> animal) {
    if (animal->IsHidden()) return -1;
    // Taken out first, so that a character already in the row is moved and not listed twice.
    RemoveFirst(animalList, animal);
    // It joins where it was dropped, before the first one further right. Dropped at 1 between two
    // at -3 and 3, it gets index 1.
    const float x = animal->Self()->Position().x;
    const auto next =
        std::ranges::find_if(animalList, [x](Ref<Animal> other) { return other->Self()->Position().x > x; });
    animalList.insert(next, animal);
    return IndexOf(animalList, animal);
}

void AnimalDockArea::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    const auto animal = item.Cast<Animal>();
    ParentItem(item, itemParent);
    item->Self()->SetLocalEuler(Vec3(0));
    // InsertAnimal runs before the position is worked out, so the count already includes the
    // newcomer. As the second of three it goes to x 0, while the others make room at -6 and 6.
    const Vec3 target = GetTargetPosition(animal, InsertAnimal(animal));
    if (useTween) {
        item->ToggleObjectChecked(ObjectState::InActive, true);
        // On arrival it takes the state of the dock, which is Active unless that has closed meanwhile.
        Tweens::Move(item->Self(), target, SlideSeconds, Space::Local).OnComplete({this, [this, item] {
                                                                                       OnItemPositioned(item);
                                                                                   }});
    } else {
        item->Self()->SetLocalPosition(target);
        OnItemPositioned(item);
    }
    // The newcomer is left out because the reset completes running moves, which would end its
    // slide at once.
    ResetAnimalPosition(animal, useTween, SlideSeconds);
    item->SetSortingLayerValueAndOrder(SortingLayerValue(SortingLayer::Dock), 1);
}

bool AnimalDockArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return item.Is<Animal>() && ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool AnimalDockArea::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition) {
    const bool taken = ActionAreaAttach::ForceTriggerAction(item, desiredPosition);
    // PositionItem has sorted the character in by where it stood; the saved slots replace that
    // order.
    if (taken) ApplySavedPositionOrder();
    return taken;
}

void AnimalDockArea::ApplySavedPositionOrder() {
    // The sort is stable, so characters with the same saved slot keep the order they had.
    std::ranges::stable_sort(animalList, {}, [](Ref<Animal> animal) { return animal->LastDockPosition(); });
    ResetAnimalPosition({}, false, 0);
}

void AnimalDockArea::SaveAnimalDockPosition() {
    for (int i = 0; i < Count(animalList); ++i) animalList[i]->SetLastDockPosition(i);
}

void AnimalDockArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    if (const auto dockable = item->Get<AnimalDockable>()) dockable->Release();
    // A slide towards the slot would otherwise go on moving a character that has left the row.
    Tweens::Kill(item->Self());
    RemoveFirst(animalList, item);
    ResetAnimalPosition({}, true, SlideSeconds);
}

void AnimalDockArea::ResetAnimalPosition(Ref<Animal> except, bool useTween, float duration) {
    if (!isInitialized || isDestorying) return;
    for (int i = 0; i < Count(animalList); ++i) {
        if (animalList[i] == except) continue;
        const Ref<Object> object = animalList[i]->Self();
        // An unfinished move jumps to its end first. From here on only x changes, so a character
        // stopped halfway would keep a wrong height.
        Tweens::Complete(object);
        const float x = GetTargetPosition(animalList[i], i).x;
        if (useTween)
            Tweens::Move(object, Axis::X, x, duration, Space::Local);
        else
            object->SetLocalPosition(Vec2(x, object->LocalPosition().y));
    }
}

void AnimalDockArea::MoveAnimals(bool isOpen) {
    // Has to be set before the loop, where GetTargetPosition reads it for the height to move to.
    animalHideOffsetY = isOpen ? 0 : AnimalHidePosY;
    for (int i = 0; i < Count(animalList); ++i) {
        const Ref<Animal> animal = animalList[i];
        // Ends a touch in progress, so that no character stays enlarged or free to be dragged
        // while the row moves.
        if (const auto dockable = animal->Get<AnimalDockable>()) dockable->OnTouchFinished();
        // Completed before the state is set, because a rise ends by making its character Active,
        // and that must not override the InActive below.
        Tweens::Complete(animal->Self());
        animal->ToggleObjectChecked(ObjectState::InActive, true);
        SetHeight(animal, isOpen ? AnimalHidePosY : 0);

        // The middle arrives first. With four characters the distances are 2, 1, 0 and 1 slots, so
        // the moves last 0.55, 0.45, 0.35 and 0.45 seconds.
        const float slotsFromMiddle = std::floor(std::abs(i - Count(animalList) / 2.f));
        const Tween move = Tweens::Move(animal->Self(), Axis::Y, GetTargetPosition(animal, i).y,
                                        RiseSeconds + RiseSecondsPerSlot * slotsFromMiddle, Space::Local);
        // After sinking they stay InActive until the row rises again.
        if (isOpen) move.OnComplete({animal, [animal] { animal->ToggleObjectChecked(ObjectState::Active, true); }});
    }
}
