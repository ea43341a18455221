// The match's chip and gold shops against the local service: a logged-in player buys a chip offer with
// gold during a match, and an offer the wallet cannot pay opens the gold shop without a confirmation.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "content/match/match_hud_builder.h"
#include "content/match/match_shop_panels.h"
#include "inventory/detailed_item_info.h"
#include "inventory/ingame_recharge_manager.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/out_of_charge_panel.h"
#include "inventory/payment_panel.h"
#include "inventory/recharge_popup_panel.h"
#include "platform/json/json.h"
#include "platform/services/engine_analytics.h"
#include "records/realtime/item_id_data.h"
#include "realtime/v2_multi_session_client.h"
#include "services/quendra_google_analytics.h"
#include "records/web/login_data.h"
#include "records/web/user_item_data.h"
#include "match_interface/panels/ingame_payment_panel.h"
#include "lobby/lobby_manager.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_center_message.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/event_system.h"
#include "frame/localization/localization.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"
#include "tests/content/service_scenes.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

// How often the engine's analytics heard the named event (no attributes).
std::size_t EngineEvents(const std::string& name) {
    // The comparison is a bool added to the counter, so an event with the right name but attached
    // attributes adds 0. The list comes from a shared instance that the fixture does not clear, so
    // the tests take a count first and check the increase.
    std::size_t n = 0;
    for (const auto& e : EngineAnalytics::Shared().Events()) n += e.Name == name && e.Attributes.empty();
    return n;
}

