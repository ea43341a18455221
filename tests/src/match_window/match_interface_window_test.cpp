// The in-match interface in the window: a person breaks, then taps the cue ball too softly to reach a
// cushion; the centre message says why the foul was called, the other seat's banner and ball in hand
// follow, and the scoreboard keeps what the break potted. The screenshot is checked where they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>
#include <vector>
#include "windowed_match_test.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_ball.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"
#include "platform/json/json_enum_entry.h"
#include "match_interface/panels/player_progress_information.h"
#include "platform/ui/slider.h"

namespace Quendra {
namespace {

struct MatchInterfaceWindow : WindowedMatchTest {
    IngameUIManager* ui = nullptr;
    // The centre message's headers in the order they were shown, for failure reports.
    std::vector<std::string> headers;

    void SetUp() override {
        WindowedMatchTest::SetUp();
        ui = gm->Interface().Get();
    }
    void OnFrame() override {
        const std::string& h = ui->CenterMessage->Current().Header;
        if (headers.empty() || headers.back() != h) headers.push_back(h);
    }
    bool ReadyToShoot() const { return gm->AreBallsResting() && ui->HitPanel.Interaction() && !gm->IsOver(); }
    // Drags the power bar down by that part of its length and lets go.
    void Shoot(float part) {
        const Rect bar = dynamic_cast<UI::RectTransform*>(ui->PowerController->GetTransform())->ScreenRect();
        ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30});
        ScriptedInput::PressMouse(0);
        Step(2);
        for (int i = 1; i <= 10; ++i) {
            ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30 - (bar.height - 60) * part * i / 10.0f});
            Step();
        }
        ScriptedInput::ReleaseMouse(0);
    }
    // Bright pixels (text) inside a screen rect of the screenshot (both count y from the bottom).
    static int BrightPixels(const Texture& shot, Rect r) {
        int count = 0;
        for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x) {
                if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) continue;
                const Color32 c = shot.GetPixel(x, y);
                if (c.r > 200 && c.g > 200 && c.b > 200) ++count;
            }
        return count;
    }
    // Ball in hand: press and let go where the marker stands; then wait until the shot may be taken.
    bool TakeShotPosition() {
        if (!StepUntil([&] { return ReadyToShoot() || (gm->PoolReposition()->IsActive() && gm->AreBallsResting()); },
                       3000))
            return false;
        if (gm->PoolReposition()->IsActive()) {
            Step(30);
            const Vector3 p = gm->PoolReposition()->TopCamera->WorldToScreenPoint(
                gm->PoolReposition()->SimulatedRepositionMarker->Position() * gm->RenderScaleMultiplier());
            ScriptedInput::MoveMouse({p.x, p.y});
            ScriptedInput::PressMouse(0);
            Step(3);
            ScriptedInput::ReleaseMouse(0);
        }
        return StepUntil([&] { return ReadyToShoot() && !gm->PoolReposition()->IsActive(); }, 900);
    }
    static Rect RectOf(const Component* c) {
        return dynamic_cast<const UI::RectTransform*>(c->GetTransform())->ScreenRect();
    }
};

