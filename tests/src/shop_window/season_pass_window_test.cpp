// A player buys the season pass and then season ranks with gold, and receives the rookie pack, in the lobby
// against the local game service; screenshots of each step go to the test's folder.
#include "tests/src/shop_window/shop_window_fixture.h"

#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "inventory/rookie_pack_panel.h"
#include "modes/tutorial_manager.h"
#include "modes/tutorial_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_offer_item.h"
#include "progression/korvel_pass_offer_panel.h"
#include "progression/korvel_pass_reward_panel.h"
#include "progression/purchase_rank_and_reward_panel.h"
#include "records/web/user_season_progress_data.h"

namespace Quendra {
namespace {

using SeasonPassWindowTest = ShopWindowTest;

KorvelButton* FirstButton(MessageBoxPanel* box) {
    for (KorvelButton* b : box->ButtonContainer.Get()->GetGameObject()->GetComponentsInChildren<KorvelButton>(false))
        return b;
    return nullptr;
}

KorvelButton* BuyButtonOf(KorvelPassOfferItem* card) {
    for (KorvelButton* b : card->GetGameObject()->GetComponentsInChildren<KorvelButton>(false)) return b;
    return nullptr;
}

TEST_F(SeasonPassWindowTest, ThePassAndTwoRanksBoughtWithGoldRevealTheirRewards) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    // The profile is replaced by each refresh; always read the current one.
    const auto user = [&]() -> QuendraService::UserData& { return *web->PlayerData->UserData; };
    const int rankBefore = web->PlayerData->Rank();
    ASSERT_EQ(rankBefore, 1);

    // Gold for the pass, from the simulated store: the largest package.
    auto* goldPanel = dynamic_cast<PaymentPanel*>(lobby->GetPanel(PanelType::BuyGoldPanel));
    lobby->GoToPanel(PanelType::BuyGoldPanel);
    ASSERT_TRUE(StepUntil([&] { return goldPanel->IsActive; }));
    Click(goldPanel->PaymentItems[2].BuyButton.Get());
    auto* reward = dynamic_cast<RewardPopupPanel*>(lobby->GetPanel(PanelType::RewardPopup));
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == reward && reward->IsActive; }));
    Click(reward->ContinueButton.Get());
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == goldPanel; }));
    const std::int64_t gold = user().Gold;
    ASSERT_EQ(gold, 1220);
    lobby->Back();

    // The offers: the pass alone and the bundle with its struck price.
    auto* offers = dynamic_cast<KorvelPassOfferPanel*>(lobby->GetPanel(PanelType::KorvelPassOfferPanel));
    lobby->GoToPanel(PanelType::KorvelPassOfferPanel);
    ASSERT_TRUE(StepUntil([&] { return offers->IsActive; }));
    EXPECT_EQ(offers->KorvelBundleItem.Get()->NormalPriceText.Get()->GetText(), "1200");
    EXPECT_NE(offers->DescriptionText.Get()->GetText().find("Season 1 ends in"), std::string::npos)
        << offers->DescriptionText.Get()->GetText();
    Shot("1-pass-offers.png");
    Click(BuyButtonOf(offers->KorvelPassItem.Get()));
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == box && box->IsActive; }));
    EXPECT_NE(box->Description.Get()->GetText().find("400"), std::string::npos) << box->Description.Get()->GetText();
    Shot("2-pass-confirm.png");
    Click(FirstButton(box));

    // The celebration plays, then the reveal of what the pass gave (nothing yet at rank 1) closes back.
    KorvelPanel* upgraded = lobby->GetPanel(PanelType::KorvelPassUpgradedPanel);
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == upgraded && upgraded->IsActive; }));
    EXPECT_TRUE(user().UserSeasonProgressData->IsKorvelPassPlayer);
    EXPECT_EQ(user().Gold, gold - 400) << "the wallet comes from the reply";
    Shot("3-pass-upgraded.png");
    auto* ranks =
        dynamic_cast<PurchaseRankAndRewardPanel*>(lobby->GetPanel(PanelType::KorvelPassPurchaseRankAndRewardPanel));
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == ranks && ranks->IsActive; }, 2400));
    EXPECT_TRUE(ranks->IsRewardsMode());
    EXPECT_FALSE(ranks->IsNextButtonVisible()) << "no reward at rank 1: the close button at once";
    EXPECT_FALSE(ranks->RewardCountText.Get()->GetGameObject()->ActiveSelf()) << "no count of no rewards";
    Click(ranks->NextButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !ranks->IsActive && lobby->CurrentPanel() != ranks; }));

    // Two ranks for 2 x 50 gold: the preview lists ranks 2 and 3, the purchase reveals them one by one.
    lobby->GoToPanel(PanelType::KorvelPassPurchaseRankAndRewardPanel);
    ASSERT_TRUE(StepUntil([&] { return ranks->IsActive && !ranks->IsRewardsMode(); }));
    ranks->OnPlusRankButtonClick();
    EXPECT_EQ(ranks->CurrentRankPrice(), 100);
    ASSERT_EQ(ranks->RewardList().size(), 2u) << "the free chips of rank 2 and the paid gold of rank 3";
    Shot("4-ranks-preview.png");
    const std::int64_t chipsBefore = user().Chips;
    Click(ranks->PurchaseButton.Get());
    ASSERT_TRUE(StepUntil([&] { return ranks->IsRewardsMode() && web->PlayerData->Rank() == 3; }));
    EXPECT_EQ(ranks->RewardIndex(), 1);
    EXPECT_EQ(ranks->RewardCountText.Get()->GetText(), "REWARD 1/2");
    EXPECT_TRUE(ranks->RewardCountText.Get()->GetGameObject()->ActiveSelf());
    Click(ranks->NextButton.Get());
    EXPECT_EQ(ranks->RewardCountText.Get()->GetText(), "REWARD 2/2");
    EXPECT_FALSE(ranks->IsNextButtonVisible());
    Shot("5-ranks-rewards.png");
    // The service paid the ranks and their rewards: 100 gold out, 3 gold and 200 chips in.
    EXPECT_EQ(user().Gold, gold - 400 - 100 + 3);
    EXPECT_EQ(user().Chips, chipsBefore + 200);
    Click(ranks->NextButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !ranks->IsActive; }));
}

