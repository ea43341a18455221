// A player buys a cue in the lobby's inventory, equips it and plays the next match with it, against the
// local game service in a process of its own; screenshots of each step go to the test's folder.
#include "tests/src/shop_window/shop_window_fixture.h"

#include "content/lobby/shop_screens.h"
#include "content/visuals/cue_styles.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "frame/settings/player_pref_constants.h"
#include "records/web/charge_amount_request.h"
#include "social/profile_panel.h"

namespace Quendra {
namespace {

TEST_F(ShopWindowTest, ACueBoughtAndEquippedInTheInventoryIsTheCueOfTheNextMatch) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    const std::int64_t chipsBefore = web->PlayerData->UserData->Chips;
    lobby->GoToPanel(PanelType::Inventory);
    auto* inventory = dynamic_cast<InventoryPanel*>(lobby->GetPanel(PanelType::Inventory));
    ASSERT_NE(inventory, nullptr);
    const auto cellOf = [&](const std::string& name) { return CellOf(*inventory, name); };
    ASSERT_TRUE(StepUntil([&] { return inventory->IsActive && cellOf("AshStriker") && Owned("Hardwood"); }));
    // The cards show the shop pictures of the tab's bundle, not the scene's stand-ins.
    const auto picture = [&](const std::string& name) { return cellOf(name)->ItemImage.Get()->GetSprite(); };
    ASSERT_TRUE(StepUntil([&] { return picture("AshStriker") && picture("AshStriker")->Name == "AshStriker"; }));
    EXPECT_NE(picture("AshStriker"), ShopScreens::ItemPicture("AshStriker"));
    ASSERT_TRUE(picture("Hardwood"));
    EXPECT_EQ(picture("Hardwood")->Name, "Hardwood");
    // The equipped starter cue leads the tab; the cue on sale shows its price.
    ASSERT_FALSE(inventory->Datas.empty());
    EXPECT_EQ(inventory->Datas.front().ItemData->Name, "Hardwood");
    Shot("1-inventory.png");

    Click(cellOf("AshStriker")->PayActionButton.Get());
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == box && box->IsActive; }));
    Shot("2-confirm.png");
    KorvelButton* confirm = nullptr;
    for (KorvelButton* b : box->ButtonContainer.Get()->GetGameObject()->GetComponentsInChildren<KorvelButton>(false))
        if (!confirm) confirm = b;
    Click(confirm);

    auto* reward = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == reward && reward->IsActive; }));
    ASSERT_TRUE(reward->Shown() && reward->Shown()->ItemData);
    EXPECT_EQ(reward->Shown()->ItemData->Name, "AshStriker");
    EXPECT_EQ(web->PlayerData->UserData->Chips, chipsBefore - 4000) << "the wallet comes from the reply";
    Shot("3-reward.png");
    Click(reward->ContinueButton.Get());

    ASSERT_TRUE(StepUntil([&] {
        return lobby->CurrentPanel() == inventory && inventory->IsActive && cellOf("AshStriker") && Owned("AshStriker");
    }));
    ASSERT_TRUE(
        StepUntil([&] { return cellOf("AshStriker")->EquipActionButton.Get()->GetGameObject()->ActiveSelf(); }));
    Click(cellOf("AshStriker")->EquipActionButton.Get());
    ASSERT_TRUE(StepUntil([&] { return Owned("AshStriker")->Equipped && !Owned("Hardwood")->Equipped; }));
    // The equipped cue leads the tab from the next reload on.
    inventory->UpdateItems();
    ASSERT_TRUE(StepUntil([&] { return cellOf("AshStriker") == inventory->Cells.front().Get(); }));
    Shot("4-equipped.png");

    lobby->GetComponent<LobbyMatchStarter>()->EnterPractice();
    V2MatchView* gm = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* go = GameObject::Find("V2KorvelGameManager");
            gm = go ? go->GetComponent<V2MatchView>() : nullptr;
            return gm && gm->IsStarted() && gm->Players() && gm->Players()->ThisPlayer();
        },
        3000));
    // The cue drawn is the equipped model and its stats reach the player: 40 power, 30 spin, 30 aim.
    const auto& stats = gm->Players()->ThisPlayer()->PlayerItemStatData;
    EXPECT_EQ(stats.Power, 4);
    EXPECT_EQ(stats.Spin, 3);
    EXPECT_EQ(stats.Helper, 3);
    // The equipped model sits beside the house cue and is the one shown on the player's turn.
    ASSERT_TRUE(StepUntil([&] { return GameObject::Find("RenderedCue/AshStriker/Cue/Butt") != nullptr; }, 600));
    GameObject* butt = GameObject::Find("RenderedCue/AshStriker/Cue/Butt");
    ASSERT_NE(butt, nullptr);
    EXPECT_TRUE(butt->ActiveInHierarchy());
    const Color drawn = butt->GetComponent<MeshRenderer>()->SharedMaterial()->GetMainColor();
    const Color ash = CueStyles::For("AshStriker").Butt;
    EXPECT_NEAR(drawn.g, ash.g, 0.01f);
    EXPECT_NEAR(drawn.r, ash.r, 0.01f);
    for (int i = 0; i < 30; ++i) Step();
    Shot("5-match.png");
}

