#pragma once

#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"

namespace velmora {

/// Lives in world space, so it stays behind when its emitter moves on.
struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    float size = 1;
    /// Seconds. Setting it to 0 ends the particle.
    float remainingLifetime = 1;
    float startLifetime = 1;
    /// Degrees, and degrees a second, about `axis`; about the line of sight when the particle faces the camera.
    float rotation = 0;
    float spin = 0;
    Vec3 axis = kUp;
    Color color;

    bool alive() const { return remainingLifetime > 0; }
};

/// Emits and moves particles in game time, between the updates and the late updates. Switching it off clears them.
class ParticleSystem : public Component {
public:
    /// One value, or the bounds of a random one.
    struct Range {
        Range(float value) : Range(value, value) {}
        Range(float least, float most) : min(least), max(most) {}
        float min;
        float max;
    };

    // How a particle looks. Without a mesh nothing is drawn in the world.
    MeshPtr mesh;
    /// Turns the mesh's -Z side to the camera, as the flat shapes of ParticleShapes.h need.
    bool faceCamera = false;
    /// Each particle takes one at random; white when there are none.
    std::vector<Color> colors;
    /// The share of its size that a particle has left at the end of its life.
    float endScale = 1;
    bool fadeOut = false;

    // What playing emits: `burst` at once, and `rate` a second for `duration`, over and over if it loops.
    bool playOnEnable = false;
    bool loop = false;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    int maxParticles = 1000;

    // How a particle starts.
    Range startLifetime = 1;
    Range startSize = 1;
    Range startSpeed = 0;
    /// Degrees a second; a particle that spins also starts at a random angle.
    Range startSpin = 0;
    /// The local axis of the cone it leaves in, and that cone's half angle: 180 is every way.
    Vec3 direction = kUp;
    float spread = 0;
    /// Half the size of the local box it starts in.
    Vec3 emitExtent = kZero;

    /// Downward acceleration; a negative one lifts.
    float gravity = 0;
    /// How fast its speed dies away, per second.
    float drag = 0;

    /// Starts emitting anew, with the systems below this one. Does nothing while switched off.
    void Play();
    /// Stops emitting, with the systems below this one; the particles live out their time.
    void Stop();
    bool emitting() const { return emitting_; }

    /// Emits one particle and answers it for adjusting until the next emission; none when full or switched off.
    Particle* Emit();
    void Clear() { particles_.clear(); }

    /// Oldest first, to read and to steer. One that was ended stays here until the next frame.
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }
    /// The live ones.
    int particleCount() const;

    /// As drawn at the particle's age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    friend class ParticleSimulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartEmitting();
    void EmitMany(int count);
    void Wake();
    /// False once there is nothing left to simulate.
    bool Simulate(float seconds);
    void ContinueEmitting(float seconds);
    float Pick(const Range& range) { return random_.Range(range.min, range.max); }
    Vec3 PickDirection();

    std::vector<Particle> particles_;
    RandomStream random_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool awake_ = false;
};

}  // namespace velmora
