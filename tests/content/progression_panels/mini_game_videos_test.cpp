// The mini games' rewarded videos in the lobby scene, headless, against a scripted web peer on 127.0.0.1:
// the free spin and the free high-low packet are offered exactly while their placement's video is ready,
// and a watched video starts the play with the video's request and none of the paid play's analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include "frame/input/korvel_button.h"
#include "frame/widgets/ui_animation.h"
#include "platform/json/json.h"
#include "progression/hi_lo_panel.h"
#include "progression/lucky_spin_panel.h"
#include "tests/content/progression_panels/mini_game_packs.h"
#include "tests/src/video_lobby_test.h"
#include "records/web/high_low_game_response.h"
#include "records/web/login_data.h"
#include "records/web/lucky_spin_response.h"
#include "records/web/mini_games_data.h"

namespace Quendra {
namespace {

using QuendraService::VideoAdType;

// Drives the two mini game panels through a watched video and reads back what they showed, sent
// and reported. The fixture fills the player's record and builds the lobby; a test then sets the
// network's fill or the video counter, opens the panel again and looks at its buttons. A reply is
// scripted on the peer before the click that posts the request, and frames are then stepped until
// it has taken effect. Envelope wraps such a reply, LastBody returns the request that was posted,
// and Sent searches the categories the lobby's sink gathered.
std::string Envelope(const std::string& data) { return "{\"Data\":" + data + ",\"Status\":1}"; }

// Step s pays 100 * (index + 1) * (s + 1) chips, so packets can be told apart by their prizes:
// packet 3 pays 400, 800, 1200 and 1600. An entryPrice of 0 makes the free packet.
QuendraService::HighLowPacketData Packet(int index, int entryPrice) {
    QuendraService::HighLowPacketData packet;
    packet.Index = index;
    packet.EntryPrice = entryPrice;
    packet.RenewPrice = 20;
    packet.HighLowPacketSteps.emplace();
    for (int s = 0; s < 4; ++s) {
        QuendraService::HighLowPacketStepData step;
        step.Index = s;
        step.ItemDetailData = Chips(100 * (index + 1) * (s + 1));
        packet.HighLowPacketSteps->push_back(step);
    }
    return packet;
}

struct MiniGameVideosTest : VideoLobbyTest {
    // Its ids are made anew for each test, so expected ids are read from here. SetUp copies it
    // into the player's record.
    QuendraService::LuckySpinPackData pack = SpinPack(4);
    std::vector<std::string> analytics;

