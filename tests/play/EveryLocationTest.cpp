// What must hold in every location that the build has. A new one is found by its scene.yaml.

#include "areas/holiday/sea/BeachOnSeaItem.h"
#include "areas/holiday/sea/BeachSurfboard.h"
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
#include "content/props/taps/OddmereTapPlayAnimation.h"
#include "core/areas/ActionAreaRandomFiller.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/areas/links/ActionAreaRedirect.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/items/kinds/ItemCase.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "shell/game/loading/OddmereLoader.h"
#include "support/LocationTest.h"
#include "support/Locations.h"

#include <set>

namespace {

constexpr int LeastThings = 30;
constexpr int LeastLivelyProps = 10;
/// How soon a tap must be heard, and seen for a lively prop.
constexpr float AnswerSeconds = 0.5f;
/// From the start of a new world to the first touch.
constexpr float SettleSeconds = 1;
/// The frames that a finger stays down for a tap.
constexpr int TapFrames = 3;

/// The drawn states of a prop's renderers, frame by frame.
using Looks = std::vector<std::vector<std::uint64_t>>;

/// What one tap on a tap target did that the same world left untouched did not.
struct TapAnswer {
    std::string target;
    /// The path of the prop that the target belongs to.
    std::string prop;
    bool isReached = false;
    /// The sounds started beyond those of the untouched world.
    std::vector<std::string> sounds;
    /// The path of a renderer of the prop that was drawn otherwise, or none.
    std::string changed;
    /// To another location, as a sign or a train does: the door test walks those.
    bool leadsAway = false;
};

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

    /// The object standing on a floor that the part belongs to; none for what is carried, the camera's and the dock's.
    static Ref<Object> PropOf(Ref<Object> part) {
        const auto isFloor = [](Ref<Object> object) {
            const auto area = object->Get<ActionAreaAttach>();
            return area && area->IsFloorArea();
        };
        if (isFloor(part) || part->GetInParents<ItemDraggable>() || part->GetInParents<CameraController>() ||
            part->GetInParents<CameraFloorLevel>())
            return nullptr;
        for (Ref<Object> prop = part; prop->Parent(); prop = prop->Parent())
            if (isFloor(prop->Parent())) return prop;
        return nullptr;
    }

    /// What a finger can tap on the props, in the order of the scene: every receiver of touches whose collider is on.
    static std::vector<Ref<QZRaycastReceiver>> TapTargets() {
        auto targets = Object::FindAll<QZRaycastReceiver>();
        std::erase_if(targets, [](Ref<QZRaycastReceiver> target) {
            const auto collider = target->Get<Collider>();
            return !PropOf(target->Self()) || !collider || !collider->IsEnabled();
        });
        return targets;
    }

    /// The renderers of the prop itself, not of what it holds: a character on a bed blinks by chance, and a tap that
    /// draws on chance makes it blink otherwise. That a thing comes out of it is seen by their count.
    static std::vector<Ref<Renderer>> DrawnParts(Ref<Object> prop) {
        auto renderers = prop->GetAllInChildren<Renderer>(Inactive::Include);
        std::erase_if(renderers, [](Ref<Renderer> renderer) { return bool(renderer->GetInParents<ItemBase>()); });
        return renderers;
    }

    /// In a new world, taps the target of that index, or with no `untouched` leaves it alone, and watches for as long
    /// as a tap has to answer. The drawn states of the prop's renderers go into `looks`; with `untouched`, the first
    /// renderer drawn otherwise than there is the answer's change.
    TapAnswer Watch(int index, Looks& looks, const Looks* untouched) {
        EnterAgain();
        // As long as the loading cover would stay.
        Run(SettleSeconds);
        const auto targets = TapTargets();
        if (!HasIndex(targets, index)) Fail("a new world has {} tap targets", targets.size());
        const Ref<QZRaycastReceiver> target = targets[std::size_t(index)];
        const Ref<Object> prop = PropOf(target->Self());
        TapAnswer answer{target->Self()->Path(), prop->Path()};
        const auto point = Reach(target->Get<Collider>()->Bounds(),
                                 [&](const QZRaycastHit& hit) { return hit.raycastReceiver == target; });
        Audio::TakeStartedSounds();
        if (!point) return answer;
        answer.isReached = true;

        const int window = int(std::lround(AnswerSeconds * Time::FramesPerSecond));
        for (int frame = 0; frame < window; ++frame) {
            if (untouched && frame == 0)
                Down(*point);
            else if (untouched && frame == TapFrames)
                Up();
            else
                Step();
            const auto renderers = DrawnParts(prop);
            std::vector<std::uint64_t>& now = looks.emplace_back();
            for (const auto& renderer : renderers) now.push_back(renderer->Appearance());
            now.push_back(prop->GetAllInChildren<ItemBase>().size());
            if (!untouched || !answer.changed.empty()) continue;
            const auto& before = untouched->at(std::size_t(frame));
            for (std::size_t at = 0; at < renderers.size() && answer.changed.empty(); ++at)
                if (at >= before.size() || now[at] != before[at]) answer.changed = renderers[at]->Self()->Path();
            // Fewer renderers than there, or other things in it.
            if (answer.changed.empty() && now != before) answer.changed = prop->Path();
        }
        answer.sounds = Audio::TakeStartedSounds();
        answer.leadsAway = OddmereLoader::IsLoading();
        return answer;
    }

