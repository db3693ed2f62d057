// Every bed, seat and water of every location, with a child, a grown-up and the biggest of the cast in it, judged by
// what is drawn.

#include "areas/pets/amusement_park/PetsParkFerrisWheel.h"
#include "areas/pets/amusement_park/PetsParkSlingShot.h"
#include "areas/pets/fairytale_ride/MonsterHideArea.h"
#include "areas/pets/first_aid/FirstAidCenterLiftBed.h"
#include "areas/pets/first_aid/FirstAidCenterSwimmingPoolArea.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/AnimalLimpMovement.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/SecretAnimalHolder.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/props/portals/ScenePortal.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/areas/links/ActionAreaRedirect.h"
#include "core/areas/travel/ActionAreaDoorPortal.h"
#include "core/areas/water/ActionAreaDiving.h"
#include "core/camera/CameraController.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ColorFill.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "support/LocationTest.h"
#include "support/Locations.h"
#include "support/Pictures.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>

namespace {

/// How far what is drawn may stand past an edge, in world units: the width of a line.
constexpr float Slack = 0.35f;
/// Long enough for a character to turn over and its limbs to settle.
constexpr float SettleSeconds = 0.8f;
/// A child, two grown-ups and the two biggest; each place gets some of them in turn, and the biggest lies in each bed.
const std::vector<AnimalType> Kinds{AnimalType::HumanChild02, AnimalType::Human05, AnimalType::Cat,
                                    AnimalType::Elephant, AnimalType::Bear};

std::string Describe(const Rect& box) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}, {:.2f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// Between the ends and not below the bottom; a sleeper's head may rise above a low foot board.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.max.x <= outer.max.x + Slack &&
           inner.min.y >= outer.min.y - Slack;
}

/// What a sleeper rests on, as seen from the front: the top of the mattress.
struct Surface {
    float top = 0, head = 0, foot = 0;
    /// Towards the head.
    float toHead = 1;

    /// Its height at `x`, if it lies under `x`.
    std::optional<float> At(float x) const {
        if ((x - head) * toHead > 0 || (x - foot) * toHead < 0) return std::nullopt;
        return top;
    }
};

/// Over the surface, looked at in columns a pixel wide: the share of the columns that the body covers in which its
/// lowest pixel rests on the surface, and how deep the lowest sinks into it.
struct Resting {
    float share = 0, sunk = 0;
};

Resting RestingOn(const std::vector<Vec2>& pixels, const Surface& surface) {
    constexpr float Column = 0.1f;
    std::map<int, float> lowest;
    for (const Vec2& pixel : pixels) {
        const int column = int(std::floor(pixel.x / Column));
        const auto [at, isNew] = lowest.try_emplace(column, pixel.y);
        if (!isNew) at->second = std::min(at->second, pixel.y);
    }
    int over = 0, touching = 0;
    Resting resting;
    for (const auto& [column, low] : lowest) {
        const auto height = surface.At((float(column) + 0.5f) * Column);
        if (!height) continue;
        ++over;
        if (low - *height <= Slack) ++touching;
        resting.sunk = std::max(resting.sunk, *height - low);
    }
    resting.share = over ? float(touching) / float(over) : 0;
    return resting;
}

/// Whether the renderer draws over a third or more of the middle half of the box, looked at in a grid of points.
bool CoversMiddle(const Renderer& renderer, const Rect& box) {
    constexpr int Steps = 5;
    int covered = 0;
    for (int row = 0; row < Steps; ++row)
        for (int column = 0; column < Steps; ++column) {
            const Vec2 share((float(column) + 0.5f) / Steps, (float(row) + 0.5f) / Steps);
            covered += Covers(renderer, box.min + box.Size() * (0.25f + share * 0.5f)) ? 1 : 0;
        }
    return covered * 3 >= Steps * Steps;
}

/// With ODDMERE_CONTACT_SHEETS naming a folder, each case is drawn there as a tile of a sheet for its location, with a
/// list of the tiles beside it: for looking, not for judging.
class ContactSheet {
public:
    static constexpr int Tile = 360;
    static constexpr int Columns = 6;

    void Add(Vec2 middle, const std::string& label) {
        if (!folder) return;
        const auto camera = LocalSceneManager::Instance()->GetCameraController()->MainCamera();
        const Vec3 was = camera->Self()->Position();
        camera->Self()->SetPosition(Vec3(middle, was.z));
        const Bitmap shot = Drawing::Screenshot();
        camera->Self()->SetPosition(was);
        const Vec2 corner = shot.Size() / 2.f - float(Tile) / 2.f;
        tiles.push_back({shot, glm::ivec2(corner)});
        labels.push_back(label);
    }

    void Write(const std::string& name) const {
        if (!folder || tiles.empty()) return;
        const int rows = int(tiles.size() + Columns - 1) / Columns;
        Bitmap sheet(Tile * Columns, Tile * rows);
        const auto out = sheet.EditPixels();
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const auto& [shot, corner] = tiles[index];
            const glm::ivec2 at(int(index % Columns) * Tile, int(index / Columns) * Tile);
            for (int y = 0; y < Tile; ++y)
                for (int x = 0; x < Tile; ++x)
                    out[(std::size_t(at.y + y) * std::size_t(sheet.Width())) + std::size_t(at.x + x)] =
                        shot.Pixels()[(std::size_t(corner.y + y) * std::size_t(shot.Width())) +
                                      std::size_t(corner.x + x)];
        }
        (void)sheet.SavePng(std::filesystem::path(folder) / (name + ".png"));
        std::ofstream list(std::filesystem::path(folder) / (name + ".txt"));
        for (std::size_t index = 0; index < labels.size(); ++index) list << index + 1 << ". " << labels[index] << "\n";
    }

private:
    const char* folder = std::getenv("ODDMERE_CONTACT_SHEETS");
    std::vector<std::pair<Bitmap, glm::ivec2>> tiles;
    std::vector<std::string> labels;
};

