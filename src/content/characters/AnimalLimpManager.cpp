#include "content/characters/AnimalLimpManager.h"

#include "content/characters/AnimalLimpMovement.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionArea.h"
#include "core/areas/RaisedBack.h"
#include "engine/drawing/ColorFill.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"

namespace {

constexpr Vec3 HeadPosition(0, 3.05f, 0);
/// Between the crown and the head end, and between the feet and the foot end, in world units.
constexpr float LyingRoom = 0.25f;
/// How far in degrees the legs of one leaning back may bend down from the top to reach it.
constexpr float MostLegDrop = 50;
/// Leaning back, how far the far leg's hip lies towards the head from the near one's, along the top, so that both
/// feet show.
constexpr float LegStagger = 0.4f;
/// Leaning back, how far a leg lying along the top still reaches back under the clothes, in world units.
constexpr float HemOverlap = 0.1f;
/// How far in degrees a head lying flat turns back on its neck towards upright: tilted on the pillow, a face reads
/// as a face where one turned over with the body reads as a blob.
constexpr float HeadLift = 55;
/// Leaning back, how far in degrees an arm may turn out from its lying angle, and in towards the body, to rest.
constexpr float MostArmSpread = 40;
constexpr float MostArmTuck = 60;
/// Leaning back, how far the near arm's hand lies below its shoulder at least, for the arm's length, as a share of
/// how far an arm lying along the back falls, so that it rests rather than reaches. On a low back the body falls
/// little from the shoulders to the seat, and an arm down along it no more.
constexpr float LeastArmFall = 0.6f;
/// Whatever is below the top that it lies on, and not below a tucked tail.
constexpr float Everything = 1e5f;

bool IsBodyPart(const Renderer& renderer) {
    return !dynamic_cast<const ParticleSystem*>(&renderer);
}

/// How far towards `outwards` (+1 right, -1 left) the outline's corners reach between `height` - `band` and `height`
/// + `band`, where its sides cross that band; none where it does not reach that height.
std::optional<float> FurthestAt(const std::vector<Vec2>& outline, float height, float band, float outwards) {
    std::optional<float> furthest;
    const auto take = [&](float x) {
        furthest = furthest ? outwards * std::max(outwards * *furthest, outwards * x) : x;
    };
    for (const Vec2& one : outline) {
        if (std::abs(one.y - height) <= band) take(one.x);
        if (one.y >= height) continue;
        for (const Vec2& other : outline)
            if (other.y > height) take(one.x + ((other.x - one.x) * (height - one.y) / (other.y - one.y)));
    }
    return furthest;
}

} // namespace

void AnimalLimpManager::Describe(Type<AnimalLimpManager>& type) {
    using Manager = AnimalLimpManager;
    type.Base<Component>()
        .Optional("limps", &Manager::limps)
        .Required("leftArm", &Manager::leftArm)
        .Required("rightArm", &Manager::rightArm)
        .Required("bodyTransform", &Manager::bodyTransform)
        .Required("torsoTransform", &Manager::torsoTransform)
        .Required("headTransform", &Manager::headTransform)
        .Optional("torsoCloth", &Manager::torsoCloth)
        .Optional("bareBody", &Manager::bareBody)
        .Optional("cover", &Manager::cover)
        .Required("sleepParticleLeft", &Manager::sleepParticleLeft)
        .Required("sleepParticleRight", &Manager::sleepParticleRight)
        .Required("sleepParticleStand", &Manager::sleepParticleStand)
        .Optional("sleepTweenDuration", &Manager::sleepTweenDuration)
        .Optional("childBodyScale", &Manager::childBodyScale)
        .Optional("normalBodyScale", &Manager::normalBodyScale);
}

void AnimalLimpManager::OnLoaded() {
    if (limps.empty()) limps = GetAllInChildren<AnimalLimpMovement>(Inactive::Include);
    for (const auto& limb : limps) joints.emplace_back(limb, Vec2(limb->Self()->LocalPosition()));
}

