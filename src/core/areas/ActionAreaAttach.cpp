#include "core/areas/ActionAreaAttach.h"

#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/camera/CameraController.h"
#include "core/items/food/ItemBlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/objects/BaseHooks.h"
#include "core/sorting/ObjectSortable.h"
#include "core/sorting/ObjectSorter.h"
#include "core/sorting/SortedRendererController.h"
#include "core/sorting/SortedRendererStaticValues.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/SortingGroup.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Physics.h"

void ActionAreaAttach::Describe(Type<ActionAreaAttach>& type) {
    type.Base<ActionArea>()
        .Optional("maxItems", &ActionAreaAttach::maxItems)
        .Optional("maxStackingDepth", &ActionAreaAttach::maxStackingDepth)
        .Optional("sortAbsoluteInside", &ActionAreaAttach::sortAbsoluteInside)
        .Optional("isFloorArea", &ActionAreaAttach::isFloorArea)
        .Raises("OnItemAttached", &ActionAreaAttach::OnItemAttached)
        .Raises("OnItemInPosition", &ActionAreaAttach::OnItemInPosition)
        .Raises("OnItemDetached", &ActionAreaAttach::OnItemDetached)
        .Raises("OnItemIsHovering", &ActionAreaAttach::OnItemIsHovering);
}

void ActionAreaAttach::OnLoaded() {
    if (isFloorArea && !itemsSortingMode) itemsSortingMode = ActionAreaSortingMode::Absolute;
    // Nothing holds a long thing upright on a floor, so it lies down there, as its `Ground` turn says.
    if (isFloorArea && itemRotationType == ItemRotationType::Normal) itemRotationType = ItemRotationType::Ground;
    ActionArea::OnLoaded();
}

void ActionAreaAttach::Initialize() {
    ActionArea::Initialize();
    possessedObjects.clear();
    possessedSortableObjects.clear();
    sortedObjectList.clear();
    for (const Ref<Object>& child : Self()->Children()) {
        if (const auto saveable = child->Get<SaveableObject>()) {
            possessedObjects.push_back(saveable);
            InitializeChecked(*saveable);
        } else if (const auto sortable = child->Get<ObjectSortable>()) {
            possessedSortableObjects.push_back(sortable);
            sortable->Initialize();
        }
    }
}

void ActionAreaAttach::ToggleArea(ObjectState state, bool withChildren) {
    ActionArea::ToggleArea(state, withChildren);
    if (!withChildren) return;
    for (const auto& object : PossessedObjects()) object->ToggleObjectChecked(state, true);
}

std::vector<Ref<SaveableObject>> ActionAreaAttach::PossessedObjects() const {
    auto objects = possessedObjects;
    std::erase(objects, nullptr);
    return objects;
}

std::vector<Ref<ItemDraggable>> ActionAreaAttach::PossessedItems() const {
    std::vector<Ref<ItemDraggable>> items;
    for (const auto& object : PossessedObjects())
        if (const auto item = object.As<ItemDraggable>()) items.push_back(item);
    return items;
}

Ref<ItemDraggable> ActionAreaAttach::FirstItem() const {
    for (const auto& object : possessedObjects)
        if (object) return object.As<ItemDraggable>();
    return nullptr;
}

int ActionAreaAttach::PossessedCount() const {
    return int(std::ranges::count_if(possessedObjects, [](const auto& object) { return bool(object); }));
}

bool ActionAreaAttach::Holds(Ref<ItemDraggable> item) const {
    return item && Contains(possessedObjects, item);
}

Ref<SaveableObject> ActionAreaAttach::GetPossessedObjectWithID(std::string_view id) const {
    for (const auto& object : possessedObjects)
        if (object && object->UniqueDataID() == id) return object;
    return nullptr;
}

void ActionAreaAttach::RemovePossessedObject(Ref<ItemDraggable> item) {
    RemoveFirst(possessedObjects, item);
    RemoveSortingEntry(item);
}

void ActionAreaAttach::ReleaseAllItems() {
    for (const auto& item : PossessedItems()) InterruptAction(item);
}

bool ActionAreaAttach::IsAreaFull() const {
    return maxItems != NoLimit && PossessedCount() >= maxItems;
}

int ActionAreaAttach::MaxStackingDepth() const {
    return overrideMaxStackingDepth != NoLimit ? overrideMaxStackingDepth : maxStackingDepth;
}

