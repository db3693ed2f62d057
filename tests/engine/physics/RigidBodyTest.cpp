/*
 * Builds small scenes from text, lets the engine run them for a while and checks where the bodies
 * end up and which events they raised. Run advances by seconds and Step by frames, and results are
 * read only after one of them.
 */
#include "engine/physics/RigidBody.h"
#include "common/input/ColliderEventListener.h"
#include "support/EngineTest.h"

namespace {

using RigidBodyTest = EngineTest;

TEST_F(RigidBodyTest, ABodyRestsOnAStaticOneAndCanBePlaced) {
    Make("{at: [0, -1], BoxCollider: {size: [20, 2]}, RigidBody: {bodyType: Static}}");
    // This box has no RigidBody, and the ball that starts above it must fall through to the
    // ground.
    Make("{at: [0, 3], BoxCollider: {size: [20, 1]}}");
    const Ref<Object> ball = Make("{at: [0, 6], CircleCollider: {radius: 1}, RigidBody: {}}");
    // Scaled to nothing, its collider has no extent, so it is expected to fall past the ground
    // instead of resting on it.
    const Ref<Object> speck = Make("{at: [5, 6], scale: 0, BoxCollider: {size: 1}, RigidBody: {}}");
    Run(3);
    EXPECT_VEC_NEAR(ball->Position(), Vec3(0, 1, 0), 0.1f);
    EXPECT_LT(speck->Position().y, 0);

    ball->SetPosition(Vec2(30, 1));
    Run(1);
    // At x = 30 the ball is beyond the ground, which ends at 10. One second of free fall from rest
    // takes it 9.81 / 2 = 4.9 down.
    EXPECT_VEC_NEAR(ball->Position(), Vec3(30, 1 - 9.81f / 2, 0), 0.2f);
}

TEST_F(RigidBodyTest, ABalloonOnAHingeTrailsItsHolderAndRisesAgain) {
    const Ref<Object> hand = Make(R"(
children:
  Balloon:
    at: [0, 4]
    CircleCollider: {radius: 1}
    RigidBody: {gravityScale: -3, linearDamping: 2}
    HingeJoint: {anchor: [0, -4], limits: [-40, 40]}
)");
    const Ref<Object> balloon = hand->Child(0);
    for (int frame = 0; frame < 30; ++frame, Step()) hand->SetPosition(Vec2(frame * 0.5f, 0));
    // The hand's steady run drags the balloon back until the hinge stops it at its limit of 40
    // degrees, still 4 from the hand.
    EXPECT_NEAR(balloon->Euler().z, 40, 2);
    EXPECT_NEAR(glm::length(balloon->LocalPosition()), 4, 0.1f);

    // A sudden jump and a new scale must not tear the joint: the balloon settles upright at the
    // same local place.
    hand->SetPosition(Vec2(200, 50));
    hand->SetLocalScale(1.5f);
    Run(8);
    EXPECT_VEC_NEAR(balloon->LocalPosition(), Vec3(0, 4, 0), 0.05f);

    // Nothing is expected of these steps except that they run through: the joint's body is
    // switched off before its holder is destroyed.
    balloon->Get<RigidBody>()->SetEnabled(false);
    Step();
    hand->Destroy();
    Step(2);
}

TEST_F(RigidBodyTest, A3DBodyPassesThroughTriggersAndStopsOnSolids) {
    Make("{at: [0, -1], BoxCollider3D: {size: [20, 2, 20]}}");
    Make("{at: [0, 4], SphereCollider3D: {isTrigger: true}}");
    const Ref<Object> ball = Make("{at: [0, 8], SphereCollider3D: {}, RigidBody3D: {}, ColliderEventListener: {}}");
    const auto listener = ball->Get<ColliderEventListener>();
    std::string story;
    listener->OnTriggerEnterEvent.Add(this, [&] { story += "in "; });
    listener->OnTriggerExitEvent.Add(this, [&] { story += "out "; });
    listener->OnCollisionEnterEvent.Add(this, [&] { story += "landed "; });
    listener->OnCollisionExitEvent.Add(this, [&] { story += "left "; });
    Run(3);
    EXPECT_EQ(story, "in out landed ");
    // The floor's top is at 0 and the ball's centre comes to rest at 0.5. Unlike the 2D box above,
    // this floor stops a body without having one itself.
    EXPECT_VEC_NEAR(ball->Position(), Vec3(0, 0.5f, 0), 0.01f);
}

} // namespace