// A profile read from the service holds every owned item, so the lobby's refresh, the profile page and the
// stored copy for offline play keep what the player has equipped.
TEST_F(ShopWindowTest, AProfileRefreshKeepsTheEquippedItemsOnTheProfileAndInItsStoredCopy) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    const std::string token = web->PlayerData->LoginData->Token;
    const auto post = [&](const std::string& route, const nlohmann::json& body) {
        return nlohmann::json::parse(service->Post(route, body.dump(), token).Body, nullptr, false);
    };
    constexpr const char* Chalk = "5a1c0004-0000-4000-8000-000000000001";
    ASSERT_EQ(post("items/buyitem/", {{"ItemId", Chalk}, {"PriceType", 0}, {"TransactionOrigin", 3}})["Status"], 1);
    nlohmann::json chalk;
    const nlohmann::json owned = post("Items/GetUseritemData/", "getuserdata");
    for (const auto& item : owned["Data"])
        if (item["ItemData"]["ItemId"] == Chalk) chalk = item["ItemData"];
    ASSERT_EQ(post("items/equipitem/", {{"ItemData", chalk}, {"Equip", true}})["Status"], 1);
    const auto equipped = [](const std::vector<QuendraService::UserItemData>& items) {
        std::vector<std::string> names;
        for (const auto& item : items)
            if (item.Equipped && item.ItemData) names.push_back(item.ItemData->Name);
        return names;
    };
    const std::vector<std::string> expected{"Hardwood", "BlueChalk"};

    bool refreshed = false;
    const EventConnection userDataUpdatedListener = lobby->OnUserDataUpdated.Add([&] { refreshed = true; });
    lobby->SendGetUserDataRequest();
    ASSERT_TRUE(StepUntil([&] { return refreshed; }));
    EXPECT_EQ(equipped(*web->PlayerData->UserData->UserItems), expected);

    auto* profile = dynamic_cast<ProfilePanel*>(lobby->GetPanel(PanelType::Profile));
    ASSERT_NE(profile, nullptr);
    lobby->GoToPanel(PanelType::Profile);
    ASSERT_TRUE(StepUntil([&] { return profile->IsActive && profile->ProfileTab.Get(); }));
    for (int i = 0; i < 20; ++i) Step();
    const auto& slots = profile->ProfileTab.Get()->EquippedItems;
    const auto filled = [](const ProfilePanelEquippedItem& slot) {
        return slot.EquippedContent.Get() && slot.EquippedContent.Get()->ActiveSelf();
    };
    EXPECT_TRUE(filled(slots[0])) << "the cue";
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), filled), 2);
    Shot("profile-equipped.png");

    // The replay after a login stores the profile it reads for offline play.
    QuendraService::ChargeAmountRequest nothingSpent;
    nothingSpent.P1Id = web->PlayerData->UserData->UserId;
    nothingSpent.P1SpentItemCharges.emplace();
    nothingSpent.P2SpentItemCharges.emplace();
    web->HttpRequestManager.Initialize(web);
    web->HttpRequestManager.WriteChargeAmountRequestToPrefs(nothingSpent);
    SettingsStore::Shared().DeleteKey(PlayerPrefConstants::PREFS_USER_DATA);
    web->HttpRequestManager.BeginUnresolvedHttpRequestQueue();
    ASSERT_TRUE(StepUntil([&] { return web->HttpRequestManager.AreHttpRequestsResolved; }));
    const auto stored =
        Json::Read<QuendraService::UserData>(SettingsStore::Shared().GetString(PlayerPrefConstants::PREFS_USER_DATA));
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    ASSERT_TRUE(stored.Value().UserItems);
    EXPECT_EQ(equipped(*stored.Value().UserItems), expected);
}

