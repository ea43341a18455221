// The match's chip and gold shops against the local service: a logged-in player buys a chip offer with
// gold during a match, and an offer the wallet cannot pay opens the gold shop without a confirmation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "content/match/match_hud_builder.h"
#include "match_interface/panels/ingame_payment_panel.h"
#include "lobby/lobby_manager.h"
#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "web/records/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

struct MatchShopTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    IngameUIManager* hub = nullptr;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("quendra-match-shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ServiceClient::Reset(folder);
        auto started = ServiceProcess::Start(folder / "service");
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        engine = std::make_unique<Engine>();
        Engine::SetCurrent(engine.get());
        const std::string host = service->Host(), contentHost = service->ContentHost();
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        SceneManager::LoadScene(0);
        ASSERT_TRUE(StepUntil([&] {
            GameObject* lobby = GameObject::Find("LobbyCanvas");
            return lobby && lobby->GetComponent<LobbyManager>()->CurrentPanel();
        }));
        CrossPlatformInput::EnableInput();
        // The match's interface over the logged-in session.
        GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
        gmObject->SetActive(false);
        auto* gm = gmObject->AddComponent<V2KorvelGameManager>();
        gm->WebConnection = Ref<WebApiConnection>(Web());
        GameObject* uiObject = GameObject::Create("IngameUIManager");
        uiObject->AddComponent<V2CenterMessage>();
        hub = uiObject->AddComponent<IngameUIManager>();
        hub->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
        hub->GameManager = Ref<V2KorvelGameManager>(gm);
        MatchHudBuilder::Build(*hub);
        hub->Initialize();
    }
    void TearDown() override {
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    WebApiConnection* Web() { return GameObject::Find("WebConnection")->GetComponent<WebApiConnection>(); }
    QuendraService::UserData& User() { return *Web()->PlayerData->UserData; }
    IngamePaymentPanel& Shop(bool gold) {
        return dynamic_cast<IngamePaymentPanel&>(gold ? *hub->IngameBuyGoldPanel : *hub->IngameBuyChipPanel);
    }
    template <class F>
    bool StepUntil(F done, int seconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(MatchShopTest, AChipOfferIsBoughtWithGoldAndAnOfferTheWalletCannotPayOpensTheGoldShop) {
    IngamePaymentPanel& chips = Shop(false);
    ASSERT_EQ(chips.OfferDataList.size(), 4u);
    EXPECT_EQ(chips.PaymentItems[0].AmountText->GetText(), "4,000") << "cheapest first";
    EXPECT_EQ(chips.PaymentItems[0].PriceText->GetText(), "20 Gold");
    EXPECT_EQ(Shop(true).PaymentItems[2].AmountText->GetText(), "1,200");
    const std::int64_t chipsBefore = User().Chips;
    ASSERT_EQ(User().Gold, 20);

    hub->ShowPaymentPanelChip();
    ASSERT_TRUE(chips.IsVisible);
    chips.OnOfferItemClicked(chips.OfferDataList[0].OfferId, nullptr);
    IngameMessageBox& box = *hub->MessageBox;
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.Current().Text, "Do you want to buy A stack of chips for 20 Gold?\nYou have 20 Gold.");
    box.Press(1);
    EXPECT_FALSE(hub->BlockerActive()) << "cancel sends nothing and leaves the match usable";
    chips.OnOfferItemClicked(chips.OfferDataList[0].OfferId, nullptr);
    box.Press(0);
    EXPECT_TRUE(hub->BlockerActive());
    EXPECT_FALSE(CrossPlatformInput::IsInputEnabled()) << "no input while the purchase is on its way";
    ASSERT_TRUE(StepUntil([&] { return !hub->BlockerActive(); }));
    EXPECT_EQ(User().Gold, 0) << "the wallet comes from the reply";
    EXPECT_EQ(User().Chips, chipsBefore + 4000);
    EXPECT_TRUE(CrossPlatformInput::IsInputEnabled());
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.Current().Title, "Success");
    ASSERT_TRUE(StepUntil([&] { return !chips.IsVisible; })) << "a bought offer closes the chip shop";

    // 90 gold against an empty purse: straight to the gold shop, nothing posted.
    box.Hide();
    hub->ShowPaymentPanelChip();
    chips.OnOfferItemClicked(chips.OfferDataList[1].OfferId, nullptr);
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(Shop(true).IsVisible);
    EXPECT_EQ(hub->PaymentOriginData, QuendraService::PaymentOrigin::Shop);
    EXPECT_EQ(User().Chips, chipsBefore + 4000);
}

TEST_F(MatchShopTest, ARecordedOriginFollowsTheKindOfShortage) {
    using QuendraService::PaymentOrigin;
    using QuendraService::PriceType;
    struct Case {
        bool owned, quick;
        PriceType price;
        PaymentOrigin origin;
        bool goldShop;
    };
    for (const Case& c : {Case{true, true, PriceType::Chip, PaymentOrigin::InGameOutOfChargePanel, false},
                          Case{true, false, PriceType::Gold, PaymentOrigin::InGameRechargeItem, true},
                          Case{false, false, PriceType::Gold, PaymentOrigin::InGameBuyItem, true}}) {
        hub->OnPaymentFinished();
        ASSERT_TRUE(StepUntil([&] { return !Shop(false).IsVisible && !Shop(true).IsVisible; }));
        hub->OnNotEnoughCurrencyForBuyItemIngame(PaymentOrigin::InGameBuyItem, c.price, 100, nullptr, c.owned, "Cue",
                                                 c.quick);
        EXPECT_EQ(hub->PaymentOriginData, c.origin);
        EXPECT_EQ(Shop(true).IsVisible, c.goldShop);
        EXPECT_EQ(Shop(false).IsVisible, !c.goldShop);
    }
}

} // namespace
} // namespace Quendra