// Each test gets its own service process, engine and logged-in session, with the match interface
// laid over the lobby scene. SetUp can stop at a failed ASSERT and TearDown still runs, so the
// owning pointers may be null there, which reset() accepts.
struct MatchShopTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    // Borrowed pointer to a component on a scene object that SetUp creates; do not use it once
    // TearDown has destroyed the engine.
    IngameUIManager* hub = nullptr;

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing the folder first clears what an earlier run with the same id may have left.
        folder = std::filesystem::temp_directory_path() / ("quendra-match-shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ServiceClient::Reset(folder);
        // The service keeps its data under the test folder and must be running before the loading
        // scene is registered, because that scene is given its host names.
        auto started = ServiceProcess::Start(folder / "service");
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        engine = std::make_unique<Engine>();
        Engine::SetCurrent(engine.get());
        const std::string host = service->Host(), contentHost = service->ContentHost();
        ServiceClient::RegisterLoadingScene(folder / "cache", host, contentHost);
        SceneManager::RegisterScene(1, "Lobby", [](Scene) { LobbyScene::Build(); });
        SceneManager::LoadScene(0);
        // The canvas does not exist while loading is under way, hence the null test before
        // GetComponent. Waiting for a current panel as well means the lobby is up before the match
        // objects below use its web connection.
        ASSERT_TRUE(StepUntil([&] {
            GameObject* lobby = GameObject::Find("LobbyCanvas");
            return lobby && lobby->GetComponent<LobbyManager>()->CurrentPanel();
        }));
        // Sets a known starting state: the purchase test expects input to go off during a request
        // and to come back afterwards.
        CrossPlatformInput::EnableInput();
        // The match's interface over the logged-in session.
        GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
        gmObject->SetActive(false);
        V2MatchView* gm = &V2MatchRig::Add(*gmObject);
        V2MatchRig::SetWeb(*gm, Web());
        GameObject* uiObject = GameObject::Create("IngameUIManager");
        uiObject->AddComponent<V2CenterMessage>();
        hub = uiObject->AddComponent<IngameUIManager>();
        // The hub gets its message box and match view before Build and Initialize run on it; keep
        // the wiring ahead of those two calls.
        hub->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
        hub->GameManager = Ref<V2MatchView>(gm);
        MatchHudBuilder::Build(*hub);
        hub->Initialize();
    }
    void TearDown() override {
        // The order matters: the engine goes first, while the service it talks to still runs, then
        // the service, then the settings store. The folder goes last, since the service was
        // started inside it. The error_code overload keeps a failed removal from throwing.
        engine.reset();
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Looked up by name on each call and dereferenced unchecked, so it is valid only while the
    // scene holds that object.
    WebApiConnection* Web() { return GameObject::Find("WebConnection")->GetComponent<WebApiConnection>(); }
    // Returns the client's live copy, not a snapshot: writing through it changes what the panels
    // see without telling the service. Tests use this to set up items, a test account or a small
    // wallet.
    QuendraService::UserData& User() { return *Web()->PlayerData->UserData; }
    // True picks the gold shop, false the chip shop. The cast is to a reference, so a panel of
    // another type throws std::bad_cast instead of yielding a null pointer.
    IngamePaymentPanel& Shop(bool gold) {
        return dynamic_cast<IngamePaymentPanel&>(gold ? *hub->IngameBuyGoldPanel : *hub->IngameBuyChipPanel);
    }
    // Steps the engine until the condition holds or the time is up. The condition is tested before
    // the first step, so one that already holds costs no frame. The limit is real time while each
    // step advances the engine by 1/60 s: with a 5 ms sleep per pass, 20 seconds allow at most
    // about 4000 steps, or some 67 engine seconds. The sleep also leaves the service process time
    // to answer.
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
    // An ASSERT, because offers 0 and 1 are indexed below and a shorter list would be read out of
    // range.
    ASSERT_EQ(chips.OfferDataList.size(), 4u);
    EXPECT_EQ(chips.PaymentItems[0].AmountText->GetText(), "4,000") << "cheapest first";
    EXPECT_EQ(chips.PaymentItems[0].PriceText->GetText(), "20 Gold");
    EXPECT_EQ(Shop(true).PaymentItems[2].AmountText->GetText(), "1,200");
    const std::int64_t chipsBefore = User().Chips;
    // The whole test hangs on this balance: 20 gold pays exactly for the first offer at 20,
    // leaving 0, which makes the second offer unaffordable later on.
    ASSERT_EQ(User().Gold, 20);
    const std::size_t clicksBefore = EngineEvents("CLICKED_CHIP_PACKAGE_PURCHASE");

    hub->ShowPaymentPanelChip();
    ASSERT_TRUE(chips.IsVisible);
    chips.OnOfferItemClicked(chips.OfferDataList[0].OfferId, nullptr);
    IngameMessageBox& box = *hub->MessageBox;
    ASSERT_TRUE(box.IsShown());
    // A chip offer is named by its amount: its card heading does not read inside a sentence.
    EXPECT_EQ(box.Current().Title, "Buy 4,000 chips for Gold");
    EXPECT_EQ(box.Current().Text, "Do you want to buy 4,000 chips for 20 Gold?\nYou have 20 Gold.");
    // Button 1 cancels and button 0 confirms. The cancelled tap still counts as one of the two
    // clicks checked further down.
    box.Press(1);
    EXPECT_FALSE(hub->BlockerActive()) << "cancel sends nothing and leaves the match usable";
    chips.OnOfferItemClicked(chips.OfferDataList[0].OfferId, nullptr);
    box.Press(0);
    // Read straight after the press with no engine step between, so the blocker has to go up
    // within the call itself, not on a later frame.
    EXPECT_TRUE(hub->BlockerActive());
    EXPECT_FALSE(CrossPlatformInput::IsInputEnabled()) << "no input while the purchase is on its way";
    // The blocker coming down marks the reply as handled; the wallet is compared only after that.
    ASSERT_TRUE(StepUntil([&] { return !hub->BlockerActive(); }));
    EXPECT_EQ(User().Gold, 0) << "the wallet comes from the reply";
    EXPECT_EQ(User().Chips, chipsBefore + 4000);
    EXPECT_TRUE(CrossPlatformInput::IsInputEnabled());
    ASSERT_TRUE(box.IsShown());
    EXPECT_EQ(box.Current().Title, "Success");
    ASSERT_TRUE(StepUntil([&] { return !chips.IsVisible; })) << "a bought offer closes the chip shop";
    EXPECT_EQ(EngineEvents("CLICKED_CHIP_PACKAGE_PURCHASE"), clicksBefore + 2) << "every tap on an offer is heard";

    // 90 gold against an empty purse: straight to the gold shop, nothing posted.
    box.Hide();
    hub->ShowPaymentPanelChip();
    chips.OnOfferItemClicked(chips.OfferDataList[1].OfferId, nullptr);
    // The success box was hidden above, so a box seen here could only come from this tap.
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(Shop(true).IsVisible);
    EXPECT_EQ(hub->Shop.PaymentOriginData, QuendraService::PaymentOrigin::Shop);
    // Still the one purchase of 4000: the refused offer has added nothing.
    EXPECT_EQ(User().Chips, chipsBefore + 4000);

    // A tap on a gold package is heard too, and its purchase gives the match back.
    IngamePaymentPanel& gold = Shop(true);
    ASSERT_FALSE(gold.PaymentDataList.empty());
    const std::size_t goldClicks = EngineEvents("CLICKED_GOLD_PACKAGE_PURCHASE");
    gold.OnPackageClicked(gold.PaymentDataList[0].Id.ToString(), nullptr);
    EXPECT_EQ(EngineEvents("CLICKED_GOLD_PACKAGE_PURCHASE"), goldClicks + 1);
    // The web analytics, which the start-up screen started, hear the same name.
    const auto& web = QuendraGoogleAnalytics::Instance()->Tracker().Events();
    // Calling back() on an empty list is undefined, so the test stops here if nothing was
    // recorded. No engine step lies between the tap and this check, so the last event is expected
    // to be the tap's own.
    ASSERT_FALSE(web.empty());
    EXPECT_EQ(web.back().Category, "CLICKED_GOLD_PACKAGE_PURCHASE");
    EXPECT_EQ(web.back().Label, "CLICKED_GOLD_PACKAGE_PURCHASE");
    ASSERT_TRUE(StepUntil([&] { return !hub->BlockerActive(); }));
}

