// A ball off a cushion in the match scene, where the ball's cushion correction runs on top of the
// physics, leaves as the cushion-height model says it will once the cloth has made it roll again.
#include <gtest/gtest.h>
#include <cmath>
#include "content/tables/table_physics.h"
#include "platform/physics/physics_world.h"
#include "table_fixture.h"

namespace Quendra::Testing {
namespace {

struct Approach {
    const char* name;
    float incidence; // degrees from the cushion's normal
    float speed;     // m/s
    bool rolling;    // natural roll, else sliding without spin
};

struct Rebound {
    Vector3 velocity; // once rolling again after the bounce
    float speedIn = 0;
};

float Degrees(Vector3 v) { return std::atan2(v.x, -v.z) * 57.2957795f; }

// Start of a shot at the far long cushion (+z) of an eight-ball table: the ball reaches the cushion at
// x = -L/4 after 0.15 m on the cloth.
struct Shot {
    Vector3 position, velocity, angular;
    Shot(const TableLayout& t, const Approach& a) {
        const float rad = a.incidence / 57.2957795f, run = 0.15f * PhysicsSettings::kUnitsPerMetre;
        const Vector3 dir{std::sin(rad), 0, std::cos(rad)};
        const float R = t.BallRadius;
        position = Vector3{-t.Length / 4, R, t.Width / 2 - R} - dir * run;
        velocity = dir * (a.speed * PhysicsSettings::kUnitsPerMetre);
        angular = a.rolling ? Vector3::Cross(Vector3::Up(), velocity) / R : Vector3{};
    }
};

bool Rolls(Vector3 v, Vector3 w, float R) {
    return (v + Vector3::Cross(w, Vector3{0, -R, 0})).Flattened().Magnitude() < 1e-3f;
}

// Follows one ball step by step: the speed just before it turns off the cushion, then its first rolling
// velocity after.
struct Tracker {
    Rebound result;
    bool bounced = false, done = false;
    void Sample(Vector3 v, Vector3 w, float R) {
        if (done) return;
        if (!bounced && v.z > 0) result.speedIn = v.Magnitude();
        if (v.z < 0) bounced = true;
        if (bounced && Rolls(v, w, R)) {
            result.velocity = v;
            done = true;
        }
    }
};

// The shot on the bare physics world of the same table: the model the physics checks hold it to.
Rebound BareWorld(const TableLayout& layout, const Approach& a) {
    PhysicsWorld world;
    TablePhysics::AddToWorld(world, layout, false);
    const Shot shot(layout, a);
    TableBall ball;
    ball.Position = shot.position;
    const BodyHandle h = world.CreateBody(TablePhysics::BallBody(layout, ball));
    world.SetVelocity(h, shot.velocity);
    world.SetAngularVelocity(h, shot.angular);
    Tracker t;
    for (int i = 0; i < 240 && !t.done; ++i) {
        world.Step(PhysicsSettings::kFixedStep);
        t.Sample(world.GetVelocity(h), world.GetAngularVelocity(h), layout.BallRadius);
    }
    return t.result;
}

Rebound MatchScene(const Approach& a) {
    TableScene s(TableLayouts::EightBall());
    EXPECT_TRUE(s.SettleAll());
    Rigidbody* body = s.Body("BallWhite");
    const Shot shot(s.layout, a);
    body->SetPosition(shot.position);
    body->SetVelocity(shot.velocity);
    body->SetAngularVelocity(shot.angular);
    Tracker t;
    for (int i = 0; i < 240 && !t.done; ++i) {
        s.Step();
        t.Sample(body->Velocity(), body->AngularVelocity(), s.layout.BallRadius);
    }
    return t.result;
}

TEST(CushionRebound, MatchSceneLeavesTheCushionAsTheModelRollsOn) {
    const Approach approaches[] = {
        {"rolling head-on", 0, 1.0f, true}, {"rolling 30", 30, 1.0f, true},  {"rolling 45", 45, 1.0f, true},
        {"rolling -45", -45, 1.0f, true},   {"rolling 60", 60, 1.5f, true},  {"sliding head-on", 0, 2.0f, false},
        {"sliding 30", 30, 2.0f, false},    {"sliding 45", 45, 2.0f, false},
    };
    const TableLayout layout = TableLayouts::EightBall();
    for (const Approach& a : approaches) {
        SCOPED_TRACE(a.name);
        const Rebound model = BareWorld(layout, a), match = MatchScene(a);
        ASSERT_GT(model.speedIn, 0);
        ASSERT_GT(match.speedIn, 0);
        ASSERT_GT(model.velocity.SqrMagnitude(), 0) << "the model's ball rolls again";
        ASSERT_GT(match.velocity.SqrMagnitude(), 0) << "the match's ball rolls again";
        EXPECT_NEAR(match.velocity.Magnitude() / match.speedIn, model.velocity.Magnitude() / model.speedIn, 0.03f);
        EXPECT_NEAR(Degrees(match.velocity), Degrees(model.velocity), 2.0f);
    }
}

} // namespace
} // namespace Quendra::Testing
