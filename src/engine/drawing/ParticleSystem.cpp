/*
 * Emits, moves and draws short-lived pictures. Beginning a system enters it in a per-run set, and
 * a step of the animation phase advances the systems in that set by the frame's time, then drops
 * those that neither emit nor have particles left. An advance first ages and moves the particles
 * and then lets the emission add new ones, so a newborn stays at its birthplace until the next
 * advance. Particles are kept in the object's own space when they are local and in world space
 * otherwise, and both drawing and bounds convert through the same placement.
 */
#include "engine/drawing/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/sheets/RasterCache.h"
#include "engine/timing/Time.h"

namespace {

// For each system by itself, not for all together.
constexpr int MaxParticles = 1000;

PerRun<std::set<Ref<ParticleSystem>>> playingSystems;

const FrameStep advanceParticles(FramePhase::Animation, [] {
    for (const Ref<ParticleSystem>& system : *playingSystems)
        if (system) system->Advance(Time::Delta());
    // Erasing waits until the loop is over, since it would invalidate the loop's iterator.
    std::erase_if(*playingSystems, [](const Ref<ParticleSystem>& system) { return !system || !system->IsPlaying(); });
});

} // namespace

RandomRange RandomRange::FromData(const Data& data) {
    if (!data.IsList()) return {data.AsFloat(), data.AsFloat()};
    if (data.Size() != 2) data.Reject("expected a number or [least, most]");
    return {data[0].AsFloat(), data[1].AsFloat()};
}

// Writes a list even for equal ends: 3 comes back as [3, 3], which FromData reads as the same
// range.
Data RandomRange::ToData() const {
    return Data::List({least, most});
}

// Equal ends use up no random number. From 2 to 6, a draw of 0.25 gives 3.
float RandomRange::Pick() const {
    return least == most ? least : LerpUnclamped(least, most, Random::Value());
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Plain = void (ParticleSystem::*)();
    // The cast to Plain selects the overload without a parameter, so these actions reach the
    // children too.
    type.Base<Renderer>()
        .Optional("pictures", &ParticleSystem::pictures)
        .Optional("colors", &ParticleSystem::colors)
        .Optional("burst", &ParticleSystem::burst)
        .Optional("rate", &ParticleSystem::rate)
        .Optional("delay", &ParticleSystem::delay)
        .Optional("duration", &ParticleSystem::duration)
        .Optional("lifetime", &ParticleSystem::lifetime)
        .Optional("loop", &ParticleSystem::loop)
        .Optional("autoPlay", &ParticleSystem::autoPlay)
        .Optional("area", &ParticleSystem::area)
        .Optional("direction", &ParticleSystem::direction)
        .Optional("spread", &ParticleSystem::spread)
        .Optional("speed", &ParticleSystem::speed)
        .Optional("gravity", &ParticleSystem::gravity)
        .Optional("drag", &ParticleSystem::drag)
        .Optional("angle", &ParticleSystem::angle)
        .Optional("spin", &ParticleSystem::spin)
        .Optional("size", &ParticleSystem::size)
        .Optional("endSize", &ParticleSystem::endSize)
        .Optional("fade", &ParticleSystem::fade)
        .Optional("local", &ParticleSystem::local)
        .Action("Play", Plain(&ParticleSystem::Play))
        .Action("Stop", Plain(&ParticleSystem::Stop))
        .Action("Clear", Plain(&ParticleSystem::Clear))
        .Action("Restart", Plain(&ParticleSystem::Restart));
}

void ParticleSystem::Play(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) system->Begin();
}

void ParticleSystem::Stop(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) system->isEmitting = false;
}

void ParticleSystem::Clear(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) system->particles.clear();
}

// Stop has to come before Play, because Begin returns at once while a system is still emitting.
void ParticleSystem::Restart(Reach reach) {
    Stop(reach);
    Clear(reach);
    Play(reach);
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    if (autoPlay) Begin();
}