// A chip offer bought at a listed price is counted by that price, except by a test account; both shops ask here.
TEST_F(MatchShopTest, ATestAccountsChipPurchaseSendsNoEvent) {
    // The price becomes part of the name: 20000 gives PURCHASE_CHIP_20000, while 20 gives no name
    // at all.
    EXPECT_EQ(PaymentPanel::PurchaseChipEventName(Web(), 20000), "PURCHASE_CHIP_20000");
    EXPECT_EQ(PaymentPanel::PurchaseChipEventName(Web(), 20), std::nullopt) << "no event for an unlisted price";
    // Set after the ordinary case has passed, so the same price of 20000 now yields nothing
    // because of this flag alone.
    User().PaymentTestUser = true;
    EXPECT_EQ(PaymentPanel::PurchaseChipEventName(Web(), 20000), std::nullopt);
}

TEST_F(MatchShopTest, ARecordedOriginFollowsTheKindOfShortage) {
    using QuendraService::PaymentOrigin;
    using QuendraService::PriceType;
    // One row of the table: whether the player owns the item, whether it is a quick recharge, the
    // currency that is short, and the origin and shop expected from them.
    struct Case {
        bool owned, quick;
        PriceType price;
        PaymentOrigin origin;
        bool goldShop;
    };
    // Each row passes InGameBuyItem as the origin. An owned item replaces it: quick gives
    // InGameOutOfChargePanel, not quick gives InGameRechargeItem. An item not owned keeps it. The
    // shop follows the currency, so the chip row opens the chip shop and the two gold rows the
    // gold shop.
    for (const Case& c : {Case{true, true, PriceType::Chip, PaymentOrigin::InGameOutOfChargePanel, false},
                          Case{true, false, PriceType::Gold, PaymentOrigin::InGameRechargeItem, true},
                          Case{false, false, PriceType::Gold, PaymentOrigin::InGameBuyItem, true}}) {
        // Closes what the previous row opened and waits until both shops are gone; otherwise a
        // panel left over could satisfy or spoil this row's visibility checks.
        hub->Shop.OnPaymentFinished();
        ASSERT_TRUE(StepUntil([&] { return !Shop(false).IsVisible && !Shop(true).IsVisible; }));
        hub->OnNotEnoughCurrencyForBuyItemIngame(PaymentOrigin::InGameBuyItem, c.price, 100, nullptr, c.owned, "Cue",
                                                 c.quick);
        EXPECT_EQ(hub->Shop.PaymentOriginData, c.origin);
        EXPECT_EQ(Shop(true).IsVisible, c.goldShop);
        EXPECT_EQ(Shop(false).IsVisible, !c.goldShop);
    }
}

