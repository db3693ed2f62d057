// What is let go over a tall prop that stands on a floor, as a stall, a tower or a cupboard, comes to rest where it is
// seen: in front of the prop, unless the prop takes it. Judged by what is drawn, in drawing order.

#include "content/items/ItemFactory.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/scenes/ids/Games.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"
#include "support/LocationTest.h"
#include "support/Locations.h"
#include "support/Pictures.h"

#include <map>
#include <set>

namespace {

/// What stands on the floor itself: the props and the decor, not the things.
std::vector<Ref<Object>> StandingOn(Ref<ActionAreaAttach> floor) {
    std::vector<Ref<Object>> props;
    for (const Ref<Object>& child : floor->Self()->Children())
        if (!child->Get<ItemDraggable>() && child->Get<SortedRendererController>()) props.push_back(child);
    return props;
}

/// The props on its floor whose pictures, drawn after all of the item, cover the middle of what it draws or a third
/// of its box, looked at in a grid of points.
std::vector<Ref<Object>> HiddenBy(Ref<ItemDraggable> item, Ref<ActionAreaAttach> floor) {
    constexpr int Steps = 5;
    const auto drawn = DrawnBounds(*item->Self(), nullptr, IsPicture);
    if (!drawn) return {item->Self()};
    std::vector<Ref<Renderer>> all = item->Self()->GetAllInChildren<Renderer>();
    const std::size_t own = all.size();
    std::map<Ref<Renderer>, Ref<Object>> propOf;
    for (const Ref<Object>& prop : StandingOn(floor))
        for (const Ref<Renderer>& part : prop->GetAllInChildren<Renderer>())
            if (part->IsShown() && IsPicture(*part) && !part->GetInParents<ItemDraggable>()) {
                all.push_back(part);
                propOf[part] = prop;
            }
    const std::vector<Ref<Renderer>> mine(all.begin(), all.begin() + std::ptrdiff_t(own));
    SortForDrawing(all);
    const auto last =
        std::ranges::find_if(all.rbegin(), all.rend(), [&](Ref<Renderer> r) { return Contains(mine, r); });
    std::map<Ref<Object>, int> covered;
    std::set<Ref<Object>> overMiddle;
    for (auto part = all.rbegin(); part != last; ++part) {
        const Ref<Object>& prop = propOf[*part];
        if (Covers(**part, drawn->Center())) overMiddle.insert(prop);
    }
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column) {
            const Vec2 point =
                drawn->min + drawn->Size() * Vec2((float(column) + 0.5f) / Steps, (float(row) + 0.5f) / Steps);
            std::set<Ref<Object>> here;
            for (auto part = all.rbegin(); part != last; ++part)
                if (Covers(**part, point)) here.insert(propOf[*part]);
            for (const Ref<Object>& prop : here) ++covered[prop];
        }
    std::vector<Ref<Object>> covers(overMiddle.begin(), overMiddle.end());
    for (const auto& [prop, count] : covered)
        if (count * 3 >= Steps * Steps && !overMiddle.contains(prop)) covers.push_back(prop);
    return covers;
}

std::string PlaceAndHolder(Ref<ItemDraggable> item) {
    const Vec3 at = item->Self()->Position();
    const Ref<ActionArea> holder = item->Holder();
    return fmt::format("{} at ({:.2f}, {:.2f}) on {}", item->Self()->Name(), at.x, at.y,
                       holder ? holder->Self()->Path() : "nothing");
}

class FloorPropsTest : public LocationTest {};

TEST_F(FloorPropsTest, WhatIsLetGoHighOverATallPropComesToRestInFrontOfItWhereItIsSeen) {
    struct Case {
        std::string location, item, prop;
        /// Where over the prop's drawn box it is let go, as shares of its width and height.
        Vec2 share;
    };
    const std::vector<Case> cases{
        // Over the striker's bell, at the top of its tower.
        {"AmusementPark", "ParkMap", "HighStriker", {0.5f, 0.92f}},
        // Over the balloon picture on the wall, above the gap between the counter and the rings' box.
        {"ToyStore", "BabyRattle", "BalloonPoster", {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location + ": " + c.item + " over " + c.prop);
        Enter(c.location);
        Run(1);
        const Ref<Object> prop = Find(c.prop);
        const auto box = DrawnBounds(*prop, nullptr, IsPicture);
        ASSERT_TRUE(box);
        const Ref<ItemDraggable> item = Item(c.item);
        const Vec2 at = box->min + box->Size() * c.share;
        LookAt(at);
        Drag(item, at);
        ASSERT_EQ(HolderOf(item), "SceneRoot") << PlaceAndHolder(item);
        const auto floor = item->Holder().As<ActionAreaAttach>();
        for (const Ref<Object>& cover : HiddenBy(item, floor))
            ADD_FAILURE() << PlaceAndHolder(item) << " is hidden behind " << cover->Name();
        // It stays there for good, seen.
        Relaunch();
        const Ref<ItemDraggable> again = Item(c.item);
        ASSERT_EQ(HolderOf(again), "SceneRoot");
        for (const Ref<Object>& cover : HiddenBy(again, again->Holder().As<ActionAreaAttach>()))
            ADD_FAILURE() << "back in, " << PlaceAndHolder(again) << " is hidden behind " << cover->Name();
    }
}

class FloorPropsEverywhere : public LocationTest, public testing::WithParamInterface<std::string> {};

TEST_P(FloorPropsEverywhere, ASmallThingLetGoHighOverEachTallFloorPropIsNotHiddenBehindIt) {
    // As tall as a child's arm's reach over the floor: a counter, a cupboard, a stall.
    constexpr float Tall = 5;
    Enter(GetParam());
    Run(1);
    const auto container = Manager()->GetCameraController()->FloorLevelContainer();
    for (const auto& level : container->FloorLevels()) {
        const Ref<ActionAreaAttach> floor = level->FloorActionAreaAttach();
        if (!floor) continue;
        const Rect bounds = level->FloorBounds();
        for (const Ref<Object>& prop : StandingOn(floor)) {
            const auto box = DrawnBounds(*prop, nullptr, IsPicture);
            if (!box || box->Height() < Tall) continue;
            const Vec2 at{box->Center().x, box->max.y - 1};
            if (!bounds.Contains(at)) continue;
            Manager()->GetCameraController()->SetCameraPosition(at);
            // What walks or swings by itself, as a goose, may pass in front of it later.
            std::map<Ref<Object>, std::optional<Rect>> standing;
            for (const Ref<Object>& other : StandingOn(floor))
                standing[other] = DrawnBounds(*other, nullptr, IsPicture);
            const Ref<ItemDraggable> item = ItemFactory::InstantiateItem(int(SharedType::ItemBook));
            item->Initialize();
            item->Self()->SetPosition(at);
            item->TryToAttach();
            Run(1.5f);
            // What the prop or another takes, as a shelf or a counter's top, is theirs to show.
            if (item->Holder() == floor)
                for (const Ref<Object>& cover : HiddenBy(item, floor))
                    if (standing[cover] == DrawnBounds(*cover, nullptr, IsPicture))
                        ADD_FAILURE() << fmt::format("{}: let go over {} at ({:.1f}, {:.1f}), {} is hidden behind {}",
                                                     GetParam(), prop->Name(), at.x, at.y, PlaceAndHolder(item),
                                                     cover->Name());
            ItemDraggablePoolManager::Instance().ReturnItem(item);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FloorPropsEverywhere, testing::ValuesIn(PackagedLocations()),
                         [](const auto& info) { return info.param; });

} // namespace
