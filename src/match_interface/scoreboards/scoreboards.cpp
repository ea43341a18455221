/*
 * Turns pocketed balls and scores into what the boards show. Pool boards translate a ball number
 * into a picture position and fade or restore that picture, while numeric boards write scores and
 * runs as text. Eight-ball has two phases: pocketed balls are collected in an open row until
 * InitBed assigns the groups, after which positions depend on the chosen type. Some changes also
 * raise tutorial notices.
 */
#include "match_interface/scoreboards/scoreboards.h"
#include "match_interface/tutorial_match_notices.h"

#include <algorithm>
#include <cstdio>
#include "frame/log/logger.h"
#include "match_interface/scoreboards/scoreboard_ball.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

using QuendraNetwork::EightBallType;

namespace {
// An unset reference is skipped, which lets a board leave out optional texts.
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Activate(const Ref<GameObject>& object, bool active) {
    if (GameObject* go = object.Get()) go->SetActive(active);
}
// Gives null for a position outside the list as well as for an empty slot, so callers can pass the
// -1 that IndexFor returns for the 8 ball.
ScoreboardBall* At(const std::vector<Ref<ScoreboardBall>>& balls, int index) {
    return index >= 0 && index < static_cast<int>(balls.size()) ? balls[static_cast<std::size_t>(index)].Get()
                                                                : nullptr;
}
} // namespace

void Scoreboard::SetNames(const std::string& left, const std::string& right) {
    Write(LeftPlayerName, left);
    Write(RightPlayerName, right);
}

void Scoreboard::SetShown(bool shown) { Activate(Root, shown); }

void PoolScoreboard::PaintAt(int index, Color colour) {
    if (ScoreboardBall* ball = At(Balls, index)) ball->Paint(colour);
}

void PoolScoreboard::ResetScoreboard() {
    for (const Ref<ScoreboardBall>& ball : Balls)
        if (ScoreboardBall* b = ball.Get()) b->Paint(InactiveBallColor);
}

// Repaints from scratch, so a ball missing from the list returns to the active colour even if it
// was faded before. The boards' own pocketed lists are not changed.
void PoolScoreboard::UpdateBed(const std::vector<int>& balls) {
    for (const Ref<ScoreboardBall>& ball : Balls)
        if (ScoreboardBall* b = ball.Get()) b->Paint(ActiveBallColor);
    for (int n : balls) PaintAt(GetBallIndex(n), InactiveBallColor);
}

// Solids and the open table use 1..7 at 0..6 and 9..15 at 7..13. For a stripes player the halves
// trade places: 9 gives 0, 15 gives 6, 1 gives 7 and 7 gives 13. The 8 ball has no position.
int EightballScoreboard::IndexFor(int n, EightBallType type) const {
    if (n == 8 || n < 1 || n > 15) return -1;
    if (type == EightBallType::Stripes) return n < 9 ? n + 6 : n - 9;
    return n < 9 ? n - 1 : n - 2;
}

int EightballScoreboard::GetBallIndex(int n) const { return IndexFor(n, mEightBallType); }

void PoolScoreboard::ShowBoard(bool ballsShown) {
    SetShown(true);
    for (const Ref<ScoreboardBall>& ball : Balls)
        if (ScoreboardBall* b = ball.Get()) {
            // Hidden balls are painted too, so they already have the right colour when they are
            // shown later.
            b->Paint(ActiveBallColor);
            b->SetShown(ballsShown);
        }
}

void EightballScoreboard::Init() {
    ArrangeUnSelectedUI();
    // The balls show once the break is over.
    ShowBoard(false);
}

void EightballScoreboard::ArrangeUnSelectedUI() {
    Activate(LeftPlayerBalls, false);
    Activate(RightPlayerBalls, false);
    for (const Ref<ScoreboardBall>& ball : UnselectedBalls)
        if (ScoreboardBall* b = ball.Get()) b->SetShown(false);
    Activate(UnselectedBallsParent, true);
}

void EightballScoreboard::AddBallToPocket(int n) {
    if (n < 1 || n > 15) {
        Logger::LogWarning("EightballScoreboard: no ball " + std::to_string(n), Logger::LogLevel::Debug_5);
        return;
    }
    // While the table is open, pots are recorded for InitBed to replay. The 8 is recorded but has
    // no picture in the row. Once a type is set, the ball is just faded and the list no longer
    // grows.
    if (mEightBallType == EightBallType::None) {
        mPocketedBalls.push_back(n);
        if (n != 8)
            if (ScoreboardBall* b = At(UnselectedBalls, n - 1)) b->SetShown(true);
        return;
    }
    PaintAt(GetBallIndex(n), InactiveBallColor);
}

void EightballScoreboard::InitBreakingBed() {
    for (int n : mPocketedBalls)
        if (ScoreboardBall* b = At(Balls, GetBallIndex(n))) {
            b->Paint(ActiveBallColor);
            b->SetShown(true);
        }
}

