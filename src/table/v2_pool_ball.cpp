/*
 * Reads a ball's number and group from its object's name and passes its cushion, pocket and floor
 * contacts on to the match. Awake finds the ball component and InitReferences supplies the match;
 * pocket, floor and respot work needs both, a cushion report only the match. A respot has two
 * halves that share the reset fields: the search begins, then Respot applies it.
 */
#include "table/v2_pool_ball.h"
#include <charconv>
#include <string>
#include "frame/log/logger.h"
#include "table/v2_table_events.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "table/ball_respot_search.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"

namespace Quendra {

namespace {
// The whole number after `prefix` in `name`; 0 when there is none.
int NumberAfter(const std::string& name, std::string_view prefix) {
    std::string_view rest = name;
    if (rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The prefix is optional but the digits must run to the end of the name: "Ball_12" and "12"
    // both give 12, while "Ball_12a" stops short of the end and gives 0.
    return error == std::errc() && end == rest.data() + rest.size() ? value : 0;
}
} // namespace

void V2PoolBall::Awake() {
    mBallScript = Ref<V2Ball>(GetComponent<V2Ball>());
    BallNumber = NumberAfter(gameObject()->Name(), "Ball_");
    // Depends on the number just read: "Ball_12" gives 12 and so Stripes, while a name without a
    // number gives 0 and so None.
    BallType = DetermineBallType(BallNumber);
    if (V2Ball* b = mBallScript.Get()) b->ID = BallNumber;
    // Without a sphere collider the radius keeps its header default, and the respot search is
    // given that.
    if (SphereCollider* s = GetComponent<SphereCollider>()) mRadius = s->Radius();
}

void V2PoolBall::InitReferences(V2TableEvents* match) {
    mGameManager = Ref<V2TableEvents>(match);
    CreateLabel();
}

void V2PoolBall::Start() { CreateLabel(); }

void V2PoolBall::CreateLabel() {
    // Only nine-ball names its balls on the screen: its lowest ball is the one to play. The match may name
    // its game after the table handed it the balls, so the ball looks again when it starts.
    const V2TableEvents* match = mGameManager.Get();
    if (match && match->TheGameType() == QuendraService::GameType::NineBall) Info.Create("PoolBallInfo");
}

void V2PoolBall::OnPointerEnter() {
    // The label is made only for a nine-ball match, so in other games the pointer shows nothing.
    if (Info.Exists() && PoolBallState() == BallState::OnTable) DislayBallPoint();
}

void V2PoolBall::OnPointerExit() { Info.Hide(); }

void V2PoolBall::DislayBallPoint() {
    if (const V2Ball* ball = mBallScript.Get()) Info.Display(*ball, std::to_string(BallNumber));
}

// A ball without its V2Ball component counts as on the table.
BallState V2PoolBall::PoolBallState() const { return mBallScript ? mBallScript->State() : BallState::OnTable; }

EightBallType V2PoolBall::DetermineBallType(int n) {
    if (n == 8) return EightBallType::Ball_8;
    if (n >= 1 && n <= 7) return EightBallType::Solids;
    if (n >= 9 && n <= 15) return EightBallType::Stripes;
    return EightBallType::None;
}

void V2PoolBall::FindSuitableResetLocation() {
    V2Ball* ball = mBallScript.Get();
    V2TableEvents* gm = mGameManager.Get();
    if (!ball || !gm) return Logger::LogError("V2PoolBall.FindSuitableResetLocation: ball not initialised");
    // Begin and Apply must name the same wait, because the match keeps separate rest flags for
    // nine-ball and snooker.
    BallRespotSearch::Begin(*ball, mRadius, *gm,
                            {mResetLocation, mResetRotation, mResetRequest, BallRespotSearch::Wait::NineBall});
    Respot();
}

void V2PoolBall::Respot() {
    V2TableEvents* gm = mGameManager.Get();
    if (gm && mBallScript)
        BallRespotSearch::Apply(*mBallScript, *gm,
                                {mResetLocation, mResetRotation, mResetRequest, BallRespotSearch::Wait::NineBall});
}

std::string V2PoolBall::ToString() const {
    return "Ball: " + std::to_string(BallNumber) + ", " + std::string(EnumName(BallType));
}

void V2PoolBall::OnCollisionEnter(const Collision& collision) {
    if (collision.OtherGameObject && collision.OtherGameObject->CompareTag(TableTags::Border))
        if (V2TableEvents* gm = mGameManager.Get()) gm->InformBallHitRails(gameObject());
}

void V2PoolBall::OnTriggerEnter(Collider* other) {
    V2TableEvents* gm = mGameManager.Get();
    // The checks run left to right, so the ball's report is taken only once the match and the
    // collider are known.
    if (!gm || !other || !mBallScript || !mBallScript->TakeLeftTableReport()) return;
    if (other->CompareTag(TableTags::Pocket)) gm->InformBallPocketed(gameObject());
    else if (other->CompareTag(TableTags::RoomFloor)) gm->InformBallJumpOffTable(gameObject());
}

} // namespace Quendra
