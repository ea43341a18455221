// The match's recharge question and offer for a cue that ran out of charge, drawn over a windowed match;
// the screenshots go to the build folder.
#include "tests/src/match_window/windowed_match_test.h"

#include <filesystem>

#include "frame/localization/localization.h"
#include "inventory/ingame_recharge_manager.h"
#include "inventory/ingame_recharge_view.h"
#include "inventory/out_of_charge_panel.h"
#include "inventory/recharge_popup_panel.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "records/realtime/item_id_data.h"
#include "web/player_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using RechargeWindowTest = WindowedMatchTest;

// Drives both recharge panels over a running match with a charged cue added straight to the
// player's items. The question goes through IngameRechargeManager, which is handed only the item's
// id, while the offer is given whole to the out-of-charge panel. Each panel gets 40 frames before
// its picture is requested and two more before the file is looked for.
TEST_F(RechargeWindowTest, TheQuestionAndTheOfferOfAnEmptyCueShowOverTheMatch) {
    // A started match alone is not enough: ItemCharges must be there too, both within 600 frames.
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->ItemCharges(); }, 600));
    GameObject* host = GameObject::Find("WebConnection");
    WebApiConnection* web = host ? host->GetComponent<WebApiConnection>() : nullptr;
    ASSERT_TRUE(web && web->PlayerData && web->PlayerData->UserData);
    QuendraService::ItemTypeData charged;
    charged.ShopItemType = QuendraService::ShopItemType::Charged;
    charged.ItemValue = 50;
    // This id is the one link between the item put in the list and the request to the manager
    // below.
    const Guid id = Guid::NewGuid();
    QuendraService::ItemData volt(id, QuendraService::ItemClassType::CueStick, "VoltCue", "ID_Item_VoltCue", 45, 35, 30,
                                  20, 0, "VoltCue", charged, QuendraService::ItemRarityType::Epic);
    auto& items = web->PlayerData->UserData->UserItems;
    // UserItems is optional, so an empty one is given a list before anything is pushed through it.
    if (!items) items.emplace();
    items->push_back({volt, std::nullopt, 0, true, std::nullopt});

    IngameRechargeView* view = IngameRechargeView::Find();
    ASSERT_NE(view, nullptr);
    IngameRechargeManager::Of(gm)->GetOutOfChargeItems(QuendraNetwork::ItemIdData({id}));
    ASSERT_TRUE(view->RechargePopup->IsVisible);
    Step(40);
    const std::string question = std::string(QUENDRA_BINARY_DIR) + "/recharge-question.png";
    match->GetWindow().Renderer().RequestFrameCapture(question);
    Step(2);
    EXPECT_TRUE(std::filesystem::exists(question));

    // The question is hidden first, so that the second picture shows the offer without it.
    view->RechargePopup->HidePanel();
    QuendraService::PurchasableItemData offer;
    offer.ItemData = volt;
    offer.ItemType = charged;
    offer.ChipPrice = 1500;
    offer.GoldPrice = 10;
    offer.Owned = true;
    view->OutOfCharge->ShowItem(offer);
    Step(40);
    const std::string shown = std::string(QUENDRA_BINARY_DIR) + "/recharge-offer.png";
    match->GetWindow().Renderer().RequestFrameCapture(shown);
    Step(2);
    EXPECT_TRUE(view->OutOfCharge->IsVisible);
    EXPECT_EQ(view->OutOfCharge->ChipPriceText->GetText(), "1500");
    EXPECT_EQ(view->OutOfCharge->GoldPriceText->GetText(), "10");
    EXPECT_TRUE(std::filesystem::exists(shown));
}

} // namespace
} // namespace Quendra
