/*
 * Turns the weight of an item and all it carries into one step, which sets both the depth of the
 * plate and the angle of the pointer. OnItemPositioned adds up the weight through GetTotalWeight
 * and starts the two tweens; OnActionInterrupted sends both back to the empty state. Both methods
 * kill the running tweens first, so a quick change of load starts from wherever the plate and
 * pointer stand.
 */
#include "areas/pets/first_aid/FirstAidCenterWeightingMachineSlot.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "core/items/ItemDraggable.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float MoveSeconds = 0.5f;
/// How far the plate sinks for each unit of weight.
constexpr float SinkPerWeight = 0.1f;

} // namespace

void FirstAidCenterWeightingMachineSlot::Describe(Type<FirstAidCenterWeightingMachineSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("pointer", &FirstAidCenterWeightingMachineSlot::pointer)
        .Optional("angleList", &FirstAidCenterWeightingMachineSlot::angleList);
}

void FirstAidCenterWeightingMachineSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // At least one angle must exist, since front() is read and the last index is used as the upper
    // limit.
    if (angleList.empty()) angleList = {0};
    // Each sinking is measured from this height, so weighing again and again does not add up.
    originalY = Self()->Position().y;
}

std::vector<Ref<SaveableObject>> FirstAidCenterWeightingMachineSlot::GetAllChildItems(Ref<SaveableObject> obj) {
    std::vector<Ref<SaveableObject>> all;
    for (const Ref<ActionAreaAttach>& area : obj->GetSaveableAreas()) {
        const std::vector<Ref<SaveableObject>> held = area->PossessedObjects();
        all.insert(all.end(), held.begin(), held.end());
        // An object comes after its area's list and before what it carries itself, and the
        // recursion ends at objects whose areas are empty.
        for (const Ref<SaveableObject>& object : held) {
            const std::vector<Ref<SaveableObject>> inner = GetAllChildItems(object);
            all.insert(all.end(), inner.begin(), inner.end());
        }
    }
    return all;
}

int FirstAidCenterWeightingMachineSlot::GetItemWeight(Ref<ItemDraggable> item) {
    switch (item->Size()) {
    case ItemDraggableSize::Animal: {
        const auto animal = item.As<Animal>();
        // A pet as big as a character weighs as a child does.
        return animal && !animal->GetAnimalVisual()->IsChild() ? 3 : 2;
    }
    case ItemDraggableSize::ItemSmall: return 1;
    case ItemDraggableSize::ItemBig: return 2;
    case ItemDraggableSize::ItemHuge: return 4;
    // A size not listed weighs nothing, though things carried in such an item still count.
    default: return 0;
    }
}

// A grown character (3) holding a big item (2) with a small one inside it (1) weighs 6.
int FirstAidCenterWeightingMachineSlot::GetTotalWeight(Ref<ItemDraggable> item) const {
    int weight = GetItemWeight(item);
    for (const Ref<SaveableObject>& child : GetAllChildItems(item))
        if (const auto carried = child.As<ItemDraggable>()) weight += GetItemWeight(carried);
    return weight;
}

void FirstAidCenterWeightingMachineSlot::KillTweens() {
    plateTween.Kill();
    pointerTween.Kill();
}

void FirstAidCenterWeightingMachineSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // With the default five angles a weight of 3 gives step 3: 0.3 down and 320.5 degrees. A
    // weight of 6 is held at step 4: 0.4 down and 289 degrees.
    const int step = std::min(GetTotalWeight(item), Count(angleList) - 1);
    KillTweens();
    plateTween = Tweens::Move(Self(), Axis::Y, originalY - SinkPerWeight * float(step), MoveSeconds).SetOwner(this);
    // The shortest turn matters across zero: from 70 to 289 the pointer goes 141 degrees back
    // through 0, not 219 forward.
    pointerTween =
        Tweens::Rotate(pointer, {0, 0, angleList[step]}, MoveSeconds, Turn::Shortest, Space::Local).SetOwner(this);
}

void FirstAidCenterWeightingMachineSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    // While the slot itself is being destroyed, no new tweens may be started on it.
    if (Self()->IsDoomed()) return;
    KillTweens();
    plateTween = Tweens::Move(Self(), Axis::Y, originalY, MoveSeconds).SetOwner(this);
    pointerTween =
        Tweens::Rotate(pointer, {0, 0, angleList.front()}, MoveSeconds, Turn::Shortest, Space::Local).SetOwner(this);
}

void FirstAidCenterWeightingMachineSlot::OnObjectDestroyed() {
    ActionAreaAttachSlot::OnObjectDestroyed();
    KillTweens();
}