void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    // Switching the renderer off only hides the particles.
    if (Self()->IsActiveInScene()) return;
    // This makes IsPlaying false, so the next frame step takes the system out of the set.
    isEmitting = false;
    particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Within(Reach reach) {
    if (reach == Reach::WithChildren) return GetAllInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Begin() {
    if (isEmitting || !Self()->IsActiveInScene()) return;
    isEmitting = true;
    isBurstDue = true;
    // A negative start makes the delay a countdown: with a delay of 0.5 the time runs from -0.5,
    // and emission begins once it is above 0.
    roundTime = -delay;
    owedParticles = 0.f;
    // The set holds a system once, so one begun again with old particles in the air is not
    // advanced twice a frame.
    playingSystems->insert(this);
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay slows by the same factor however the time is cut into frames. A drag of 2
    // over half a second leaves exp(-1), about 0.37 of the velocity.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2(0.f, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // The dead go before the emission runs, which frees their room under the limit and keeps age /
    // lifetime below 1 for drawing.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    roundTime += seconds;
    if (roundTime <= 0.f) return;
    // The exchange clears the flag, so a burst comes once a round.
    if (std::exchange(isBurstDue, false)) Emit(burst);
    // The fraction is carried over: at 24 a second and 60 frames a second each frame owes 0.4, so
    // the third reaches 1.2, emits one and keeps 0.2.
    owedParticles += rate * seconds;
    const float due = std::floor(owedParticles);
    owedParticles -= due;
    Emit(static_cast<int>(due));

    if (!loop) {
        // Without a rate there is nothing left to emit after the burst, so the emission ends
        // whatever the duration.
        isEmitting = rate > 0.f && roundTime < duration;
    } else if (roundTime >= duration) {
        // Subtracting keeps the overshoot, so rounds do not drift: 1.02 of a round of 1 becomes
        // 0.02. The delay is not repeated.
        roundTime -= duration;
        isBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles that are not local take the object's placement once, at birth, and do not follow
    // it later.
    const Placement birthplace = local ? Placement{} : WorldPlacement();
    const Vec2 scale = birthplace.Scale();
    // What exceeds the limit is lost, not postponed: with 990 alive and 50 asked for, 10 are born.
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        Particle& particle = particles.emplace_back();
        particle.picture = pictures.empty() ? Picture() : Random::Pick(pictures);
        particle.color = colors.empty() ? Color::White() : Random::Pick(colors);
        // Drawn in its own statement because C++ leaves the order of evaluating arguments open,
        // which could swap the two random numbers.
        const float across = Random::Value() - 0.5f;
        particle.position = birthplace.Apply(area * Vec2(across, Random::Value() - 0.5f));
        const float heading = (direction + spread * (Random::Value() - 0.5f)) * RadiansPerDegree;
        particle.velocity = birthplace.ApplyToDirection(Vec2(std::cos(heading), std::sin(heading)) * speed.Pick());
        // A particle has one size for both directions, so the larger scale counts: an object
        // scaled by (2, 1) doubles it.
        particle.size = size.Pick() * std::max(scale.x, scale.y);
        particle.angle = angle.Pick();
        particle.spin = spin.Pick();
        // The lower limit keeps a lifetime of 0 from becoming a divisor in PlacementOf and Draw.
        particle.lifetime = std::max(lifetime.Pick(), Time::StepSeconds);
    }
}

Placement ParticleSystem::Space() const {
    return local ? WorldPlacement() : Placement{};
}

Placement ParticleSystem::PlacementOf(const Particle& particle) const {
    // With a size of 2 and an endSize of 0.5, a particle halfway through its life is drawn at 1.5.
    return Placement::At(particle.position, particle.size * Lerp(1.f, endSize, particle.age / particle.lifetime),
                         particle.angle);
}

Rect ParticleSystem::LocalBounds() const {
    return Rect::Around({}, area);
}

Rect ParticleSystem::WorldBounds() const {
    // Starts from the box of the area and grows a copy, so the base class's cached box stays as it
    // is.
    Rect bounds = Renderer::WorldBounds();
    const Placement space = Space();
    for (const Particle& particle : particles)
        bounds = bounds.Including((space * PlacementOf(particle)).Enclose(particle.picture.Bounds()));
    return bounds;
}

void ParticleSystem::Draw(Painter& painter, const Placement& view) {
    const Placement space = view * Space();
    for (const Particle& particle : particles) {
        Color color = particle.color * Tint();
        // With a fade of 0.3 the alpha is whole until 70% of the life and half at 85%. A fade of 0
        // skips the division.
        if (fade > 0.f) color.a *= Clamp01((1.f - particle.age / particle.lifetime) / fade);
        painter.DrawPicture(particle.picture, space * PlacementOf(particle), color);
    }
}

// Age is added because fading and the change towards endSize follow from it.
void ParticleSystem::AddAppearance(DrawnState& state) const {
    for (const Particle& particle : particles)
        state.Add(particle.picture.Source())
            .Add(particle.color)
            .Add(particle.position)
            .Add(particle.size)
            .Add(particle.angle)
            .Add(particle.age);
}

void ParticleSystem::Warm(Painter& painter, float pixelsPerUnit, const Rect& /*view*/) const {
    for (const Picture picture : pictures)
        painter.Rasters().Prepare(picture, Vec2(pixelsPerUnit * size.most), false, {});
}
