// What must hold in every location that the build has. A new one is found by its scene.yaml.

#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsHatchTreeArea.h"
#include "areas/pets/cafe_props/PetsEggHider.h"
#include "common/drag/QZDrag2D.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "content/characters/Animal.h"
#include "content/items/ItemFactory.h"
#include "content/props/helpers/ActionAreaFoundBox.h"
#include "content/props/helpers/DoorMechanism.h"
#include "core/areas/ActionAreaRandomFiller.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/items/kinds/ItemCase.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"
#include "support/Locations.h"

#include <set>

namespace {

constexpr int LeastThings = 25;
constexpr int LeastLivelyProps = 10;
/// Between the points at which things are let go, in world units.
const Vec2 ReleaseStep{3.7f, 5.7f};

class EveryLocation : public LocationTest, public testing::WithParamInterface<std::string> {
protected:
    /// The starting items but for those that are meant to be out of reach: secrets, stock, what waits its turn (as
    /// the eggs on a tree and the pets in them), what is mixed into a dish, and vehicles that wait for a driver.
    static std::vector<Ref<ItemDraggable>> Playthings() {
        auto items = Items();
        std::erase_if(items, [](Ref<ItemDraggable> item) {
            const auto animal = item.As<Animal>();
            return (animal && animal->IsHidden()) || !item->InputCollider() ||
                   item->CurrentState() != ObjectState::Active || item->GetInParents<ActionAreaRandomFiller>() ||
                   item->GetInParents<ActionAreaFoundBox>() || item->GetInParents<ActionAreaCombineFood>() ||
                   item->GetInParents<PetsHatchTreeArea>() || item->Self()->Parent()->GetInParents<HatchableEgg>();
        });
        return items;
    }

    /// The props on any floor that answer a touch or take what is dropped on them, by path.
    static std::set<std::string> LivelyProps() {
        const auto isFloor = [](Ref<Object> object) {
            const auto area = object->Get<ActionAreaAttach>();
            return area && area->IsFloorArea();
        };
        std::set<std::string> props;
        const auto note = [&](Ref<Object> part) {
            if (isFloor(part) || part->GetInParents<ItemDraggable>() || part->GetInParents<CameraController>() ||
                part->GetInParents<CameraFloorLevel>())
                return;
            for (Ref<Object> prop = part; prop->Parent(); prop = prop->Parent())
                if (isFloor(prop->Parent())) return void(props.insert(prop->Path()));
        };
        for (const auto& receiver : Object::FindAll<QZRaycastReceiver>()) note(receiver->Self());
        for (const auto& area : Object::FindAll<ActionArea>()) note(area->Self());
        return props;
    }

    static Ref<Camera> View() { return Manager()->GetCameraController()->MainCamera(); }

    /// A point of the item that is on the screen and where a finger meets it, or with `orAnotherItem` one that can be
    /// taken off it.
    std::optional<Vec2> Reach(Ref<ItemDraggable> item, bool orAnotherItem = false) {
        const Rect bounds = item->InputCollider()->Bounds();
        Manager()->GetCameraController()->SetCameraPosition(bounds.Center());
        Step();
        for (const float y : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f})
            for (const float x : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
                if (!Rect{{0, 0}, {1, 1}}.Contains(View()->WorldToViewport(point))) continue;
                const auto hit = QZRaycaster::Cast(View()->WorldToScreen(point));
                const auto met = hit ? hit->raycastReceiver->GetInParents<ItemDraggable>() : nullptr;
                if (met == item || (met && orAnotherItem)) return point;
            }
        return std::nullopt;
    }

    /// Without moving it: the finger stays too long for a tap, and the item goes back to where it was.
    bool CanPickUp(Ref<ItemDraggable> item) {
        const auto point = Reach(item);
        if (!point) return false;
        const Ref<ActionArea> holder = item->Holder();
        const Vec2 place = item->Self()->Position();
        Down(*point);
        Run(0.25f);
        const bool isTaken = item->Drag()->IsDragging();
        Up();
        if (holder && item->Holder()) {
            item->Holder()->InterruptAction(item);
            holder->ForceTriggerAction(item, place);
        }
        Run(0.3f);
        return isTaken;
    }