void AnimalLimpManager::PutLegsBack() {
    for (const auto& limb : limps) limb->Self()->SetLocalPosition(JointOf(limb));
}

Vec2 AnimalLimpManager::JointOf(const Ref<AnimalLimpMovement>& limb) const {
    const auto joint = std::ranges::find(joints, limb, [](const auto& entry) { return entry.first; });
    return joint != joints.end() ? joint->second : Vec2(limb->Self()->LocalPosition());
}

void AnimalLimpManager::OnLateFrame() {
    // A tail that sticks out of the side it lies on would hang over the front of the bed.
    if (!lyingHeight || !bareBody) return;
    const float top = Self()->Position().y - *lyingHeight;
    bareBody->SetWorldClip(Rect{{-Everything, top}, {Everything, Everything}});
}

void AnimalLimpManager::Initialize() {
    for (const auto& limb : limps) limb->Initialize();
}

void AnimalLimpManager::Reset() {
    SetPose(AnimalPose::Normal);
    RotateToNormal();
}

void AnimalLimpManager::SetPose(AnimalPose pose, float angle) {
    if (pose == currentPose) return;
    currentPose = pose;
    // Out of bed, legs laid side by side on a lounger go back to the hips.
    if (pose != AnimalPose::Sleep) PutLegsBack();
    const auto eachLimb = [this](void (AnimalLimpMovement::*lock)()) {
        for (const auto& limb : limps) (*limb.*lock)();
    };
    switch (pose) {
    case AnimalPose::Sit: return eachLimb(&AnimalLimpMovement::LockToSit);
    case AnimalPose::Sleep: return eachLimb(&AnimalLimpMovement::LockToSleep);
    case AnimalPose::Stand: return eachLimb(&AnimalLimpMovement::LockToStand);
    case AnimalPose::Swim: return eachLimb(&AnimalLimpMovement::LockToSwim);
    case AnimalPose::LockedNormal: return eachLimb(&AnimalLimpMovement::LockToNormal);
    case AnimalPose::SwimmingRing: return eachLimb(&AnimalLimpMovement::LockToSwimRing);
    case AnimalPose::LeftArmLocked: return leftArm->LockToAngle(angle);
    case AnimalPose::RightArmLocked: return rightArm->LockToAngle(angle);
    default: return eachLimb(&AnimalLimpMovement::Unlock);
    }
}

Tween AnimalLimpManager::TurnBody(float degrees, float scale, float headShift, float headTurn) {
    bodyTween.Kill();
    const Vec3 head = HeadPosition + Vec3(headShift, 0, 0);
    bodyTween =
        Tweens::Sequence(this)
            .Join(Tweens::Rotate(bodyTransform, {0, 0, degrees}, sleepTweenDuration, Turn::Shortest, Space::Local))
            .Join(Tweens::Scale(bodyTransform, scale, sleepTweenDuration))
            .Join(Tweens::Move(headTransform, head, sleepTweenDuration, Space::Local))
            .Join(Tweens::Rotate(headTransform, {0, 0, headTurn}, sleepTweenDuration, Turn::Shortest, Space::Local));
    return bodyTween;
}

