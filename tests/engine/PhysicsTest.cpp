#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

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
    EXPECT_EQ(Describe(Physics::Raycast({0, 0}, {0, -3})), "Box@0 Ring@2 Ball@5 Edge@9 ");
    EXPECT_EQ(Describe(Physics::Raycast({0, 0}, {0, -1}, 4, Layer::Area)), "Ring@2 ");
    EXPECT_EQ(Describe(Physics::Raycast({0.6f, 0}, {0, 0})), "Box@0 ");
    EXPECT_TRUE(Physics::AtPoint({0.5f, 0.5f}).empty());

    root->SetPosition(Vec2(100, 0));
    root->FindChild("Ring")->SetActive(false);
    EXPECT_EQ(Physics::InBox({{90, -7}, {110, 9}}).size(), 2u);
    EXPECT_TRUE(Physics::AtPoint({0, 0}).empty());
}

class Doorbell : public Component {
public:
    void OnOverlapBegan(Ref<Collider>) override { heard += "in "; }
    void OnOverlapEnded(Ref<Collider>) override { heard += "out "; }

    std::string heard;
};

TEST_F(PhysicsTest, ATriggerHearsWhatComesAndGoes) {
    const auto bell = Make("BoxCollider: {size: 4, isTrigger: true}")->Add<Doorbell>();
    const auto ball = Make("{at: [9, 0], CircleCollider: {}}");
    Tweens::Move(ball, Axis::X, -9, 1);
    Run(1);
    EXPECT_EQ(bell->heard, "in out ");
}

} // namespace