    /// Taps every tap target once, each in a new world, and tells what each tap did beyond what the world did anyway.
    std::vector<TapAnswer> TapEveryTarget() {
        std::vector<TapAnswer> answers;
        const int count = Count(TapTargets());
        for (int index = 0; index < count; ++index) {
            Looks untouched, tapped;
            const TapAnswer alone = Watch(index, untouched, nullptr);
            TapAnswer answer = Watch(index, tapped, &untouched);
            for (const std::string& sound : alone.sounds)
                if (const auto heard = std::ranges::find(answer.sounds, sound); heard != answer.sounds.end())
                    answer.sounds.erase(heard);
            answers.push_back(std::move(answer));
        }
        return answers;
    }

    static Ref<Camera> View() { return Manager()->GetCameraController()->MainCamera(); }

    /// With the camera brought there, a point of the box that is on the screen and where a finger meets what passes.
    std::optional<Vec2> Reach(const Rect& bounds, const std::function<bool(const QZRaycastHit&)>& passes) {
        Manager()->GetCameraController()->SetCameraPosition(bounds.Center());
        Step();
        // The points that the game tries when it looks for a place in reach are among them.
        for (const float y : {0.5f, 0.7f, 0.3f, 0.8f, 0.2f, 0.9f, 0.1f})
            for (const float x : {0.5f, 0.7f, 0.3f, 0.8f, 0.2f, 0.9f, 0.1f}) {
                const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
                if (!Rect{{0, 0}, {1, 1}}.Contains(View()->WorldToViewport(point))) continue;
                const auto hit = QZRaycaster::Cast(View()->WorldToScreen(point));
                if (hit && passes(*hit)) return point;
            }
        return std::nullopt;
    }

    /// A point of the item where a finger meets it, or with `orAnotherItem` one that can be taken off it.
    std::optional<Vec2> Reach(Ref<ItemDraggable> item, bool orAnotherItem = false) {
        return Reach(item->InputCollider()->Bounds(), [&](const QZRaycastHit& hit) {
            const auto met = hit.raycastReceiver->GetInParents<ItemDraggable>();
            return met == item || (met && orAnotherItem);
        });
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
        const Ref<ActionArea> holder = item->Holder();
        return fmt::format("{} at ({:.1f}, {:.1f}) on {}", item->Self()->Name(), at.x, at.y,
                           holder ? holder->Self()->Path() : "nothing");
    }

    /// Runs until the item has stood still for a while, as after a fall and its bounces, or has swayed for long.
    void ComeToRest(Ref<ItemDraggable> item) {
        constexpr float Still = 1e-3f;
        constexpr int StillFrames = 12;
        const int most = int(std::lround(4 * Time::FramesPerSecond));
        Vec3 last = item->Self()->Position();
        for (int frame = 0, still = 0; frame < most && still < StillFrames; ++frame) {
            Step();
            const Vec3 now = item->Self()->Position();
            still = glm::distance(now, last) < Still ? still + 1 : 0;
            last = now;
        }
    }

    /// What a finger meets instead at the middle of the item's touch box, or that the view does not show it.
    static std::string CoveredBy(Ref<ItemDraggable> item) {
        const Vec2 middle = item->InputCollider()->Bounds().Center();
        if (!Rect{{0, 0}, {1, 1}}.Contains(View()->WorldToViewport(middle))) return ", out of view";
        const auto hit = QZRaycaster::Cast(View()->WorldToScreen(middle));
        if (!hit) return ", under nothing";
        const auto cover = hit->raycastReceiver->GetInParents<ItemDraggable>();
        return ", under " + (cover ? Whereabouts(cover) : hit->raycastReceiver->Self()->Path());
    }

