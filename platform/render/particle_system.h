#pragma once
#include <vector>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Quendra {

// A small CPU particle emitter drawn as camera-facing quads: particles are born at a constant rate in a
// sphere around the object, fly outwards along the object's up axis with a spread, rise or fall, fade and
// shrink over their life. Particles live in world space, so a moving emitter leaves a trail. Without a
// material they are drawn additive. Main thread only.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    // Colour of a new particle; its alpha fades to 0 over the particle's life.
    Color StartColor = Color::White();
    // New particles a second (0 stops emitting; those alive run out).
    float EmissionRate = 10.0f;
    float StartLifetime = 1.0f;
    float StartSpeed = 1.0f;
    float StartSize = 0.1f;
    // Radius of the sphere new particles are born in.
    float ShapeRadius = 0.0f;
    // 0 emits along the up axis only, 1 in any direction of the upper half.
    float Spread = 0.3f;
    // Added to each particle's velocity per second (world units; negative y falls).
    Vector3 Gravity;
    int MaxParticles = 256;
    // Seconds it emits after Play (a burst); 0 emits for as long as it plays.
    float Duration = 0.0f;

    void Play() {
        mPlaying = true;
        mPlayTime = 0;
    }
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }
    void Clear() { mParticles.clear(); }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }
    // Runs the simulation by `seconds` (the frame update does this with the frame time).
    void Simulate(float seconds);

    Bounds WorldBounds() const override;
    void CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) override;

protected:
    void Update() override;

private:
    struct Particle {
        Vector3 Position, Velocity;
        float Age = 0, Lifetime = 1;
        Color Tint;
    };
    void Emit();

    std::vector<Particle> mParticles;
    float mEmitDebt = 0.0f;
    bool mPlaying = true;
    float mPlayTime = 0.0f;
    Random mRandom{0x5eedu};
    MeshPtr mQuads;
};

} // namespace Quendra