class RestingPlaces : public LocationTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        hasDockCast = true;
        Enter(GetParam());
        Run(1);
    }

    void TearDown() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        sheet.Write(GetParam() + "-" + test.substr(0, test.find('/')));
        LocationTest::TearDown();
    }

    void Show(Vec2 middle, const std::string& label) { sheet.Add(middle, label); }

    ContactSheet sheet;

    static Ref<Animal> Cast(AnimalType type) {
        for (const auto& animal : Object::FindAll<Animal>(Inactive::Include))
            if (animal->GetAnimalVisual()->GetAnimalType() == type) return animal;
        return nullptr;
    }

    /// The prop or thing that the area belongs to.
    static Ref<Object> FurnitureOf(Ref<ActionArea> area) {
        return area->Owner() ? area->Owner()->Self() : area->Self();
    }

    /// What the furniture draws of its own, without what stands on it or is stacked on it.
    static std::optional<Rect> FrameOf(Ref<Object> furniture) {
        return DrawnBounds(*furniture, nullptr, [&](const Renderer& renderer) {
            const auto owner = renderer.GetInParents<SaveableObject>();
            return IsPicture(renderer) && owner && owner->Self() == furniture;
        });
    }

    static std::vector<Ref<ActionArea>> PlacesOf(AnimalPose pose) {
        std::vector<Ref<ActionArea>> places;
        for (const auto& area : Object::FindAll<ActionArea>())
            if (area->GetAnimalPose() == pose && area->IsItemSizeAccepted(ItemDraggableSize::Animal) &&
                !area->GetInParents<AnimalDock>() && !area->GetInParents<Animal>())
                places.push_back(area);
        return places;
    }

    /// Out of its place and out of the way.
    void PutAway(Ref<Animal> animal) {
        if (const auto holder = animal->Holder()) holder->InterruptAction(animal);
        animal->Self()->SetParent(Manager()->Self());
        animal->Self()->SetActive(false);
    }

    /// Empties the place of whoever starts in it, onto the floor far away.
    void Clear(Ref<ActionArea> place) {
        const auto holder = place.As<ActionAreaAttach>();
        if (!holder) return;
        for (const auto& item : holder->PossessedItems()) {
            holder->InterruptAction(item);
            item->Self()->SetParent(Manager()->Self());
            item->Self()->SetActive(false);
        }
    }

    /// Takes the character out of its place as a finger does: one that lies asleep gets up as it is lifted.
    static void PickUp(Ref<Animal> animal) {
        if (animal->IsAsleep()) animal->GetAnimalLimpManager()->RotateToNormal();
        if (const auto holder = animal->Holder()) holder->InterruptAction(animal);
    }

    /// Takes the character out of the dock or wherever it is, and lets go of it with its feet at `feet`: the path of
    /// a real release.
    /// Returns the area that took it.
    Ref<ActionArea> LetGo(Ref<Animal> animal, Vec2 feet) {
        PickUp(animal);
        animal->Self()->SetParent(Manager()->Self());
        animal->Self()->SetActive(true);
        animal->Self()->SetPosition(Vec3(feet, 0));
        Step(1);
        animal->TryToAttach();
        const Ref<ActionArea> taker = animal->Holder();
        Run(SettleSeconds);
        return taker;
    }

    /// The box round what the character draws of its own as it stands, from its feet.
    Rect StandingBox(Ref<Animal> animal) {
        PickUp(animal);
        animal->Self()->SetParent(Manager()->Self());
        animal->Self()->SetActive(true);
        Step(1);
        const auto drawn = DrawnBounds(*animal->Self(), nullptr, [&](const Renderer& renderer) {
            return IsPicture(renderer) && renderer.GetInParents<ItemDraggable>() == animal;
        });
        const Vec2 feet(animal->Self()->Position());
        return drawn ? Rect{drawn->min - feet, drawn->max - feet} : Rect{};
    }

    /// The name of the part drawn lowest.
    static std::string Lowest(Ref<Animal> animal) {
        std::string name;
        float lowest = std::numeric_limits<float>::max();
        for (const auto& renderer : animal->Self()->GetAllInChildren<Renderer>())
            if (renderer->IsShown() && IsPicture(*renderer) && renderer->LocalBounds().Size() != Vec2(0) &&
                renderer->WorldBounds().min.y < lowest) {
                lowest = renderer->WorldBounds().min.y;
                name = renderer->Self()->Name();
            }
        return name;
    }

    static bool Drawn(Ref<Animal> animal, std::string_view part) {
        return std::ranges::any_of(animal->Self()->GetAllInChildren<Renderer>(),
                                   [&](Ref<Renderer> renderer) { return renderer->Self()->Name() == part; });
    }

    static std::string Name(Ref<Animal> animal) {
        return std::string(EnumName(animal->GetAnimalVisual()->GetAnimalType()));
    }
    static std::string PathOf(Ref<ActionArea> area) {
        std::string path = area->Self()->Name();
        for (Ref<Object> up = area->Self()->Parent(); up && up->Parent(); up = up->Parent())
            path.insert(0, std::string(up->Name()) + "/");
        return path;
    }

    /// The furniture's renderers drawn in front of the part, over it or only over its middle (by their pixels: a
    /// gap in a chair's back shows the face), but for frames round the whole character (a curtain, a ride), which the
    /// eye reads as round it.
    static std::vector<std::string> Covering(Ref<Object> part, Ref<Animal> character, Ref<Object> furniture,
                                             bool overMiddle) {
        const auto all = InDrawingOrder(part, furniture);
        const auto own = part->GetAllInChildren<Renderer>();
        std::vector<std::string> covering;
        // From the first of its own that draws anything: an empty wrapping picture on what it wears comes first of
        // all, and would count the whole furniture as in front of it.
        const auto first = std::ranges::find_if(all, [&](Ref<Renderer> r) {
            return Contains(own, r) && r->IsShown() && IsPicture(*r) && r->WorldBounds().Size().x > 0;
        });
        const auto box = DrawnBounds(*part, nullptr, IsPicture);
        const auto whole = DrawnBounds(*character->Self(), nullptr, IsPicture);
        for (auto it = first; box && it != all.end(); ++it) {
            const Rect cover = (*it)->WorldBounds();
            const bool isOver = overMiddle ? CoversMiddle(**it, *box) : cover.Overlaps(*box);
            if (!Contains(own, *it) && isOver && !cover.Contains(*whole)) covering.push_back((*it)->Self()->Name());
        }
        return covering;
    }

    /// Turned away from a place that `there` has, the visitor stands beside them, not over them, and near where it
    /// was let go at `x`: the faults, none when so.
    static std::vector<std::string> NotBeside(Ref<Animal> visitor, Ref<Animal> there, float x) {
        const auto own = [](Ref<Animal> animal) {
            return DrawnBounds(*animal->Self(), nullptr, [&](const Renderer& renderer) {
                return IsPicture(renderer) && renderer.GetInParents<ItemDraggable>() == animal;
            });
        };
        const auto body = own(visitor);
        const auto other = own(there);
        const auto face = DrawnBounds(*there->GetAnimalLimpManager()->HeadTransform(), nullptr, IsPicture);
        if (!body || !other || !face) return {"nothing drawn"};
        std::vector<std::string> faults;
        const Vec2 shared = glm::max(glm::min(body->max, face->max) - glm::max(body->min, face->min), Vec2(0));
        if (shared.x * shared.y * 4 >= face->Width() * face->Height())
            faults.push_back(fmt::format("it stands over the {}'s face", Name(there)));
        const float reach = body->Width() + other->Width() + 1;
        if (std::abs(visitor->Self()->Position().x - x) > reach)
            faults.push_back(fmt::format("it stands {:.1f} away from where it was let go",
                                         std::abs(visitor->Self()->Position().x - x)));
        return faults;
    }

    /// The other characters of the location whose faces and the character's are drawn over each other, by a quarter
    /// of the smaller or more: one of them hides the other.
    static std::vector<std::string> FacesOverlapping(Ref<Animal> character) {
        constexpr float PixelsPerUnit = 4;
        const auto faceOf = [](Ref<Animal> animal) {
            std::set<std::pair<int, int>> cells;
            for (const Vec2& pixel : DrawnPixels(*animal->GetAnimalLimpManager()->HeadTransform(), PixelsPerUnit))
                cells.emplace(int(std::floor(pixel.x * PixelsPerUnit)), int(std::floor(pixel.y * PixelsPerUnit)));
            return cells;
        };
        const auto face = faceOf(character);
        std::vector<std::string> overlapping;
        for (const auto& other : Object::FindAll<Animal>()) {
            if (other == character || other->GetInParents<AnimalDock>()) continue;
            const auto otherFace = faceOf(other);
            const auto shared = std::ranges::count_if(otherFace, [&](const auto& cell) { return face.contains(cell); });
            if (!face.empty() && !otherFace.empty() &&
                std::size_t(shared) * 4 >= std::min(face.size(), otherFace.size()))
                overlapping.push_back(Name(other));
        }
        return overlapping;
    }
};

