/*
 * Tests the match's state manager and its turn timer by the exact order of what they report. The
 * recording states of one machine write into a shared log, so a single comparison covers which
 * calls came, in what order and that there were no others. The timer runs on a clock held by the
 * fixture, and each simulated frame moves that clock before ticking the timer. No real time
 * passes, so the expected seconds can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "match/v2_i_state.h"
#include "match/v2_state_manager.h"
#include "match/v2_turn_timer.h"
#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"

namespace Quendra {
namespace {

// Records every call as "<id>:<call>".
class RecordingState : public V2IState {
public:
    // Keeps a reference to the log, which therefore has to outlive the state.
    RecordingState(int id, std::vector<std::string>& log) : mId(id), mLog(log) {}
    int ID() const override { return mId; }
    void Enter() override {
        Note("Enter");
        // Called after the note, so that a state change made from the hook is logged behind this
        // state's own Enter.
        if (OnEnter) OnEnter();
    }
    void Update() override { Note("Update"); }
    void Exit() override { Note("Exit"); }
    void Proceed() override { Note("Proceed"); }
    void NotifyTurnTimerRunout(int n) override { Note("Runout" + std::to_string(n)); }
    void NotifyTurnSkipped(int n) override { Note("Skip" + std::to_string(n)); }
    void NotifyTurnChanged(bool mine, bool hot) override {
        // M or O tells whose turn it is and H is added when hot is set: (true, true) gives
        // "TurnMH", (false, false) gives "TurnO".
        Note(std::string("Turn") + (mine ? "M" : "O") + (hot ? "H" : ""));
    }
    std::function<void()> OnEnter;

private:
    void Note(const std::string& what) { mLog.push_back(std::to_string(mId) + ":" + what); }
    int mId;
    std::vector<std::string>& mLog;
};

struct Machine {
    // Declared before the manager so that it is destroyed after it; the states the manager holds
    // refer to this log.
    std::vector<std::string> log;
    V2StateManager states;
    std::shared_ptr<RecordingState> Add(int id) {
        auto s = std::make_shared<RecordingState>(id, log);
        states.AddState(s);
        return s;
    }
};

// Id 0 is reported even before any state exists. A second state with id 3 is refused. Global
// states enter and update in the order they were added, 7 before 6, after the current state, and a
// change of state neither exits nor enters them.
TEST(StateMachine, StartsEmptyAndChangesInOrder) {
    Machine m;
    EXPECT_EQ(m.states.CurrentState(), 0);
    EXPECT_EQ(m.states.PreviousState(), 0);
    m.Add(0);
    m.Add(3);
    EXPECT_FALSE(m.states.AddState(std::make_shared<RecordingState>(3, m.log)));
    m.states.AddGlobalState(std::make_shared<RecordingState>(7, m.log));
    m.states.AddGlobalState(std::make_shared<RecordingState>(6, m.log));
    m.states.StartState(0);
    m.states.StartGlobalStates();
    m.states.Update();
    m.states.ChangeState(3);
    m.states.ChangeState(9); // unknown: nothing happens
    m.states.ChangeState(3); // same id: exit and enter again
    EXPECT_EQ(m.log, (std::vector<std::string>{"0:Enter", "7:Enter", "6:Enter", "0:Update", "7:Update", "6:Update",
                                               "0:Exit", "3:Enter", "3:Exit", "3:Enter"}));
    EXPECT_EQ(m.states.CurrentState(), 3);
    // Changing from 3 to 3 made 3 its own predecessor, so going back stays on 3.
    EXPECT_EQ(m.states.PreviousState(), 3);
    m.states.ReturnPreviousState();
    EXPECT_EQ(m.states.CurrentState(), 3);
}

// State 1 switches to 2 while it is still being entered. The manager must already count 1 as
// current by then, or the inner change would exit 0 again, and the outer call must not put 1 back
// when the inner one returns.
TEST(StateMachine, NestedChangeFromEnterIsConsistent) {
    Machine m;
    m.Add(0);
    auto one = m.Add(1);
    m.Add(2);
    one->OnEnter = [&] { m.states.ChangeState(2); };
    m.states.StartState(0);
    m.states.ChangeState(1);
    EXPECT_EQ(m.states.CurrentState(), 2);
    EXPECT_EQ(m.states.PreviousState(), 1);
    EXPECT_EQ(m.log, (std::vector<std::string>{"0:Enter", "0:Exit", "1:Enter", "1:Exit", "2:Enter"}));
}

TEST(StateMachine, NotificationsGoToTheCurrentStateAndGameOverOnce) {
    Machine m;
    for (int id = 0; id <= 5; ++id) m.Add(id);
    m.states.NotifyTurnTimerRunout(1); // no current state: dropped
    m.states.StartState(3);
    m.states.NotifyTurnTimerRunout(4);
    m.states.NotifyTurnSkipped(4);
    m.states.NotifyTurnChanged(true, true);
    // This game type leaves both state and flag alone, while EightBall moves on to state 5.
    m.states.TryGameOver(QuendraService::GameType::PowerSnooker);
    EXPECT_FALSE(m.states.IsGameOver);
    m.states.TryGameOver(QuendraService::GameType::EightBall);
    EXPECT_TRUE(m.states.IsGameOver);
    EXPECT_EQ(m.states.CurrentState(), 5);
    // Cleared by hand so that a second game over, if it were acted on, would show by setting the
    // flag again.
    m.states.IsGameOver = false;
    m.states.TryGameOver(QuendraService::GameType::NineBall); // already in 5: untouched
    EXPECT_FALSE(m.states.IsGameOver);
    EXPECT_EQ(m.log, (std::vector<std::string>{"3:Enter", "3:Runout4", "3:Skip4", "3:TurnMH", "3:Exit", "5:Enter"}));
    // 42 was never added, so the pair is refused as a whole and state 5 stays current.
    EXPECT_FALSE(m.states.SetStates(5, 42));
    EXPECT_EQ(m.states.CurrentState(), 5);
}

// A turn timer on a clock the test moves.
struct TimerFixture : ::testing::Test {
    // Members are destroyed in reverse order: the subscriptions go first, while the events vector
    // their callbacks write to and the engine still exist.
    Engine engine;
    EngineScope engineCurrent{engine};
    double now = 100.0;
    V2TurnTimer* timer = nullptr;
    std::vector<std::string> events;
    EventScope subscriptions;
    void SetUp() override {
        timer = GameObject::Create("Panel")->AddComponent<V2TurnTimer>();
        timer->Clock = [this] { return now; };
        timer->OnTimerAboutToExpire.Add(subscriptions, [this] { events.push_back("warn"); });
        timer->OnTick.Add(subscriptions, [this](int s) { events.push_back(std::to_string(s)); });
        timer->OnTimerExpired.Add(subscriptions, [this] { events.push_back("expired"); });
        timer->InitTimer(23.0f);
        timer->InitWarningTime(23.0f);
    }
    void Frame(double seconds) {
        // The clock moves before the tick, so Frame(0.0) makes the timer read the time again
        // without any passing.
        now += seconds;
        timer->Tick();
    }
};

// The warning is due at 23 / 5 = 4.6 seconds, so 4.7 left is silent and 4.5 warns. After that,
// ticks carry whole seconds rounded down: 3.5 gives 3 and 0.5 gives 0. The expiry frame sends a 0
// of its own, which is why 0 appears on both sides of "expired".
TEST_F(TimerFixture, WarnsAtOneFifthThenTicksAndExpiresOnce) {
    timer->StartTimer(0.0f);
    Frame(18.3); // 4.7 left: above 4.6
    EXPECT_TRUE(events.empty());
    Frame(0.2); // 4.5 left
    EXPECT_EQ(events, std::vector<std::string>{"warn"});
    for (int i = 0; i < 4; ++i) Frame(1.0); // 3.5, 2.5, 1.5, 0.5
    Frame(0.6);                             // below 0: stops, expires, ticks 0
    EXPECT_EQ(events, (std::vector<std::string>{"warn", "3", "2", "1", "0", "expired", "0"}));
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_FALSE(timer->HasTime());
}

TEST_F(TimerFixture, PauseFreezesButTimeStillCounts) {
    timer->StartTimer(0.0f);
    Frame(8.0); // 15 left
    timer->PauseTimer();
    Frame(10.0);
    EXPECT_FLOAT_EQ(timer->TimeLeft(), 15.0f);
    timer->ResumeTimer();
    // The pause froze only the displayed value. The first tick after resuming counts all 18
    // seconds, leaving 23 - 18 = 5, which is still above 4.6 and so gives no warning yet.
    Frame(0.0);
    EXPECT_NEAR(timer->TimeLeft(), 5.0f, 1e-4);
    timer->PauseTimer();
    Frame(30.0);
    timer->ResumeTimer();
    Frame(0.0);
    // Expiry frame: the timer stops, then crosses the threshold for the first time.
    EXPECT_EQ(events, (std::vector<std::string>{"expired", "warn"}));
}

TEST_F(TimerFixture, BackwardsClockCountsItsSizeAndLogs) {
    std::vector<std::string> lines;
    auto old = Console::SetSink([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    // The bonus extends the 23 seconds to 33. The clock then goes back by 2, which is counted as 2
    // seconds used, so 31 are left rather than 35.
    timer->StartTimer(10.0f); // first turn bonus: 33 s
    EXPECT_FLOAT_EQ(timer->mExtendedMaxTime(), 33.0f);
    Frame(-2.0);
    Console::SetSink(old);
    EXPECT_NEAR(timer->TimeLeft(), 31.0f, 1e-4);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "system time changed"), lines.end());
}

} // namespace
} // namespace Quendra
