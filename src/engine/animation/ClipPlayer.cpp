/*
 * Plays keyframe clips on objects. In the animation phase of a frame the active players are
 * stepped: each moves its clip's time, blends the tracks into the objects, then calls the events
 * it passed. A clip's time is kept in the clip itself until Stop rewinds it. During a cross-fade
 * the old clip is shown at full weight and the new one laid over it with growing weight, so the
 * old one has to come first.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/assets/Wiring.h"
#include "engine/drawing/Renderer.h"

struct ClipPlayers {
    static void Advance() {
        // Walks a copy, because an event or a track may activate or deactivate players and so
        // change the list. The test for playing is needed too: with no clip playing, Advance would
        // look up an empty name and move the default clip.
        for (const Ref<ClipPlayer>& player : std::vector(RunValue<ClipPlayers>().live))
            if (player && player->IsPlaying()) Guard(player, [&] { player->Advance(); });
    }

    std::vector<Ref<ClipPlayer>> live;
};

namespace {

const FrameStep clipStep(FramePhase::Animation, &ClipPlayers::Advance);

const ArgumentCheck clipNames(TypeOf<ClipPlayer>(), "Play", [](Component& player, const Data& name) {
    static_cast<ClipPlayer&>(player).GetClip(DecodeStrictly<std::string>(name));
});

// Each value goes from what the object has now towards the curve's by `weight`: x at 10, a curve
// at 20 and a weight of 0.25 give 12.5. Properties without a curve keep their value.
void ShowTrack(ClipTrack& track, float time, float weight) {
    Object& object = *track.of;
    const auto blend = [&](const std::optional<Curve>& curve, float& value) {
        if (curve) value = LerpUnclamped(value, curve->Evaluate(time), weight);
    };
    Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    blend(track.x, position.x);
    blend(track.y, position.y);
    // Only the change of the offset is added, so that what else moves the object meanwhile is kept.
    const Vec2 offset = track.offset;
    // With a last offset of 3 and a curve now at 5, the object moves by 2. A curve that returns to
    // 0 takes the whole offset back.
    blend(track.dx, track.offset.x);
    blend(track.dy, track.offset.y);
    position.x += track.offset.x - offset.x;
    position.y += track.offset.y - offset.y;
    blend(track.scaleX ? track.scaleX : track.scale, scale.x);
    blend(track.scaleY ? track.scaleY : track.scale, scale.y);
    if (track.grow || track.growX || track.growY) {
        // Learned while no factor is given, so that a squash to nothing still grows back.
        if (track.grown == Vec2{1, 1}) track.stood = {scale.x, scale.y};
        blend(track.growX ? track.growX : track.grow, track.grown.x);
        blend(track.growY ? track.growY : track.grow, track.grown.y);
        // Worked out from the stored size, as the current one already holds the last factor: a
        // size of 2 under factors 0.5 and then 1 becomes 1 and then 2.
        scale.x = track.stood.x * track.grown.x;
        scale.y = track.stood.y * track.grown.y;
    }
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);

    if (track.rotate) {
        const Vec3 angles = object.LocalEuler();
        object.SetLocalEuler({angles.x, angles.y, LerpAngle(angles.z, track.rotate->Evaluate(time), weight)});
    }
    if (track.alpha)
        for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>(Inactive::Include))
            renderer->SetAlpha(LerpUnclamped(renderer->Alpha(), track.alpha->Evaluate(time), weight));
    if (!track.active.empty()) {
        // The last key at or before `time` counts, and before the first key the first one does.
        // Keys [0, 1] and [2, 0] give on at 1.5 and off at 2. They must be in order of time, and
        // the weight plays no part.
        const auto next = std::ranges::upper_bound(track.active, time, {}, [](Vec2 key) { return key.x; });
        object.SetActive((next == track.active.begin() ? next : next - 1)->y != 0);
    }
}

float LastTime(const Clip& clip) {
    float last = 0;
    for (const ClipEvent& event : clip.events) last = std::max(last, event.time);
    for (const ClipTrack& t : clip.tracks) {
        for (const auto& curve :
             {t.x, t.y, t.dx, t.dy, t.rotate, t.scale, t.scaleX, t.scaleY, t.grow, t.growX, t.growY, t.alpha})
            if (curve) last = std::max(last, curve->Length());
        if (!t.active.empty()) last = std::max(last, t.active.back().x);
    }
    return last;
}

} // namespace

void ClipTrack::Describe(Type<ClipTrack>& type) {
    type.Derived("of", &ClipTrack::of)
        .Optional("x", &ClipTrack::x)
        .Optional("y", &ClipTrack::y)
        .Optional("dx", &ClipTrack::dx)
        .Optional("dy", &ClipTrack::dy)
        .Optional("rotate", &ClipTrack::rotate)
        .Optional("scale", &ClipTrack::scale)
        .Optional("scaleX", &ClipTrack::scaleX)
        .Optional("scaleY", &ClipTrack::scaleY)
        .Optional("grow", &ClipTrack::grow)
        .Optional("growX", &ClipTrack::growX)
        .Optional("growY", &ClipTrack::growY)
        .Optional("alpha", &ClipTrack::alpha)
        .Optional("active", &ClipTrack::active);
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Required("time", &ClipEvent::time).Required("call", &ClipEvent::call);
}

void Clip::Describe(Type<Clip>& type) {
    type.Optional("tracks", &Clip::tracks)
        .Optional("events", &Clip::events)
        .Optional("length", &Clip::length)
        .Optional("loop", &Clip::loop)
        .Optional("speed", &Clip::speed);
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<Component>()
        .Required("clips", &ClipPlayer::clips)
        .Optional("play", &ClipPlayer::play)
        .Action("Play", &ClipPlayer::Play)
        .Action("Stop", &ClipPlayer::Stop)
        .Raises("OnFinished", &ClipPlayer::OnFinished);
}

void ClipPlayer::OnLoaded() {
    // Called for its failure alone: an unknown `play`, or a player without clips, stops here
    // instead of at the first Play.
    Named(play);
    for (auto& [name, clip] : clips) {
        if (clip.length <= 0) clip.length = LastTime(clip);
        for (const ClipTrack& track : clip.tracks) {
            if ((track.x && track.dx) || (track.y && track.dy))
                Fail("clip '{}' sets a place and an offset on one axis: give `x` or `dx`, `y` or `dy`", name);
            // Tested across both axes, since one grow curve makes ShowTrack write both scales from
            // the stored size, which would undo a scale curve on the other axis.
            if ((track.scale || track.scaleX || track.scaleY) && (track.grow || track.growX || track.growY))
                Fail("clip '{}' sets a size and a factor of it: give `scale` or `grow`", name);
        }
        // Builds each call without making it; CallEvents builds it again when it is due.
        for (const ClipEvent& event : clip.events) [[maybe_unused]] const ActionCall checked(event.call, *Self());
    }
}

void ClipPlayer::OnActivated() {
    RunValue<ClipPlayers>().live.emplace_back(this);
    if (!play.empty()) Play(play);
}

void ClipPlayer::OnDeactivated() {
    std::erase(RunValue<ClipPlayers>().live, this);
    Stop();
}

// An empty name stands for `play`, and if that is empty too, for the first clip in the map. The
// result is the map's own key, not the argument.
const std::string& ClipPlayer::Named(const std::string& name) const {
    const auto found = name.empty() && play.empty() ? clips.begin() : clips.find(name.empty() ? play : name);
    if (found == clips.end()) Fail("there is no clip '{}'", name.empty() ? play : name);
    return found->first;
}

void ClipPlayer::CrossFade(const std::string& name, float seconds) {
    // Asking again for the running clip changes nothing, so repeated calls don't restart it.
    if (Named(name) == playing) return;
    if (seconds <= 0) Stop();
    fadingOut = std::exchange(playing, Named(name));
    fadeSeconds = seconds;
    fadedSeconds = 0;
    isAtStart = true;
    // A backwards clip standing at 0 would end at once, so it starts from its length. One set to a
    // time in between goes on from there.
    if (Clip& clip = GetClip(playing); clip.speed < 0 && clip.time <= 0) clip.time = clip.length;
}

void ClipPlayer::Stop() {
    // Empty names are skipped because GetClip would take them for the default clip.
    for (std::string* name : {&playing, &fadingOut})
        if (!name->empty()) GetClip(std::exchange(*name, {})).time = 0;
}

void ClipPlayer::Show(Clip& clip, float weight) {
    for (ClipTrack& track : clip.tracks)
        if (track.of) ShowTrack(track, clip.time, weight);
}

void ClipPlayer::Advance() {
    const auto move = [](Clip& clip) {
        // The time before wrapping or clamping is returned, so that the caller can see the end
        // being passed: 1.9 plus 0.3 in a loop of length 2 returns 2.2 and leaves the clip at 0.2.
        const float reached = clip.time + clip.speed * Time::Delta();
        clip.time = clip.loop ? Repeat(reached, clip.length) : Clamp(reached, 0.f, clip.length);
        return reached;
    };
    fadedSeconds += Time::Delta();
    const float weight = fadeSeconds > 0 ? Clamp01(fadedSeconds / fadeSeconds) : 1;
    if (!fadingOut.empty()) {
        Clip& old = GetClip(fadingOut);
        move(old);
        Show(old, 1);
        if (weight == 1) old.time = 0, fadingOut.clear();
    }

    // Copied, since Stop clears `playing` and OnFinished still needs the name.
    const std::string name = playing;
    Clip& clip = GetClip(name);
    const float from = clip.time, reached = move(clip), shown = clip.time;
    const bool isPastEnd = clip.speed < 0 ? reached <= 0 : reached >= clip.length;
    Show(clip, weight);
    // Stopped before the events, so that one of them can play the clip again.
    const bool includeFrom = std::exchange(isAtStart, false);
    if (isPastEnd && !clip.loop) Stop();
    CallEvents(clip, from, reached, includeFrom);
    // The part of the step after the wrap: going from 1.9 to 2.2 in a length of 2, the call above
    // covers the end and this one covers 0 to 0.2, with 0 itself included.
    if (isPastEnd && clip.loop) CallEvents(clip, clip.speed < 0 ? clip.length : 0, shown, true);
    if (isPastEnd && !clip.loop) OnFinished.Raise(name);
}

void ClipPlayer::CallEvents(const Clip& clip, float from, float to, bool includeFrom) {
    // `to` is included and `from` normally not, so an event at 1.0 is called by the step that ends
    // there and not by the one that starts there. Events run in list order, not by time.
    for (const ClipEvent& event : clip.events)
        if (event.time == from ? includeFrom : event.time >= std::min(from, to) && event.time <= std::max(from, to))
            ActionCall(event.call, *Self())();
}
