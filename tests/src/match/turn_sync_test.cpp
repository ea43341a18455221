/*
 * Checks the turn hand-over in V2TurnSync: a request waits for the balls to rest, then one
 * snapshot falls due, and only a later frame with the approval proceeds. The table test feeds
 * letter scripts through Play, which keeps the resting and approved flags and calls Update on each
 * frame. The other two tests call the object directly, for the send callback and for restoring the
 * sent flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "match/v2_turn_sync.h"

namespace Quendra {
namespace {

using Action = V2TurnSync::Action;
using Phase = V2TurnSync::Phase;

// One step of a sequence: 'S' a shot or placement (Request), 'm' the balls start moving, 'r' they rest,
// 'a' the approval arrives, 'x' it is withdrawn (a new snapshot was sent to the peer), 'e' a state is
// entered or left, 'o' the match ends, '.' a frame. Each frame's action is written down: '-' none,
// 'D' snapshot due, 'P' proceed.
struct Case {
    const char* name;
    const char* steps;
    const char* actions;
    Phase end;
};

// Resting and approval are levels, not events: they hold until another letter changes them, so an
// approval given before the snapshot still counts in the frame after it. Every script begins with
// the balls at rest and no approval.
std::string Play(V2TurnSync& sync, const char* steps) {
    bool resting = true, approved = false;
    std::string out;
    for (const char* c = steps; *c; ++c) {
        switch (*c) {
        case 'S': sync.Request(); break;
        case 'm': resting = false; break;
        case 'r': resting = true; break;
        case 'a': approved = true; break;
        case 'x': approved = false; break;
        case 'e': sync.Reset(); break;
        case 'o': sync.MatchOver(); break;
        case '.': {
            const Action a = sync.Update(resting, approved);
            // Only frames write a letter, so the expected string has as many letters as the script
            // has dots: "Sm..r.a." has four frames and gives "--DP".
            out += a == Action::SnapshotDue ? 'D' : a == Action::Proceed ? 'P' : '-';
            break;
        }
        }
    }
    return out;
}

TEST(TurnSync, EventSequences) {
    const std::vector<Case> cases = {
        {"shot, rest, approval", "Sm..r.a.", "--DP", Phase::Idle},
        {"approval already there: proceeds the frame after the snapshot, never in it", "aSm.r..", "-DP", Phase::Idle},
        {"approval before rest does not skip the snapshot", "Smxa..r.", "--D", Phase::AwaitingApproval},
        {"approval withdrawn by the snapshot waits for the next one", "Sm.r.x..a.", "-D--P", Phase::Idle},
        {"second shot before approval: a new snapshot, the old approval counts after it", "Sm.r.Sm.a.r..", "-D--DP",
         Phase::Idle},
        {"approval after game over is ignored", "Sm.r.o.a..", "-D---", Phase::Over},
        {"shot after game over asks nothing", "oSm.r.a.", "---", Phase::Over},
        {"entering a state forgets the request", "Sme.r.a.", "---", Phase::Idle},
        {"leaving while waiting for approval forgets the snapshot", "Sr.e.a.", "D--", Phase::Idle},
        {"nothing asked: rest and approval do nothing", "r.a..", "---", Phase::Idle},
    };
    for (const Case& c : cases) {
        V2TurnSync sync;
        EXPECT_EQ(Play(sync, c.steps), c.actions) << c.name;
        // Checked as well as the letters because "---" alone can't tell a forgotten request (Idle)
        // from a finished match (Over).
        EXPECT_EQ(sync.CurrentPhase(), c.end) << c.name;
    }
}

TEST(TurnSync, SnapshotIsBuiltBeforeItCountsAsSent) {
    V2TurnSync sync;
    sync.Request();
    int sends = 0;
    // Starts true so that the false expected at the end can only come from the callback having run
    // and read the flag.
    bool sentWhileBuilding = true;
    const auto send = [&] {
        ++sends;
        sentWhileBuilding = sync.IsSnapshotSent();
    };
    // The approval is present throughout, so resting alone decides here: while the balls move, the
    // callback must not run.
    EXPECT_EQ(sync.Update(false, true, send), Action::None);
    EXPECT_EQ(sync.Update(true, true, send), Action::SnapshotDue);
    EXPECT_EQ(sync.Update(true, true, send), Action::Proceed);
    EXPECT_EQ(sends, 1);
    EXPECT_FALSE(sentWhileBuilding) << "the record inside the send still says not sent";
}

TEST(TurnSync, PeerResetRestoresTheSentFlag) {
    V2TurnSync sync;
    sync.RestoreSent(true);
    EXPECT_TRUE(sync.IsSnapshotSent());
    // With the sent flag restored, no request is needed: rest and approval proceed at once,
    // without a second snapshot.
    EXPECT_EQ(sync.Update(true, true), Action::Proceed);
    sync.Request();
    sync.RestoreSent(false);
    EXPECT_TRUE(sync.IsRequested()) << "a reset without a snapshot keeps the shot's request";
    sync.MatchOver();
    // Over is final: restoring a sent snapshot must not bring the match back to waiting for
    // approval.
    sync.RestoreSent(true);
    EXPECT_EQ(sync.CurrentPhase(), Phase::Over);
}

} // namespace
} // namespace Quendra