TEST_P(RestingPlaces, EveryKindLiesInEveryBed) {
    int index = 0;
    for (const auto& bed : PlacesOf(AnimalPose::Sleep)) {
        Clear(bed);
        if (!bed->CanItemTriggerArea(Cast(AnimalType::Elephant), false)) continue;
        const Ref<Object> furniture = FurnitureOf(bed);
        // Each bed takes one of the others in turn and the biggest.
        constexpr std::array Others{AnimalType::HumanChild02, AnimalType::Human05, AnimalType::Cat, AnimalType::Bear};
        const std::array kinds{Others[std::size_t(index++) % Others.size()], AnimalType::Elephant};
        for (const AnimalType kind : kinds) {
            const Ref<Animal> sleeper = Cast(kind);
            ASSERT_TRUE(sleeper);
            SCOPED_TRACE(fmt::format("{} in {} of {}", Name(sleeper), PathOf(bed), GetParam()));
            // Held upright over the bed, feet first.
            LetGo(sleeper, bed->AreaCollider()->Bounds().Center());
            if (sleeper->Holder() != bed) {
                ADD_FAILURE() << "let go over it, it went to " << HolderOf(sleeper);
                continue;
            }
            const auto body = DrawnBounds(*sleeper->Self(), nullptr, IsPicture);
            const auto frame = FrameOf(furniture);
            ASSERT_TRUE(body && frame);
            EXPECT_TRUE(Inside(*body, *frame))
                << "drawn " << Describe(*body) << " past the furniture's " << Describe(*frame);
            // Its back on the top of the mattress, neither sunk into it nor above it.
            const Vec2 middle = bed->LandingPoint(sleeper) - sleeper->GetAnimalLimpManager()->LayIn(*bed).offset;
            const float top = middle.y;
            // Under a bunk above, no higher than the room there is.
            if (const auto headroom = bed->LyingHeadroom()) {
                EXPECT_LE(body->max.y, top + *headroom + Slack) << "it rises past the room over the mattress";
            }
            // What it wears on its torso, or the bare body: a tail may lie lower.
            std::vector<Vec2> torso = DrawnPixels(*sleeper->Self()->FindChild("Rig/BodyCloth"), 10);
            if (torso.empty()) torso = DrawnPixels(*sleeper->Self()->FindChild("Rig/Body"), 10);
            ASSERT_FALSE(torso.empty());
            EXPECT_NEAR(std::ranges::min(torso, {}, &Vec2::y).y, top, Slack)
                << "a gap or an overlap between its back and the mattress";
            // Only the hands beside it may rest a little lower, and what they hold lies beside it; a tail is tucked in,
            // not hanging over the front of the mattress.
            // By its pixels: the box of a tilted head reaches below its cheek.
            const auto own = DrawnPixels(*sleeper->Self(), 10, [&](const Renderer& renderer) {
                return IsPicture(renderer) && renderer.GetInParents<ItemDraggable>() == sleeper;
            });
            ASSERT_FALSE(own.empty());
            EXPECT_GE(std::ranges::min(own, {}, &Vec2::y).y, top - 2 * Slack)
                << "sunk into the mattress: " << Lowest(sleeper);
            // Along its length, not at one point only: a big head on the pillow or a tail may not hold the body up in
            // the air.
            const float toHead = bed->SleepDirection() == AnimalSleepDirection::Left ? -1.f : 1.f;
            const Surface surface{.top = top,
                                  .head = middle.x + toHead * bed->LyingLength() / 2,
                                  .foot = middle.x - toHead * bed->LyingLength() / 2,
                                  .toHead = toHead};
            const Resting resting = RestingOn(torso, surface);
            // A flared dress rests on its hem only; a body held up by its head or its tail rests nowhere.
            EXPECT_GE(resting.share, 0.15f) << "only " << resting.share << " of its length rests on what it lies on";
            EXPECT_LE(resting.sunk, 2 * Slack) << "sunk into what it lies on: " << Lowest(sleeper);
            // The bed's own picture lies behind the sleeper; only a blanket or a front goes over it.
            for (const std::string& cover : Covering(sleeper->Self()->FindChild("Rig/Body"), sleeper, furniture, true))
                EXPECT_NE(cover, furniture->Name()) << "its body is hidden behind the bed's own picture";
            // Nobody of those there from the start stands in front of it or behind it.
            for (const std::string& other : FacesOverlapping(sleeper))
                ADD_FAILURE() << "its face and the " << other << "'s lie over each other";
            Show(frame->Center(), fmt::format("{} in {}", Name(sleeper), PathOf(bed)));
            const auto head = DrawnBounds(*sleeper->GetAnimalLimpManager()->HeadTransform(), nullptr, IsPicture);
            const bool headLeft = bed->SleepDirection() == AnimalSleepDirection::Left;
            const float torsoMiddle =
                std::accumulate(torso.begin(), torso.end(), 0.f, [](float sum, Vec2 at) { return sum + at.x; }) /
                float(torso.size());
            EXPECT_TRUE(headLeft ? head->Center().x < torsoMiddle : head->Center().x > torsoMiddle)
                << "its head is not at the pillow end";
            // Its face reads as a face: on a pillow or against a raised back, the head tilts only a little from
            // upright, not over with the body.
            const float tilt = sleeper->GetAnimalLimpManager()->HeadTransform()->Euler().z;
            EXPECT_LE(std::min(tilt, 360 - tilt), 40.f) << "its head lies turned over with its body";
            const auto cover = sleeper->GetAnimalLimpManager()->Cover();
            bool isUnderBlanket = false;
            for (const auto& blanket : furniture->GetAllInChildren<Renderer>())
                if (blanket->Self()->Name() == "Blanket") {
                    isUnderBlanket = true;
                    const auto covering =
                        Covering(sleeper->GetAnimalLimpManager()->BodyTransform(), sleeper, furniture, false);
                    EXPECT_TRUE(Contains(covering, std::string("Blanket"))) << "it lies on top of the blanket";
                    // A body shows under it: the blanket rises over the torso, not flat with a head on the pillow.
                    const Rect hump = cover->WorldBounds();
                    EXPECT_TRUE(cover->IsShown()) << "the blanket lies flat over it";
                    EXPECT_GT(hump.max.y, blanket->WorldBounds().max.y + Slack) << "no hump over its body";
                    EXPECT_LT(hump.min.x, std::ranges::max(torso, {}, &Vec2::x).x) << "the hump is not over its body";
                    EXPECT_GT(hump.max.x, std::ranges::min(torso, {}, &Vec2::x).x) << "the hump is not over its body";
                }
            if (!isUnderBlanket) {
                EXPECT_FALSE(cover->IsShown()) << "a blanket's hump over it in a bed with none";
            }
            // Out of the bed, the hump goes with the blanket.
            bed->InterruptAction(sleeper);
            Step(2);
            EXPECT_FALSE(cover->IsShown()) << "still covered out of the bed";
            // Up again, legs laid side by side on a lounger stand apart at the hips again, as the rig has them.
            const Vec2 leftHip(sleeper->Self()->FindChild("Rig/LeftLeg")->LocalPosition());
            const Vec2 rightHip(sleeper->Self()->FindChild("Rig/RightLeg")->LocalPosition());
            EXPECT_TRUE(leftHip.x < 0 && leftHip == Vec2(-rightHip.x, rightHip.y))
                << "its legs stay where they lay: " << leftHip.x << ", " << leftHip.y << " and " << rightHip.x << ", "
                << rightHip.y;
            PutAway(sleeper);
        }
    }
}