AnimalLimpManager::Lying AnimalLimpManager::SleepingBoxes(float headTurn) const {
    // The limbs are measured as they will lie, not as they trail behind the finger now, and the head where it sits
    // on the neck.
    Lying boxes{.torso = Rect{}.Including(Vec2(0, HeadPosition.y)),
                .limbs = Rect{}.Including(Vec2(0)),
                .head = Rect{}.Including(Vec2(HeadPosition))};
    const auto add = [](Rect& box, std::optional<Rect> part, const Placement& placement = {}) {
        if (part) box = box.Including(placement.Enclose(*part));
    };
    const auto placed = [](std::vector<Vec2>& into, const std::vector<Vec2>& outline, const Placement& placement) {
        for (const Vec2& corner : outline) into.push_back(placement.Apply(corner));
    };
    for (const Ref<Object>& part : bodyTransform->Children()) {
        if (part == headTransform) {
            const Placement onNeck = Placement::At(Vec2(HeadPosition), 1, headTurn);
            // Each picture's box turned on its own, as a tilted head is drawn, not the box round them all.
            for (const Ref<Renderer>& picture : part->GetAllInChildren<Renderer>())
                add(boxes.head,
                    DrawnBounds(
                        *part, part.Get(),
                        [&](const Renderer& renderer) { return &renderer == picture.Get() && IsBodyPart(renderer); }),
                    onNeck);
            placed(boxes.crown, DrawnOutlines(*part, part.Get(), IsBodyPart), onNeck);
        } else if (const auto limb = part->Get<AnimalLimpMovement>()) {
            // Where the rig joins it, not where a lounger's side-by-side legs have moved it.
            const Vec2 joint = JointOf(limb);
            const Placement lying = Placement::At(joint, 1, limb->SleepAngle());
            add(boxes.limbs, DrawnBounds(*part, part.Get(), IsBodyPart), lying);
            Lying::Limb measured{limb, joint, limb->SleepAngle(), DrawnOutlines(*part, part.Get(), IsBodyPart)};
            if (IsArm(limb)) {
                placed(boxes.arms, measured.outline, lying);
                boxes.sideArms.push_back(std::move(measured));
            } else {
                boxes.legs.push_back(std::move(measured));
            }
        } else {
            add(boxes.torso, DrawnBounds(*part, bodyTransform.Get(), IsBodyPart));
            placed(boxes.trunk, DrawnOutlines(*part, bodyTransform.Get(), IsBodyPart), {});
        }
    }
    // The torso rests on its clothes, or on the bare body where it wears none.
    boxes.sides = boxes.torso;
    if (const auto clothes = torsoCloth ? DrawnBounds(*torsoCloth, bodyTransform.Get(), IsBodyPart) : std::nullopt) {
        boxes.sides = *clothes;
        boxes.trunk = DrawnOutlines(*torsoCloth, bodyTransform.Get(), IsBodyPart);
    }
    return boxes;
}

std::optional<Rect> AnimalLimpManager::CoveredBounds() const {
    std::optional<Rect> covered;
    for (const Ref<Object>& part : bodyTransform->Children()) {
        const auto limb = part->Get<AnimalLimpMovement>();
        if (part == headTransform || (limb && IsArm(limb))) continue;
        if (const auto drawn = DrawnBounds(*part, nullptr, IsBodyPart))
            covered = covered ? covered->Including(*drawn) : *drawn;
    }
    return covered;
}

LyingLayout AnimalLimpManager::LayOn(AnimalSleepDirection direction, float length, float recline, float backLength,
                                     float cushion) const {
    const bool isRight = direction == AnimalSleepDirection::Right;
    const float side = isRight ? -1.f : 1.f;
    if (recline > 0) {
        // Leaning back, the body already stands part of the way up: the head turns back only as far as it takes to
        // tilt as a head lying flat does.
        const float leaningHead = -side * std::max(0.f, HeadLift - recline);
        LyingLayout layout = LeanOn(SleepingBoxes(leaningHead), side, length, recline, backLength, cushion);
        layout.headTurn = leaningHead;
        return layout;
    }
    const float headTurn = -side * HeadLift;
    const Lying boxes = SleepingBoxes(headTurn);
    // Turned a quarter towards the head's side, its left side (head on the left) or its right side lies lowest. The
    // back of the torso rests on the mattress, and the head slides across the neck to rest on the pillow beside it;
    // the arms lie alongside.
    // By what the head draws: a tilted head's box reaches below its cheek.
    float headLow = boxes.head.min.x, headHigh = boxes.head.max.x;
    if (!boxes.crown.empty()) {
        const auto [least, most] = std::ranges::minmax(boxes.crown, {}, &Vec2::x);
        headLow = least.x;
        headHigh = most.x;
    }
    const float headShift = isRight ? boxes.sides.max.x - headHigh : boxes.sides.min.x - headLow;
    const float standing = StandingScale();
    const Rect upright = boxes.torso.Including(boxes.limbs)
                             .Including(Rect{boxes.head.min + Vec2(headShift, 0), boxes.head.max + Vec2(headShift, 0)});
    const float tall = upright.max.y * standing;
    const float fit = std::clamp((length - 2 * LyingRoom) / std::max(tall, 0.01f), 0.1f, 1.f);
    const float scale = standing * fit;
    const float back = isRight ? -boxes.sides.max.x : boxes.sides.min.x;
    return {.offset = {side * (LyingRoom + upright.max.y * scale - length / 2), -back * scale},
            .fit = fit,
            .headShift = headShift,
            .headTurn = headTurn};
}

