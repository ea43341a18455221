/*
 * Simulates particles on the CPU and turns them into one mesh of quads for the camera being drawn.
 * Update passes the frame time to Simulate, which ages and moves the living, drops the expired and
 * then calls Emit for the births that are due. CollectDraws rewrites mQuads and hands out a draw
 * item pointing at it, so a view has to be drawn before the next camera collects.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace Quendra {
namespace {
const MaterialPtr& DefaultParticleMaterial() {
    static const MaterialPtr m = [] {
        auto mat = Material::Create(ShaderKind::Additive);
        mat->DoubleSided = true;
        mat->Name = "Default-Particle";
        return mat;
    }();
    return m;
}
} // namespace

ParticleSystem::ParticleSystem() : mQuads(Mesh::Create()) {}
// Copies the settings and the playing flag, but no living particles, emission debt or play time.
// The copy needs a mesh of its own because CollectDraws overwrites it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      StartColor(other.StartColor),
      EmissionRate(other.EmissionRate),
      StartLifetime(other.StartLifetime),
      StartSpeed(other.StartSpeed),
      StartSize(other.StartSize),
      ShapeRadius(other.ShapeRadius),
      Spread(other.Spread),
      Gravity(other.Gravity),
      MaxParticles(other.MaxParticles),
      Duration(other.Duration),
      mPlaying(other.mPlaying),
      mQuads(Mesh::Create()) {}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Emit() {
    const Transform* t = GetTransform();
    const Vector3 offset{mRandom.Range(-1.0f, 1.0f), mRandom.Range(-1.0f, 1.0f), mRandom.Range(-1.0f, 1.0f)};
    // The fixed y of 1 keeps this vector from being zero, so it can be normalized for any Spread.
    const Vector3 sideways{mRandom.Range(-Spread, Spread), 1.0f, mRandom.Range(-Spread, Spread)};
    Particle p;
    p.Position = t->Position() + offset * ShapeRadius;
    p.Velocity = t->TransformDirection(sideways.Normalized()) * StartSpeed;
    // The floor keeps Lifetime above zero, since CollectDraws divides by it.
    p.Lifetime = std::max(StartLifetime * mRandom.Range(0.7f, 1.0f), 1e-3f);
    p.Tint = StartColor;
    mParticles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : mParticles) {
        p.Age += seconds;
        // Velocity changes before position, so the move uses the new speed: from rest, with a
        // Gravity y of -10 and a 0.1 s step, the particle drops 0.1.
        p.Velocity = p.Velocity + Gravity * seconds;
        p.Position = p.Position + p.Velocity * seconds;
    }
    // Expiring before emitting frees room under MaxParticles and leaves Age below Lifetime for
    // CollectDraws.
    std::erase_if(mParticles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    mPlayTime += seconds;
    if (Duration > 0 && mPlayTime > Duration) mPlaying = false;
    if (!mPlaying || EmissionRate <= 0) {
        mEmitDebt = 0;
        return;
    }
    // Fractions carry over: at 10 a second and 0.25 s steps the debt is 2.5, two are born, and the
    // 0.5 left makes three the next time.
    mEmitDebt += EmissionRate * seconds;
    // The debt is paid even when the system is full, so births without room are skipped, not
    // postponed.
    for (; mEmitDebt >= 1.0f; mEmitDebt -= 1.0f)
        if (static_cast<int>(mParticles.size()) < MaxParticles) Emit();
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b(GetTransform()->Position(), Vector3::Zero());
    for (const Particle& p : mParticles) b.Encapsulate(p.Position);
    b.Expand(StartSize);
    return b;
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<RenderBackend::DrawItem>& out) {
    if (mParticles.empty()) return;
    const Transform* view = camera.GetTransform();
    const Vector3 right = view->Right(), up = view->Up(), toEye = view->Forward() * -1.0f;
    std::vector<Vector3> verts, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> tris;
    for (const Particle& p : mParticles) {
        const float life = p.Age / p.Lifetime;
        const float half = 0.5f * StartSize * (1.0f - 0.5f * life);
        Color c = p.Tint;
        c.a *= 1.0f - life;
        // Each quad adds four vertices, so the third particle has base 8 and triangles 8, 9, 10
        // and 8, 10, 11.
        const auto base = static_cast<uint32_t>(verts.size());
        verts.insert(verts.end(), {p.Position - right * half - up * half, p.Position + right * half - up * half,
                                   p.Position + right * half + up * half, p.Position - right * half + up * half});
        normals.insert(normals.end(), 4, toEye);
        uvs.insert(uvs.end(), {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}});
        colors.insert(colors.end(), 4, c);
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mQuads->SetVertices(std::move(verts));
    mQuads->SetNormals(std::move(normals));
    mQuads->SetUvs(std::move(uvs));
    mQuads->SetColors(std::move(colors));
    mQuads->SetTriangles(std::move(tris));
    const Material* m = SharedMaterial() ? SharedMaterial().get() : DefaultParticleMaterial().get();
    out.push_back(
        {mQuads.get(), 0, m, Matrix4x4::Identity(), Vector3::Distance(view->Position(), WorldBounds().center)});
}

} // namespace Quendra