TEST_P(RestingPlaces, WhoIsLetGoOverAFullBedStandsInFrontOfIt) {
    for (const auto& bed : PlacesOf(AnimalPose::Sleep)) {
        const auto holder = bed.As<ActionAreaAttach>();
        const Ref<Animal> visitor = Cast(AnimalType::Human05);
        ASSERT_TRUE(visitor);
        if (!holder || holder->PossessedItems().empty() || bed->CanItemTriggerArea(visitor, false)) continue;
        SCOPED_TRACE(fmt::format("{} over the full {} of {}", Name(visitor), PathOf(bed), GetParam()));
        const Ref<Object> furniture = FurnitureOf(bed);
        const Vec2 over = bed->AreaCollider()->Bounds().Center();
        LookAt(over);
        LetGo(visitor, over);
        Show(FrameOf(furniture)->Center(), fmt::format("{} over the full {}", Name(visitor), PathOf(bed)));
        for (const std::string& cover :
             Covering(visitor->GetAnimalLimpManager()->BodyTransform(), visitor, furniture, true))
            ADD_FAILURE() << "it is hidden behind " << cover << ", held by " << HolderOf(visitor);
        for (const auto& item : holder->PossessedItems())
            if (const auto sleeper = item.As<Animal>())
                for (const std::string& fault : NotBeside(visitor, sleeper, over.x)) ADD_FAILURE() << fault;
        PutAway(visitor);
    }
}

TEST_P(RestingPlaces, WhoIsLetGoOverATakenSeatAndWhoSatThereBothComeToRestSideBySide) {
    int index = 0;
    for (const auto& seat : PlacesOf(AnimalPose::Sit)) {
        if (seat.Is<ActionAreaDivingBase>() || seat->Owner().Is<ScenePortal>()) continue;
        Clear(seat);
        const Ref<Animal> sitter = Cast(Kinds[index++ % Kinds.size()]);
        const Ref<Animal> visitor = Cast(Kinds[index % Kinds.size()]);
        ASSERT_TRUE(sitter && visitor);
        if (!seat->CanItemTriggerArea(sitter, false)) continue;
        const Rect box = seat->AreaCollider()->Bounds();
        const Vec2 feet(box.Center().x, box.min.y + 1);
        // A ride may set off with its rider; only a seat that someone stays in is taken.
        if (LetGo(sitter, feet) != seat || sitter->Holder() != seat) {
            PutAway(sitter);
            continue;
        }
        SCOPED_TRACE(fmt::format("{} let go over {} of {}, where {} sits", Name(visitor), PathOf(seat), GetParam(),
                                 Name(sitter)));
        // A car's seat puts out whoever sat there to make room, a bench makes room beside them, any other seat keeps
        // its sitter and turns the newcomer away, to the floor beside them. Where a child would see it.
        LookAt(feet);
        LetGo(visitor, feet);
        Run(SettleSeconds);
        EXPECT_TRUE(visitor->Holder()) << "it is held by nothing";
        EXPECT_TRUE(sitter->Holder()) << "the sitter is held by nothing";
        const auto floor = visitor->Holder().As<ActionAreaAttach>();
        if (visitor->Holder() != seat && sitter->Holder() == seat && floor && floor->IsFloorArea())
            for (const std::string& fault : NotBeside(visitor, sitter, feet.x))
                ADD_FAILURE() << fault << ", held by " << HolderOf(visitor);
        PutAway(visitor);
        PutAway(sitter);
    }
}