    /// The kinds of thing to let go: a few of each class that the location starts with.
    static std::vector<int> ThingsToLetGo() {
        constexpr int EachClass = 2;
        constexpr int Most = 10;
        std::map<std::string, int> ofClass;
        std::vector<int> kinds;
        for (const auto& item : Playthings()) {
            if (item.Is<Animal>() || Contains(kinds, item->ItemId()) || Count(kinds) >= Most) continue;
            if (ofClass[std::string(item->GetType().Name())]++ < EachClass) kinds.push_back(item->ItemId());
        }
        if (kinds.empty()) kinds.push_back(int(SharedType::ItemBook));
        return kinds;
    }

    /// Where a child lets go on a floor: a grid across it, both ends, and over every area that takes things (seats,
    /// tables, shelves) and every part of a character (mouth, hands, body).
    static std::vector<Vec2> LettingGoPoints(Ref<CameraFloorLevel> floor) {
        constexpr float Step = 6;
        const Rect bounds = floor->FloorBounds();
        std::vector<Vec2> points;
        for (float x = bounds.min.x + 1; x < bounds.max.x; x += Step)
            for (const float share : {0.1f, 0.45f, 0.8f})
                points.emplace_back(x, bounds.min.y + bounds.Height() * share);
        for (const float x : {bounds.min.x + 0.5f, bounds.max.x - 0.5f})
            for (const float share : {0.05f, 0.5f}) points.emplace_back(x, bounds.min.y + bounds.Height() * share);
        const auto isOnFloor = [&](Vec2 point) {
            return point.x > bounds.min.x && point.x < bounds.max.x && floor == FloorAt(point);
        };
        for (const auto& area : Object::FindAll<ActionArea>()) {
            const auto collider = area->AreaCollider();
            const auto attach = area.As<ActionAreaAttach>();
            // A way to another location is walked by the door test.
            if (!collider || !collider->IsEnabled() || (attach && attach->IsFloorArea()) || LeadsAway(area)) continue;
            // What goes by the feet, as a table's legs, is the floor in front of it at its middle: the table test lets
            // things go low over it.
            if (const auto redirect = area.As<ActionAreaRedirect>(); redirect && redirect->IsByFeet()) continue;
            const Rect box = collider->Bounds();
            if (isOnFloor(box.Center())) points.push_back(box.Center());
        }
        for (const auto& character : Items())
            if (character.Is<Animal>() && character->InputCollider() && isOnFloor(PlaceOf(character)) &&
                !(character->Holder() && LeadsAway(character->Holder())))
                points.push_back(character->InputCollider()->Bounds().Center());
        return points;
    }

    /// Whether the area or what it is on sends what it takes to another location, as a portal or a train does.
    static bool LeadsAway(Ref<ActionArea> area) {
        for (Ref<Object> object = area->Self(); object; object = object->Parent())
            for (const auto& component : object->GetAll<Component>())
                for (const std::string& name : component->GetType().Lineage())
                    if (name.find("Portal") != std::string::npos || name.find("Vehicle") != std::string::npos)
                        return true;
        return false;
    }

    static Ref<CameraFloorLevel> FloorAt(Vec2 point) {
        const auto container = Manager()->GetCameraController()->FloorLevelContainer();
        return container->TryGetFloor(container->GetNearestLevelIndex(point));
    }

    /// Lets a new thing of that kind go at a point, and says what is wrong with where it comes to rest.
    std::string Release(int kind, Vec2 point) {
        Manager()->GetCameraController()->SetCameraPosition(point);
        const Ref<ItemDraggable> item = ItemFactory::InstantiateItem(kind);
        item->Initialize();
        item->Self()->SetPosition(point);
        item->TryToAttach();
        // On board of what leaves for another location, as the door test sees.
        if (item->Holder() && LeadsAway(item->Holder())) {
            ItemDraggablePoolManager::Instance().ReturnItem(item);
            return {};
        }
        // Long enough for what it pushed out of a hand or a seat to land and bounce too.
        Run(1.5f);
        ComeToRest(item);

        std::string fault;
        // A bin or a toilet may swallow a thing, but never a character.
        const bool isSwallowed = !item->Self()->IsActiveInScene() || item->CurrentState() != ObjectState::Active;
        if (isSwallowed && item->CanDestroy()) Manager()->NotifyCancelledOrphanItem(item);
        // A float or a board stays where it is let go, in the water or over it.
        else if (!item->Holder() && !item.Is<BeachOnSeaItem>() && !item.Is<BeachSurfboard>())
            fault = "nothing holds " + Whereabouts(item);
        // A coin put in a machine waits hidden in the stock of what hands it out again.
        else if (!Reach(item) && (!item->Holder() || item->Holder()->Self()->IsActiveInScene()))
            fault = "no finger reaches " + Whereabouts(item) + CoveredBy(item);
        ItemDraggablePoolManager::Instance().ReturnItem(item);
        return fault;
    }

