/*
 * Copies the cue ball and two object balls out of the live scene, gives the copied cue ball the
 * shot's force and torque, and steps that copy until the shot is decided. The events of each step
 * drive two things: contacts that begin may correct the cue ball's bounce, and contacts that end
 * fill in the outcome. Handles in `copies` follow the order of `balls`, cue ball first, and the
 * loop's index arithmetic rests on that order.
 */
#include "opponents/carom_trial_table.h"

#include <memory>
#include <vector>
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

CaromTrialTable::Outcome CaromTrialTable::Play(const V2CueBall& cueBall,
                                               const std::array<const GameObject*, 2>& objectBalls,
                                               const QuendraNetwork::HitBallData& shot) {
    Outcome outcome;
    PhysicsScene* scene = PhysicsScene::Current();
    const V2Ball* body = cueBall.GetGameObject()->GetComponent<V2Ball>();
    if (!scene || !body || !objectBalls[0] || !objectBalls[1]) return outcome;
    const std::vector<BodyHandle> balls{scene->BodyOf(cueBall.GetGameObject()), scene->BodyOf(objectBalls[0]),
                                        scene->BodyOf(objectBalls[1])};
    scene->Sync();
    std::vector<BodyHandle> copies;
    std::unique_ptr<PhysicsWorld> table = scene->World().CopyWith(balls, copies);
    const BodyHandle cue = copies[0];
    // A ball without a copy ends the trial with the default outcome, whose FirstBall of -1 reads
    // the same as a shot that touched nothing.
    if (cue.IsNull() || copies[1].IsNull() || copies[2].IsNull()) return outcome;
    Vector3 force, torque;
    cueBall.ShotImpulse(shot, force, torque);
    table->SetMaxAngularVelocity(cue, cueBall.maxAngularVelo);
    table->AddForce(cue, force, ForceMode::Impulse);
    table->AddTorque(cue, torque, ForceMode::Impulse);
    auto tagged = [&](ColliderRef other, const char* tag) {
        const auto* collider = static_cast<const Collider*>(table->GetUserData(other));
        return collider && collider->GetGameObject() && collider->GetGameObject()->CompareTag(tag);
    };
    // The rules count contacts as they end, as the cue ball reports them.
    bool onCloth = true;
    constexpr int kSteps = static_cast<int>(12.0f / PhysicsSettings::kFixedStep);
    for (int step = 0; step < kSteps; ++step) {
        // Read before the step, because the step already bounces the ball; the cushion correction
        // needs the motion from before the impact as well as the one after it.
        const Vector3 v = table->GetVelocity(cue), w = table->GetAngularVelocity(cue);
        table->Step(PhysicsSettings::kFixedStep);
        for (const ContactEvent& e : table->Events()) {
            // The cue ball can be either side of a contact. When it is side B, the normal is
            // negated below so that the correction gets the same orientation in both cases.
            const bool isA = e.A.Body == cue;
            if (!isA && e.B.Body != cue) continue;
            const ColliderRef other = isA ? e.B : e.A;
            if (e.Type == ContactEvent::Kind::CollisionEnter) {
                if (tagged(other, TableTags::Base)) onCloth = true;
                Vector3 velocity, spin;
                if (onCloth && e.PointCount > 0 && tagged(other, TableTags::Border) &&
                    body->CushionCorrection(v, w, table->GetVelocity(cue), table->GetAngularVelocity(cue),
                                            isA ? e.Points[0].Normal : -e.Points[0].Normal, velocity, spin)) {
                    table->SetVelocity(cue, velocity);
                    table->SetAngularVelocity(cue, spin);
                }
            } else if (e.Type == ContactEvent::Kind::CollisionExit) {
                // Leaving the cloth suspends the cushion correction until the ball lands on it
                // again; cushions met in the air still count.
                if (tagged(other, TableTags::Base)) onCloth = false;
                else if (tagged(other, TableTags::Border)) ++outcome.Cushions;
                else if (other.Body == copies[1] || other.Body == copies[2]) {
                    const int index = other.Body == copies[1] ? 0 : 1;
                    // Repeat contacts with the first ball change nothing. Leaving ball 1, a
                    // cushion, ball 1 again, two cushions and then ball 0 gives FirstBall 1,
                    // Cushions 3 and ReachedSecond true.
                    if (outcome.FirstBall < 0) outcome.FirstBall = index;
                    else if (index != outcome.FirstBall) {
                        outcome.ReachedSecond = true;
                        return outcome;
                    }
                }
            }
        }
        // Tested after the events, so a contact that ends in the last step is still counted.
        if (table->IsSleeping(cue) && table->IsSleeping(copies[1]) && table->IsSleeping(copies[2])) return outcome;
    }
    return outcome;
}

} // namespace Quendra