TEST_P(RestingPlaces, WhoIsLetGoWithItsFeetJustOverATablesFootStandsOnItOrInFrontOfIt) {
    // Every table's legs, found by the chute that puts what is let go low over its front on its top.
    for (const auto& legs : Object::FindAll<ActionAreaRedirect>()) {
        if (legs->Self()->Name() != "Legs" || !legs->IsByFeet() || !legs->IsItemSizeAccepted(ItemDraggableSize::Animal))
            continue;
        const Ref<Object> furniture = FurnitureOf(legs);
        const Rect box = legs->AreaCollider()->Bounds();
        const float foot = furniture->Position().y;
        for (const float above : {0.02f, 0.06f}) {
            const Ref<Animal> visitor = Cast(AnimalType::Human05);
            ASSERT_TRUE(visitor);
            SCOPED_TRACE(
                fmt::format("{} let go {} over the foot of {} in {}", Name(visitor), above, PathOf(legs), GetParam()));
            LookAt({box.Center().x, foot});
            LetGo(visitor, {box.Center().x, foot + above});
            ASSERT_TRUE(visitor->Holder());
            for (const std::string& cover :
                 Covering(visitor->GetAnimalLimpManager()->BodyTransform(), visitor, furniture, true))
                ADD_FAILURE() << "its body is hidden behind " << cover << ", held by " << HolderOf(visitor);
            PutAway(visitor);
        }
    }
}

TEST_P(RestingPlaces, WhoIsLetGoOverAFridgeStandsInFrontOfIt) {
    if (const Ref<Object> furniture = Manager()->Self()->FindChild("Fridge")) {
        const auto frame = FrameOf(furniture);
        ASSERT_TRUE(frame);
        for (const float height : {0.3f, 0.8f}) {
            const Ref<Animal> visitor = Cast(AnimalType::Human05);
            SCOPED_TRACE(
                fmt::format("{} let go over the fridge of {} at {} of its height", Name(visitor), GetParam(), height));
            LetGo(visitor, {frame->Center().x, frame->min.y + frame->Height() * height});
            // Let go high, it has further to fall.
            Run(1);
            ASSERT_TRUE(visitor->Holder());
            EXPECT_TRUE(visitor->Holder().As<ActionAreaAttach>() &&
                        visitor->Holder().As<ActionAreaAttach>()->IsFloorArea())
                << "it went to " << HolderOf(visitor);
            for (const std::string& cover :
                 Covering(visitor->GetAnimalLimpManager()->HeadTransform(), visitor, furniture, true))
                ADD_FAILURE() << "its head is hidden behind " << cover;
            PutAway(visitor);
        }
    }
}

TEST_P(RestingPlaces, EveryKindSitsInEverySeatLetGoOnItOrAboveIt) {
    int index = 0;
    // Over the middle of the seat, and beside it with only an arm or a leg over its edge, on either side.
    constexpr std::array Sides{0.f, -1.f, 1.f};
    for (const auto& seat : PlacesOf(AnimalPose::Sit)) {
        if (seat.Is<ActionAreaDivingBase>()) continue;
        Clear(seat);
        const Ref<Object> furniture = FurnitureOf(seat);
        // Held by the middle with the finger on the seat, the feet hang near the bottom of its box; held higher, they
        // are above the seat.
        for (int round = 0; round < 2 * int(Sides.size()); ++round) {
            const bool isOnSeat = round < int(Sides.size());
            const float side = Sides[std::size_t(round) % Sides.size()];
            // Rides move: the seat is looked for where it is now.
            const Rect box = seat->AreaCollider()->Bounds();
            const Ref<Animal> sitter = Cast(Kinds[index++ % Kinds.size()]);
            ASSERT_TRUE(sitter);
            const float above = isOnSeat ? box.min.y + 1 : box.Center().y + 1;
            // High chairs are for children, and a ski in its rack or a ride that is running take nobody.
            if (!seat->CanItemTriggerArea(sitter, false)) continue;
            // A train that carries its rider to another location takes only one let go with its middle over a seat.
            if (side != 0 && seat->Owner().Is<ScenePortal>()) continue;
            // Beside it, the edge of its drawn body, a tail or a hand, reaches a fifth of its width over the seat's
            // edge.
            float x = box.Center().x;
            if (side != 0) {
                const Rect drawn = StandingBox(sitter);
                const float over = drawn.Width() * 0.2f;
                x = side < 0 ? box.min.x + over - drawn.max.x : box.max.x - over - drawn.min.x;
            }
            SCOPED_TRACE(fmt::format("{} let go with its feet at ({:.1f}, {:.1f}) over {} of {}", Name(sitter), x,
                                     above, PathOf(seat), GetParam()));
            // A ride may set off with its rider and put it down somewhere else; what is judged then is where it sat.
            const Ref<ActionArea> taker = LetGo(sitter, {x, above});
            // Where two free seats lie under it, as a bench and a passing gondola, either is the child's choice.
            const auto takerPose = taker ? taker->GetAnimalPose() : AnimalPose::Normal;
            if (taker != seat && (takerPose == AnimalPose::Sit || takerPose == AnimalPose::Sleep)) {
                std::cout << "[ NOTE     ] " << Name(sitter) << " over " << PathOf(seat) << " of " << GetParam()
                          << " took the other free place under it, " << PathOf(taker) << "\n";
                PutAway(sitter);
                continue;
            }
            // Let go with its feet on the top of a table or counter in front of the seat or beside it, it stands on
            // that.
            if (taker && taker != seat && taker->GetAnimalPose() == AnimalPose::Normal &&
                !taker.Is<ActionAreaDivingBase>() &&
                Rect::Around(Vec2(x, above), Vec2(1.6f)).Overlaps(taker->AreaCollider()->Bounds()) &&
                taker.As<ActionAreaAttach>() && !taker.As<ActionAreaAttach>()->IsFloorArea()) {
                std::cout << "[ NOTE     ] " << Name(sitter) << " over " << PathOf(seat) << " of " << GetParam()
                          << " stood on the top in front of it, " << PathOf(taker) << "\n";
                PutAway(sitter);
                continue;
            }
            if (taker != seat) {
                ADD_FAILURE() << "it went to " << (taker ? PathOf(taker) : "nowhere") << " from feet at " << above
                              << " over the seat's box " << Describe(box);
                continue;
            }
            if (sitter->Holder() != seat) {
                PutAway(sitter);
                continue;
            }
            Show(Vec2(seat->Self()->Position()) + Vec2(0, 2),
                 fmt::format("{} with its feet at {:.1f} over {}", Name(sitter), above, PathOf(seat)));
            const auto covering = Covering(sitter->GetAnimalLimpManager()->HeadTransform(), sitter, furniture, true);
            for (const std::string& cover : covering) ADD_FAILURE() << "its head is hidden behind " << cover;
            PutAway(sitter);
        }
    }
}