    void OpenEverything() {
        for (const auto& door : Object::FindAll<DoorMechanism>()) door->ToggleDoor(true, true);
        for (const auto& burrow : Object::FindAll<PetsEggHider>())
            if (burrow->CurrentState() == PetsEggHider::State::Closed) burrow->ToggleCover();
        Run(1);
        for (const auto& box : Object::FindAll<ItemCase>()) {
            const auto point = box->IsOpen() ? std::nullopt : Reach(box);
            if (!point) continue;
            Down(*point);
            Up();
            Run(1);
        }
    }

    static std::string Whereabouts(Ref<ItemDraggable> item) {
        const Vec3 at = item->Self()->Position();
        return fmt::format("{} at ({:.1f}, {:.1f})", item->Self()->Path(), at.x, at.y);
    }

    /// Lets a new item go at a point, and says what is wrong with where it ends up.
    std::string Release(SharedType kind, Vec2 point) {
        Manager()->GetCameraController()->SetCameraPosition(point);
        const Ref<ItemDraggable> item = ItemFactory::InstantiateItem(int(kind));
        item->Initialize();
        item->Self()->SetPosition(point);
        item->TryToAttach();
        Run(0.6f);
        for (int wait = 0; wait < 8 && !(item->Holder() && Reach(item, true)); ++wait) Run(0.5f);

        std::string fault;
        // A bin or a toilet may swallow a thing, but never a character.
        const bool isSwallowed = !item->Self()->IsActiveInScene() || item->CurrentState() != ObjectState::Active;
        if (isSwallowed && item->CanDestroy())
            Manager()->NotifyCancelledOrphanItem(item);
        else if (!item->Holder())
            fault = "nothing holds " + Whereabouts(item);
        else if (!Reach(item, true))
            fault = "no finger reaches " + Whereabouts(item);
        ItemDraggablePoolManager::Instance().ReturnItem(item);
        return fault;
    }
};

TEST_P(EveryLocation, EveryKindOfItemHasATemplate) {
    const int location = LocationTypeHelper::FindLocationId(GetParam()).value();
    for (int id = location + 1; id < location + IdsPerScene; ++id) {
        const std::string name = ItemTypeHelper::GetItemName(id);
        if (name.empty() || name == "NotUsed") continue;
        EXPECT_TRUE(ItemFactory::LoadItemResource(id)) << name;
    }
}

TEST_P(EveryLocation, StartsWithManyThingsThatCanAllBePickedUp) {
    Enter(GetParam());
    auto waiting = Playthings();
    const auto characters = std::ranges::count_if(waiting, [](const auto& item) { return item.template Is<Animal>(); });
    EXPECT_GE(characters, 2);
    EXPECT_GE(Count(waiting) - characters, LeastThings);
    const auto props = LivelyProps();
    EXPECT_GE(Count(props), LeastLivelyProps) << Join({props.begin(), props.end()}, ", ");

    const auto pickUp = [this](Ref<ItemDraggable> item) { return CanPickUp(item); };
    std::erase_if(waiting, pickUp);
    OpenEverything();
    std::erase_if(waiting, pickUp);
    for (const auto& item : waiting) ADD_FAILURE() << "no finger picks up " << Whereabouts(item);
}

TEST_P(EveryLocation, WhatIsLetGoAnywhereLandsWithinReach) {
    Enter(GetParam());
    for (const auto& floor : Manager()->GetCameraController()->FloorLevelContainer()->FloorLevels()) {
        const Rect bounds = floor->FloorBounds();
        for (float x = bounds.min.x + 1; x < bounds.max.x; x += ReleaseStep.x)
            for (float y = bounds.min.y + 0.2f; y < bounds.max.y; y += ReleaseStep.y)
                for (const SharedType kind : {SharedType::ItemBook, SharedType::Animal})
                    EXPECT_EQ(Release(kind, {x, y}), "") << "let go at " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLocation, testing::ValuesIn(PackagedLocations()),
                         [](const auto& info) { return info.param; });

} // namespace