TEST_F(MatchInterfaceWindow, AFoulIsExplainedOnTheCentreMessageAndTheScoreboardKeepsThePottedBalls) {
    // Player 1 takes the ball in hand where it lies and breaks at full power.
    ASSERT_TRUE(StepUntil([&] {
        return State() == 1 && gm->PoolReposition() && gm->PoolReposition()->IsActive() && gm->AreBallsResting();
    }));
    Step(30);
    // A press that begins on the HUD belongs to it, also when it is let go over the table.
    const Vector3 marker = gm->PoolReposition()->SimulatedRepositionMarker->Position();
    const Rect bar = RectOf(ui->PowerController.Get());
    ScriptedInput::MoveMouse(bar.Center());
    ScriptedInput::PressMouse(0);
    Step(2);
    ScriptedInput::MoveMouse({bar.x - 500, bar.Center().y - 100});
    Step(2);
    ScriptedInput::ReleaseMouse(0);
    Step(5);
    EXPECT_TRUE(gm->PoolReposition()->IsActive()) << "the HUD press placed the cue ball";
    EXPECT_LT((gm->PoolReposition()->SimulatedRepositionMarker->Position() - marker).Magnitude(), 1e-3f);
    ASSERT_TRUE(TakeShotPosition());
    EXPECT_EQ(ui->LeftPlayerTurnIndicator->Text(), "Player 1's turn");
    const int breakTurn = gm->States()->TurnNumber;
    Shoot(1.0f);
    ASSERT_TRUE(StepUntil([&] { return gm->States()->TurnNumber > breakTurn; }, 3000));
    ASSERT_TRUE(TakeShotPosition()) << ::testing::PrintToString(headers);
    const std::vector<int> potted = ui->ScoreRelay.BallBed();

    // Whoever is at the table now barely touches the cue ball: a foul, and the other seat's turn.
    const int turn = gm->States()->TurnNumber;
    const bool secondSeat = !gm->Players()->IsItMyTurn();
    const V2CenterMessage& centre = *ui->CenterMessage;
    Shoot(0.12f);
    ASSERT_TRUE(StepUntil([&] { return centre.Current().Header.rfind("Foul", 0) == 0; }, 3000))
        << ::testing::PrintToString(headers);
    Step(5);
    EXPECT_NE(centre.ShownText().find(secondSeat ? "Player 1 has the ball in hand" : "Player 2 has the ball in hand"),
              std::string::npos)
        << centre.ShownText();
    const std::string path = std::string(QUENDRA_BINARY_DIR) + "/match_interface_foul.png";
    std::remove(path.c_str());
    match->GetWindow().Renderer().RequestFrameCapture(path);
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return gm->States()->TurnNumber > turn; }, 3000));
    Step(20);
    TurnIndicator& next = secondSeat ? *ui->LeftPlayerTurnIndicator : *ui->RightPlayerTurnIndicator;
    EXPECT_EQ(next.Text(), secondSeat ? "Player 1's turn" : "Player 2's turn");
    EXPECT_TRUE(gm->PoolReposition()->IsActive()) << "the other seat has the ball in hand";

    // The scoreboard keeps the break's balls in the open table's row.
    const EightballScoreboard& board = ui->Scoreboards->Eightball;
    for (int n : potted)
        if (n != 8 && n != 0) {
            EXPECT_TRUE(board.UnselectedBalls[static_cast<std::size_t>(n - 1)]->IsShown()) << n;
        }

    // On the screen when the foul was called: its header over the table, the names and the potted balls
    // on the board.
    auto shot = Texture::FromFile(path);
    ASSERT_TRUE(shot) << shot.Error();
    EXPECT_GT(BrightPixels(*shot.Value(), RectOf(centre.HeaderText.Get())), 150) << "no header text drawn";
    EXPECT_GT(BrightPixels(*shot.Value(), RectOf(board.LeftPlayerName.Get())), 40) << "no name on the scoreboard";
    for (int n : potted)
        if (n != 8 && n >= 1 && n <= 15) {
            const Rect r = RectOf(board.UnselectedBalls[static_cast<std::size_t>(n - 1)].Get());
            const Color32 c =
                shot.Value()->GetPixel(static_cast<int>(r.Center().x) - 8, static_cast<int>(r.Center().y));
            const Color expected = ScoreboardBall::ColourOf(n);
            EXPECT_NEAR(c.r / 255.0f, expected.r, 0.12f) << "ball " << n;
            EXPECT_NEAR(c.b / 255.0f, expected.b, 0.12f) << "ball " << n;
        }
}

// The result panel over the table at game over: the outcome, both seats and the way out.
TEST_F(MatchInterfaceWindow, GameOverShowsTheResultPanel) {
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->AreBallsResting(); }));
    QuendraNetwork::V2GameOverData record;
    record.Win = false;
    V2MatchRig::Results(*gm).GameOver(record);
    Step(10);
    const std::string path = std::string(QUENDRA_BINARY_DIR) + "/match_interface_result.png";
    std::remove(path.c_str());
    match->GetWindow().Renderer().RequestFrameCapture(path);
    Step(2);
    auto shot = Texture::FromFile(path);
    ASSERT_TRUE(shot) << shot.Error();
    const MatchRewardsPanel& rewards = *ui->MatchResultPanel->MatchRewardPanel;
    EXPECT_EQ(rewards.HeaderText->GetText(), "MATCH RESULT");
    EXPECT_EQ(rewards.RightOutcome->GetText(), "WIN") << "player 2 won";
    EXPECT_GT(BrightPixels(*shot.Value(), RectOf(rewards.HeaderText.Get())), 300);
    EXPECT_GT(BrightPixels(*shot.Value(), RectOf(rewards.RightName.Get())), 60);

    // Keys or a pad alone leave the result: the first direction lands on one of its two ways out.
    ASSERT_EQ(UI::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    ScriptedInput::PressKey(KeyCode::DownArrow);
    Step();
    ScriptedInput::ReleaseKey(KeyCode::DownArrow);
    Step();
    const GameObject* focused = UI::EventSystem::Current()->CurrentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused == ui->MatchResultPanel->LobbyButton->GetGameObject() ||
                focused == rewards.RematchButton->GetGameObject())
        << focused->Name();
}

