#pragma once

#include "engine/drawing/Picture.h"
#include "engine/drawing/Renderer.h"

#include <vector>

/// A number drawn anew for each use. In data it is `[least, most]`, or one number.
struct RandomRange {
    float least = 0.f;
    float most = 0.f;

    static RandomRange FromData(const Data& data);
    Data ToData() const;

    float Pick() const;
};

/// Sparkles, steam, crumbs: little pictures that fly off and fade, sorted as one sprite.
class ParticleSystem : public Renderer {
public:
    /// Whether a call also goes to the systems on the objects below.
    enum class Reach { WithChildren, Alone };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning, unless it is emitting already. Does nothing on an inactive object.
    void Play(Reach reach);
    void Play() { Play(Reach::WithChildren); }
    /// Ends the emission. The particles in the air live on.
    void Stop(Reach reach);
    void Stop() { Stop(Reach::WithChildren); }
    void Clear(Reach reach);
    void Clear() { Clear(Reach::WithChildren); }
    /// Clears, and plays from the beginning.
    void Restart(Reach reach);
    void Restart() { Restart(Reach::WithChildren); }

    /// True from Play until the emission is over and the last particle has gone.
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// The colour of the particles emitted from now on.
    void SetStartColor(Color color) { colors = {color}; }
    void SetPictures(std::vector<Picture> newPictures) { pictures = std::move(newPictures); }
    void SetRate(float perSecond) { rate = perSecond; }
    void SetLoop(bool isLooping) { loop = isLooping; }

    void Advance(float seconds);

    /// The box in which particles appear.
    Rect LocalBounds() const override;
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const Placement& view) override;
    void Warm(Painter& painter, float pixelsPerUnit, const Rect& view) const override;

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    void AddAppearance(DrawnState& state) const override;

private:
    struct Particle {
        Picture picture;
        Color color;
        Vec2 position{};
        Vec2 velocity{};
        float size = 0.f;
        float angle = 0.f;
        float spin = 0.f;
        float lifetime = 0.f;
        float age = 0.f;
    };

    std::vector<Ref<ParticleSystem>> Within(Reach reach);
    void Begin();
    void AdvanceEmission(float seconds);
    void Emit(int count);
    /// From the space that the particles move in into the world.
    Placement Space() const;
    Placement PlacementOf(const Particle& particle) const;

    /// Each particle takes one picture and one colour at random.
    std::vector<Picture> pictures;
    std::vector<Color> colors;
    /// Particles at the start of each round, and per second throughout it.
    int burst = 0;
    float rate = 0.f;
    /// In seconds: before the first round, of a round, and of a particle.
    float delay = 0.f;
    float duration = 1.f;
    RandomRange lifetime{1.f, 1.f};
    bool loop = false;
    /// Plays whenever it becomes active.
    bool autoPlay = false;
    /// The size of the box round the pivot in which particles appear.
    Vec2 area{0.f, 0.f};
    /// In degrees: the middle of the fan (90 is up), and its whole width.
    float direction = 90.f;
    float spread = 360.f;
    RandomRange speed{3.f, 3.f};
    /// In units per second squared, downwards.
    float gravity = 0.f;
    /// How fast the air slows a particle, per second.
    float drag = 0.f;
    /// In degrees at birth, and in degrees per second.
    RandomRange angle;
    RandomRange spin;
    /// A multiple of the picture's size, and the multiple of that which it has reached at death.
    RandomRange size{1.f, 1.f};
    float endSize = 1.f;
    /// The last share of its life over which a particle fades out.
    float fade = 0.3f;
    /// Whether particles move along with the object instead of staying behind in the world.
    bool local = false;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    float roundTime = 0.f;
    float owedParticles = 0.f;
};