// The stages build on each other: the cue is bought and emptied at the service, copied into the
// client, looked at in the details panel, recharged through the offer, and finally refused for
// want of chips.
TEST_F(MatchShopTest, AnEmptyCueIsAskedAboutOnceAndRechargedForChipsThroughTheService) {
    // Requests posted directly with the player's own token act on the same account as the client
    // under test.
    const std::string token = Web()->PlayerData->LoginData->Token;
    const std::string volt = "5a1c0001-0000-4000-8000-000000000004";
    // The player owns the charged cue and has played it empty.
    const auto bought =
        service->Post("items/buyitem/",
                      R"({"ItemId":")" + volt + R"(","ItemTypeData":null,"PriceType":1,"TransactionOrigin":1})", token);
    // Status 1 is success. A reply object without the field reads as 0 and fails, with the body
    // printed.
    ASSERT_EQ(nlohmann::json::parse(bought.Body, nullptr, false).value("Status", 0), 1) << bought.Body;
    const auto spent =
        service->Post("user/setchargeamount/",
                      R"({"P1SpentItemCharges":{")" + volt + R"(":50},"P2SpentItemCharges":{},"P1Id":")" +
                          User().UserId + R"(","P2Id":""})",
                      token);
    ASSERT_EQ(nlohmann::json::parse(spent.Body, nullptr, false).value("Status", 0), 1) << spent.Body;
    // The two posts above went round the client, so its item list knows nothing of them. The list
    // is fetched again and put into the client's user data.
    const auto items = nlohmann::json::parse(service->Post("Items/GetUseritemData/", "\"\"", token).Body);
    auto owned = Json::Read<std::vector<QuendraService::UserItemData>>(items["Data"].dump());
    ASSERT_TRUE(owned.Ok()) << owned.Error();
    User().UserItems = owned.Value();
    // The charge the service keeps.
    const auto charge = [&] {
        // Asks the service afresh on each call, so it shows the stored charge and not the client's
        // copy. A cue absent from the list gives -1, which cannot be mistaken for an empty one at
        // 0.
        const auto list = nlohmann::json::parse(service->Post("Items/GetUseritemData/", "\"\"", token).Body);
        for (const auto& item : list["Data"])
            if (item["ItemData"]["ItemId"] == volt) return item["Amount"].get<int>();
        return -1;
    };
    // Reporting 50 charges as spent has brought the cue to 0; the recharge below must bring it
    // back to 50.
    ASSERT_EQ(charge(), 0);
    const std::int64_t chipsBefore = User().Chips;

    // The match's recharge over the hub, against a computer stand-in.
    V2MatchView* gm = hub->GameManager.Get();
    V2MatchRig::SetMatchType(*gm, QuendraService::MatchType::VersusAI);
    auto* session = GameObject::Create("V2MultiSessionClient")->AddComponent<V2MultiSessionClient>();
    // The session needs its web connection before the recharge manager built on it sends a
    // purchase.
    session->WebConnection = Ref<WebApiConnection>(Web());
    V2MatchRig::SetItemCharges(*gm, std::make_shared<IngameRechargeManager>(gm, session));
    // The panels are built once the match view has its recharge manager, and the view is looked up
    // only after they exist.
    MatchShopPanels::Build(*hub, *gm);
    IngameRechargeView* view = IngameRechargeView::Find();
    ASSERT_NE(view, nullptr);
    RechargePopupPanel& question = *view->RechargePopup;
    OutOfChargePanel& offer = *view->OutOfCharge;
    const Guid voltId = *Guid::Parse(volt);

    // The player details' tap on the empty cue: its recharge offer; the opponent's cue shows no charge.
    DetailedItemInfo& info = *view->ItemInfo;
    // Stays default-constructed if the cue is missing, so this relies on the refreshed item list
    // above. Entries without item data are skipped.
    QuendraService::UserItemData mine;
    for (const auto& item : *User().UserItems)
        if (item.ItemData && item.ItemData->ItemId == voltId) mine = item;
    V2MatchRig::SetWeb(*gm, Web());
    // The second argument marks the item as the player's own; with false, further down, the charge
    // and the buttons are hidden.
    view->ShowItemDetail(mine, true);
    ASSERT_TRUE(StepUntil([&] { return info.IsVisible; }));
    EXPECT_TRUE(info.ChargeTextHeader->GetGameObject()->ActiveSelf());
    EXPECT_EQ(info.ChargeTextHeader->GetText(), "0");
    EXPECT_EQ(DetailedItemInfo::ChargeSpriteOf(0), DetailedItemInfo::ChargeSprite::Low);
    EXPECT_TRUE(info.ButtonsContainer->ActiveSelf());
    EXPECT_EQ(info.ChipButtonPriceText->GetText(), "1500");
    // While a purchase is on its way the buttons do nothing.
    view->IsWaitingForResponse = true;
    info.OnChipButtonClicked();
    // Five frames give a box that opens late the chance to appear before its absence is checked.
    for (int i = 0; i < 5; ++i) engine->Step(1.0 / 60.0);
    EXPECT_FALSE(hub->MessageBox->IsShown());
    info.HidePanel();
    // Waits for the closing animation too, so that the next item is shown on a panel at rest.
    ASSERT_TRUE(StepUntil([&] { return !info.IsVisible && !info.IsAnimationActive(); }));
    view->ShowItemDetail(mine, false);
    ASSERT_TRUE(info.IsVisible);
    EXPECT_FALSE(info.ChargeTextHeader->GetGameObject()->ActiveSelf()) << "the opponent's charge stays private";
    EXPECT_FALSE(info.ButtonsContainer->ActiveSelf());
    info.HidePanel();
    ASSERT_TRUE(StepUntil([&] { return !info.IsVisible && !info.IsAnimationActive(); }));

    // The lobby behind this fixture refreshes the profile meanwhile; a match keeps the items it started with.
    User().UserItems = owned.Value();
    // The question is expected within this call, without a step; the offer that follows a yes is
    // given frames to appear.
    IngameRechargeManager::Of(gm)->GetOutOfChargeItems(QuendraNetwork::ItemIdData({voltId}));
    ASSERT_TRUE(question.IsVisible);
    EXPECT_EQ(question.QuestionText->GetText(),
              Localization::Format(Localization::Localize("ID_RechargeInfo"), {Localization::Localize("ID_CueStick")}));
    question.OnYesButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return offer.IsVisible; }));
    ASSERT_TRUE(offer.CurrentItem());
    EXPECT_EQ(offer.ChipPriceText->GetText(), "1500");
    EXPECT_TRUE(offer.ChipButtonObj->ActiveSelf());
    EXPECT_TRUE(offer.GoldButtonObj->ActiveSelf());
    // Asked once per match: the same report again asks nothing.
    ASSERT_TRUE(StepUntil([&] { return !question.IsVisible && !question.IsAnimationActive(); }));
    IngameRechargeManager::Of(gm)->GetOutOfChargeItems(QuendraNetwork::ItemIdData({voltId}));
    EXPECT_FALSE(question.IsVisible);

    offer.OnRechargeWithChipsButtonClicked();
    IngameMessageBox& box = *hub->MessageBox;
    ASSERT_TRUE(StepUntil([&] { return box.IsShown(); }));
    // Built from the same localization keys instead of fixed words. The price and the balance are
    // plain digits here, 1500 and not 1,500, unlike the amounts on the shop cards.
    EXPECT_EQ(
        box.Current().Text,
        Localization::Format(Localization::Localize("ID_DoYouWantoRecharge"),
                             {Localization::Localize("ID_Item_VoltCue"), "1500", Localization::Localize("ID_Chips")}) +
            "\n" +
            Localization::Format(Localization::Localize("ID_YouHaveCurrency"),
                                 {std::to_string(chipsBefore), Localization::Localize("ID_Chips")}));
    box.Press(0);
    EXPECT_TRUE(view->IsWaitingForResponse);
    ASSERT_TRUE(StepUntil([&] { return !view->IsWaitingForResponse; }));
    // Read from the service, so the recharge is proved to be stored there and not just shown by
    // the client.
    EXPECT_EQ(charge(), 50);
    EXPECT_EQ(User().Chips, chipsBefore - 1500) << "the wallet comes from the reply";
    ASSERT_TRUE(StepUntil([&] { return !offer.IsVisible; })) << "a recharged item closes the offer";

    // A wallet below the price goes to the chip shop without a box.
    box.Hide();
    // Lowers only the client's copy. With 100 chips against a price of 1500 the shortage has to be
    // noticed on the client, before a confirmation is shown.
    User().Chips = 100;
    // Takes a copy of the offer the question panel still holds after closing; the dereference
    // relies on it being there.
    QuendraService::PurchasableItemData again = *question.Offer();
    IngameRechargeManager::Of(gm)->RechargeItemPopup(again, true, QuendraService::PriceType::Chip);
    EXPECT_FALSE(box.IsShown());
    EXPECT_TRUE(Shop(false).IsVisible);
    // The same origin as the owned, quick, chip-priced row in the test of recorded origins.
    EXPECT_EQ(hub->Shop.PaymentOriginData, QuendraService::PaymentOrigin::InGameOutOfChargePanel);
}

} // namespace
} // namespace Quendra
