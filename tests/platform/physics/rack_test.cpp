// Whole-table shots: full racks at break speed and at the maximum speed, replays.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include "shot_recorder.h"

namespace Quendra::Testing {
namespace {

// The table with its rack as dynamic balls; the cue ball (first in the layout) is struck.
struct RackTable : ShotTable {
    explicit RackTable(const TableLayout& layout) : ShotTable(layout) {
        for (const TableBall& b : layout.Balls) AddBall({b.Position.x, 0, b.Position.z});
    }
    void Strike(float metresPerSecond, float angleDegrees, Vector3 spin = {}) {
        const float a = angleDegrees / 57.2957795f;
        const Vector3 v = Vector3{std::cos(a), 0, std::sin(a)} * Units(metresPerSecond);
        World.SetVelocity(Balls[0], v);
        World.SetAngularVelocity(Balls[0], Rolling(v) * 0.0f + spin);
    }
    // A ball is fine on the bed, or pocketed (it passed a pocket trigger); anything else escaped.
    bool Escaped(BodyHandle b) const {
        const Vector3 p = World.GetPosition(b);
        if (!p.IsFinite()) return true;
        for (const auto& e : Events)
            if (e.Event.Type == ContactEvent::Kind::TriggerEnter && (e.Event.A.Body == b || e.Event.B.Body == b)) {
                const BodyHandle other = e.Event.A.Body == b ? e.Event.B.Body : e.Event.A.Body;
                if (Layout.Parts[other.Index].Tag == "Pocket") return false;
            }
        return std::fabs(p.x) > Layout.Length / 2 || std::fabs(p.z) > Layout.Width / 2 ||
               p.y > Layout.BallRadius * 1.5f || p.y < Layout.BallRadius * 0.5f;
    }
};

TEST(Rack, EveryBreakComesToRestInFiniteTime) {
    for (const TableLayout& layout :
         {TableLayouts::EightBall(), TableLayouts::NineBall(), TableLayouts::Snooker(), TableLayouts::Carom()}) {
        RackTable t(layout);
        t.Strike(7.0f, layout.Game == QuendraService::GameType::Carom ? 3.0f : 0.0f);
        EXPECT_TRUE(t.RunToRest(60.0f)) << layout.Name << " still moving after 60 s";
        EXPECT_EQ(t.LimitedSteps, 0) << layout.Name;
        for (auto b : t.Balls) EXPECT_FALSE(t.Escaped(b)) << layout.Name;
    }
}

TEST(Rack, NoBallLeavesTheTableAtMaximumSpeed) {
    // The fastest cue ball the game produces, with strong top, draw and side, in many directions.
    const float speed = PhysicsSettings::kMaxShotSpeed / PhysicsSettings::kUnitsPerMetre;
    for (const TableLayout& layout : {TableLayouts::EightBall(), TableLayouts::NineBall(), TableLayouts::Snooker(),
                                      TableLayouts::Carom(), TableLayouts::ThreeCushion()}) {
        for (int i = 0; i < 12; ++i) {
            RackTable t(layout);
            const Vector3 spin{i % 3 == 0 ? 300.0f : -300.0f, i % 2 ? 200.0f : -200.0f, 0};
            t.Strike(speed, i * 30.0f + 7.0f, spin);
            EXPECT_TRUE(t.RunToRest(40.0f)) << layout.Name << " shot " << i << " still moving";
            EXPECT_EQ(t.LimitedSteps, 0) << layout.Name << " shot " << i
                                         << ": steps over the substep cap or travel limit";
            for (size_t b = 0; b < t.Balls.size(); ++b)
                EXPECT_FALSE(t.Escaped(t.Balls[b]))
                    << layout.Name << " shot " << i << " ball " << b << " at " << t.World.GetPosition(t.Balls[b]).x
                    << ", " << t.World.GetPosition(t.Balls[b]).y << ", " << t.World.GetPosition(t.Balls[b]).z;
        }
    }
}

TEST(Rack, AStepTooLongForTheSubstepCapSaysSo) {
    RackTable t(TableLayouts::Snooker());
    t.Strike(PhysicsSettings::kMaxShotSpeed / PhysicsSettings::kUnitsPerMetre, 0.0f);
    const StepReport fixed = t.World.Step(PhysicsSettings::kFixedStep);
    EXPECT_FALSE(fixed.Limited());
    EXPECT_LE(fixed.MaxTravel, PhysicsSettings::kMaxTravelPerSubstep * 1.001f);
    // Four fixed steps at once need more substeps than the cap allows.
    const StepReport longer = t.World.Step(4 * PhysicsSettings::kFixedStep);
    EXPECT_TRUE(longer.SubstepCapHit);
    EXPECT_TRUE(longer.TravelLimitExceeded);
    EXPECT_EQ(longer.Substeps, PhysicsSettings::kMaxSubsteps);
    EXPECT_TRUE(t.World.LastStep().Limited());
}

// Substeps are planned from the speeds at a substep's start, but what happens in it can leave a ball
// faster: the cloth speeding up a ball with heavy follow, or a ball struck across its own path (it keeps
// its own speed and takes the other's), also while the game moves a kinematic body (as the match moves its
// cue) so that the substeps go through Bullet. Each case starts just slow enough for one substep by speed
// alone; no ball may then travel past the limit in any substep, and no step may report one.
TEST(Rack, NoBallPassesTheTravelLimitWhenASubstepSpeedsItUp) {
    struct Case {
        const char* name;
        bool crossing; // a second ball crosses the first one's path, else a lone ball with heavy follow
        bool kinematic;
    };
    for (const Case c : {Case{"follow on the cloth", false, false}, Case{"struck across its path", true, false},
                         Case{"struck across its path, a kinematic body moved", true, true}}) {
        ShotTable t(TableLayouts::EightBall());
        BodyDesc stick;
        stick.Type = BodyType::Kinematic;
        stick.Position = {10, 5, 0};
        stick.Shapes = {ColliderShape::Box({1, 1, 1})};
        const BodyHandle moved = c.kinematic ? t.World.CreateBody(stick) : BodyHandle{};
        const float R = t.Layout.BallRadius;
        const float v = 0.97f * PhysicsSettings::kMaxTravelPerSubstep * R / PhysicsSettings::kFixedStep;
        const BodyHandle first = t.AddBall({0, 0, 0});
        const BodyHandle second = c.crossing ? t.AddBall({-2.2f * R, 0, -0.3f * R}) : BodyHandle{};
        t.Step(); // settle on the cloth
        t.World.SetVelocity(first, {0, 0, v});
        t.World.SetAngularVelocity(first, t.Rolling({0, 0, v}) * (c.crossing ? 1.0f : 5.0f));
        if (c.crossing) {
            t.World.SetVelocity(second, {v, 0, 0});
            t.World.SetAngularVelocity(second, t.Rolling({v, 0, 0}));
        }
        float fastest = 0, travel = 0;
        for (int i = 0; i < 30; ++i) {
            if (c.kinematic) t.World.SetPosition(moved, {10, 5, 0.01f * i});
            const StepReport& r = t.World.Step(PhysicsSettings::kFixedStep);
            EXPECT_FALSE(r.Limited()) << c.name << " step " << i << ": " << r.MaxTravel << " radii";
            travel = std::max(travel, r.MaxTravel);
            fastest = std::max(fastest, t.World.GetVelocity(first).Magnitude());
        }
        EXPECT_GT(fastest, v * (c.crossing ? 1.25f : 1.03f)) << c.name << ": the case must speed the ball up";
        EXPECT_LE(travel, PhysicsSettings::kMaxTravelPerSubstep * 1.001f) << c.name;
        EXPECT_GT(travel, PhysicsSettings::kMaxTravelPerSubstep * 0.9f) << c.name;
    }
}

std::vector<Vector3> BreakEnd(const TableLayout& layout) {
    RackTable t(layout);
    t.Strike(7.0f, 0.5f, {0, 30.0f, 0});
    t.RunToRest(60.0f);
    std::vector<Vector3> end;
    for (auto b : t.Balls) end.push_back(t.World.GetPosition(b));
    return end;
}

TEST(Rack, TheSameShotFromTheSameStartEndsTheSame) {
    const auto first = BreakEnd(TableLayouts::EightBall());
    const auto second = BreakEnd(TableLayouts::EightBall());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

// A copy of a world with its balls (a scratch table) plays the break as a fresh table does; bodies not
// listed are left out unless they are static.
TEST(Rack, ACopyOfTheTablePlaysTheBreakAsTheTableItself) {
    const auto original = BreakEnd(TableLayouts::EightBall());
    RackTable t(TableLayouts::EightBall());
    std::vector<BodyHandle> copies;
    EXPECT_EQ(t.World.CopyWith(t.Balls, copies)->BodyCount(), t.World.BodyCount());
    ASSERT_EQ(copies.size(), t.Balls.size());
    const std::vector<BodyHandle> partial = {t.Balls[0], BodyHandle{}};
    EXPECT_EQ(t.World.CopyWith(partial, copies)->BodyCount(),
              t.World.BodyCount() - static_cast<int>(t.Balls.size()) + 1);
    EXPECT_TRUE(copies[1].IsNull()) << "a stale handle has no copy";
    const std::unique_ptr<PhysicsWorld> table = t.World.CopyWith(t.Balls, copies);
    const float a = 0.5f / 57.2957795f;
    table->SetVelocity(copies[0], Vector3{std::cos(a), 0, std::sin(a)} * t.Units(7.0f));
    table->SetAngularVelocity(copies[0], {0, 30.0f, 0});
    for (int i = 0; i < 60 * 60; ++i) table->Step(PhysicsSettings::kFixedStep);
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_LT(Vector3::Distance(table->GetPosition(copies[i]), original[i]), 1e-4f) << i;
}

// Worlds share what Bullet sets up for contacts while any of them lives: a scratch table that outlives the
// world it was copied from plays the break on, while other tables come and go beside it.
TEST(Rack, AScratchTableOutlivesItsWorldWhileOtherTablesComeAndGo) {
    const auto original = BreakEnd(TableLayouts::EightBall());
    auto source = std::make_unique<RackTable>(TableLayouts::EightBall());
    std::vector<BodyHandle> copies;
    const std::unique_ptr<PhysicsWorld> table = source->World.CopyWith(source->Balls, copies);
    source.reset();
    const float a = 0.5f / 57.2957795f;
    table->SetVelocity(copies[0], Vector3{std::cos(a), 0, std::sin(a)} * (7.0f * PhysicsSettings::kUnitsPerMetre));
    table->SetAngularVelocity(copies[0], {0, 30.0f, 0});
    for (int i = 0; i < 60 * 60; ++i) {
        table->Step(PhysicsSettings::kFixedStep);
        if (i % 120 == 0) {
            RackTable other(TableLayouts::NineBall());
            other.Strike(7.0f, 0.0f);
            for (int k = 0; k < 30; ++k) other.Step();
        }
    }
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_LT(Vector3::Distance(table->GetPosition(copies[i]), original[i]), 1e-4f) << i;
}

TEST(Rack, ReplayInTheSameWorldAfterPuttingTheBallsBack) {
    RackTable t(TableLayouts::NineBall());
    auto shoot = [&] {
        for (size_t i = 0; i < t.Balls.size(); ++i) {
            t.World.SetPosition(t.Balls[i], t.Layout.Balls[i].Position);
            t.World.SetRotation(t.Balls[i], Quaternion::Identity());
            t.World.SetVelocity(t.Balls[i], {});
            t.World.SetAngularVelocity(t.Balls[i], {});
        }
        t.Strike(6.0f, 1.0f);
        t.Time = 0;
        t.RunToRest(60.0f);
        std::vector<Vector3> end;
        for (auto b : t.Balls) end.push_back(t.World.GetPosition(b));
        return end;
    };
    const auto first = shoot();
    const auto second = shoot();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_LT(Vector3::Distance(first[i], second[i]), 1e-4f) << i;
}

} // namespace
} // namespace Quendra::Testing
