/*
 * Joins rooms into a tree of parents and children and keeps them from overlapping. Attaching
 * records the slot and rebuilds the two room lists; positioning then either checks those lists, if
 * the room sits in a slot, or shifts the whole group sideways, clear of other structures. Both
 * corrections end in TryToAttach with ignoreArea, so that a moved room does not snap straight back
 * into a room slot.
 */
#include "areas/pets/resort/PetResortHotelRoomBase.h"

#include "areas/pets/resort/PetResortHotelRoomAreaSlot.h"
#include "core/items/ItemSoundManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "shell/game/loading/OddmereLoader.h"

void PetResortHotelRoomBase::Describe(Type<PetResortHotelRoomBase>& type) {
    type.Base<ItemDraggable>().Optional("attachDirection", &PetResortHotelRoomBase::attachDirection);
}

void PetResortHotelRoomBase::Initialize() {
    ItemDraggable::Initialize();
    roomBaseList.reserve(10);
    roomChildList.reserve(10);
    ignoreArea = {&TypeOf<PetResortHotelRoomAreaSlot>()};
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnSceneInitialized.Bind(this, &PetResortHotelRoomBase::OnSceneInitialized);
}

void PetResortHotelRoomBase::OnSceneInitialized() {
    // Unbinds itself, so it runs once. The bound pointer is to a virtual method, so an override is
    // what gets called, and it must call this one to be unbound.
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnSceneInitialized.Remove(this, &PetResortHotelRoomBase::OnSceneInitialized);
}

bool PetResortHotelRoomBase::CanAttachArea(Ref<ActionArea> area) const {
    // Of the areas carried by an item, only room slots are open to a room. The type objects are
    // compared, so a class derived from the slot is refused too.
    if (area->Self()->GetInParents<ItemDraggable>() && &area->GetType() != &TypeOf<PetResortHotelRoomAreaSlot>())
        return false;
    return ItemDraggable::CanAttachArea(area);
}

void PetResortHotelRoomBase::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // Null for an area that is not a room slot; OnOnItemPositioned tells by this whether the room
    // hangs or stands.
    parentArea = area.As<PetResortHotelRoomAreaSlot>();
    // GetRoomList only appends, and returns early without a parent room, so old entries must go
    // first.
    roomBaseList.clear();
    roomChildList.clear();
    GetRoomList();
}

Ref<PetResortHotelRoomBase> PetResortHotelRoomBase::GetParentRoot() const {
    // A room that hangs in no other is its own root.
    Ref<PetResortHotelRoomBase> room = const_cast<PetResortHotelRoomBase*>(this);
    while (const auto above = room->Parent().As<PetResortHotelRoomBase>()) room = above;
    return room;
}

void PetResortHotelRoomBase::GetRoomList() {
    const auto owner = Parent().As<PetResortHotelRoomBase>();
    if (!owner) return;
    root = owner->GetParentRoot();
    // Only this room is left out. The rooms that hang in it share the root and are listed too,
    // which is why CheckRoomPosition has to skip a room compared with itself.
    for (const auto& room : root->Self()->GetAllInChildren<PetResortHotelRoomBase>(Inactive::Include))
        if (room != Ref<PetResortHotelRoomBase>(this)) roomBaseList.push_back(room);
    // This room, then its own subtree, which holds the room itself once more.
    roomChildList.push_back(this);
    for (const auto& room : Self()->GetAllInChildren<PetResortHotelRoomBase>(Inactive::Include))
        roomChildList.push_back(room);
}

void PetResortHotelRoomBase::OnOnItemPositioned(Ref<ActionArea> area) {
    ItemDraggable::OnOnItemPositioned(area);
    if (parentArea)
        CheckRoomPosition();
    else if (!OddmereLoader::IsLoading())
        KeepClearOfOtherStructures(area);
}

void PetResortHotelRoomBase::KeepClearOfOtherStructures(Ref<ActionArea> area) {
    // The carried rooms count as part of the group, or it would try to move clear of itself.
    const auto own = Self()->GetAllInChildren<PetResortHotelRoomBase>(Inactive::Include);
    std::vector<Vec2> others;
    for (const auto& room : Object::FindAll<PetResortHotelRoomBase>())
        if (room->Self()->IsActiveInScene() && !Contains(own, room)) others.emplace_back(room->Self()->Position());
    // Tests the group as if it were moved by shift along x; heights stay as they are.
    const auto overlaps = [&](float shift, float apart) {
        return std::ranges::any_of(own, [&](const Ref<PetResortHotelRoomBase>& room) {
            const Vec2 at = Vec2(room->Self()->Position()) + Vec2(shift, 0);
            return std::ranges::any_of(others, [&](Vec2 other) { return glm::distance(at, other) < apart; });
        });
    };
    // The trigger is looser than the goal: a room 4.2 away is left alone, but once a group has to
    // move, it must end at least 4.5 from the others.
    if (!overlaps(0, MinRoomDistance)) return;
    // The nearest place to either side along the ground where its rooms stand a whole room's width from the others.
    constexpr float RoomWidth = 4.5f;
    constexpr float Step = 0.5f;
    constexpr int Steps = 80;
    // Tries 0.5 to the left, 0.5 to the right, then 1.0 and so on up to 40, so the nearest place
    // wins. A lone room 3 to the right of another at the same height fails at +1.0, which makes
    // 4.0, and settles at +1.5, which makes 4.5. If no place is free, the group stays.
    for (int step = 1; step <= Steps; ++step)
        for (const float side : {-1.f, 1.f}) {
            const float shift = side * Step * float(step);
            if (overlaps(shift, RoomWidth)) continue;
            area->InterruptAction(this);
            TryToAttach(ignoreArea, Vec2(Self()->Position()) + Vec2(shift, 0), true);
            return;
        }
}

void PetResortHotelRoomBase::CheckRoomPosition() {
    // A push-out attaches anew and rebuilds the lists, and the subtree holds this room twice: walk a copy, and push
    // each room out once.
    const auto children = roomChildList;
    const auto others = roomBaseList;
    std::vector<Ref<PetResortHotelRoomBase>> pushed;
    for (const auto& room : children) {
        if (!room || Contains(pushed, room)) continue;
        for (const auto& other : others) {
            if (!other || other == room) continue;
            if (glm::distance(room->Self()->Position(), other->Self()->Position()) < MinRoomDistance) {
                pushed.push_back(room);
                room->InterruptArea();
                break;
            }
        }
    }
}

void PetResortHotelRoomBase::InterruptArea() {
    const auto slot = parentArea;
    const auto owner = Parent();
    if (!slot || !owner) return;
    // Moved up beside its owner first, so it is out of the owner's subtree when the slot lets go.
    Self()->SetParent(owner->Self()->Parent());
    slot->InterruptAction(this);
    const Vec3 target = root ? root->Self()->Position() : Self()->Position();
    TryToAttach(ignoreArea, Vec2(target), true);
}

void PetResortHotelRoomBase::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    // Rooms restored during loading join silently, and so does an item that is not a room.
    if (!OddmereLoader::IsLoading() && item.Is<PetResortHotelRoomBase>()) PlayAttachSound();
}

void PetResortHotelRoomBase::PlayAttachSound() {
    ItemSoundManager::Instance()->PlayCustomItemSound("PetResort_PetHouse_Attach"_sound, Self());
}