void EightballScoreboard::InitBed(EightBallType type) {
    Activate(UnselectedBallsParent, false);
    Activate(LeftPlayerBalls, true);
    Activate(RightPlayerBalls, true);
    for (int n : mPocketedBalls) PaintAt(IndexFor(n, EightBallType::None), ActiveBallColor);
    // Set before the notice goes out, so a listener reading Type() sees the new group. Later pots
    // also find their position through it.
    mEightBallType = type;
    if (type != EightBallType::None) TutorialMatchNotices::EightBallGroupsAssigned().Invoke();
    // The scene holds solids at 0..6 and stripes at 7..13; a stripes player swaps the rows.
    for (int i = 0; i < static_cast<int>(Balls.size()); ++i) {
        ScoreboardBall* b = At(Balls, i);
        if (!b) continue;
        // Stopping at 7 swaps each pair once; going on would undo the work. Slot 0 with ball 1 and
        // slot 7 with ball 9 end up as 9 and 1, matching IndexFor for stripes. This relies on the
        // pictures still being in scene order.
        if (type == EightBallType::Stripes && i < 7)
            if (ScoreboardBall* other = At(Balls, i + 7)) {
                const int mine = b->Ball();
                b->SetBall(other->Ball());
                other->SetBall(mine);
            }
    }
    for (int i = 0; i < static_cast<int>(Balls.size()); ++i)
        if (ScoreboardBall* b = At(Balls, i)) {
            // Matched by the number the picture now holds, so this must follow the swap. With 3
            // and 11 potted on the break and stripes chosen, slots 9 and 2 are faded.
            const bool pocketed =
                std::find(mPocketedBalls.begin(), mPocketedBalls.end(), b->Ball()) != mPocketedBalls.end();
            b->Paint(pocketed ? InactiveBallColor : ActiveBallColor);
            b->SetShown(true);
        }
}

void NineballScoreboard::Init() { ShowBoard(true); }

void NineballScoreboard::ResetScoreboard() {
    PoolScoreboard::ResetScoreboard();
    DisableNineBallIndication();
}

void NineballScoreboard::AddBallToPocket(int n) {
    ScoreboardBall* b = At(Balls, n - 1);
    if (!b) return;
    mPocketedBalls.push_back(n);
    b->Paint(InactiveBallColor);
    // Counts entries, so it relies on each ball being reported once. After 1..8 the size is 8
    // without a 9 and the notice goes out; the next pot makes the size 9, so it does not repeat.
    if (mPocketedBalls.size() == 8 &&
        std::find(mPocketedBalls.begin(), mPocketedBalls.end(), 9) == mPocketedBalls.end())
        TutorialMatchNotices::OnlyNineBallLeft().Invoke();
}

void NineballScoreboard::SetBallIndication(int n) {
    mIndicated = n;
    Activate(Indicator, true);
    if (GameObject* marker = Indicator.Get())
        if (ScoreboardBall* b = At(Balls, n - 1)) {
            // The marker stands on the ball's picture.
            marker->GetTransform()->SetParent(b->GetTransform(), false);
            // Zeroed after the parent changes, because a local position is measured from the
            // parent.
            marker->GetTransform()->SetLocalPosition({0, 0, 0});
        }
}

void NineballScoreboard::DisableNineBallIndication() {
    mIndicated = 0;
    Activate(Indicator, false);
}

void NumericScoreboard::Init(bool leftPlayerTurn) {
    SetShown(true);
    UpdateScore(0, 0, 0, 0, leftPlayerTurn);
}

void NumericScoreboard::UpdateScore(int left, int right, int leftStreak, int rightStreak, bool leftPlayerTurn) {
    Write(LeftPlayerScore, std::to_string(left));
    Write(RightPlayerScore, std::to_string(right));
    // A run of zero is blank as well. On the left player's turn, runs of 12 and 5 show as +12 and
    // nothing.
    Write(LeftPlayerStreak, leftPlayerTurn && leftStreak > 0 ? "+" + std::to_string(leftStreak) : std::string());
    Write(RightPlayerStreak, !leftPlayerTurn && rightStreak > 0 ? "+" + std::to_string(rightStreak) : std::string());
}

void CaromScoreboard::UpdateAverageScore(float leftAverage, float rightAverage) {
    char buffer[32];
    // Two decimals, so 1.5 reads 1.50. The buffer can be reused because Write receives a string
    // built from it.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(leftAverage));
    Write(LeftAverage, buffer);
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(rightAverage));
    Write(RightAverage, buffer);
}

void SnookerScoreboard::Init(bool leftPlayerTurn) {
    NumericScoreboard::Init(leftPlayerTurn);
    // Sizes and clears the tallies in one step. Until this has run, AddBallToSnookerScoreboard
    // drops every ball.
    mBallScores.assign(14, 0);
    for (const Ref<UI::Text>& count : BallCounts) Write(count, "0");
}

void SnookerScoreboard::AddBallToSnookerScoreboard(bool thisPlayer, int ball) {
    if (ball < 1 || ball > 7 || mBallScores.size() < 14) {
        Logger::LogWarning("SnookerScoreboard: dropped ball " + std::to_string(ball), Logger::LogLevel::Debug_5);
        return;
    }
    // This player's ball 7 lands at 6, the opponent's ball 1 at 7 and ball 7 at 13.
    const std::size_t index = static_cast<std::size_t>((thisPlayer ? 0 : 7) + ball - 1);
    ++mBallScores[index];
    // The tally grows even where the board has no text for it.
    if (index < BallCounts.size()) Write(BallCounts[index], std::to_string(mBallScores[index]));
    // Score 1 is a red.
    if (ball == 1) TutorialMatchNotices::SnookerRedPocketed().Invoke(mBallScores[0] + mBallScores[7]);
}

int SnookerScoreboard::Count(bool thisPlayer, int ball) const {
    // Ball 0 for this player would wrap to a huge index, but the range test comes first in the
    // condition and returns 0.
    const std::size_t index = static_cast<std::size_t>((thisPlayer ? 0 : 7) + ball - 1);
    return ball >= 1 && ball <= 7 && index < mBallScores.size() ? mBallScores[index] : 0;
}

} // namespace Quendra