bool ActionAreaAttach::IsItemDepthAccepted(Ref<ItemDraggable> item) const {
    return MaxStackingDepth() == NoLimit || item->GetStackingDepth() <= MaxStackingDepth();
}

bool ActionAreaAttach::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (item.Is<ItemBlot>()) return AcceptsBlots();
    return !IsAreaFull() && IsItemDepthAccepted(item) && ActionArea::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaAttach::OnItemHovering(Ref<ItemDraggable> item) {
    ActionArea::OnItemHovering(item);
    OnItemIsHovering.Raise(this, item);
}

void ActionAreaAttach::OnActionTriggered(Ref<ItemDraggable> item) {
    // An item is held by one area at a time: one that another still lists would be saved under both.
    if (const Ref<ActionArea> previous = item->Holder(); previous && previous != this && !item.Is<ItemBlot>())
        previous->InterruptAction(item);
    ActionArea::OnActionTriggered(item);
    if (!item.Is<ItemBlot>()) {
        AddUnique(possessedObjects, item);
        OnItemAttached.Raise(this, item);
    }
    item->OnAttachedToArea(this);
}

void ActionAreaAttach::OnItemPositioned(Ref<ItemDraggable> item) {
    const bool travelled = TakeTravelledHere(item);
    ActionArea::OnItemPositioned(item);
    const int depthLeft = MaxStackingDepth() == NoLimit ? NoLimit : MaxStackingDepth() - 1;
    for (const auto& area : item->GetSaveableAreas()) area->SetOverrideMaxStackingDepth(depthLeft);
    if (stateAffectsChildren) item->ToggleObjectChecked(CurrentState(), true);
    OnItemInPosition.Raise(this, item);
    item->OnOnItemPositioned(this);
    // What is built from a save stays where it was left.
    if (travelled) {
        if (Self()->Get<ActionAreaAttachSlot>())
            MakeRoomFor(item);
        else
            KeepClearOfSitters(item);
    }
}

void ActionAreaAttach::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionArea::OnActionInterrupted(item);
    if (item.Is<ItemBlot>()) return RemoveSortingEntry(item);
    RemovePossessedObject(item);
    for (const auto& area : item->GetSaveableAreas()) area->SetOverrideMaxStackingDepth(NoLimit);
    OnItemDetached.Raise(this, item);
    item->OnDetachedFromArea(this);
}

void ActionAreaAttach::OnObjectDestroyed() {
    const auto objects = PossessedObjects();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        Tweens::Kill((*object)->Self());
        if (const auto item = object->As<ItemDraggable>()) InterruptAction(item);
    }
}

void ActionAreaAttach::SortChildObjects() {
    for (const auto& sortable : possessedSortableObjects)
        if (sortable) SortInArea(sortable, sortable->Self()->Position());
    for (const auto& object : PossessedObjects()) {
        SortInArea(object, object->Self()->Position());
        object->SortOwnedAreas();
    }
}

void ActionAreaAttach::UpdateAreaSorting() {
    if (IsItemsSortingAbsolute()) return;
    for (const auto& object : PossessedObjects())
        if (object.Is<SaveableObjectDynamic>()) SortInArea(object, object->Self()->Position());
}

Ref<SortingGroup> ActionAreaAttach::AreaSortingGroup() {
    if (!areaSortingGroup && sortAbsoluteInside && !IsItemsSortingAbsolute())
        areaSortingGroup = Self()->GetOrAdd<SortingGroup>();
    return areaSortingGroup;
}

namespace {

/// The box of what is drawn of the object now, with all that it carries.
std::optional<Rect> DrawnBox(Ref<Object> object) {
    std::optional<Rect> box;
    for (const Ref<VectorSprite>& part : object->GetAllInChildren<VectorSprite>())
        if (part->IsShown()) box = box ? box->Including(part->WorldBounds()) : part->WorldBounds();
    return box;
}

} // namespace

