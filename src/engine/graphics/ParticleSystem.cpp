/*
 * Emits particles and moves them in world space frame by frame. StartEmitting() and Emit() call
 * Wake(), which puts the system on a shared list; ParticleSimulation steps that list and drops a
 * system once Simulate() finds it neither emitting nor holding particles. A step ages, moves and
 * erases particles before it emits, so ended ones make room first and those it emits start moving
 * a frame later.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace velmora {

/// Steps the systems that are emitting or have particles, so that an idle one costs nothing.
class ParticleSimulation final : public System {
public:
    ParticleSimulation() : System(Phase::Effects) {}

    void Step() override {
        // The result both decides whether the system stays listed and updates `awake_`, so that a
        // later Wake() can list it again.
        awake.KeepIf([](ParticleSystem* system) { return system->awake_ = system->Simulate(Time::delta()); });
    }

    LiveList<ParticleSystem*> awake;
    std::uint64_t nextSeed = 1;
};

namespace {

/// A fading particle keeps its full colour until this share of its life is left.
constexpr float kFadingShare = 0.5f;

float LifeLeft(const Particle& particle) {
    return particle.startLifetime > 0 ? Clamp01(particle.remainingLifetime / particle.startLifetime) : 0;
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

Particle* ParticleSystem::Emit() {
    // Ended particles stay in the list until the next step, so the live ones are counted only when
    // the list looks full.
    const bool full = std::ssize(particles_) >= maxParticles && particleCount() >= maxParticles;
    if (full || !activeAndEnabled()) return nullptr;
    Wake();

    Particle& particle = particles_.emplace_back();
    const Vec3 inBox{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
    particle.position = transform().TransformPoint(inBox * emitExtent);
    particle.velocity = PickDirection();
    particle.velocity *= Pick(startSpeed);
    particle.size = Pick(startSize);
    particle.remainingLifetime = particle.startLifetime = Pick(startLifetime);
    particle.spin = Pick(startSpin);
    if (particle.spin != 0) {
        particle.rotation = random_.Range(0.0f, 360.0f);
        particle.axis = Normalized(random_.InsideUnitSphere());
    }
    if (!colors.empty()) particle.color = colors[random_.Range(0, static_cast<int>(colors.size()))];
    return &particle;
}

int ParticleSystem::particleCount() const {
    return std::ranges::count_if(particles_, &Particle::alive);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Lerp(endScale, 1.0f, LifeLeft(particle));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!fadeOut) return particle.color;
    // With a quarter of its life left, 0.25 / 0.5 halves the alpha.
    return particle.color.WithAlpha(particle.color.a * Clamp01(LifeLeft(particle) / kFadingShare));
}

void ParticleSystem::OnCreate() {
    // The counter gives each system its own seed, settled by the order of creation.
    random_ = RandomStream(PerRun<ParticleSimulation>().nextSeed++);
}

void ParticleSystem::OnEnable() {
    PerRun<Registry<ParticleSystem>>().Add(*this);
    if (playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    emitting_ = false;
    awake_ = false;
}

void ParticleSystem::StartEmitting() {
    if (!activeAndEnabled()) return;
    emitting_ = true;
    elapsed_ = 0;
    Wake();
    EmitMany(burst);
}

void ParticleSystem::EmitMany(int count) {
    while (count-- > 0) Emit();
}

void ParticleSystem::Wake() {
    // The exchange lists a system once, however often it is woken.
    if (!std::exchange(awake_, true)) PerRun<ParticleSimulation>().awake.Add(whileEnabled(), this);
}

bool ParticleSystem::Simulate(float seconds) {
    // An exponential makes the drag over two short frames equal that over one long one.
    const float speedKept = drag > 0 ? std::exp(-drag * seconds) : 1;
    for (Particle& particle : particles_) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity - kUp * (gravity * seconds)) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return !particle.alive(); });
    if (emitting_) ContinueEmitting(seconds);
    return emitting_ || !particles_.empty();
}

void ParticleSystem::ContinueEmitting(float seconds) {
    // The fraction carries over: a rate of 10 in steps of 0.25 s owes 2.5 and emits 2, then owes 3
    // and emits 3.
    owed_ += rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    EmitMany(due);

    elapsed_ += seconds;
    if (elapsed_ < duration) return;
    emitting_ = false;
    if (loop) StartEmitting();
}

Vec3 ParticleSystem::PickDirection() {
    // Drawing the cosine evenly spreads directions evenly over the cone's solid angle: a spread of
    // 180 gives -1 to 1, the whole sphere.
    const float ahead = random_.Range(std::cos(glm::radians(spread)), 1.0f);
    const float around = random_.Range(0.0f, 2 * kPi);
    const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));

    const Vec3 axis = Normalized(direction);
    // Crossing with a nearly parallel vector would leave almost no length to normalize, so a steep
    // axis is crossed with kRight instead.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.5f ? kUp : kRight));
    const Vec3 sideways = across * std::cos(around) + glm::cross(axis, across) * std::sin(around);
    return transform().rotation() * (axis * ahead + sideways * aside);
}

}  // namespace velmora
