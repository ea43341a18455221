// The shop's notice, the season pass's item rewards (a cue in its 3D view, a chest with its contents)
// and the inventory, as a player opens them with the mouse in the lobby's window on the local service.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/message_box_panel.h"
#include "inventory/cue_inspector.h"
#include "inventory/inventory_panel.h"
#include "lobby/popup_queue_manager.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/korvel_pass_reward_panel.h"
#include "progression/rank_up_panel.h"
#include "tests/content/lobby_service_window.h"

namespace Quendra {
namespace {

using ShopWindow = LobbyServiceWindow;

TEST_F(ShopWindow, TheShopNoticeThePassItemRewardsAndTheInventoryOpenAsAPlayerClicksThem) {
    // The new account's tour would cover every page; it has tests of its own.
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    Settle();
    Shot("shop-0-main.png");

    // The shop button: the daily market's notice, closed by its button.
    Click("ShopButton");
    MessageBoxPanel* box = Lobby()->MessageBoxPanel.Get();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([&] { return box->GetGameObject()->ActiveInHierarchy(); }));
    Settle();
    Shot("shop-1-market-notice.png");
    EXPECT_EQ(box->Description->GetText(), Localization::Localize("ID_MarketAvaibleNextSeason"));
    EXPECT_FALSE(box->Title->GetText().empty());
    BackToMain();

    // The pass: page 2 holds rank 10, whose paid reward is a cue shown turning in the detail pane.
    Click("SeasonButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassReward); }));
    Settle();
    Click("NextPageButton");
    Settle();
    Click("PaidSlot4a");
    const auto shownCue = [] {
        const CueInspector* inspector = CueInspector::Instance();
        const GameObject* cue = inspector ? inspector->CurrentCue.Get() : nullptr;
        return cue ? cue->Name() : std::string();
    };
    ASSERT_TRUE(StepUntil([&] { return shownCue() == "VoltCue"; })) << shownCue();
    auto* pass = Panel<KorvelPassRewardPanel>(PanelType::KorvelPassReward);
    ASSERT_NE(pass, nullptr);
    KorvelPassItemDetail* detail = pass->ItemDetail.Get();
    ASSERT_NE(detail, nullptr);
    Settle();
    Shot("shop-2-pass-cue.png");
    EXPECT_TRUE(detail->CueImage.Get()->Enabled());
    EXPECT_TRUE(SceneManager::GetSceneByName(KorvelPassItemDetail::CueDetailScene).IsLoaded());

    // Rank 6's free reward is a chest: its button opens the chest's contents.
    Click("FreeSlot0");
    Settle();
    ASSERT_TRUE(detail->ButtonView.Get()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(detail->CueImage.Get()->Enabled());
    Shot("shop-3-pass-chest.png");
    ClickObject(detail->ButtonView.Get()->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::OpenChestPanel); }));
    Settle();
    Shot("shop-4-chest-contents.png");
    BackToMain();
    EXPECT_FALSE(SceneManager::GetSceneByName(KorvelPassItemDetail::CueDetailScene).IsLoaded())
        << "the cue view leaves with the pass";

    // The inventory and the chip shop from the main panel's buttons.
    Click("InventoryButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Inventory); }));
    Settle();
    Shot("shop-5-inventory.png");
    // A tap on a cue's picture turns it in the inspection view.
    Click("Cell1/ItemButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::CueInspectPanel); }));
    Settle();
    Shot("shop-5-cue-inspection.png");
    BackToMain();
    Click("BuyChipsButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::BuyChipPanel); }));
    Settle();
    Shot("shop-6-buy-chips.png");

    // Thirteen wins lift a new account's 1000 into Silver: the service's notice queues the division-up
    // popup.
    const std::string me = Web()->PlayerData->UserData->UserId;
    const std::string token = Web()->PlayerData->LoginData->Token;
    for (int i = 0; i < 13; ++i)
        ASSERT_EQ(Post("user/result", {{"RequestId", "win-" + std::to_string(i)}, {"P1PlayerId", me}, {"Result", 0}},
                       token)["Status"],
                  1);
    // The notices are queued as they arrive (the levels these wins reach first); the queue runs when the
    // main panel shows again, one popup after another.
    const auto queued = [&](PanelType type) {
        const auto& items = Lobby()->PopupQueue()->PopupQueue;
        return std::any_of(items.begin(), items.end(), [type](const auto& item) { return item.PanelType == type; });
    };
    ASSERT_TRUE(StepUntil([&] { return queued(PanelType::RankUpPanel); }));
    Lobby()->Back();
    bool levelShown = false;
    for (int popup = 0; popup < 30; ++popup) {
        ASSERT_TRUE(StepUntil([&] {
            return Lobby()->CurrentPanel()->PanelType != PanelType::Main && !Lobby()->IsShowHideAnimationActive();
        }));
        Settle();
        // A popup queued behind this one (the trophy of the division) may already be animating in.
        if (Lobby()->CurrentPanel()->PanelType == PanelType::RankUpPanel) break;
        if (Shown(PanelType::LevelUpPanel) && !levelShown) Shot("shop-7-level-up.png");
        levelShown = levelShown || Shown(PanelType::LevelUpPanel);
        Lobby()->Back();
    }
    EXPECT_TRUE(levelShown);
    ASSERT_EQ(Lobby()->CurrentPanel()->PanelType, PanelType::RankUpPanel);
    Settle();
    Shot("shop-8-division-up.png");
    EXPECT_EQ(Panel<RankUpPanel>(PanelType::RankUpPanel)->RankText->GetText(), "Silver");
}

} // namespace
} // namespace Quendra