std::function<Vec2(Vec2)> ActionAreaAttach::WhollyOnSurface(Ref<ItemDraggable> item) {
    const auto asItIs = [](Vec2 place) { return place; };
    const Ref<Collider> surface = RestingSurface();
    if (!surface || item->Size() == ItemDraggableSize::Animal || item.Is<ItemBlot>() || item->KeepsItsOwnPlace())
        return asItIs;
    // Measured as it will rest: turned as this area turns it, at its own size rather than as big as it is carried.
    const Ref<Object> moved = item->Self();
    const Vec3 turn = moved->LocalEuler();
    const Vec3 scale = moved->LocalScale();
    moved->SetLocalEuler(item->GetRotationByType(itemRotationType));
    moved->SetLocalScale(1);
    const auto drawn = DrawnBox(moved);
    const float origin = moved->Position().x;
    moved->SetLocalEuler(turn);
    moved->SetLocalScale(scale);
    if (!drawn) return asItIs;
    const float left = drawn->min.x - origin;
    const float right = drawn->max.x - origin;
    const Rect ends = surface->Bounds();
    // Over the middle of a case or a tray narrower than itself, it would hide what carries it.
    const bool wider = right - left >= ends.Size().x;
    if (wider && Owner().Is<ItemDraggable>()) return asItIs;
    return [left, right, ends, wider](Vec2 place) {
        if (wider) return Vec2(ends.Center().x - (left + right) / 2, place.y);
        return Vec2(std::clamp(place.x, ends.min.x - left, ends.max.x - right), place.y);
    };
}

void ActionAreaAttach::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    ParentItem(item, Self());
    Vec2 target = GetItemTargetPosition(item->Self()->Position(), desiredPosition);
    if (isFloorArea) target = InFrontOfCovers(item, target);
    // Where it was left before stays so; what is let go now comes to rest where a finger finds it again, on a floor
    // as on a seat, a table top behind someone sitting at it, or what a carried thing holds, as the presents under a
    // tree that something has been put down in front of. On a shelf or a table it stands there whole, never hanging
    // past an end.
    const Vec2 offset = GetAnimalTargetPositionOffset(item);
    if (useTween && !item->KeepsItsOwnPlace()) target = InReach(item, WhollyOnSurface(item)(target), offset);
    // A thing moved nearer than a table's board, or past its end, to be in reach is built again where it was, not
    // back on the board; what a scene puts higher up still lands on it. The search for reach may have stopped it on
    // the very edge of the area, which the save gives back a hair either side.
    constexpr float OnTheBoard = 1e-3f;
    if (!useTween && !isFloorArea && desiredPosition && offset == Vec2(0) &&
        desiredPosition->y < target.y + OnTheBoard && areaCollider &&
        glm::distance(GetClampPositionInArea(areaCollider, *desiredPosition), *desiredPosition) < OnTheBoard)
        target = *desiredPosition;
    PlaceItemAt(item, useTween, target + offset);
}

namespace {

/// The pictures of what stands on the floor, the props and the decor sorted among what it holds, but not of what they
/// hold in turn.
std::vector<Ref<VectorSprite>> StandingPictures(const Object& floor) {
    std::vector<Ref<VectorSprite>> pictures;
    for (const Ref<Object>& child : floor.Children()) {
        if (child->Get<ItemDraggable>() || !child->Get<SortedRendererController>()) continue;
        for (const Ref<VectorSprite>& picture : child->GetAllInChildren<VectorSprite>())
            if (!picture->GetInParents<ItemDraggable>()) pictures.push_back(picture);
    }
    return pictures;
}

/// Whether the item, as it stands and sorts now, is seen past those pictures drawn after it: its middle, and more than
/// three quarters of its box.
bool IsSeenPast(Ref<ItemDraggable> item, const std::vector<Ref<VectorSprite>>& pictures) {
    const auto drawn = DrawnBox(item->Self());
    if (!drawn) return true;
    std::vector<Ref<Renderer>> near;
    for (const Ref<VectorSprite>& picture : pictures)
        if (picture->IsShown() && picture->WorldBounds().Overlaps(*drawn)) near.push_back(picture);
    if (near.empty()) return true;
    const std::vector<Ref<Renderer>> over = DrawnOver(item->Self()->GetAllInChildren<Renderer>(), near);
    const auto isCovered = [&](Vec2 share) {
        const Vec2 point = drawn->min + drawn->Size() * share;
        return std::ranges::any_of(over, [&](Ref<Renderer> part) { return Covers(*part, point); });
    };
    if (isCovered(Vec2(0.5f))) return false;
    // Looked at in a grid of points, as what is see-through, as a net, may show it between its strings.
    constexpr int Steps = 5;
    int covered = 0;
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column)
            covered += isCovered(Vec2(float(column) + 0.5f, float(row) + 0.5f) / float(Steps)) ? 1 : 0;
    return covered * 4 < Steps * Steps;
}