LyingLayout AnimalLimpManager::LayIn(const ActionArea& bed) const {
    const auto back = bed.Self()->Get<RaisedBack>();
    if (!back) return LayOn(bed.SleepDirection(), bed.LyingLength());
    return LayOn(bed.SleepDirection(), bed.LyingLength(), back->Recline(), back->Length(), back->Cushion());
}

LyingLayout AnimalLimpManager::LeanOn(const Lying& boxes, float side, float length, float recline, float backLength,
                                      float cushion) const {
    // Worked out with the back on the left, from the corner where the back meets the top; a back on the right is the
    // mirror image. The body turns short of a quarter, so that it lies along the back, and slides down the back until
    // it sits on the top and back until it rests on the back.
    const Placement turned = Placement::At(Vec2(0), StandingScale(), side * (90 - recline));
    const auto place = [&](Vec2 point) {
        const Vec2 at = turned.Apply(point);
        return Vec2(side * at.x, at.y);
    };
    // The head slides across the neck until its back is in line with the back of the torso, by what they draw.
    const auto backOf = [&](const std::vector<Vec2>& outline, float fallback) {
        if (outline.empty()) return fallback;
        const auto [least, most] = std::ranges::minmax(outline, {}, &Vec2::x);
        return side > 0 ? least.x : most.x;
    };
    const float shiftOnNeck = backOf(boxes.trunk, 0) - backOf(boxes.crown, 0);
    std::vector<Vec2> resting;
    resting.reserve(boxes.trunk.size() + boxes.crown.size());
    for (const Vec2& corner : boxes.trunk) resting.push_back(place(corner));
    for (const Vec2& corner : boxes.crown) resting.push_back(place(corner + Vec2(shiftOnNeck, 0)));
    const float slope = glm::radians(recline);
    const Vec2 outOfBack(std::sin(slope), std::cos(slope));
    float low = std::numeric_limits<float>::max(), behind = low;
    for (const Vec2& point : resting) low = std::min(low, point.y);
    for (const Vec2& point : resting) behind = std::min(behind, glm::dot(outOfBack, point - Vec2(0, low)));
    // A cushioned back gives under it, so that it lies in the cushion, in front of it, rather than on its edge.
    Vec2 shift((-behind - cushion) / outOfBack.x, -low);
    // Seen from the side, the legs lie side by side: the far hip, which the turn has carried up the back, comes down
    // beside the near one, a little towards the head, under the clothes.
    const auto placedJoint = [&](const Lying::Limb& leg) { return place(leg.joint); };
    const auto near =
        std::ranges::min_element(boxes.legs, {}, [&](const Lying::Limb& leg) { return placedJoint(leg).y; });
    const float turnedBy = glm::radians(side * (90 - recline));
    const Vec2 towardsHead = Vec2(std::cos(turnedBy), -std::sin(turnedBy)) * (-side * LegStagger / StandingScale());
    // Turned along the top from a hip deep in the clothes, a leg would lie across the body, under them, with only its
    // foot showing, or stand on its foot from a hip held up off the top. Both hips come forward along the top until
    // the legs come out from under the clothes, and down until they lie on the top, seen whole.
    Vec2 outOfClothes(0);
    if (near != boxes.legs.end()) {
        const Placement along = Placement::At(near->joint, 1, near->angle + side * recline);
        float start = std::numeric_limits<float>::max(), bottom = start, high = -start;
        for (const Vec2& corner : near->outline) {
            const Vec2 at = place(along.Apply(corner));
            start = std::min(start, at.x);
            bottom = std::min(bottom, at.y);
            high = std::max(high, at.y);
        }
        const float down = std::max(0.f, bottom + shift.y);
        // The hem slants up from the corner: at the height of the top of the leg, where it reaches furthest along the
        // top, by what the clothes draw. Measured lower, the upper half of the leg and most of its length would stay
        // under them.
        const float middle = high - down;
        std::vector<Vec2> clothes;
        clothes.reserve(boxes.trunk.size());
        for (const Vec2& corner : boxes.trunk) clothes.push_back(place(corner));
        float hem = start;
        for (const Vec2& one : clothes) {
            if (one.y > middle) continue;
            hem = std::max(hem, one.x);
            for (const Vec2& other : clothes)
                if (other.y > middle)
                    hem = std::max(hem, one.x + ((other.x - one.x) * (middle - one.y) / (other.y - one.y)));
        }
        outOfClothes = {std::max(0.f, hem - HemOverlap - start), -down};
    }
    // Back from along the top into the body's own space, where the hips are.
    const Vec2 hipsMove = Placement::At(Vec2(0), 1 / StandingScale(), -side * (90 - recline))
                              .Apply(Vec2(side * outOfClothes.x, outOfClothes.y));
    const auto hipOf = [&](const Lying::Limb& leg) {
        return (&leg == &*near ? leg.joint : near->joint + towardsHead) + hipsMove;
    };
    // The legs go out from the hips along the top, and each bends down at its hip until its foot rests on it.
    const auto legAt = [&](const Lying::Limb& leg, float drop) {
        std::vector<Vec2> corners;
        corners.reserve(leg.outline.size());
        const Placement lying = Placement::At(hipOf(leg), 1, leg.angle + side * (recline - drop));
        for (const Vec2& corner : leg.outline) corners.push_back(place(lying.Apply(corner)) + shift);
        return corners;
    };
    const auto lowest = [](const std::vector<Vec2>& points) {
        return points.empty() ? 0.f : std::ranges::min(points, {}, &Vec2::y).y;
    };
    // A leg that would sink even along the top lifts the whole body.
    float sinking = 0;
    for (const Lying::Limb& leg : boxes.legs) sinking = std::min(sinking, lowest(legAt(leg, 0)));
    shift.y -= sinking;
    for (Vec2& point : resting) point += shift;
    std::vector<LyingLayout::Leg> legs;
    // The top of the legs along the top: the lap.
    float lap = 0;
    for (const Lying::Limb& leg : boxes.legs) {
        float drop = 0;
        while (drop < MostLegDrop && lowest(legAt(leg, drop)) > 0) drop += 1;
        const std::vector<Vec2> placedLeg = legAt(leg, drop);
        for (const Vec2& corner : placedLeg) lap = std::max(lap, corner.y);
        std::ranges::copy(placedLeg, std::back_inserter(resting));
        legs.push_back({leg.limb, hipOf(leg), side * (recline - drop)});
    }
    // The arms rest as a sleeper's do. The near one, on the side away from the back, lies down along the body with
    // its hand in the lap, never raised towards level. The far one, on the side against the back, tucks in behind the
    // body with its hand within the clothes, where turned out it would hang below the body like a leg. Neither
    // reaches below the top.
    std::vector<LyingLayout::Arm> arms;
    const float leastFall = LeastArmFall * std::sin(slope);
    for (const Lying::Limb& arm : boxes.sideArms) {
        const float outwards = arm.joint.x < 0 ? -1.f : 1.f;
        const bool isNear = outwards == side;
        // By its hand, the far end of what it draws, at its own height, by its width.
        float length = 0, least = Everything, most = -Everything;
        for (const Vec2& corner : arm.outline) {
            length = std::max(length, corner.x);
            least = std::min(least, corner.y);
            most = std::max(most, corner.y);
        }
        const float width = std::max(0.f, most - least);
        const auto handAt = [&](float angle) -> std::optional<Vec2> {
            const Placement lying = Placement::At(arm.joint, 1, angle);
            Vec2 hand(0);
            int corners = 0;
            for (const Vec2& corner : arm.outline)
                if (corner.x >= length - width) {
                    hand += lying.Apply(corner);
                    ++corners;
                }
            if (corners == 0) return std::nullopt;
            return hand / float(corners);
        };
        // How far the hand lies beyond the clothes beside it, at its height: below naught, within them.
        const auto beyondClothes = [&](float angle) {
            const auto hand = handAt(angle);
            if (!hand) return Everything;
            const auto clothes = FurthestAt(boxes.trunk, hand->y, width / 2, outwards);
            return clothes ? outwards * (hand->x - *clothes) : Everything;
        };
        const auto placedAt = [&](float angle) {
            std::vector<Vec2> corners;
            corners.reserve(arm.outline.size());
            const Placement lying = Placement::At(arm.joint, 1, angle);
            for (const Vec2& corner : arm.outline) corners.push_back(place(lying.Apply(corner)) + shift);
            return corners;
        };
        const auto isOnTop = [&](float angle) { return lowest(placedAt(angle)) >= 0; };
        // Along the top, how far the hand lies below the shoulder, for its length.
        const auto fall = [&](float angle) {
            const auto hand = handAt(angle);
            if (!hand || length <= 0) return 1.f;
            return (place(arm.joint).y - place(*hand).y) / (length * StandingScale());
        };
        float angle = arm.angle;
        if (isNear) {
            // The hand as near the lap, the top of the legs, as it comes while it still shows beside the clothes and
            // lies well below the shoulder: down along the body, neither out into the air nor lost behind it.
            const auto handLow = [&](float turned) {
                const auto hand = handAt(turned);
                return hand ? place(*hand).y + shift.y - width * StandingScale() / 2 : 0.f;
            };
            float best = Everything;
            for (float turn = -MostArmTuck; turn <= MostArmSpread; turn += 1) {
                const float turned = arm.angle + outwards * turn;
                const bool rests = fall(turned) >= leastFall && isOnTop(turned);
                // Lying back on a low back, the body covers most of what lies along it: a hand lost behind the
                // clothes counts as much against the arm as one that does not rest.
                const float hidden = std::max(0.f, -beyondClothes(turned) - width / 4);
                const float score = std::abs(handLow(turned) - lap) + (hidden > 0 ? Everything / 2 + hidden : 0) +
                                    (rests ? 0 : Everything);
                if (score < best) {
                    best = score;
                    angle = turned;
                }
            }
        } else {
            float tuck = 0;
            while (tuck < MostArmTuck && (beyondClothes(angle) > -width / 2 || !isOnTop(angle))) {
                tuck += 1;
                angle = arm.angle - outwards * tuck;
            }
        }
        arms.push_back({arm.limb, angle});
        std::ranges::copy(placedAt(angle), std::back_inserter(resting));
    }
    // What reaches furthest towards the foot end, the arms included, stays short of it, and the middle of the head
    // short of the top of the back, so that the head rests against its top; nothing lies further behind the corner
    // than the back is long, so that a big head does not hang out past the back. One too long for any is drawn
    // smaller. Held to the crown, every character would lie back drawn much smaller than it stands, its body a
    // block under a big head.
    const Vec2 upTheBack(-std::cos(slope), std::sin(slope));
    float reach = 0.01f, behindCorner = 0.01f;
    for (const Vec2& point : resting) {
        reach = std::max(reach, point.x);
        behindCorner = std::max(behindCorner, -point.x);
    }
    const Vec2 headMiddle = place(boxes.head.Center() + Vec2(shiftOnNeck, 0)) + shift;
    float up = std::max(0.01f, glm::dot(upTheBack, headMiddle));
    for (const Vec2& corner : boxes.trunk) up = std::max(up, glm::dot(upTheBack, place(corner) + shift));
    const float fit = std::clamp(
        std::min({(length - LyingRoom) / reach, (backLength - LyingRoom) / up, backLength / behindCorner}), 0.1f, 1.f);
    return {.offset = {side * (shift.x * fit - length / 2), shift.y * fit},
            .fit = fit,
            .headShift = shiftOnNeck,
            .recline = recline,
            .legs = std::move(legs),
            .arms = std::move(arms)};
}

