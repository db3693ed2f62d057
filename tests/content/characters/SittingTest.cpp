// A seated character reads as sitting: its bottom on the seat and its legs hanging over the front of it.

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalVisual.h"
#include "core/areas/ActionArea.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"
#include "support/LocationTest.h"
#include "support/Pictures.h"

namespace {

/// How far what is drawn may stand past where it should be, in world units: the width of a line.
constexpr float Slack = 0.35f;
constexpr float PixelsPerUnit = 10;

class SittingTest : public LocationTest {
protected:
    SittingTest() {
        EnterInline(R"(
from: location
span: 80
props:
  Chair: {from: chair, picture: school-props#chair-red, at: [-24, -7.8], seat: [0, 1.4]}
  Bench: {from: sofa, picture: street1-props#bench, at: [-12, -7], top: 1.7, spread: 1.8}
  Bed: {from: bed, picture: house-upstairs#bed, at: [4, -7], mattress: [0, 3.5], width: 10}
start:
  - {animal: Human03, at: [16, -10]}
  - {animal: HumanChild02, at: [21, -10]}
  - {animal: Elephant, at: [26, -10]}
  - {animal: Cat, at: [31, -10]}
)");
    }

    static Ref<Animal> Cast(std::string_view kind) { return Item<Animal>(kind); }

    static std::vector<Vec2> PixelsOf(Ref<Animal> animal, std::string_view part) {
        return DrawnPixels(*animal->Self()->FindChild(part), PixelsPerUnit, IsPicture);
    }

    static float Lowest(const std::vector<Vec2>& pixels) { return std::ranges::min(pixels, {}, &Vec2::y).y; }

    /// Whether every picture of the furniture that the part overlaps is drawn before it.
    static bool DrawnInFrontOf(Ref<Object> part, Ref<Object> furniture) {
        const auto all = InDrawingOrder(part, furniture);
        const auto own = part->GetAllInChildren<Renderer>();
        const auto first = std::ranges::find_if(all, [&](Ref<Renderer> r) { return Contains(own, r); });
        const auto box = DrawnBounds(*part, nullptr, IsPicture);
        return box && std::none_of(first, all.end(), [&](Ref<Renderer> r) {
                   return !Contains(own, r) && r->WorldBounds().Overlaps(*box);
               });
    }
};

TEST_F(SittingTest, ASitterRestsOnTheSeatWithItsLegsHangingInFrontOfIt) {
    for (const std::string_view seatPath : {"Chair/Seat", "Bench/LeftSeat", "Bench/RightSeat"})
        for (const std::string_view kind : {"Human03", "HumanChild02", "Elephant", "Cat"}) {
            SCOPED_TRACE(fmt::format("{} on {}", kind, seatPath));
            const Ref<Animal> sitter = Cast(kind);
            const Ref<ActionArea> seat = Find<ActionArea>(seatPath);
            const Vec2 home = TouchPoint(sitter->Self());
            Drag(sitter, seat->Self());
            ASSERT_EQ(sitter->Holder(), seat);
            const float top = seat->Self()->Position().y;

            // What it wears on its torso, or the bare body, rests on the seat: neither above it nor sunk into it.
            std::vector<Vec2> bottom = PixelsOf(sitter, "Rig/BodyCloth");
            if (bottom.empty()) bottom = PixelsOf(sitter, "Rig/Body");
            ASSERT_FALSE(bottom.empty());
            EXPECT_NEAR(Lowest(bottom), top, Slack) << "its bottom is not on the seat";

            for (const std::string_view leg : {"Rig/LeftLeg", "Rig/RightLeg"}) {
                const Ref<Object> limb = sitter->Self()->FindChild(leg);
                const auto pixels = PixelsOf(sitter, leg);
                ASSERT_FALSE(pixels.empty());
                // It hangs from the hip, the tip of its foot below the top of the seat and under the hip, not splayed
                // out sideways along the seat.
                const Vec2 hip(limb->Position());
                const Vec2 tip =
                    *std::ranges::max_element(pixels, {}, [&](Vec2 pixel) { return glm::distance(pixel, hip); });
                EXPECT_LT(tip.y, top - Slack) << leg << " does not hang below the seat's top";
                EXPECT_LT(std::abs(tip.x - hip.x), (hip.y - tip.y) / 2) << leg << " sticks out sideways";
                EXPECT_TRUE(DrawnInFrontOf(limb, seat->Owner()->Self())) << leg << " is drawn behind the seat";
            }
            // Lifted off again, the legs hang straight as it stands.
            Drag(sitter, home);
            ASSERT_NE(sitter->Holder(), seat) << "it is not lifted off";
            EXPECT_NEAR(sitter->Self()->FindChild("Rig/LeftLeg")->LocalEuler().z, 270, 0.5f);
            EXPECT_NEAR(sitter->Self()->FindChild("Rig/RightLeg")->LocalEuler().z, 270, 0.5f);
        }
}

TEST_F(SittingTest, FromTheSeatToBedTheLegsLieAsInBedAlone) {
    const Ref<Animal> sitter = Cast("Human03");
    Drag(sitter, Find("Bench/LeftSeat"));
    Drag(sitter, Find("Bed/Mattress"));
    ASSERT_EQ(HolderOf(sitter), "Bed/Mattress");
    for (const std::string_view leg : {"Rig/LeftLeg", "Rig/RightLeg"})
        EXPECT_NEAR(sitter->Self()->FindChild(leg)->LocalEuler().z, 270, 0.5f) << leg << " stays bent";
}

} // namespace