/// Whether a finger meets the item itself at one of a few points of its touch box that the view shows, as it stands
/// and sorts now.
bool IsReachable(Ref<ItemDraggable> item) {
    const Ref<Camera> view = LocalSceneManager::Instance()->GetCameraController()->MainCamera();
    const Rect box = item->InputCollider()->Bounds();
    for (const float y : {0.5f, 0.8f, 0.2f})
        for (const float x : {0.5f, 0.8f, 0.2f}) {
            const Vec2 point = box.min + box.Size() * Vec2(x, y);
            if (!Rect{{0, 0}, {1, 1}}.Contains(view->WorldToViewport(point))) continue;
            const auto hit = QZRaycaster::Cast(view->WorldToScreen(point));
            // What lies over the scene for a while, as the dock, covers nothing for good.
            if (hit && (hit->camera != view || hit->raycastReceiver->GetInParents<ItemDraggable>() == item))
                return true;
        }
    return false;
}

/// More than the sorting of a location tells apart.
constexpr float TieMargin = 0.05f;

/// Sorted at that place, and touchable there and wherever it sways to while it rests.
bool IsReachableAt(Ref<ItemDraggable> item, Vec2 place, const ReachSearch& search) {
    const Ref<Object> moved = item->Self();
    const float z = moved->Position().z;
    const std::array sways{0.f, search.sway, -search.sway, search.sway / 2, -search.sway / 2};
    for (const float sway : std::span(sways).first(search.sway > 0 ? sways.size() : 1)) {
        // What sways is sorted again where it is at the time.
        const Vec2 at = place + search.offset + Vec2(0, sway);
        // Sorted a hair further back: what stands at the same height is ordered by its arrival or by a hair of its
        // own motion, and either may change once it rests.
        const Vec2 sortedAt = at + Vec2(0, TieMargin);
        if (search.sort)
            search.sort(item, sortedAt);
        else
            ObjectSorter::SortInArea(item, sortedAt);
        moved->SetPosition(Vec3(at, z));
        if (!IsReachable(item) ||
            std::ranges::any_of(search.keepClear, [](const auto& other) { return other && !IsReachable(other); }) ||
            (search.seen && !search.seen(item)))
            return false;
    }
    return true;
}

} // namespace

std::optional<Vec2> FindPlaceInReach(Ref<ItemDraggable> item, Vec2 target, const ReachSearch& search) {
    // Lower is nearer: the first place, going nearer and then to either side, where a finger meets it.
    constexpr float StepNearer = 0.5f;
    constexpr std::array Aside{0.f, -2.f, 2.f, -4.f, 4.f, -7.f, 7.f};
    const Ref<Collider> own = item->InputCollider();
    if (!own || !own->IsEnabled()) return std::nullopt;
    const Ref<Object> moved = item->Self();
    const Vec3 start = moved->Position();
    // Measured as it will rest, not as it is turned on its way there.
    const Vec3 startTurn = moved->LocalEuler();
    if (search.turn) moved->SetLocalEuler(*search.turn);
    std::optional<Vec2> found;
    for (const float aside : Aside) {
        for (float y = target.y; !found && y >= search.nearest - StepNearer; y -= StepNearer) {
            const Vec2 place = search.clamp({target.x + aside, std::max(y, search.nearest)});
            if (IsReachableAt(item, place, search)) found = place;
        }
        if (found) break;
    }
    moved->SetPosition(start);
    moved->SetLocalEuler(startTurn);
    return found;
}

Vec2 ActionAreaAttach::InFrontOfCovers(Ref<ItemDraggable> item, Vec2 target) const {
    constexpr float InFront = 0.05f;
    const Ref<Collider> own = item->InputCollider();
    if (!own) return target;
    const Vec2 shift = target - Vec2(item->Self()->Position());
    const Rect box{own->Bounds().min + shift, own->Bounds().max + shift};
    // Only what covers the whole box can matter, and the index of colliders knows those at once, where asking each
    // held item made placing a crowd take the square of its number. They are weighed in the order that they came.
    std::vector<std::pair<size_t, Ref<ItemDraggable>>> covers;
    for (const Ref<Collider>& cover : Physics::Covering(box)) {
        const Ref<ItemDraggable> other = cover->Self()->GetInParents<ItemDraggable>();
        if (!other || other == item || other->InputCollider() != cover || other->Holder() != this) continue;
        if (const auto place = std::ranges::find(possessedObjects, other); place != possessedObjects.end())
            covers.emplace_back(size_t(place - possessedObjects.begin()), other);
    }
    std::ranges::sort(covers, {}, &std::pair<size_t, Ref<ItemDraggable>>::first);
    // Lower on a floor is nearer; what stands nearer and covers all of it would take every touch meant for it.
    for (const auto& [order, other] : covers) {
        const float otherY = other->Self()->Position().y;
        if (otherY < target.y) {
            const Vec2 nearer = GetClampPositionInArea(areaCollider, Vec2(target.x, otherY - InFront));
            if (nearer.y < otherY) target = nearer;
        }
    }
    return target;
}

