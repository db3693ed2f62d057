#pragma once

#include "engine/assets/Wiring.h"
#include "engine/tweens/Ease.h"

#include <map>

/// What a clip does to one object. Each property is a list of `[seconds, value]` keys.
struct ClipTrack {
    static void Describe(Type<ClipTrack>& type);

    Ref<Object> of;
    std::optional<Curve> x, y, rotate, scale, scaleX, scaleY;
    /// Offsets from where the object stands, in place of `x` and `y`: a hop written from 0 lands where it took off,
    /// wherever the object was put.
    std::optional<Curve> dx, dy;
    /// Factors of the size the object stands at, in place of `scale`: a squash written from 1 ends at the size it had,
    /// however big the object is drawn.
    std::optional<Curve> grow, growX, growY;
    /// The offset that `dx` and `dy` last gave, taken back before the next one is given.
    Vec2 offset{0, 0};
    /// The factors that `grow` last gave, and the size the object stood at before them.
    Vec2 grown{1, 1}, stood{1, 1};
    /// Of every renderer on and under the object.
    std::optional<Curve> alpha;
    /// Steps: 1 switches the object on, 0 off.
    std::vector<Vec2> active;
};

/// An action, written as in wiring, that is called when a clip passes a time.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    float time = 0;
    Data call;
};

/// A keyframe clip, and where it stands.
struct Clip {
    static void Describe(Type<Clip>& type);

    float NormalizedTime() const { return length > 0 ? time / length : 0; }

    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
    /// The time of the last key or event, unless given.
    float length = 0;
    bool loop = false;
    /// Negative plays backwards.
    float speed = 1;
    float time = 0;
};

/// Plays one of its clips at a time:
/// `ClipPlayer: {play: Wave, clips: {Wave: {loop: true, tracks: [{of: Arm, rotate: [[0, 0], [1, 40], [2, 0]]}],
/// events: [{time: 1, call: Door.Open}]}}}`
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    bool Has(const std::string& name) const { return clips.contains(name); }
    /// Throws for an unknown clip. With no name: the one named by `play`, else the first by name.
    Clip& GetClip(const std::string& name = {}) { return clips.at(Named(name)); }
    std::map<std::string, Clip>& Clips() { return clips; }

    /// Goes on from the clip's own time, which is its start unless it is playing or was set.
    void Play(const std::string& name = {}) { CrossFade(name, 0); }
    void CrossFade(const std::string& name, float seconds);
    /// Rewinds the clip and leaves the pose.
    void Stop();
    /// Shows a clip at its time, without its events.
    void Sample(const std::string& name = {}) { Show(GetClip(name), 1); }
    /// With no name, whether any is.
    bool IsPlaying(const std::string& name = {}) const { return !playing.empty() && (name.empty() || name == playing); }

    /// With the name of a clip that has run to its end.
    Event<const std::string&> OnFinished;

    void OnLoaded() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend struct ClipPlayers;

    const std::string& Named(const std::string& name) const;
    void Advance();
    void CallEvents(const Clip& clip, float from, float to, bool includeFrom);
    static void Show(Clip& clip, float weight);

    std::map<std::string, Clip> clips;
    /// Played whenever this is activated.
    std::string play;
    std::string playing, fadingOut;
    float fadeSeconds = 0, fadedSeconds = 0;
    bool isAtStart = false;
};
