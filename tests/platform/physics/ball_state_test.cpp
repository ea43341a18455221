// The world keeps the balls' state in its own compact records while a step runs: what the game changes
// between steps (a body's settings, a teleport, a turn) must act from the very next step.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "platform/physics/rigidbody_constraints.h"
#include "shot_recorder.h"

namespace Quendra::Testing {
namespace {

// One case: apply runs once on the changed table, between two steps, and expect judges the result
// after both tables have moved on.
struct Change {
    const char* name;
    std::function<void(ShotTable&, BodyHandle)> apply;
    // Checks the changed table against a twin that rolled on unchanged.
    std::function<void(const ShotTable& changed, const ShotTable& twin, BodyHandle ball)> expect;
};

TEST(BallState, ChangesBetweenStepsActFromTheNextStep) {
    const float dt = PhysicsSettings::kFixedStep;
    const Change changes[] = {
        {"drag", [](ShotTable& t, BodyHandle b) { t.World.SetDrag(b, 5.0f); },
         [](const ShotTable& t, const ShotTable& twin, BodyHandle b) {
             // The changed table's handle is also used on the twin, which relies on both tables
             // being built by the same calls.
             EXPECT_LT(t.World.GetVelocity(b).Magnitude(), 0.6f * twin.World.GetVelocity(b).Magnitude());
         }},
        {"frozen x", [](ShotTable& t, BodyHandle b) { t.World.SetConstraints(b, FreezePositionX); },
         [](const ShotTable& t, const ShotTable&, BodyHandle b) {
             const std::vector<Sample>& track = t.Tracks[0];
             // The last 20 samples belong to the steps after the change, so this compares the
             // first of them with the newest.
             EXPECT_NEAR(track.back().Position.x, track[track.size() - 20].Position.x, 1e-4f);
         }},
        {"spin cap", [](ShotTable& t, BodyHandle b) { t.World.SetMaxAngularVelocity(b, 1.0f); },
         [](const ShotTable& t, const ShotTable&, BodyHandle b) {
             EXPECT_LE(t.World.GetAngularVelocity(b).Magnitude(), 1.0f + 1e-4f);
         }},
        {"no gravity in the air",
         [](ShotTable& t, BodyHandle b) {
             t.World.SetUseGravity(b, false);
             // The lift takes the ball off the cloth, which would otherwise hold it up and hide
             // whether gravity still acts.
             t.World.SetPosition(b, t.World.GetPosition(b) + Vector3{0, 1.0f, 0});
         },
         [](const ShotTable& t, const ShotTable&, BodyHandle b) {
             EXPECT_NEAR(t.World.GetPosition(b).y, t.Layout.BallRadius + 1.0f, 1e-3f);
         }},
        {"world gravity off",
         [](ShotTable& t, BodyHandle b) {
             t.World.SetGravity({});
             t.World.SetPosition(b, t.World.GetPosition(b) + Vector3{0, 1.0f, 0});
         },
         [](const ShotTable& t, const ShotTable&, BodyHandle b) {
             EXPECT_NEAR(t.World.GetPosition(b).y, t.Layout.BallRadius + 1.0f, 1e-3f);
         }},
        {"turned back", [](ShotTable& t, BodyHandle b) { t.World.SetRotation(b, Quaternion::Identity()); },
         [dt](const ShotTable& t, const ShotTable&, BodyHandle b) {
             // 20 steps of roll from no turn at all, not from the turn the ball had reached.
             float radians = 0;
             for (size_t i = t.Tracks[0].size() - 20; i < t.Tracks[0].size(); ++i)
                 radians += t.Tracks[0][i].AngularVelocity.Magnitude() * dt;
             // The angle between two rotations is at most 180 degrees, so the summed roll is
             // reduced to one turn and folded: 560 becomes 200, then 160.
             const float turn = std::fmod(radians * 57.2957795f, 360.0f);
             EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), t.World.GetRotation(b)),
                         turn > 180 ? 360 - turn : turn, 5.0f);
         }},
        // The world keeps its records from one quiet step to the next: a change of the motion must still reach them.
        {"kicked",
         [](ShotTable& t, BodyHandle b) { t.World.AddForce(b, t.World.GetVelocity(b), ForceMode::VelocityChange); },
         [](const ShotTable& t, const ShotTable& twin, BodyHandle b) {
             // Adding the ball's own velocity doubles its speed at the kick; the factor of 1.5
             // leaves room for losses over the following steps.
             EXPECT_GT(t.World.GetVelocity(b).Magnitude(), 1.5f * twin.World.GetVelocity(b).Magnitude());
         }},
        {"stopped", [](ShotTable& t, BodyHandle b) { t.World.Sleep(b); },
         [](const ShotTable& t, const ShotTable&, BodyHandle b) {
             const std::vector<Sample>& track = t.Tracks[0];
             // Exact equality is intended: a sleeping ball must not drift at all.
             EXPECT_EQ(track.back().Position, track[track.size() - 20].Position);
             EXPECT_TRUE(t.World.IsSleeping(b));
         }},
        {"moved aside",
         [](ShotTable& t, BodyHandle b) {
             t.World.SetPosition(b, t.World.GetPosition(b) + Vector3{0, 0, 2.0f});
         },
         [](const ShotTable& t, const ShotTable& twin, BodyHandle b) {
             // Subtracting the twin's position removes the roll common to both, leaving only the
             // sideways move of 2.
             const Vector3 shift = t.World.GetPosition(b) - twin.World.GetPosition(twin.Balls[0]);
             EXPECT_NEAR(shift.x, 0.0f, 1e-3f);
             EXPECT_NEAR(shift.z, 2.0f, 1e-3f);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh pair, so a setting such as zero world gravity cannot leak into
        // the next one.
        ShotTable changed(TableLayouts::EightBall()), twin(TableLayouts::EightBall());
        for (ShotTable* t : {&changed, &twin}) {
            // The components 0.4 and 0.3 give a speed of 0.5 and motion along both x and z, so
            // freezing x has something to stop. The matching spin starts the ball rolling.
            const Vector3 v{t->Units(0.4f), 0, t->Units(0.3f)};
            t->AddBall({-5.0f, 0, 0}, v, t->Rolling(v));
            // These steps come before the change so that it meets a world already in motion, not
            // one being set up.
            for (int i = 0; i < 10; ++i) t->Step();
        }
        c.apply(changed, changed.Balls[0]);
        // Both tables advance by the same number of steps, so any difference between them comes
        // from the change and not from elapsed time.
        for (int i = 0; i < 20; ++i) {
            changed.Step();
            twin.Step();
        }
        c.expect(changed, twin, changed.Balls[0]);
    }
}

} // namespace
} // namespace Quendra::Testing