namespace {

/// Areas of one prop at one height, as a bench's seats and its boards.
std::vector<Ref<ActionAreaAttach>> Neighbours(const ActionAreaAttach& area) {
    constexpr float SameHeight = 0.3f;
    std::vector<Ref<ActionAreaAttach>> found;
    const Ref<Object> prop = area.Self()->Parent();
    if (!prop) return found;
    for (const Ref<Object>& child : prop->Children())
        if (const auto other = child->Get<ActionAreaAttach>();
            other && child != area.Self() && std::abs(child->Position().y - area.Self()->Position().y) < SameHeight)
            found.push_back(other);
    return found;
}

bool IsSitting(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    const auto seat = area.As<ActionAreaAttachSlot>();
    return seat && seat->IsSittingDown(item);
}

} // namespace

void ActionAreaAttach::KeepClearOfSitters(Ref<ItemDraggable> item) {
    constexpr float OnTheLine = 1e-3f;
    constexpr float Hair = 1e-3f;
    constexpr float SlideOff = 0.5f;
    if (item->Size() == ItemDraggableSize::Animal || item->KeepsItsOwnPlace() || PositionSequence(item)) return;
    const auto drawn = DrawnBox(item->Self());
    if (!drawn) return;
    // Half of it should show, across the middle of its height.
    const Vec2 middle = drawn->Center();
    const Vec2 half = drawn->Size() / 4.f;
    std::vector<std::pair<float, float>> covered;
    float feet = std::numeric_limits<float>::max();
    for (const Ref<ActionAreaAttach>& seat : Neighbours(*this))
        for (const Ref<ItemDraggable>& sitter : seat->PossessedItems()) {
            if (!IsSitting(seat, sitter)) continue;
            for (const Ref<VectorSprite>& part : sitter->Self()->GetAllInChildren<VectorSprite>()) {
                const Rect box = part->WorldBounds();
                if (!part->IsShown()) continue;
                feet = std::min(feet, box.min.y);
                if (box.min.y < middle.y + half.y && box.max.y > middle.y - half.y)
                    covered.emplace_back(box.min.x, box.max.x);
            }
        }
    const auto isClear = [&](float shift) {
        return std::ranges::none_of(covered, [&](auto span) {
            return middle.x - half.x + shift < span.second - Hair && middle.x + half.x + shift > span.first + Hair;
        });
    };
    if (isClear(0)) return;
    // To the nearest place beside them that is still on this area.
    std::vector<float> shifts;
    for (const auto& [left, right] : covered) {
        shifts.push_back(left - middle.x - half.x);
        shifts.push_back(right - middle.x + half.x);
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const Vec2 at(item->Self()->Position());
    for (const float shift : shifts) {
        const Vec2 place = at + Vec2(shift, 0);
        if (!isClear(shift) || glm::distance(GetItemTargetPosition(place, place), place) > OnTheLine ||
            glm::distance(WhollyOnSurface(item)(place), place) > OnTheLine ||
            glm::distance(InReach(item, place, Vec2(0)), place) > OnTheLine)
            continue;
        PlaceItemAt(item, true, place);
        return;
    }
    // Where there is no room beside them, it slides off to the floor, in front of their feet and of the bench, which
    // sorts them.
    if (const Ref<Object> prop = Self()->Parent()) feet = std::min(feet, prop->Position().y);
    InterruptAction(item);
    item->TryToAttach({}, Vec2(at.x, std::min(at.y, feet) - SlideOff));
}

void ActionAreaAttach::MakeRoomFor(Ref<ItemDraggable> sitter) {
    if (!IsSitting(this, sitter)) return;
    for (const Ref<ActionAreaAttach>& neighbour : Neighbours(*this))
        if (!neighbour.Is<ActionAreaAttachSlot>())
            for (const Ref<ItemDraggable>& item : neighbour->PossessedItems()) neighbour->KeepClearOfSitters(item);
}

Vec2 ActionAreaAttach::InReach(Ref<ItemDraggable> item, Vec2 target, Vec2 offset) {
    if (!areaCollider) return target;
    // Sorted as this area will sort it once it rests, which may be among what it holds rather than by the floor.
    const auto inArea = [this](Vec2 place) { return GetClampPositionInArea(areaCollider, place); };
    ReachSearch search{[inArea, whole = WhollyOnSurface(item)](Vec2 place) { return whole(inArea(place)); },
                       areaCollider->Bounds().min.y,
                       offset,
                       RestingSway(item),
                       {item->KeptClear()},
                       [this](Ref<ItemDraggable> sorted, Vec2 at) { SortInArea(sorted, at); },
                       item->GetRotationByType(itemRotationType)};
    // Whole on the surface, it must leave what already rests there and what carries the surface touchable: a case
    // that a pen fills, or a roll whose end the scissors cover, could not be opened or pulled again.
    auto plain = search;
    plain.clamp = inArea;
    if (RestingSurface()) {
        if (const auto carrier = Owner().As<ItemDraggable>(); carrier && carrier->InputCollider())
            search.keepClear.push_back(carrier);
        // What no finger can take anyway, as a thing without a touch box, has nothing to lose.
        for (const Ref<ItemDraggable>& other : PossessedItems())
            if (const auto touch = other->InputCollider(); other != item && touch && touch->IsEnabled())
                search.keepClear.push_back(other);
    }
    // What stands on a floor is drawn in front of all that rests further back, and a tall stall or cupboard hides a
    // thing that fell behind it, however a finger might still find it there. Where the floor has no room in front,
    // reach alone decides.
    if (isFloorArea) {
        const auto pictures = StandingPictures(*Self());
        search.seen = [pictures](Ref<ItemDraggable> seen) { return IsSeenPast(seen, pictures); };
        if (const auto found = FindPlaceInReach(item, target, search)) return *found;
        search.seen = nullptr;
    }
    if (const auto found = FindPlaceInReach(item, target, search)) return *found;
    // Where that cannot be, as among those sitting on a bench and what stands in front of it, a thing that stands
    // over an end is still better than one that no finger finds.
    return FindPlaceInReach(item, target, plain).value_or(target);
}

void ActionAreaAttach::SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position) {
    if (!sortAbsoluteInside || IsItemsSortingAbsolute()) return ActionArea::SortInArea(sortingProxy, position);

    UpdateSortingEntry(sortingProxy, position);
    const auto depth = ItemsDepth();
    if (!depth) return;
    auto entries = sortedObjectList;
    std::ranges::stable_sort(entries, SortByLowestFirst);
    int order = depth->order;
    for (const PossessedSortingData& entry : entries) {
        entry.sortingProxy->SetSortingLayerValueAndOrder(depth->layerValue, order);
        order += SortedRendererStaticValues::SortingOrderDistancePerLevel;
    }
    AreaSortingGroup()->SetSorting(SortingLayerAt(depth->layerValue), depth->order);
}