    void SetUp() override {
        OpenConnection({VideoAdType::LuckySpin, VideoAdType::HighLowGame}, 1);
        // A fatal assertion inside OpenConnection only returns from that call, so SetUp has to
        // stop here itself before it uses web.
        if (HasFatalFailure()) return;
        QuendraService::HighLowData highLow;
        highLow.CashOutInterval = 3;
        // The free packet stands at position 2 but has Index 3, so a mix-up of position and Index
        // shows in the tests.
        highLow.HighLowPackets = {Packet(0, 250), Packet(1, 600), Packet(3, 0)};
        QuendraService::LuckySpinData spin;
        spin.LuckySpinPacks = {pack};
        web->PlayerData->UserData->Chips = 1000;
        web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
        web->PlayerData->LoginData->MiniGamesData = QuendraService::MiniGamesData(spin, highLow);
        Counter(VideoAdType::LuckySpin, 1);
        Counter(VideoAdType::HighLowGame, 1);
        BuildLobby();
        lobby->AnalyticsSink = [this](const std::string& category, const std::string&, const std::string&,
                                      std::int64_t) { analytics.push_back(category); };
    }
    // Going back to main first makes this a new showing even when the panel is already open; the
    // tests count on a showing to look at the videos again.
    void Open(PanelType type) {
        BackToMain();
        lobby->GoToPanel(type);
        Settle();
    }
    // With no request to the path the result is a null value, and a body that does not parse gives
    // a discarded value, as exceptions are switched off.
    nlohmann::json LastBody(const std::string& path) {
        const auto requests = peer->RequestsTo(path);
        return requests.empty() ? nlohmann::json() : nlohmann::json::parse(requests.back().Body, nullptr, false);
    }
    bool Sent(const std::string& event) const {
        return std::find(analytics.begin(), analytics.end(), event) != analytics.end();
    }
};

TEST_F(MiniGameVideosTest, TheFreeSpinIsOfferedWhileAVideoIsReadyAndSpinsWithTheVideosRequest) {
    network.SetFill(false);
    Open(PanelType::LuckySpin);
    auto* spin = dynamic_cast<LuckySpinPanel*>(lobby->CurrentPanel());
    ASSERT_NE(spin, nullptr);
    // Kept over the second Open, so the panel must be the same object at each showing.
    GameObject* free = spin->FreeSpinButton.Get();
    EXPECT_FALSE(free->ActiveSelf()) << "no video from the network";
    network.SetFill(true);
    Open(PanelType::LuckySpin);
    ASSERT_TRUE(free->ActiveSelf());
    EXPECT_TRUE(spin->VideoShineRotateAnimation.Get()->IsRotating());

    QuendraService::LuckySpinResponse drawn;
    // Cell 1 pays 200 chips, and 1000 + 200 gives the 1200 of the reply.
    drawn.SpinItemId = pack.Items[1].LuckSpinItemId;
    drawn.FinalChips = 1200;
    peer->Script("api/MiniGames/luckyspin", {200, Envelope(Json::Write(drawn))});
    spin->OnFreeSpinButtonClicked();
    // No frame has been stepped since the click: the video, its reward and the start of the spin
    // all run inside it.
    EXPECT_TRUE(lobby->Blocker.Get()->ActiveSelf()) << "the watched video starts the spin";
    EXPECT_FALSE(free->ActiveSelf()) << "today's one video is used";
    EXPECT_FALSE(spin->VideoShineRotateAnimation.Get()->IsRotating());
    Frames([&] { return lobby->CurrentPanel()->PanelType == PanelType::RewardPopup; });
    ASSERT_EQ(lobby->CurrentPanel()->PanelType, PanelType::RewardPopup);
    const nlohmann::json body = LastBody("api/MiniGames/luckyspin");
    // Keys are case-sensitive: this request writes isAdsRequest, the high-low one IsAdsRequest.
    EXPECT_EQ(body["isAdsRequest"], true);
    EXPECT_EQ(body["LuckySpinPackId"], pack.LuckySpinPackId.ToString());
    EXPECT_EQ(web->PlayerData->UserData->Chips, 1200);
    EXPECT_FALSE(Sent("PLAY_LUCKY_SPIN")) << "a video spin sends no analytics";
    EXPECT_EQ(network.RewardedVideosShown(), 1);
}

TEST_F(MiniGameVideosTest, TheFreePacketLeadsTheColumnWhileAVideoIsReadyAndGoesWithItsUse) {
    Open(PanelType::HiLo);
    auto* hilo = dynamic_cast<HiLoPanel*>(lobby->CurrentPanel());
    ASSERT_NE(hilo, nullptr);
    const auto& packets = web->PlayerData->LoginData->MiniGamesData->HighLowData->HighLowPackets;
    // BetColumn holds positions in HighLowPackets, not Index values; this turns a row of the
    // column into the packet's Index.
    const auto indexAt = [&](std::size_t b) { return packets[hilo->BetColumn()[b]].Index; };
    ASSERT_EQ(hilo->BetColumn().size(), 3u);
    EXPECT_EQ(indexAt(0), 3) << "the free packet first, then the priced ones by Index";
    EXPECT_EQ(indexAt(1), 0);
    EXPECT_EQ(indexAt(2), 1);
    const HiLoBetButtons& first = hilo->BetButtons[0];
    EXPECT_TRUE(first.IsFreePlayButton);
    EXPECT_TRUE(first.FreeBetPlayButton.Get()->ActiveSelf());
    EXPECT_FALSE(first.BetPlayButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(first.VideoShineRotateAnimation.Get()->IsRotating());
    // The bar names a jackpot and its amounts only once a packet is chosen: each packet has its own.
    const auto bar = [&] {
        std::string shown = hilo->JackpotBarTitle.Get()->GetText();
        for (const Ref<UI::Text>& prize : hilo->JackpotStepPrizeTexts) shown += "|" + prize.Get()->GetText();
        return shown;
    };
    ASSERT_EQ(hilo->JackpotStepPrizeTexts.size(), 4u);
    EXPECT_EQ(bar(), "|?|?|?|?") << "no packet chosen yet";

    QuendraService::HighLowGameResponse start;
    start.BallId = 7;
    start.FinalChips = 1000;
    start.GameState = QuendraService::HighLowGameState::Start;
    peer->Script("api/MiniGames/beginhighlowgame/", {200, Envelope(Json::Write(start))});
    // StartGame takes the position, 2 here, while the request must carry the packet's Index, 3.
    hilo->StartGame(hilo->BetColumn()[0]);
    ASSERT_EQ(hilo->BetColumn().size(), 2u) << "the free packet's button goes with its use";
    EXPECT_FALSE(hilo->BetButtons[0].IsFreePlayButton);
    EXPECT_FALSE(hilo->BetButtons[2].Root.Get()->ActiveSelf());
    Frames([&] { return hilo->ShownState() == QuendraService::HighLowGameState::Start; });
    ASSERT_EQ(hilo->ShownState(), QuendraService::HighLowGameState::Start);
    // The prizes are those of packet 3; 1200 and 1600 both shorten to 1K because the fraction is
    // dropped.
    EXPECT_EQ(bar(), "TINY JACKPOT|400|800|1K|1K");
    const nlohmann::json body = LastBody("api/MiniGames/beginhighlowgame/");
    EXPECT_EQ(body["IsAdsRequest"], true);
    EXPECT_EQ(body["PacketIndex"], 3);
    EXPECT_EQ(web->PlayerData->UserData->Chips, 1000) << "nothing paid";
    EXPECT_FALSE(Sent("PLAY_HILO"));
    hilo->OnGameEndButtonClicked();
    EXPECT_EQ(hilo->BetColumn().size(), 2u) << "still gone back at the bets";
    EXPECT_EQ(bar(), "|?|?|?|?") << "back at the bets no packet is chosen";

    // A later showing offers it again only while a video is left.
    Counter(VideoAdType::HighLowGame, 1);
    Open(PanelType::HiLo);
    EXPECT_EQ(indexAt(0), 3);
    Counter(VideoAdType::HighLowGame, 0);
    Open(PanelType::HiLo);
    ASSERT_EQ(hilo->BetColumn().size(), 2u);
    EXPECT_FALSE(hilo->BetButtons[0].IsFreePlayButton);
    EXPECT_FALSE(hilo->BetButtons[0].FreeBetPlayButton.Get()->ActiveSelf());
}

} // namespace
} // namespace Quendra