    /// Where a new thing of that kind comes to rest when let go at a point.
    struct Rest {
        /// What holds it, if anything does.
        Ref<Object> holder;
        Vec2 place;
        bool isFloor = false;
        bool isReached = false;
    };

    Rest LetGo(int kind, Vec2 point) {
        Manager()->GetCameraController()->SetCameraPosition(point);
        const Ref<ItemDraggable> item = ItemFactory::InstantiateItem(kind);
        item->Initialize();
        item->Self()->SetPosition(point);
        item->TryToAttach();
        Run(1.5f);
        ComeToRest(item);
        const auto floor = item->Holder().As<ActionAreaAttach>();
        // A bin may swallow a thing, and a finger need not find it there.
        const bool isSwallowed = !item->Self()->IsActiveInScene() || item->CurrentState() != ObjectState::Active;
        Rest rest{item->Holder() ? item->Holder()->Self() : nullptr, PlaceOf(item),
                  !isSwallowed && (!item->Holder() || (floor && floor->IsFloorArea())),
                  isSwallowed || Reach(item).has_value()};
        if (isSwallowed && item->CanDestroy()) Manager()->NotifyCancelledOrphanItem(item);
        ItemDraggablePoolManager::Instance().ReturnItem(item);
        return rest;
    }

    /// The tables standing on a floor: each a prop with a raised `Top` that characters may stand on too.
    static std::vector<Ref<Object>> Tables() {
        constexpr float LeastHeight = 1;
        std::vector<Ref<Object>> tables;
        for (const auto& area : Object::FindAll<ActionAreaAttach>()) {
            const Ref<Object> prop = area->Self()->Parent();
            if (area->Self()->Name() != "Top" || !area->Self()->FindChild("Line") || !prop || !prop->Parent() ||
                !area->IsItemSizeAccepted(ItemDraggableSize::Animal) ||
                area->Self()->Position().y < prop->Position().y + LeastHeight)
                continue;
            const auto floor = prop->Parent()->Get<ActionAreaAttach>();
            if (floor && floor->IsFloorArea()) tables.push_back(prop);
        }
        return tables;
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

    const auto pickUp = [this](Ref<ItemDraggable> item) { return CanPickUp(item); };
    std::erase_if(waiting, pickUp);
    OpenEverything();
    std::erase_if(waiting, pickUp);
    for (const auto& item : waiting) ADD_FAILURE() << "no finger picks up " << Whereabouts(item);
}

TEST_P(EveryLocation, EveryTapIsHeardAndTenPropsAnswerWithMotion) {
    Enter(GetParam());
    std::set<std::string> lively;
    for (const TapAnswer& answer : TapEveryTarget()) {
        // Out of a finger's reach in a new world, as the moon by day.
        if (!answer.isReached || answer.leadsAway) continue;
        EXPECT_FALSE(answer.sounds.empty()) << "a tap on " << answer.target << " is not heard";
        if (!answer.sounds.empty() && !answer.changed.empty()) lively.insert(answer.prop);
    }
    EXPECT_GE(Count(lively), LeastLivelyProps) << Join({lively.begin(), lively.end()}, ", ");
}

TEST_P(EveryLocation, WhatIsLetGoAnywhereLandsWithinReach) {
    Enter(GetParam());
    const std::vector<int> things = ThingsToLetGo();
    std::size_t next = 0;
    for (const auto& floor : Manager()->GetCameraController()->FloorLevelContainer()->FloorLevels()) {
        // Taken first: what is let go changes the floor.
        const std::vector<Vec2> points = LettingGoPoints(floor);
        for (std::size_t at = 0; at < points.size(); ++at) {
            // What a train or a boat takes away is for the door test.
            if (std::ranges::any_of(Physics::AtPoint(points[at], LayerMask::All()), [](Ref<Collider> collider) {
                    const auto area = collider->Get<ActionArea>();
                    return area && LeadsAway(area);
                }))
                continue;
            std::vector<int> here{things[next++ % things.size()]};
            // A character at every other point.
            if (at % 2 == 0) here.push_back(int(SharedType::Animal));
            for (const int kind : here) {
                if (const std::string fault = Release(kind, points[at]); !fault.empty())
                    ADD_FAILURE() << fmt::format("{}: {} let go at ({:.1f}, {:.1f}): {}", GetParam(),
                                                 ItemTypeHelper::GetItemName(kind), points[at].x, points[at].y, fault);
            }
        }
    }
}

TEST_P(EveryLocation, WhatIsLetGoLowOverATablesFrontGoesOnItsTopAndBelowItsFeetStaysInFront) {
    Enter(GetParam());
    int small = int(SharedType::ItemBook);
    std::optional<int> big;
    for (const auto& item : Playthings()) {
        // A float or a board stays wherever it is let go.
        if (item.Is<BeachOnSeaItem>() || item.Is<BeachSurfboard>()) continue;
        if (item->Size() == ItemDraggableSize::ItemSmall) small = item->ItemId();
        if (item->Size() == ItemDraggableSize::ItemBig && !big) big = item->ItemId();
    }
    std::vector<int> kinds{small, int(SharedType::Animal)};
    if (big) kinds.push_back(*big);
    for (const Ref<Object>& table : Tables()) {
        const Vec2 feet = table->Position();
        const Ref<Object> top = table->FindChild("Top");
        const Rect board = top->FindChild("Line")->Get<Collider>()->Bounds();
        for (const int kind : kinds)
            for (const float x : {board.min.x + 0.4f, board.Center().x, board.max.x - 0.4f}) {
                const auto at = [&](float y) {
                    return fmt::format("{}: {} let go at ({:.1f}, {:.1f}) over {}", GetParam(),
                                       ItemTypeHelper::GetItemName(kind), x, y, table->Path());
                };
                // Just above the floor, in front of its legs: on the table, or at least not lost behind it on the
                // floor. A chair drawn behind it may seat a character, and one at the table may take a thing.
                const float low = feet.y + 0.3f;
                const Rest rest = LetGo(kind, {x, low});
                const bool isBehind = rest.isFloor && !(rest.holder && rest.holder->IsInside(table)) &&
                                      rest.place.y > feet.y + 0.1f && rest.place.x > board.min.x &&
                                      rest.place.x < board.max.x;
                if (isBehind || (!rest.isReached && !(rest.holder && rest.holder->IsInside(table))))
                    ADD_FAILURE() << at(low)
                                  << fmt::format(": rests {} at ({:.1f}, {:.1f}), held by {}",
                                                 isBehind ? "behind it" : "out of reach", rest.place.x, rest.place.y,
                                                 rest.holder ? rest.holder->Path() : "nothing");
                // Clearly in front of it, below its feet: on the floor in front, not lifted onto it. A big thing may
                // reach over a low top with its middle, and goes on it as over any top.
                const float before = feet.y - 0.8f;
                if (kind != big && LetGo(kind, {x, before}).holder == top)
                    ADD_FAILURE() << at(before) << ": lifted onto its top";
            }
    }
}

TEST_P(EveryLocation, WhatHopsWobblesOrSquashesToATapIsBackAsItStoodOnceItHasPlayed) {
    Enter(GetParam());
    for (const auto& answer : Object::FindAll<OddmereTapPlayAnimation>()) {
        const auto player = answer->Get<ClipPlayer>();
        if (!player) continue;
        struct Pose {
            Ref<Object> object;
            Vec3 place, scale, euler;
        };
        std::vector<Pose> moved;
        float longest = 0;
        for (auto& [name, clip] : player->Clips()) {
            longest = std::max(longest, clip.length);
            for (const ClipTrack& track : clip.tracks)
                if (track.of)
                    moved.push_back(
                        {track.of, track.of->LocalPosition(), track.of->LocalScale(), track.of->LocalEuler()});
        }
        // As a finger does, wherever the prop stands in the view.
        answer->Get<QZRaycastReceiver>()->OnReceiverTouchAndRelease({});
        Run(longest + 0.2f);
        for (const Pose& before : moved) {
            EXPECT_LT(glm::distance(before.object->LocalPosition(), before.place), 0.01f) << before.object->Path();
            EXPECT_LT(glm::distance(before.object->LocalScale(), before.scale), 0.01f)
                << before.object->Path() << " size";
            EXPECT_LT(std::abs(DeltaAngle(before.object->LocalEuler().z, before.euler.z)), 0.5f)
                << before.object->Path() << " turn";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLocation, testing::ValuesIn(PackagedLocations()),
                         [](const auto& info) { return info.param; });

} // namespace