TEST_F(ShopWindowTest, ChipsBoughtWithGoldAndGoldFromTheStoreReachTheWallet) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    auto& user = *web->PlayerData->UserData;
    const std::int64_t chips = user.Chips;
    ASSERT_EQ(user.Gold, 20);
    auto* reward = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    const auto closeReward = [&] {
        ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == reward && reward->IsActive; }));
        Click(reward->ContinueButton.Get());
        ASSERT_TRUE(StepUntil([&] { return !reward->IsActive; }));
    };

    // The chip panel: the cheapest offer first, 4000 chips for 20 gold.
    auto* chipPanel = dynamic_cast<PaymentPanel*>(lobby->GetPanel(PanelType::BuyChipPanel));
    lobby->GoToPanel(PanelType::BuyChipPanel);
    ASSERT_TRUE(StepUntil([&] { return chipPanel->IsActive; }));
    ASSERT_FALSE(chipPanel->OfferDataList.empty());
    EXPECT_EQ(chipPanel->OfferDataList.front().OfferId, "chips-4000");
    Shot("1-chips.png");
    Click(chipPanel->PaymentItems.front().BuyButton.Get());
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == box && box->IsActive; }));
    KorvelButton* confirm = nullptr;
    for (KorvelButton* b : box->ButtonContainer.Get()->GetGameObject()->GetComponentsInChildren<KorvelButton>(false))
        if (!confirm) confirm = b;
    Click(confirm);
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == reward && reward->IsActive; }));
    EXPECT_EQ(reward->Shown()->ChipAmount, 4000);
    EXPECT_EQ(user.Chips, chips + 4000);
    EXPECT_EQ(user.Gold, 0);
    Shot("2-chips-reward.png");
    closeReward();

    // Out of gold now: the next offer opens the gold panel as a popup saying how much is missing.
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == chipPanel; }));
    Click(chipPanel->PaymentItems[1].BuyButton.Get());
    auto* goldPanel = dynamic_cast<PaymentPanel*>(lobby->GetPanel(PanelType::BuyGoldPanel));
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == goldPanel && goldPanel->IsActive; }));
    EXPECT_NE(goldPanel->InformationText.Get()->GetText().find("You need 90 more"), std::string::npos)
        << goldPanel->InformationText.Get()->GetText();
    Shot("3-gold.png");
    // A gold package through the simulated store, credited by the service.
    Click(goldPanel->PaymentItems.front().BuyButton.Get());
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == reward && reward->IsActive; }));
    EXPECT_EQ(reward->Shown()->GoldAmount, 100);
    EXPECT_EQ(user.Gold, 100);
    Shot("4-gold-reward.png");
    closeReward();
    // Back on the gold page, the shortfall it opened with is no longer claimed.
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == goldPanel; }));
    EXPECT_EQ(goldPanel->InformationText.Get()->GetText(), "");
}

} // namespace
} // namespace Quendra
