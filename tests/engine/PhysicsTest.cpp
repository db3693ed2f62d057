/*
 * Checks what collider queries and overlap events report. Query results are compared with
 * distances worked out by hand, or with a plain loop over the colliders' own bounds. The queries
 * follow moves and switches with no frame between, so an answer that lags until the next step
 * fails here. The overlap events, in contrast, are heard while frames run.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using PhysicsTest = EngineTest;

std::string Describe(const std::vector<RayHit>& hits) {
    std::string text;
    for (const RayHit& hit : hits) text += fmt::format("{}@{:g} ", hit.collider->Self()->Name(), hit.distance);
    return text;
}

TEST_F(PhysicsTest, RaysMeetEveryShapeNearestFirstAndSeeAMoveAtOnce) {
    const auto root = Make(R"(
children:
  Edge: {EdgeCollider: {points: [[-1, -9], [1, -9]]}}
  Ring: {layer: Area, PolygonCollider: {paths: [[[-5, -5], [5, -5], [5, 5], [-5, 5]], [[-2, -2], [2, -2], [2, 2], [-2, 2]]]}}
  Ball: {at: [0, -6], scale: 2, CircleCollider: {radius: 0.5}}
  Box: {rotate: 45, BoxCollider: {size: 1}})");
    // The box holds the origin, so it is hit at 0. The ring is hollow out to 2, the ball has a
    // radius of 0.5 * 2 = 1 round y -6 and so begins at 5. The direction is 3 long, yet distances
    // come in world units.
    EXPECT_EQ(Describe(Physics::Raycast({0, 0}, {0, -3})), "Box@0 Ring@2 Ball@5 Edge@9 ");
    EXPECT_EQ(Describe(Physics::Raycast({0, 0}, {0, -1}, 4, Layer::Area)), "Ring@2 ");
    // A ray without a direction tests its starting point. Turned by 45 degrees, the box reaches
    // 0.707 along x, which takes in 0.6 but leaves out (0.5, 0.5).
    EXPECT_EQ(Describe(Physics::Raycast({0.6f, 0}, {0, 0})), "Box@0 ");
    EXPECT_TRUE(Physics::AtPoint({0.5f, 0.5f}).empty());

    root->SetPosition(Vec2(100, 0));
    root->FindChild("Ring")->SetActive(false);
    // The ball and the box remain: the edge lies at y -9, below the area, and the ring is off.
    EXPECT_EQ(Physics::InBox({{90, -7}, {110, 9}}).size(), 2u);
    EXPECT_TRUE(Physics::AtPoint({0, 0}).empty());
}

// The index files colliders under the cells that they span, and one over many apart: a query finds every collider
// whose box holds the area, however they moved, grew, went off or came back since.
TEST_F(PhysicsTest, WhatCoversAnAreaIsFoundAfterMovesAndChanges) {
    constexpr int Count = 60;
    std::vector<Ref<Object>> boxes;
    boxes.reserve(Count + 1);
    for (int i = 0; i < Count; ++i)
        boxes.push_back(Make(fmt::format("{{at: [{}, {}], BoxCollider: {{size: [{}, {}]}}}}", (i * 37 % 50) - 25.f,
                                         (i * 11 % 20) - 10.f, 1 + i % 7, 1 + i % 5)));
    boxes.push_back(Make("{at: [0, 0], BoxCollider: {size: [400, 300]}}"));
    // Compares the index with a plain loop over all boxes, on a grid of small areas. The big box
    // covers the whole grid, so until it goes off no answer is empty.
    const auto expect = [&] {
        for (float x = -30; x <= 30; x += 2.5f)
            for (float y = -12; y <= 12; y += 2.5f) {
                const Rect area{{x, y}, {x + 0.4f, y + 0.3f}};
                std::set<std::string> found, all;
                for (const Ref<Collider>& collider : Physics::Covering(area)) found.insert(collider->Self()->Path());
                for (const Ref<Object>& box : boxes)
                    if (const auto collider = box->Get<Collider>();
                        collider->IsActiveAndEnabled() && collider->Bounds().Contains(area))
                        all.insert(box->Path());
                ASSERT_EQ(found, all) << x << ", " << y;
            }
    };
    expect();
    for (int i = 0; i < 60; i += 3) boxes[i]->SetPosition(Vec2(boxes[i]->Position()) + Vec2(7.5f, -3.f));
    // Boxes 6, 21, 36 and 51 have just been moved as well; 21 and 51 come back on below and must
    // be found at their new places.
    for (int i = 1; i < 60; i += 5) boxes[i]->SetActive(false);
    boxes[2]->Get<BoxCollider>()->SetSize({30, 20});
    expect();
    for (int i = 1; i < 60; i += 10) boxes[i]->SetActive(true);
    boxes.back()->SetActive(false);
    expect();
}

class Doorbell : public Component {
public:
    void OnOverlapBegan(Ref<Collider>) override { heard += "in "; }
    void OnOverlapEnded(Ref<Collider>) override { heard += "out "; }

    std::string heard;
};

// The ball crosses the bell's span of -2 to 2 and ends outside it, so one entry and one exit are
// heard, with nothing repeated while it is inside.
TEST_F(PhysicsTest, ATriggerHearsWhatComesAndGoes) {
    const auto bell = Make("BoxCollider: {size: 4, isTrigger: true}")->Add<Doorbell>();
    const auto ball = Make("{at: [9, 0], CircleCollider: {}}");
    Tweens::Move(ball, Axis::X, -9, 1);
    Run(1);
    EXPECT_EQ(bell->heard, "in out ");
}

} // namespace