TEST_P(RestingPlaces, WhatLiesOnABenchShowsBesideWhoeverSitsThere) {
    constexpr float PixelsPerUnit = 4;
    constexpr float SameHeight = 0.3f;
    const Ref<Animal> sitter = Cast(AnimalType::Bear);
    ASSERT_TRUE(sitter);
    // Hidden: the middle of what it draws lies under what the sitter draws after all of it.
    const auto isHidden = [&](Ref<ItemDraggable> item) {
        const auto drawn = DrawnBounds(*item->Self(), nullptr, IsPicture);
        if (!drawn) return false;
        const std::vector<Ref<Renderer>> over =
            DrawnOver(item->Self()->GetAllInChildren<Renderer>(), sitter->Self()->GetAllInChildren<Renderer>());
        const auto cell = [&](Vec2 point) {
            return std::pair{int(std::floor(point.x * PixelsPerUnit)), int(std::floor(point.y * PixelsPerUnit))};
        };
        const auto middle = cell(drawn->Center());
        const auto pixels = DrawnPixels(*sitter->Self(), PixelsPerUnit, [&](const Renderer& renderer) {
            return IsPicture(renderer) && std::ranges::any_of(over, [&](Ref<Renderer> r) { return &*r == &renderer; });
        });
        return std::ranges::any_of(pixels, [&](Vec2 pixel) { return cell(pixel) == middle; });
    };
    for (const auto& seat : PlacesOf(AnimalPose::Sit)) {
        const auto slot = seat.As<ActionAreaAttachSlot>();
        if (!slot || !seat->Self()->Parent()) continue;
        // The boards of the same bench, at the seat's height.
        std::vector<Ref<ActionAreaAttach>> boards;
        for (const auto& child : seat->Self()->Parent()->Children())
            if (const auto board = child->Get<ActionAreaAttach>();
                board && !board.Is<ActionAreaAttachSlot>() &&
                std::abs(child->Position().y - seat->Self()->Position().y) < SameHeight)
                boards.push_back(board);
        std::vector<Ref<ItemDraggable>> things;
        for (const auto& board : boards)
            for (const auto& item : board->PossessedItems())
                if (!item.Is<Animal>()) things.push_back(item);
        if (things.empty()) continue;
        Clear(seat);
        if (!seat->CanItemTriggerArea(sitter, false)) continue;
        SCOPED_TRACE(fmt::format("{} sat on {} of {}", Name(sitter), PathOf(seat), GetParam()));
        const Rect box = seat->AreaCollider()->Bounds();
        ASSERT_EQ(LetGo(sitter, {box.Center().x, box.min.y + 1}), seat);
        Run(1);
        for (const auto& thing : things) {
            ASSERT_TRUE(thing->Self()->IsActiveInScene()) << thing->Self()->Name() << " is gone";
            EXPECT_FALSE(isHidden(thing)) << thing->Self()->Name() << " is hidden behind the sitter, on "
                                          << (thing->Holder() ? PathOf(thing->Holder()) : "nothing") << " at "
                                          << thing->Self()->Position().x << ", " << thing->Self()->Position().y;
        }
        // One let go on the sitter's lap comes to rest beside them, or in front.
        const Ref<ItemDraggable> thing = things.front();
        if (const auto holder = thing->Holder()) holder->InterruptAction(thing);
        thing->Self()->SetPosition(Vec3(seat->Self()->Position().x, seat->Self()->Position().y + 0.4f, 0));
        thing->TryToAttach();
        Run(1.5f);
        EXPECT_FALSE(isHidden(thing)) << thing->Self()->Name() << " let go on the lap is hidden behind the sitter, on "
                                      << (thing->Holder() ? PathOf(thing->Holder()) : "nothing") << " at "
                                      << thing->Self()->Position().x << ", " << thing->Self()->Position().y;
        PutAway(sitter);
    }
}

TEST_P(RestingPlaces, WhoIsLetGoInWaterIsCutAtTheWaterlineOrShowsUnderClearWaterAndWholeOutOfIt) {
    int index = 0;
    // The seas, pools and baths, and the first-aid centre's own pool, with the heights of their surfaces.
    std::vector<std::pair<Ref<ActionArea>, float>> waters;
    for (const auto& water : Object::FindAll<ActionAreaDiving>())
        waters.emplace_back(water, water->Self()->Position().y);
    for (const auto& water : Object::FindAll<FirstAidCenterSwimmingPoolArea>())
        waters.emplace_back(water, water->SurfaceHeight());
    for (const auto& [water, surface] : waters) {
        if (!water->CanItemTriggerArea(Cast(Kinds[0]), false)) continue;
        const Ref<Animal> swimmer = Cast(Kinds[index++ % Kinds.size()]);
        SCOPED_TRACE(fmt::format("{} in {} of {}", Name(swimmer), PathOf(water), GetParam()));
        const Rect pool = water->AreaCollider()->Bounds();
        if (!water->CanItemTriggerArea(swimmer, false)) continue;
        ASSERT_TRUE(water->TriggerAction(swimmer, false, Vec2(pool.Center().x, surface - 3)));
        Run(SettleSeconds);
        const auto body = DrawnBounds(*swimmer->Self(), nullptr, [](const Renderer& renderer) {
            return IsPicture(renderer) && !renderer.Self()->Name().starts_with("Ripples");
        });
        ASSERT_TRUE(body);
        Show(Vec2(swimmer->Self()->Position()) + Vec2(0, 2), fmt::format("{} in {}", Name(swimmer), PathOf(water)));
        const float depth = surface - swimmer->Self()->Position().y;
        if (depth > swimmer->KneeHeight()) {
            // The water round it rides the wave with it.
            ASSERT_TRUE(swimmer->Waterline());
            const float waterline = *swimmer->Waterline();
            EXPECT_NEAR(waterline, surface, DiveBehaviour::Height + 0.01f);
            // Under see-through water its lower body shows, tinted by the surface drawn over it.
            const auto diving = water.As<ActionAreaDivingBase>();
            if (diving && diving->IsClear())
                EXPECT_LT(body->min.y, waterline - 0.5f) << "no body under the clear water";
            else
                EXPECT_GE(body->min.y, waterline - 0.01f)
                    << "drawn below the waterline at " << waterline << ", " << Describe(*body) << " standing at "
                    << swimmer->Self()->Position().y;
            EXPECT_TRUE(Drawn(swimmer, "Ripples")) << "no ripples round it";
            const auto head = DrawnBounds(*swimmer->GetAnimalLimpManager()->HeadTransform(), nullptr, IsPicture);
            EXPECT_GT(head->min.y, waterline - 0.6f) << "its head is under water";
        }
        water->InterruptAction(swimmer);
        swimmer->Self()->SetPosition(Vec3(pool.Center().x, pool.max.y + 4, 0));
        Step(2);
        const auto dry = DrawnBounds(*swimmer->Self(), nullptr, IsPicture);
        EXPECT_LE(dry->min.y, swimmer->Self()->Position().y + 0.3f) << "still cut out of the water";
        PutAway(swimmer);
    }
}