bool ActionAreaAttach::SortByLowestFirst(const PossessedSortingData& a, const PossessedSortingData& b) {
    return a.yPos > b.yPos;
}

void ActionAreaAttach::UpdateSortingEntry(Ref<ISortingProxy> sortingProxy, Vec2 position) {
    std::erase_if(sortedObjectList, [](const PossessedSortingData& entry) { return !entry.sortingProxy; });
    const float yPos = std::nearbyint(Self()->WorldToLocal(position).y * 1000);
    for (PossessedSortingData& entry : sortedObjectList) {
        if (entry.sortingProxy != sortingProxy) continue;
        entry.yPos = yPos;
        return;
    }
    sortedObjectList.push_back({sortingProxy, yPos});
}

void ActionAreaAttach::RemoveSortingEntry(Ref<ItemDraggable> item) {
    std::erase_if(sortedObjectList, [&](const PossessedSortingData& entry) { return entry.sortingProxy == item; });
}

std::vector<Ref<ItemDraggable>> ItemsHeldBy(Ref<ItemDraggable> item) {
    std::vector<Ref<ItemDraggable>> items;
    for (const auto& area : item->GetSaveableAreas())
        for (const auto& held : area->PossessedItems()) items.push_back(held);
    return items;
}

std::vector<Ref<ItemDraggable>> StackOf(Ref<ItemDraggable> item) {
    std::vector stack{item};
    for (size_t next = 0; next < stack.size(); ++next)
        for (const auto& held : ItemsHeldBy(stack[next])) AddUnique(stack, held);
    return stack;
}
