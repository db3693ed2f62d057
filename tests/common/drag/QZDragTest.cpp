/*
 * Checks dragging by putting simulated fingers on an object and looking at where it comes to rest.
 * MakeDrag lays out a plane and a draggable and notes the start and end of the drag in heard; the
 * tests then press, move and lift. They let frames pass before checking a position, because the
 * object eases after the finger instead of jumping to it.
 */
#include "common/TouchTest.h"
#include "common/drag/QZDrag2D.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace {

class QZDragTest : public TouchTest {
protected:
    /// A draggable at the origin, on a plane of 20 by 20.
    void MakeDrag(std::string_view more = "") {
        const std::string thing = fmt::format("{{from: draggable, size: 4, plane: Plane, {}}}", more);
        drag = Make("children: {Plane: {from: drag-plane}, Thing: " + thing + "}")->GetInChildren<QZDrag>();
        Listen(drag->OnDragStart, "start");
        Listen(drag->OnDragEnd, "end");
        Step();
    }
    Vec2 Position() const { return drag->Self()->Position(); }

    Ref<QZDrag> drag;
};

TEST_F(QZDragTest, EasesAfterTheFingerWithItsOffsetAndStaysOnThePlane) {
    MakeDrag();
    Down(0, {1, 1});
    EXPECT_EQ(TakeHeard(), Texts{"start"});
    Move(0, {9, 1});
    // The grab at (1, 1) is kept as an offset, so a finger at (9, 1) asks for (8, 0), and one
    // frame covers half the way.
    EXPECT_VEC_NEAR(Position(), Vec2(4, 0));
    Move(0, {16, -2});
    Run(0.5f);
    EXPECT_VEC_NEAR(drag->Self()->Position(), Vec3(10, -3, 0));

    Time::SetScale(0);
    Move(0, {0, 0});
    Up(0);
    EXPECT_VEC_NEAR(Position(), Vec2(10, -3));
    EXPECT_EQ(heard, Texts{"end"});
}

TEST_F(QZDragTest, TheNewestFingerLeadsAndTheLastOneEndsIt) {
    MakeDrag("QZDrag2D: {settings: {keepInitialTouchScreenOffset: false}}");
    Down(0, {0, 0});
    // Finger 0 already leads, so forcing the same finger in raises no second start.
    drag->ForceStartDragging({QZInput::GetTouch(0)});
    Down(1, {1, 0});
    Down(2, {9, 9});
    Up(2);
    Run(0.5f);
    EXPECT_VEC_NEAR(Position(), Vec2(1, 0));
    Up(1);
    Run(0.5f);
    EXPECT_VEC_NEAR(Position(), Vec2(0, 0));
    EXPECT_EQ(TakeHeard(), Texts{"start"});
    Up(0);
    EXPECT_EQ(TakeHeard(), Texts{"end"});

    Down(0, {0, 0});
    Down(1, {0, 0});
    drag->ForceStopDragging();
    Move(1, {5, 5});
    EXPECT_EQ(heard, (Texts{"start", "end"}));
    EXPECT_VEC_NEAR(Position(), Vec2(0, 0));
}

TEST_F(QZDragTest, StartsOnceTheTravelPassesTheThreshold) {
    Device::Profile().dpi = 320;
    MakeDrag("QZDrag2D: {settings: {startDistanceThreshold: 1}}");
    const float pixel = 1 / camera->PixelsPerUnit();
    // One centimetre at 320 dpi is 320 / 2.54, about 126 pixels. Travel adds up along the path:
    // 100 out and 25 back make 125, and two more make 127, although the finger is then just 73
    // pixels from its start.
    Down(0, {0, 0});
    Move(0, {100 * pixel, 0});
    Move(0, {75 * pixel, 0});
    EXPECT_FALSE(drag->IsDragging());
    Move(0, {73 * pixel, 0});
    EXPECT_TRUE(drag->IsDragging());
}