// Every game's result, laid out as a ranked match against a person shows it: the reward lines, the
// total, the Elo and XP figures and bars each keep clear of the two buttons under them. A game a test, so
// they run side by side.
struct MatchRewardsWindow : MatchInterfaceWindow, ::testing::WithParamInterface<QuendraService::GameType> {};

TEST_P(MatchRewardsWindow, TheRewardsLinesAndBarsStayClearOfTheButtons) {
    using QuendraService::GameType;
    const auto overlap = [](Rect a, Rect b) {
        return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
    };
    {
        const GameType game = GetParam();
        const std::string name(EnumName(game));
        if (game != GameType::EightBall) Open(game);
        ui = gm->Interface().Get();
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->AreBallsResting(); })) << name;
        QuendraNetwork::V2GameOverData record;
        record.Win = true;
        record.P1MatchRewards = {{"Chips", 1200}, {"XP", 40}};
        V2MatchRig::Results(*gm).GameOver(record);
        Step(10);
        MatchRewardsPanel& rewards = *ui->MatchResultPanel->MatchRewardPanel;
        rewards.ArrangeUIForBot(false);
        rewards.UpdateRewards(
            std::vector<std::pair<std::string, int>>(record.P1MatchRewards.begin(), record.P1MatchRewards.end()));
        // The bars run once the panel's show animation ends: the figures go, and come back when the bars are full.
        const auto figures = [&] {
            return rewards.EloText->IsActiveAndEnabled() && rewards.XPText->IsActiveAndEnabled();
        };
        ASSERT_TRUE(StepUntil([&] { return !figures(); }, 600)) << name;
        ASSERT_TRUE(StepUntil(figures, 900)) << name;
        Step(10);
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/match_rewards_" + name + ".png";
        std::remove(path.c_str());
        match->GetWindow().Renderer().RequestFrameCapture(path);
        Step(2);
        auto shot = Texture::FromFile(path);
        ASSERT_TRUE(shot) << shot.Error();

        std::vector<std::pair<std::string, Rect>> upper = {{"total", RectOf(rewards.TotalReward.DescriptionText.Get())},
                                                           {"Elo", RectOf(rewards.EloText.Get())},
                                                           {"XP", RectOf(rewards.XPText.Get())},
                                                           {"Elo bar", RectOf(rewards.PlayerProgress->EloSlider.Get())},
                                                           {"XP bar", RectOf(rewards.PlayerProgress->XPSlider.Get())}};
        for (const MatchRewardDescription& line : rewards.RewardDescriptions)
            upper.emplace_back("line", RectOf(line.DescriptionText.Get()));
        const Rect buttons[] = {RectOf(ui->MatchResultPanel->LobbyButton.Get()), RectOf(rewards.RematchButton.Get())};
        for (const auto& [what, rect] : upper)
            for (const Rect& button : buttons) EXPECT_FALSE(overlap(rect, button)) << name << ": " << what;
        EXPECT_FALSE(overlap(upper[0].second, upper[1].second)) << name << ": the total and the Elo line";
        // The video offer keeps a gap from the amounts beside it and the XP figure under it, so it is read as
        // an offer of its own and not as part of a line.
        GameObject* video = rewards.FreeVideoButtonObj->GetGameObject();
        video->SetActive(true);
        const Rect offer = RectOf(rewards.FreeVideoButtonObj.Get());
        std::vector<std::pair<std::string, Rect>> beside = {{"total", RectOf(rewards.TotalReward.AmountText.Get())},
                                                            {"XP", RectOf(rewards.XPText.Get())}};
        for (const MatchRewardDescription& line : rewards.RewardDescriptions)
            beside.emplace_back("line", RectOf(line.AmountText.Get()));
        constexpr float gap = 4;
        for (const auto& [what, rect] : beside)
            EXPECT_FALSE(overlap(Rect(rect.x - gap, rect.y - gap, rect.width + 2 * gap, rect.height + 2 * gap), offer))
                << name << ": the video offer and the " << what << " amount";
        video->SetActive(false);
        EXPECT_GT(BrightPixels(*shot.Value(), upper[1].second), 40) << name << ": the Elo figure is drawn";
        EXPECT_GT(BrightPixels(*shot.Value(), upper[2].second), 40) << name << ": the XP figure is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MatchRewardsWindow,
                         ::testing::Values(QuendraService::GameType::EightBall, QuendraService::GameType::NineBall,
                                           QuendraService::GameType::Snooker, QuendraService::GameType::Carom,
                                           QuendraService::GameType::ThreeCushion),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// The spin of a shot the opponent prepares, as the other player sees it: the synced spin moves the dot on