TEST_P(RestingPlaces, WhoIsLetGoJustOverTheWaterGoesIntoIt) {
    int index = 0;
    for (const auto& water : Object::FindAll<ActionAreaDiving>()) {
        const Ref<Animal> swimmer = Cast(Kinds[index++ % Kinds.size()]);
        if (!water->CanItemTriggerArea(swimmer, false)) continue;
        const float surface = water->Self()->Position().y;
        const Rect pool = water->AreaCollider()->Bounds();
        if (pool.max.y < surface + 0.3f) continue;
        SCOPED_TRACE(fmt::format("{} in {} of {}", Name(swimmer), PathOf(water), GetParam()));
        ASSERT_TRUE(water->TriggerAction(swimmer, false, Vec2(pool.Center().x, surface + 0.3f)));
        Run(SettleSeconds);
        const float feet = swimmer->Self()->Position().y;
        EXPECT_TRUE(swimmer->Waterline() || feet <= pool.min.y + 0.05f)
            << "stands on the water with its feet at " << feet << ", the surface at " << surface;
        water->InterruptAction(swimmer);
        PutAway(swimmer);
    }
}

TEST_P(RestingPlaces, WhoeverSitsLiesRidesOrSwimsAnywhereIsDrawnAtTheirOwnSize) {
    int index = 0;
    for (const auto& place : Object::FindAll<ActionArea>()) {
        // Not a doorway out of the location, nor the floor, nor what a character holds or the dock.
        const auto attach = place.As<ActionAreaAttach>();
        if ((attach && attach->IsFloorArea()) || place.Is<ActionAreaDoorPortal>() ||
            place->GetInParents<AnimalDock>() || place->GetInParents<Animal>())
            continue;
        // A hiding place shrinks whoever hides there, so that they fit inside.
        if (place.Is<MonsterHideArea>() ||
            (place->Self()->Parent() && place->Self()->Parent()->Get<SecretAnimalHolder>()))
            continue;
        // The big wheel's cabins and the slingshot's cage ball are drawn at their ride's smaller scale with their
        // riders. A rider at their own size no longer fits: a head stands out of the top of the ball. Cabins big
        // enough for them would crowd each other on the rim and hang the lowest into the ground, and a ball big enough
        // fills the space between the slingshot's columns and rests on its base: those want new rides, not new numbers.
        if (place->GetInParents<PetsParkFerrisWheel>() || place->GetInParents<PetsParkSlingShot>()) continue;
        Clear(place);
        const Ref<Animal> character = Cast(Kinds[index % Kinds.size()]);
        ASSERT_TRUE(character);
        // High chairs take only children; counters and shelves take only things.
        if (!place->CanItemTriggerArea(character, false)) continue;
        ++index;
        SCOPED_TRACE(fmt::format("{} in {} of {}", Name(character), PathOf(place), GetParam()));
        PickUp(character);
        character->Self()->SetParent(Manager()->Self());
        character->Self()->SetActive(true);
        if (!place->TriggerAction(character, false, place->AreaCollider()->Bounds().Center())) {
            PutAway(character);
            continue;
        }
        // As it is laid there, before a ride that sets off with it carries it away into the distance or a spring
        // squashes under it.
        const auto isIn = [&](Ref<Object> object) {
            for (; object; object = object->Parent())
                if (object == place->Self()) return true;
            return false;
        };
        if (character->Holder() && isIn(character->Holder()->Self())) {
            EXPECT_NEAR(character->Self()->WorldScale().y, 1, 1e-3f)
                << "drawn at " << character->Self()->WorldScale().y << " of its size";
        }
        PutAway(character);
    }
}

INSTANTIATE_TEST_SUITE_P(, RestingPlaces, testing::ValuesIn(PackagedLocations()),
                         [](const auto& info) { return info.param; });

/// The locations whose beds tilt their ends with a sleeper on them.
class TiltingBeds : public RestingPlaces {};

