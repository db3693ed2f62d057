/*
 * Drives one fish as an endless chain of swims: each picks a target inside the water, bobs for a
 * short wait, glides over, and on arrival starts the next. Blinking runs beside it as a second
 * chain that reschedules itself. A tap breaks the swim and plays a bubble sequence, whose end puts
 * the bubbles back and starts swimming again. Feeding only moves a deadline, which the choice of
 * the next target reads. Initialize has to come first, since it starts both chains and records the
 * pose that the bubbles return to.
 */
#include "areas/street/house/aquarium/StreetHouse1Fish.h"

#include <algorithm>

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float BobHeight = 0.1f;
// One way only: the bob is a yoyo, so up and down again takes twice this.
constexpr float BobSeconds = 2;
constexpr float FleeHaste = 5;
constexpr float FoodSeconds = 5;
constexpr float BubbleSeconds = 1;

} // namespace

void StreetHouse1Fish::Describe(Type<StreetHouse1Fish>& type) {
    using Fish = StreetHouse1Fish;
    type.Base<Component>()
        .Optional("fleeOnTap", &Fish::fleeOnTap)
        .Required("boundaries", &Fish::boundaries)
        .Required("blinkAnim", &Fish::blinkAnim)
        .Required("swimSVG", &Fish::swimSVG)
        .Required("tapSVG", &Fish::tapSVG)
        .Required("bubbleSVG", &Fish::bubbleSVG)
        .Required("bubblePath", &Fish::bubblePath)
        .Optional("swimSpeed", &Fish::swimSpeed)
        .Optional("tapSoundName", &Fish::tapSoundName)
        .Action("OnClick", &Fish::OnClick)
        .Action("Feed", &Fish::Feed);
}

void StreetHouse1Fish::Initialize() {
    if (std::exchange(initialized, true)) return;
    SwimToRandomPosition();
    Blink();
    // The pose is read before ResetBubble writes it back. The first bubble stands for all of them,
    // so the list must not be empty, and every bubble later returns to this one spot and size.
    bubbleOriginalPos = bubbleSVG.at(0)->Self()->LocalPosition();
    bubbleOriginalScale = bubbleSVG.at(0)->Self()->LocalScale();
    ResetBubble();
}

void StreetHouse1Fish::SwimToRandomPosition() {
    Swim(Random::Range(1.f, 3.f), 1);
}

void StreetHouse1Fish::Flee() {
    Swim(Random::Range(0.1f, 0.3f), FleeHaste);
}

// Chooses the target now, before the delay, so food given during the wait counts only from the
// next swim. Haste multiplies the speed: with swimSpeed 1, haste 5 and a random factor of 1, a way
// of 4 units takes 0.8 seconds.
void StreetHouse1Fish::Swim(float delay, float haste) {
    const Ref<Object> body = Self();
    // Ends the former bob or glide, which would otherwise go on moving the same body.
    Tweens::Kill(body);
    const Vec2 target = GetNewTargetPos();
    const float speed = swimSpeed * haste * Random::Range(0.9f, 1.1f);
    const Tween bobbing = Tweens::Move(body, Axis::Y, body->LocalPosition().y + BobHeight, BobSeconds, Space::Local)
                              .SetLoops(Tween::Endless, LoopType::Yoyo);
    // Runs when the delay is over. The bob never ends by itself and would fight the glide over the
    // height. The pictures face right, so a target to the left mirrors them.
    const auto setOff = [body, bobbing, target] {
        bobbing.Kill();
        body->SetLocalScale({body->Position().x > target.x ? -1 : 1, 1, 1});
    };
    Tweens::Move(body, target, glm::distance(Vec2(body->Position()), target) / speed)
        .SetDelay(delay)
        .SetEase(Ease::InOutSine)
        .OnStart({this, setOff})
        .OnComplete({this, &StreetHouse1Fish::SwimToRandomPosition});
}

