/*
 * Works out a snooker ball's colour, points and id from its object's name, and reports to the
 * match when it meets a pocket or the room floor. Awake finds the ball component, Start reads the
 * name and radius, and InitReferences supplies the match that the reports and the respot need. The
 * respot search and the later move share the reset fields and RespotRequest.
 */
#include "table/v2_snooker_ball.h"
#include <charconv>
#include "frame/log/logger.h"
#include "table/v2_table_events.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "table/ball_respot_search.h"
#include "table/table_tags.h"
#include "table/v2_ball.h"

namespace Quendra {

void V2SnookerBall::Awake() {
    mBallScript = Ref<V2Ball>(GetComponent<V2Ball>());
    ColoredBall = false;
}

void V2SnookerBall::Start() {
    // Must run before the home is kept below: ColoredBall is false from Awake until the name has
    // been read.
    DetermineBallTypeAndID(gameObject()->Name());
    RespotRequest = false;
    mResetLocation = {};
    if (SphereCollider* s = GetComponent<SphereCollider>()) mRadius = s->Radius();
    // A colour goes back to its spot, not to wherever it first came to rest.
    if (ColoredBall && mBallScript) mBallScript->KeepPlacedHome();
}

void V2SnookerBall::InitReferences(V2TableEvents* match) {
    mGameManager = Ref<V2TableEvents>(match);
    // Made whatever the game type, so the pointer check needs to look only at the ball's state.
    Info.Create("SnookerBallInfo");
}

void V2SnookerBall::OnPointerEnter() {
    if (SnookerBallState() == BallState::OnTable) DislayBallPoint();
}

void V2SnookerBall::OnPointerExit() { Info.Hide(); }

void V2SnookerBall::DislayBallPoint() {
    if (const V2Ball* ball = mBallScript.Get()) Info.Display(*ball, std::to_string(Point));
}

BallState V2SnookerBall::SnookerBallState() const { return mBallScript ? mBallScript->State() : BallState::OnTable; }

void V2SnookerBall::DetermineBallTypeAndID(const std::string& name) {
    struct Colour {
        const char* name;
        SnookerBallType type;
        int id;
    };
    // These ids start at 16, which keeps them apart from reds numbered 1 to 15. A colour's name
    // must match in full, unlike a red's, where only the start is compared.
    static const Colour colours[] = {
        {"BlackBall", SnookerBallType::Black, 16}, {"BlueBall", SnookerBallType::Blue, 17},
        {"BrownBall", SnookerBallType::Brown, 18}, {"GreenBall", SnookerBallType::Green, 19},
        {"PinkBall", SnookerBallType::Pink, 20},   {"YellowBall", SnookerBallType::Yellow, 21}};
    V2Ball* ball = mBallScript.Get();
    bool known = false;
    if (name.rfind("RedBall", 0) == 0) {
        std::string_view rest(name);
        // Drops 8 characters from "RedBall_3" and 7 from "RedBall3", so both leave "3" and give id
        // 3.
        rest.remove_prefix(rest.rfind("RedBall_", 0) == 0 ? 8 : 7);
        int id = 0;
        // The result is not checked: a plain "RedBall" leaves id at 0, and anything after the
        // digits is ignored.
        std::from_chars(rest.data(), rest.data() + rest.size(), id);
        BallType = SnookerBallType::Red;
        ColoredBall = false;
        if (ball) ball->ID = id;
        known = true;
    }
    for (const Colour& c : colours)
        if (name == c.name) {
            BallType = c.type;
            ColoredBall = true;
            if (ball) ball->ID = c.id;
            known = true;
        }
    // An unrecognised name leaves the type, the colour flag and the ball's id as they were.
    if (!known) Logger::LogWarning("Can't determine Snooker Ball Type : " + name, Logger::LogLevel::Always);
    // The points are the enum's own numeric value, so renumbering SnookerBallType changes what the
    // label shows.
    Point = static_cast<int>(BallType);
    CanRespot = ColoredBall;
}

void V2SnookerBall::FindSuitableResetLocation() {
    V2Ball* ball = mBallScript.Get();
    V2TableEvents* gm = mGameManager.Get();
    if (!ball || !gm) return Logger::LogError("V2SnookerBall.FindSuitableResetLocation: ball not initialised");
    // The wait named here must match the one in Respot, since it selects which of the match's rest
    // flags is used.
    BallRespotSearch::Begin(*ball, mRadius, *gm,
                            {mResetLocation, mResetRotation, RespotRequest, BallRespotSearch::Wait::Snooker});
    Respot();
}

void V2SnookerBall::Respot() {
    V2TableEvents* gm = mGameManager.Get();
    if (gm && mBallScript)
        BallRespotSearch::Apply(*mBallScript, *gm,
                                {mResetLocation, mResetRotation, RespotRequest, BallRespotSearch::Wait::Snooker});
}

std::string V2SnookerBall::ToString() const {
    return std::string("SnookerBall: ") + std::string(EnumName(BallType)) +
           " State: " + BallStateName(SnookerBallState()) + " ID: " + std::to_string(mBallScript ? mBallScript->ID : 0);
}

void V2SnookerBall::OnTriggerEnter(Collider* other) {
    V2TableEvents* gm = mGameManager.Get();
    // The report is taken last, so a contact that arrives before the match is bound does not use
    // it up.
    if (!gm || !other || !mBallScript || !mBallScript->TakeLeftTableReport()) return;
    if (other->CompareTag(TableTags::Pocket)) gm->InformBallPocketed(gameObject());
    else if (other->CompareTag(TableTags::RoomFloor)) gm->InformBallJumpOffTable(gameObject());
}

} // namespace Quendra