TEST_F(QZDragTest, WithoutAPlaneItMovesOnlyOverItsColliders) {
    MakeDrag("QZDrag2D: {dragAreaController: {dragOnPlane: false}}");
    drag.Cast<QZDrag2D>()->DragAreaController().AddDragCollider(
        Make("{at: [6, 0], layer: Area, BoxCollider: {size: 4}}")->Get<Collider>());
    Down(0, {0, 0});
    Move(0, {7, 1});
    Run(0.5f);
    // The area spans 4 to 8 by -2 to 2. (0, 8) lies outside, so the object waits at its last
    // allowed spot.
    Move(0, {0, 8});
    Run(0.5f);
    EXPECT_VEC_NEAR(Position(), Vec2(7, 1));
}

TEST_F(QZDragTest, AThrownBodyKeepsACappedSpeedAndFallsAgain) {
    MakeDrag("dragMode: MovePhysics, RigidBody: {gravityScale: 2}");
    const auto body = drag->Get<RigidBody>();
    // The body may have fallen a little during the frame in MakeDrag, so the finger goes to where
    // it is now.
    Down(0, Position());
    Run(0.5f);
    EXPECT_NEAR(body->velocity.y, 0, 0.01f);
    Move(0, {10, Position().y});
    Step();
    ASSERT_GT(body->velocity.x, 50);
    drag->ForceStopDragging();
    EXPECT_NEAR(glm::length(body->velocity), 50, 0.01f);
    EXPECT_EQ(body->gravityScale, 2);
}

TEST_F(QZDragTest, AKnobTurnsByItsShareOfTheFingersCircle) {
    for (const std::string body : {"", "RigidBody: {gravityScale: 0}"}) {
        if (body.empty()) ExpectError("needs a rigidbody2D component");
        MakeDrag("dragMode: RotatePhysics, QZDrag2D: {settings: {keepInitialTouchScreenOffset: false}}, " + body);
        EXPECT_EQ(drag->GetSettings().dragModeType,
                  body.empty() ? QZDragModeType::RotateTransform : QZDragModeType::RotatePhysics);
        Down(0, {1.5f, 0});
        Step(2);
        Move(0, {3, 3});
        Move(0, {0, 3});
        Run(3);
        // The finger goes from 0 to 90 degrees round the knob, and a fifth of that is 18.
        EXPECT_NEAR(drag->Self()->Euler().z, 18, 0.1f) << body;
        drag->Self()->Destroy();
        Up(0);
    }
}

TEST_F(QZDragTest, A3DDragSlidesOverASphereFacingItAndKeepsToItsRim) {
    Make("{from: touch-camera, Camera: {depth: 1}, raycastMode: Raycast3D}");
    const Ref<Object> scene = Make(R"(
children:
  Plane: {from: drag-plane}
  Ball: {SphereCollider3D: {radius: 5}}
  Bug:
    at: [0, 0, -5]
    BoxCollider3D: {}
    QZRaycastReceiver: {}
    QZDrag3D: {settings: {alignWithSurfaceNormals: true}, dragAreaController: {colliders: Ball, fallbackPlane: Plane}}
)");
    const Ref<Object> bug = scene->FindChild("Bug");
    Step();
    Down(0, {0, 0});
    Move(0, {3, 0});
    Run(2);
    // On a ball of radius 5, x = 3 gives z = -4. The forward axis points into the ball, against
    // the normal (0.6, 0, -0.8).
    EXPECT_VEC_NEAR(bug->Position(), Vec3(3, 0, -4));
    EXPECT_VEC_NEAR(bug->Rotation() * Vec3(0, 0, 1), Vec3(-0.6f, 0, 0.8f), 0.01f);
    Move(0, {0, 9});
    Run(2);
    // (0, 9) misses the ball, and (0, 5, 0) is the ball's nearest point to it.
    EXPECT_VEC_NEAR(bug->Position(), Vec3(0, 5, 0));
}

} // namespace