TEST_P(TiltingBeds, ASleeperLiesInTheBedWithItsHeadBoardRaisedAndLoweredAgain) {
    const auto beds = Object::FindAll<FirstAidCenterLiftBed>();
    ASSERT_FALSE(beds.empty());
    for (const auto& bed : beds) {
        Clear(bed);
        const Ref<Object> furniture = FurnitureOf(bed);
        const Ref<Object> headBoard = bed->Self()->FindChild("HeadTouch");
        ASSERT_TRUE(headBoard);
        for (const AnimalType kind : {AnimalType::Human05, AnimalType::Elephant}) {
            const Ref<Animal> sleeper = Cast(kind);
            ASSERT_TRUE(sleeper);
            LetGo(sleeper, bed->AreaCollider()->Bounds().Center());
            ASSERT_EQ(sleeper->Holder(), bed) << Name(sleeper) << " was not laid in " << PathOf(bed);
            // The head's own picture by its pixels, not the sleep's rising letters.
            const auto headOf = [&] {
                const Ref<Object> head = sleeper->GetAnimalLimpManager()->HeadTransform();
                const auto pixels = DrawnPixels(*head, 10, [&](const Renderer& r) { return r.Self() == head; });
                Rect box{pixels.front(), pixels.front()};
                for (const Vec2& pixel : pixels) box = box.Including(pixel);
                return box;
            };
            const Vec2 flat = headOf().Center();
            for (const bool isRaised : {true, false}) {
                SCOPED_TRACE(fmt::format("{} in {} of {} with its head board {}", Name(sleeper), PathOf(bed),
                                         GetParam(), isRaised ? "raised" : "lowered again"));
                Tap(headBoard);
                Run(2);
                ASSERT_EQ(sleeper->Holder(), bed);
                EXPECT_NEAR(bed->TiltAngle(), isRaised ? 8 : 0, 0.01f);
                // It tilts with the mattress: its head rises with the head end, and comes down with it.
                const Rect head = headOf();
                if (isRaised)
                    EXPECT_GT(head.Center().y, flat.y + 0.3f) << "its head stays down";
                else
                    EXPECT_NEAR(head.Center().y, flat.y, 0.05f) << "its head does not come back down";
                const auto body = DrawnBounds(*sleeper->Self(), nullptr, IsPicture);
                const auto frame = FrameOf(furniture);
                EXPECT_TRUE(Inside(*body, *frame))
                    << "drawn " << Describe(*body) << " past the furniture's " << Describe(*frame);
                for (const auto& picture : furniture->GetAllInChildren<Renderer>())
                    if (picture->IsShown() && IsPicture(*picture) && !picture->GetInParents<Animal>() &&
                        picture->Self()->Name() != "Blanket" && CoversMiddle(*picture, head))
                        ADD_FAILURE() << "its head is hidden behind " << picture->Self()->Name();
                const auto covering =
                    Covering(sleeper->GetAnimalLimpManager()->BodyTransform(), sleeper, furniture, false);
                EXPECT_TRUE(Contains(covering, std::string("Blanket"))) << "it lies on top of the blanket";
                EXPECT_TRUE(sleeper->GetAnimalLimpManager()->Cover()->IsShown()) << "the blanket lies flat over it";
                Show(frame->Center(),
                     fmt::format("{} with the head board {}", Name(sleeper), isRaised ? "raised" : "lowered"));
            }
            PutAway(sleeper);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TiltingBeds, testing::Values("FirstAidCenter"), [](const auto& info) { return info.param; });

/// Spots over tall props and machines where a character let go could come down behind them, with the props that must
/// not be drawn over its head or body.
struct LetGoSpot {
    Vec2 feet;
    std::vector<std::string> props;
};

const std::map<std::string, std::vector<LetGoSpot>>& LetGoSpots() {
    static const std::map<std::string, std::vector<LetGoSpot>> spots{
        {"Spa", {{{24, -1}, {"Fountain"}}}},
        {"Forest", {{{17.8f, -1}, {"BirdHouse"}}}},
        {"EnchantedCafe", {{{0.5f, -2}, {"Nest"}}}},
        {"FairytaleRide", {{{-31, 1}, {"Giant", "Chair"}}, {{-37.5f, -4}, {"Giant", "Chair"}}}},
        {"Postoffice", {{{-5.5f, -5.5f}, {"Counter"}}, {{8, -5.5f}, {"Counter"}}}},
        {"ShoppingMall",
         {{{-37.3f, -3}, {"SodaMachine"}},
          {{-18, -3}, {"PhotoBooth"}},
          {{-8.7f, -3}, {"CandyMachine"}},
          {{-57.4f, -3}, {"EndPlant"}},
          {{57.6f, 21.6f}, {"Upstairs/MagicHat"}},
          {{48.4f, 25}, {"Upstairs/BigGift"}}}},
        {"Street1", {{{33.2f, -3}, {"TrafficLight"}}}},
        // On the trolley's top, low over its front, with the feet a hair over its foot, and below it.
        {"Cinema",
         {{{-2.8f, -8.6f}, {"SnackTrolley"}},
          {{-1.8f, -10}, {"SnackTrolley"}},
          {{-2.8f, -11.35f}, {"SnackTrolley"}},
          {{-3.6f, -11.3f}, {"SnackTrolley"}},
          {{-2.8f, -11.9f}, {"SnackTrolley"}}}},
        // The stage takes toys only: over its boards, its open middle and its front.
        {"PlayGround", {{{23.4f, -3}, {"Stage"}}, {{19, -1}, {"Stage"}}, {{21, -5.5f}, {"Stage"}}}},
        {"FirstAidCenter", {{{50.5f, -4}, {"BreathingMachine"}}, {{58.5f, -5}, {"SoundMachine"}}}},
    };
    return spots;
}

/// The locations with such spots.
class LetGoOverTallProps : public RestingPlaces {};

TEST_P(LetGoOverTallProps, WhoIsLetGoOverThePropComesDownInFrontOfIt) {
    for (const LetGoSpot& spot : LetGoSpots().at(GetParam())) {
        for (const AnimalType kind : {AnimalType::HumanChild02, AnimalType::Human05}) {
            const Ref<Animal> visitor = Cast(kind);
            ASSERT_TRUE(visitor);
            SCOPED_TRACE(
                fmt::format("{} let go at [{}, {}] in {}", Name(visitor), spot.feet.x, spot.feet.y, GetParam()));
            LookAt(spot.feet);
            LetGo(visitor, spot.feet);
            Run(1);
            ASSERT_TRUE(visitor->Holder());
            for (const std::string& name : spot.props) {
                const Ref<Object> prop = Manager()->Self()->FindChild(name);
                ASSERT_TRUE(prop) << name;
                const auto limbs = visitor->GetAnimalLimpManager();
                for (const auto& [part, what] :
                     {std::pair(limbs->HeadTransform(), "head"), std::pair(limbs->BodyTransform(), "body")})
                    for (const std::string& cover : Covering(part, visitor, prop, false))
                        ADD_FAILURE() << "its " << what << " is hidden behind " << name << "/" << cover << ", held by "
                                      << HolderOf(visitor);
            }
            Show(visitor->Self()->Position(), fmt::format("{} let go over {}", Name(visitor), spot.props.front()));
            PutAway(visitor);
        }
    }
}

std::vector<std::string> LocationsWithLetGoSpots() {
    std::vector<std::string> locations;
    for (const auto& [location, spots] : LetGoSpots()) locations.push_back(location);
    return locations;
}

INSTANTIATE_TEST_SUITE_P(, LetGoOverTallProps, testing::ValuesIn(LocationsWithLetGoSpots()),
                         [](const auto& info) { return info.param; });

} // namespace