// Measures how far the pictures stand out from the origin and shrinks the water by that much. With
// the origin at x 0 and a body from -1 to 0.6, the reach is 1, so water from -5 to 5 leaves -4 to
// 4.
Rect StreetHouse1Fish::SwimRange() const {
    const Rect water = boundaries->Bounds();
    const Vec2 at = Self()->Position();
    // Starts as a point at the origin, so the reaches below can't be negative. The tap picture is
    // included too, as it may be the larger one.
    Rect body{at, at};
    for (const Ref<VectorSprite>& picture : swimSVG) body = body.Including(picture->WorldBounds());
    body = body.Including(tapSVG->WorldBounds());
    // The fish turns about its origin, so its reach either way is the longer of the two; at the top of the range its
    // bob lifts it a little higher.
    const float reach = std::max(at.x - body.min.x, body.max.x - at.x);
    Rect range{{water.min.x + reach, water.min.y + at.y - body.min.y},
               {water.max.x - reach, water.max.y - (body.max.y - at.y) - BobHeight}};
    // Water narrower than the fish keeps it in the middle.
    if (range.min.x > range.max.x) range.min.x = range.max.x = water.Center().x;
    if (range.min.y > range.max.y) range.min.y = range.max.y = water.Center().y;
    return range;
}

Vec2 StreetHouse1Fish::GetNewTargetPos() const {
    const Rect range = SwimRange();
    const float x = Random::Range(range.min.x, range.max.x);
    const bool hasFood = Time::Now() < foodLastsUntil;
    // The range's top already leaves room for the bob, so a feeding fish stays under the surface.
    return {x, hasFood ? range.max.y : Random::Range(range.min.y, range.max.y)};
}

void StreetHouse1Fish::Blink() {
    blinkAnim->Restart();
    // Each blink books the next, so a second call from outside would start a second chain.
    CallAfter(Random::Range(1.f, 5.f), {this, &StreetHouse1Fish::Blink});
}

void StreetHouse1Fish::Feed() {
    foodLastsUntil = Time::Now() + FoodSeconds;
}

void StreetHouse1Fish::OnClick() {
    if (bubbling) return;
    PropSound::PlayOnce(SoundInfo::Find(tapSoundName), Self());
    // Holds the fish still while it blows. Unless it flees, the end of the bubbles sets it moving
    // again.
    Tweens::Kill(Self());
    ShowBlowing(true);
    BlowBubbles();
    if (fleeOnTap) Flee();
}

void StreetHouse1Fish::BlowBubbles() {
    // Tied to the component, not to its object, whose tweens Flee kills right after this.
    bubbling = Tweens::Sequence(this).OnComplete({this, &StreetHouse1Fish::OnBubbleFinish});
    std::vector<Vec3> way;
    for (int i = 0; i < Count(bubbleSVG); ++i) {
        const Ref<VectorSprite> bubble = bubbleSVG[i];
        // The way is kept between rounds, so bubble 0 gets one point, bubble 1 two, and so on.
        // Bubbles beyond the last point share the full way.
        if (HasIndex(bubblePath, i)) way.emplace_back(bubblePath[i], 0);
        bubble->SetEnabled(true);
        // All bubbles start together. Of three, the first ends at scale 1/3, the second at 1/2 and
        // the last at 1, and each fades out in the second half of its rise.
        bubbling.Insert(0, Tweens::Path(bubble->Self(), way, BubbleSeconds, Tweens::PathType::CatmullRom, Space::Local))
            .Insert(0, Tweens::Scale(bubble->Self(), 1 / float(Count(bubbleSVG) - i), BubbleSeconds))
            .Insert(BubbleSeconds / 2, bubble->FadeTo(0, BubbleSeconds / 2));
    }
}

void StreetHouse1Fish::OnBubbleFinish() {
    ResetBubble();
    // Also replaces a flight that is still under way, since Swim kills the old movement first.
    SwimToRandomPosition();
}

void StreetHouse1Fish::ResetBubble() {
    ShowBlowing(false);
    for (const auto& bubble : bubbleSVG) {
        bubble->SetAlpha(1);
        bubble->SetEnabled(false);
        bubble->Self()->SetLocalPosition(bubbleOriginalPos);
        bubble->Self()->SetLocalScale(bubbleOriginalScale);
    }
}

void StreetHouse1Fish::ShowBlowing(bool isBlowing) {
    tapSVG->SetEnabled(isBlowing);
    for (const auto& picture : swimSVG) picture->SetEnabled(!isBlowing);
}
