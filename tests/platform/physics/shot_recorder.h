#pragma once
#include <vector>
#include "content/tables/table_layout.h"
#include "content/tables/table_layouts.h"
#include "content/tables/table_physics.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"

namespace Quendra::Testing {

// One ball's state after a fixed step.
struct Sample {
    float Time;
    Vector3 Position, Velocity, AngularVelocity;
};

// A scripted shot on a table: balls placed by hand, stepped at the fixed step, every ball sampled.
class ShotTable {
public:
    explicit ShotTable(const TableLayout& layout, const BilliardsCoefficients& c = {})
        : Layout(layout), World(c), Table(TablePhysics::AddToWorld(World, layout, false)) {}

    BodyHandle AddBall(Vector3 onCloth, Vector3 velocity = {}, Vector3 angular = {}) {
        TableBall b;
        b.Position = {onCloth.x, Layout.BallRadius, onCloth.z};
        const BodyHandle h = World.CreateBody(TablePhysics::BallBody(Layout, b));
        World.SetVelocity(h, velocity);
        World.SetAngularVelocity(h, angular);
        Balls.push_back(h);
        Tracks.emplace_back();
        return h;
    }
    // Natural roll for a velocity on the cloth.
    Vector3 Rolling(Vector3 v) const { return Vector3::Cross(Vector3::Up(), v) / Layout.BallRadius; }
    float Units(float metres) const { return metres * PhysicsSettings::kUnitsPerMetre; }

    void Step() {
        if (World.Step(PhysicsSettings::kFixedStep).Limited()) ++LimitedSteps;
        Time += PhysicsSettings::kFixedStep;
        for (size_t i = 0; i < Balls.size(); ++i)
            Tracks[i].push_back(
                {Time, World.GetPosition(Balls[i]), World.GetVelocity(Balls[i]), World.GetAngularVelocity(Balls[i])});
        for (const auto& e : World.Events()) Events.push_back({Time, e});
    }
    bool AllAsleep() const {
        for (auto b : Balls)
            if (!World.IsSleeping(b)) return false;
        return true;
    }
    // Steps until every ball sleeps or the time runs out; true when they sleep.
    bool RunToRest(float maxSeconds) {
        while (Time < maxSeconds) {
            Step();
            if (AllAsleep()) return true;
        }
        return false;
    }
    float KineticEnergy() const {
        float e = 0;
        const float inertia = 0.4f * Layout.BallMass * Layout.BallRadius * Layout.BallRadius;
        for (auto b : Balls)
            e += 0.5f * Layout.BallMass * World.GetVelocity(b).SqrMagnitude() +
                 0.5f * inertia * World.GetAngularVelocity(b).SqrMagnitude();
        return e;
    }
    // Speed of the ball's surface over the cloth.
    float Slip(const Sample& s) const {
        const Vector3 v = s.Velocity.Flattened() + Vector3::Cross(s.AngularVelocity, Vector3{0, -Layout.BallRadius, 0});
        return v.Flattened().Magnitude();
    }

    struct TimedEvent {
        float Time;
        ContactEvent Event;
    };
    TableLayout Layout;
    PhysicsWorld World;
    TableBodies Table;
    std::vector<BodyHandle> Balls;
    std::vector<std::vector<Sample>> Tracks;
    std::vector<TimedEvent> Events;
    float Time = 0;
    // Steps that hit the substep cap or let a ball pass the travel limit.
    int LimitedSteps = 0;
};

} // namespace Quendra::Testing