// the small cue ball on the screen, on the first turn watched and again after a turn's reset.
TEST_F(MatchInterfaceWindow, ASyncedSpinIsDrawnWhereItsDotStands) {
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->AreBallsResting(); }));
    V2SpinController& spin = *ui->SpinController;
    const Rect ball = RectOf(spin.SmallCircle.Get());
    const std::string path = std::string(QUENDRA_BINARY_DIR) + "/match_interface_watched_spin.png";
    for (int turn = 0; turn < 2; ++turn) {
        ui->HitPanel.SetInteraction(false);
        ui->ApplySpinPosSync({0.478f, 0.478f});
        Step(90);
        std::remove(path.c_str());
        match->GetWindow().Renderer().RequestFrameCapture(path);
        Step(2);
        auto shot = Texture::FromFile(path);
        ASSERT_TRUE(shot) << shot.Error();
        // The dot's drawn centre, against the ball's. Inside the disc the ball is white or, for a watcher,
        // grey; the dot red or dark grey: whatever stands apart from the disc's commonest colour.
        const float inner = 0.45f * ball.width;
        std::map<std::uint32_t, int> colours;
        std::vector<std::pair<Vector2, Color32>> disc;
        for (int y = static_cast<int>(ball.YMin()); y < static_cast<int>(ball.YMax()); ++y)
            for (int x = static_cast<int>(ball.XMin()); x < static_cast<int>(ball.XMax()); ++x) {
                const float dx = static_cast<float>(x) - ball.Center().x, dy = static_cast<float>(y) - ball.Center().y;
                if (dx * dx + dy * dy > inner * inner) continue;
                const Color32 c = shot.Value()->GetPixel(x, y);
                ++colours[(std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b];
                disc.push_back({{static_cast<float>(x), static_cast<float>(y)}, c});
            }
        const std::uint32_t ballColour = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                                             return a.second < b.second;
                                         })->first;
        double sx = 0, sy = 0;
        int red = 0;
        for (const auto& [at, c] : disc) {
            const int dr = c.r - static_cast<int>(ballColour >> 16),
                      dg = c.g - static_cast<int>((ballColour >> 8) & 0xFF),
                      db = c.b - static_cast<int>(ballColour & 0xFF);
            if (dr * dr + dg * dg + db * db > 100) sx += at.x, sy += at.y, ++red;
        }
        ASSERT_GT(red, 20) << "turn " << turn << ": no dot on the small ball";
        const Vector2 drawn{static_cast<float>(sx / red - ball.Center().x),
                            static_cast<float>(sy / red - ball.Center().y)};
        // The synced spin sits up and to the right, where the laid-out dot stands on the screen.
        const Vector2 placed = RectOf(spin.SmallDot.Get()).Center() - ball.Center();
        EXPECT_GT(placed.x, 0.2f * ball.width) << "turn " << turn;
        EXPECT_GT(placed.y, 0.2f * ball.width) << "turn " << turn;
        EXPECT_NEAR(drawn.x, placed.x, 2.0f) << "turn " << turn;
        EXPECT_NEAR(drawn.y, placed.y, 2.0f) << "turn " << turn;
        ui->HitPanel.ResetForTurn();
        Step(10);
    }
}

} // namespace
} // namespace Quendra