void AnimalLimpManager::RotateToSleep(AnimalSleepDirection direction, const LyingLayout& layout) {
    const float side = direction == AnimalSleepDirection::Left ? 1.f : -1.f;
    // Leaning back, the legs lie side by side along the top, or bend down at the hips to it.
    for (const auto& limb : limps)
        if (!IsArm(limb)) {
            const auto leg = std::ranges::find(layout.legs, limb, &LyingLayout::Leg::limb);
            limb->Self()->SetLocalPosition(leg != layout.legs.end() ? leg->hip : JointOf(limb));
            if (leg != layout.legs.end())
                limb->LockToAngle(limb->SleepAngle() + leg->turn);
            else
                limb->LockToSleep();
        }
    // Leaning back, the arms lie at its sides; lying flat, as the rig has them.
    for (const Ref<AnimalLimpMovement>& limb : {leftArm, rightArm}) {
        const auto arm = std::ranges::find(layout.arms, limb, &LyingLayout::Arm::limb);
        if (arm != layout.arms.end())
            limb->LockToAngle(arm->angle);
        else
            limb->LockToSleep();
    }
    lyingHeight = layout.offset.y;
    TurnBody(side * (90 - layout.recline), StandingScale() * layout.fit, layout.headShift, layout.headTurn)
        .OnComplete({this, [this, direction] { PlayAnimalSleepParticle(direction); }});
}