// The stars toward the next rank are the lit and unlit star pictures, as many lit as the player has.
TEST_F(SeasonPassWindowTest, ThePassPageDrawsTheStarsTowardTheNextRank) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    web->UpdateUserStars(3);
    auto* pass = dynamic_cast<KorvelPassRewardPanel*>(lobby->GetPanel(PanelType::KorvelPassReward));
    ASSERT_NE(pass, nullptr);
    lobby->GoToPanel(PanelType::KorvelPassReward);
    ASSERT_TRUE(StepUntil([&] { return pass->IsActive; }));
    ASSERT_TRUE(pass->ActiveStar && pass->InActiveStar);
    ASSERT_NE(pass->ActiveStar, pass->InActiveStar);
    ASSERT_EQ(pass->Stars.size(), 10u);
    const int lit = web->PlayerData->Star();
    ASSERT_EQ(lit, 3);
    for (std::size_t i = 0; i < pass->Stars.size(); ++i)
        EXPECT_EQ(pass->Stars[i].Get()->GetSprite(), static_cast<int>(i) < lit ? pass->ActiveStar : pass->InActiveStar)
            << "star " << i;
    EXPECT_EQ(pass->StarCountText.Get()->GetText(), "3");
    Shot("pass-stars.png");
}

// The tour of the pass: its reward step points at a reward the player can press, and pressing it goes on.
TEST_F(SeasonPassWindowTest, ThePassTourRewardStepPointsAtARewardThatLeadsOn) {
    // The tour outlives the lobbies of the tests before: this account starts with only the pass's module due.
    TutorialManager& tour = TutorialManager::Instance();
    tour.IsPlayerConnectionEnded();
    web->PlayerData->UserData->TutorialState = QuendraService::TutorialState::Module3;
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    auto* overlay = Object::FindObjectOfType<TutorialPanel>(true);
    ASSERT_NE(overlay, nullptr);
    KorvelPanel* pass = lobby->GetPanel(PanelType::KorvelPassReward);
    lobby->GoToPanel(PanelType::KorvelPassReward);
    ASSERT_TRUE(StepUntil([&] { return tour.IsTutorialActive(3, 1) && pass->IsActive; }));
    for (int step = 1; step < 4; ++step) {
        overlay->OnNextButtonClicked();
        Step();
    }
    ASSERT_TRUE(tour.IsTutorialActive(3, 4));
    ASSERT_TRUE(StepUntil([&] { return overlay->HighlightedCopy() != nullptr; }, 10)) << "nothing to press";
    Shot("tour-reward-step.png");
    UI::Button* press = overlay->HighlightedCopy()->GetComponentInChildren<UI::Button>();
    ASSERT_NE(press, nullptr);
    press->OnClick.Invoke();
    EXPECT_TRUE(tour.IsTutorialActive(3, 5));
    Shot("tour-after-reward.png");
}

TEST_F(SeasonPassWindowTest, TheRookiePackIsGivenOnceAndTakesThePlaceOfTheStarterCue) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    lobby->SendGetUserItemsRequest();
    ASSERT_TRUE(StepUntil([&] { return Owned("Hardwood") != nullptr; }));
    ASSERT_TRUE(Owned("Hardwood")->Equipped);
    // A new guest starts the lobby's tutorial; the player skips it, as the pack shows on a lobby without it.
    GameObject* skipAll = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (skipAll = GameObject::Find("SkipAllButton")) != nullptr; }));
    Click(skipAll->GetComponent<KorvelButton>());
    ASSERT_TRUE(
        StepUntil([&] { return !TutorialManager::Instance().IsModuleActive() && !skipAll->ActiveInHierarchy(); }));
    auto* pack = dynamic_cast<RookiePackPanel*>(lobby->GetPanel(PanelType::RookiePackPanel));
    lobby->GoToPanel(PanelType::RookiePackPanel);
    ASSERT_TRUE(StepUntil([&] { return pack->IsActive && Owned("VoltCue"); }));
    EXPECT_TRUE(Owned("VoltCue")->Equipped);
    EXPECT_FALSE(Owned("Hardwood")->Equipped);
    EXPECT_TRUE(Owned("BlueChalk"));
    EXPECT_TRUE(RookiePackPanel::SeenBy(web));
    Shot("6-rookie-pack.png");
    Click(pack->ClaimButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !pack->IsActive && lobby->CurrentPanel() != pack; }));

    // The service keeps the pack: a fresh read agrees, and a second grant gives nothing.
    web->PlayerData->UserData->UserItems->clear();
    lobby->SendGetUserItemsRequest();
    ASSERT_TRUE(StepUntil([&] { return Owned("VoltCue") != nullptr; }));
    EXPECT_TRUE(Owned("VoltCue")->Equipped);
    EXPECT_FALSE(Owned("Hardwood")->Equipped);
    const auto again = service->Post("user/giverookiepacks", "\"\"", web->PlayerData->LoginData->Token);
    EXPECT_NE(again.Body.find("\"Status\":"), std::string::npos);
    EXPECT_EQ(again.Body.find("VoltCue"), std::string::npos) << again.Body;
}

} // namespace
} // namespace Quendra
