/*
 * Checks how drawing order is worked out: from a height to a layer and an order within it, from a
 * controller to the renderers below it, and from these to the list that a cast returns. Relative
 * orders must survive being applied more than once. In a cast the layer outweighs the order.
 */
#include "core/sorting/SortedRaycaster.h"
#include "core/sorting/SortedRendererCalculator.h"
#include "core/sorting/SortedRendererController.h"
#include "support/EngineTest.h"

using SortingTest = EngineTest;

TEST_F(SortingTest, LowerOnTheFloorIsNearer) {
    using enum SortingLayer;
    // From 1 down to 0.8 the order climbs from 0 to 32620 while the layer stays the same; a height
    // below 0 gets that same 32620, in Range_04.
    const std::tuple<float, SortingLayer, int> cases[] = {
        {-0.3f, Range_04, 32620}, {0.1f, Range_04, 16310}, {0.2f, Range_04, 32620},
        {0.8f, Range_00, 32620},  {0.95f, Range_00, 8120}, {1.f, Range_00, 0},
    };
    for (const auto& [height, layer, order] : cases) {
        EXPECT_EQ(SortedRendererCalculator::GetSortingLayerValue(height), SortingLayerValue(layer)) << height;
        EXPECT_EQ(SortedRendererCalculator::GetSortingOrder(height), order) << height;
    }
}

TEST_F(SortingTest, RelativeOrdersSurviveSortingSetUpAndCloning) {
    const auto original = Make(R"(
SortedRendererController: {}
children:
  Back: {picture: food#Apple, order: -2}
  Raised:
    picture: food#Apple
    order: 5
    SortedRendererData: {isSortingShiftingEnabled: true, sortingOrderLevelsToShift: 2}
  Other: {picture: food#Apple, order: 7, SortedRendererController: {}})");
    original->Get<SortedRendererController>()->Initialize();
    // Orders are applied once before cloning, so an Initialize or a clone that took the shifted
    // orders for relative ones would add to them twice.
    original->Get<SortedRendererController>()->SetSortingLayerAndRelativeSortingOrder(2, 500);

    for (const Ref<Object>& object : {original, original->Clone()}) {
        const auto controller = object->Get<SortedRendererController>();
        controller->Initialize();
        // The highest order is 1000 + 5 of Raised + 140 for its two levels, 70 each; the lowest is
        // 1000 - 2 of Back.
        EXPECT_EQ(controller->SetSortingLayerAndRelativeSortingOrder(3, 1000), 1145);
        EXPECT_EQ(controller->GetBottomOrderInLayer(), 998);
        EXPECT_EQ(controller->GetTopSortingLayerValue(), 3);
        EXPECT_EQ(object->FindChild("Other")->Get<Renderer>()->Order(), 7);
    }
}

TEST_F(SortingTest, ACastListsWhatIsInFrontFirstAndWhatHasNoDepthLast) {
    // The 900 of HighOrder loses to the layer Range_01. Far and Near share layer and order and
    // differ only in place: Far is 1 off the cast's point.
    Make(R"(
children:
  NoDepth: {BoxCollider: {size: 4}}
  HighOrder: {BoxCollider: {size: 4}, ObjectSortingLink: {}, VectorSprite: {order: 900}}
  Far: {at: [1, 0], BoxCollider: {size: 4}, ObjectSortingLink: {}, VectorSprite: {sortingLayer: Range_01}}
  Near: {BoxCollider: {size: 4}, ObjectSortingLink: {}, VectorSprite: {sortingLayer: Range_01}})");
    ExpectError("NoDepth doesn't implement");
    std::vector<std::string> names;
    for (const auto& found : SortedRaycaster::RaycastForwardSorted<Collider>(Vec2(0), LayerMask::All()))
        names.push_back(found.target->Self()->Name());
    EXPECT_EQ(Join(names, " "), "Near Far HighOrder NoDepth");
}
