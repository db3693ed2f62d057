// A drop goes where a child aims it: to the character drawn under the finger, even behind a counter.

#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "core/camera/CameraController.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"

namespace {

class AimedDropsTest : public LocationTest {
protected:
    /// A point of the part where a finger meets the character that it belongs to.
    Vec2 WhereDrawn(Ref<ItemDraggable> character, std::string_view part) {
        const Rect box = PartOf(character, part)->GetInChildren<Collider>()->Bounds();
        LookAt(box.Center());
        Step();
        const Ref<Camera> view = Manager()->GetCameraController()->MainCamera();
        for (const float y : {0.5f, 0.3f, 0.7f})
            for (const float x : {0.5f, 0.3f, 0.7f}) {
                const Vec2 point = box.min + box.Size() * Vec2(x, y);
                const auto hit = QZRaycaster::Cast(view->WorldToScreen(point));
                if (hit && hit->raycastReceiver->GetInParents<ItemDraggable>() == character) return point;
            }
        throw std::runtime_error(fmt::format("{} is not drawn in front anywhere", part));
    }

    /// The character that holds it, eats it or wears it, or none.
    static Ref<ItemDraggable> TakerOf(Ref<ItemDraggable> item) {
        return item->Holder() ? item->Holder()->Self()->GetInParents<ItemDraggable>() : nullptr;
    }
};

TEST_F(AimedDropsTest, WhatIsLetGoOverAShopkeeperBehindTheCounterReachesHer) {
    const struct {
        std::string location, shopkeeper, thing, part;
    } cases[] = {
        {"Cinema", "Raccoon", "Chocolate", "Mouth"},
        {"Cinema", "Raccoon", "ItemGlasses", "GlassesArea"},
        {"Arcade", "Human05", "Candy", "Mouth"},
        {"Arcade", "Human05", "ItemHat", "HatArea"},
    };
    for (const auto& [location, shopkeeper, thing, part] : cases) {
        Enter(location);
        const auto keeper = Item(shopkeeper);
        const auto given = Item(thing);
        Drag(given, WhereDrawn(keeper, part), 0);
        const Ref<ItemDraggable> taker = TakerOf(given);
        Run(2);
        // Eaten, or held by what she wears or holds.
        const bool isEaten = !given->Self()->IsActiveInScene() || given->CurrentState() != ObjectState::Active;
        EXPECT_TRUE(isEaten || taker == keeper) << location << ": " << thing << " let go on the " << part << " of "
                                                << shopkeeper << " went to " << HolderOf(given);
    }
}

TEST_F(AimedDropsTest, AWrappedPizzaLetGoOnTheHippoInTheHighChairComesToRestInReachAndWhereItsHolderSaysItIs) {
    Enter("Restaurant");
    const auto hippo = Item("ChildHippo");
    ASSERT_EQ(HolderOf(hippo), "HighChair/Seat");
    const auto pizza = Item("Pizza");
    ASSERT_TRUE(pizza->IsWrapped());
    Drag(pizza, WhereDrawn(hippo, "Mouth"), 2);
    ASSERT_TRUE(pizza->Holder());
    EXPECT_NO_THROW(TouchPoint(pizza->Self()));
    // Held in a paw, or lying on the place that holds it.
    const Rect holder = pizza->Holder()->AreaCollider()->Bounds();
    const Vec2 at = PlaceOf(pizza);
    EXPECT_TRUE(TakerOf(pizza) == hippo || (at.x >= holder.min.x && at.x <= holder.max.x))
        << HolderOf(pizza) << " holds it at " << at.x << ", " << at.y;
}

} // namespace