void AnimalLimpManager::RotateToNormal() {
    StopParticle();
    PutLegsBack();
    lyingHeight.reset();
    if (bareBody) bareBody->SetWorldClip(std::nullopt);
    if (cover) cover->SetVisible(false);
    TurnBody(0, StandingScale(), 0).OnComplete({this, [this] { OnRotatedToNormal.Raise(); }});
}

void AnimalLimpManager::PlayAnimalSleepParticle(AnimalSleepDirection direction) {
    // An effect is named after the side of the body that is uppermost.
    if (direction == AnimalSleepDirection::Right)
        sleepParticleLeft->Play();
    else if (direction == AnimalSleepDirection::Left)
        sleepParticleRight->Play();
    else if (!sleepParticleStand->IsPlaying())
        sleepParticleStand->Play();
}

void AnimalLimpManager::StopParticle() {
    for (const auto& effect : {sleepParticleLeft, sleepParticleRight, sleepParticleStand}) effect->Stop();
}

void AnimalLimpManager::SetSize(bool child) {
    isChild = child;
    headTransform->SetLocalPosition(HeadPosition);
    bodyTransform->SetLocalScale(StandingScale());
}

void AnimalLimpManager::SetHandsMoveSensitivity(float sensitivity) {
    for (const auto& arm : {leftArm, rightArm}) arm->SetMoveSensitivity(sensitivity);
}
