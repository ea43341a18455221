// The play panel's rules popup, the offline panel's tips, the equipment information with the player's five
// slots, a chest's contents and a practice mission, as a player opens them in the lobby's window on the
// local service.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/widgets/tips_manager.h"
#include "inventory/chest_item_scroll_adapter.h"
#include "inventory/equipment_info_panel.h"
#include "inventory/item_detail_popup_panel.h"
#include "inventory/open_chest_panel.h"
#include "inventory/player_equipments.h"
#include "lobby/game_mode_rules_info_panel.h"
#include "platform/engine/transform.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/korvel_pass_reward_panel.h"
#include "tests/content/lobby_service_window.h"
#include "records/web/objective_type.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraService::GameType;
using PagesWindow = LobbyServiceWindow;

// An empty Ref counts as inactive. ActiveSelf reads the object's own flag, so a page that is
// switched on under a hidden parent still counts as active; checks that need the parents too use
// ActiveInHierarchy.
bool ActiveObject(const Ref<GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }

// The text of the one page of a paged popup that is shown, or "" when none or several are.
std::string ShownPageText(const std::vector<Ref<GameObject>>& pages) {
    std::string text;
    int shown = 0;
    for (const auto& page : pages)
        if (ActiveObject(page)) {
            ++shown;
            // A later shown page overwrites the text of an earlier one, so only the count tells
            // one page from several: with two pages on, text holds the second's words, shown is 2
            // and the result is "".
            text = page.Get()->GetTransform()->Find("Text")->GetGameObject()->GetComponent<UI::Text>()->GetText();
        }
    return shown == 1 ? text : "";
}

// The popup and its page strip are fetched once and read again after every opening, so the test
// relies on one popup object serving all the games. What it reads are live references, never
// copies taken before a page turn.
TEST_F(PagesWindow, TheRulesOfEveryGameOpenFromThePlayAndOfflinePanelsAndSnookerTurnsItsTwoPages) {
    SkipTheTour();
    auto* rules = Panel<GameModeRulesInfoPanel>(PanelType::GameModeRulesInfo);
    ASSERT_NE(rules, nullptr);
    const InfoPageStrip& strip = rules->PageStrip;

    // The play panel offers eight-ball alone; its rules button opens eight-ball's single page.
    Lobby()->GoToPanel(PanelType::Play);
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Play); }));
    EXPECT_TRUE(GameObject::Find("EightBallButton")->ActiveInHierarchy());
    EXPECT_EQ(GameObject::Find("SnookerButton"), nullptr) << "the other game types stay hidden";
    Click("EightBallButton/RulesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::GameModeRulesInfo); }));
    Settle();
    Shot("pages-0-eight-ball-rules.png");
    EXPECT_EQ(rules->TitleText.Get()->GetText(), Localization::Localize("ID_EightBallRulesTitle"));
    EXPECT_EQ(ShownPageText(rules->EightBallContainers), Localization::Localize("ID_EightBallRules"));
    // A single page needs no paging, so both arrows must be off, and the loop below wants every
    // page toggle off as well.
    EXPECT_FALSE(ActiveObject(strip.LeftButtonObject) || ActiveObject(strip.RightButtonObject));
    for (const auto& toggle : strip.Toggles) EXPECT_FALSE(toggle.Get()->GetGameObject()->ActiveSelf());
    BackToMain();

    // The offline panel: each card's "?" tells what the mode is, and the snooker button opens its rules.
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ChooseSinglePlayerMode); }));
    Settle();
    Click("PracticeButtonTip");
    // The tips share one label: each "?" writes its own text into TipText, so the second tip is
    // opened without closing the first, and the label must then hold the new words.
    TipsManager* tips = GameObject::Find("ChooseSinglePlayerModePanel")->GetComponent<TipsManager>();
    EXPECT_TRUE(tips->TipText.Get()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(tips->TipText.Get()->GetText(), Localization::Localize("ID_PracticeDescription"));
    Shot("pages-1-offline-tip.png");
    Click("FriendsButtonTip");
    EXPECT_EQ(tips->TipText.Get()->GetText(), Localization::Localize("ID_FriendsInfo"));
    Click("SnookerInfoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::GameModeRulesInfo); }));
    Settle();
    EXPECT_EQ(rules->TitleText.Get()->GetText(), Localization::Localize("ID_SnookerRulesTitle"));
    EXPECT_EQ(ShownPageText(rules->SnookerContainers), Localization::Localize("ID_SnookerRules1"));
    EXPECT_FALSE(ActiveObject(strip.LeftButtonObject));
    ASSERT_TRUE(ActiveObject(strip.RightButtonObject));
    // The checks that follow do not wait, so the page has to be turned by the time ClickObject
    // returns. On the last page the arrows swap: left on, right off.
    ClickObject(strip.RightButtonObject.Get());
    EXPECT_EQ(ShownPageText(rules->SnookerContainers), Localization::Localize("ID_SnookerRules2"));
    EXPECT_TRUE(ActiveObject(strip.LeftButtonObject));
    EXPECT_FALSE(ActiveObject(strip.RightButtonObject));
    // Toggles are indexed by page from zero, so the second page lights toggle 1 and toggle 0 goes
    // out.
    EXPECT_TRUE(strip.Toggles[1].Get()->IsOn());
    EXPECT_FALSE(strip.Toggles[0].Get()->IsOn());
    Shot("pages-2-snooker-second-page.png");
    // Closing returns the popup to its first page.
    ClickObject(rules->CloseButtonObject.Get());
    // The popup closes onto the panel that opened it, here the offline panel and not the main
    // page, which is why the snooker button can be clicked again at once.
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ChooseSinglePlayerMode); }));
    Click("SnookerInfoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::GameModeRulesInfo); }));
    // The popup was closed on page two, so reading page one's text here shows that the page was
    // reset and not merely left alone.
    EXPECT_EQ(ShownPageText(rules->SnookerContainers), Localization::Localize("ID_SnookerRules1"));
    Lobby()->Back();
    Settle();

    // The other games, as the play panel's buttons of their types open them.
    const struct {
        GameType type;
        const char* title;
        const char* text;
    } games[] = {{GameType::Carom, "ID_CaromRulesTitle", "ID_CaromRules"},
                 {GameType::NineBall, "ID_NineBallRulesTitle", "ID_NineBallRules"},
                 {GameType::ThreeCushion, "ID_CushionRulesTitle", "ID_CushionRules"}};
    for (const auto& game : games) {
        // These games are opened by a direct call, because the play panel keeps their buttons
        // hidden.
        Lobby()->GoToGameModeRuleInfo(game.type);
        ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::GameModeRulesInfo); }));
        EXPECT_EQ(rules->TitleText.Get()->GetText(), Localization::Localize(game.title));
        EXPECT_EQ(ShownPageText(*rules->PagesOf(game.type)), Localization::Localize(game.text));
        EXPECT_EQ(ShownPageText(rules->SnookerContainers), "") << "only the opened game's page shows";
        // The popup must be gone before the next round: were it still open, the wait for Shown
        // would pass at once and the title could be read before the next game had filled it.
        Lobby()->Back();
        Settle();
    }
}

TEST_F(PagesWindow, TheEquipmentInformationShowsThePlayersFiveSlotsAndTurnsToTheChargesPage) {
    SkipTheTour();
    Click("InventoryButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::Inventory); }));
    Settle();
    Click("InventoryPanel/InfoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::EquipmentInfo); }));
    Settle();
    auto* info = Panel<EquipmentInfoPanel>(PanelType::EquipmentInfo);
    PlayerEquipments* strip = info->Equipments.Get();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(info->TitleText.Get()->GetText(),
              Localization::Localize("ID_Information", GuiLocalizeCaseType::AllUpper));

    // Each slot shows the equipped item of its class, as the service holds them, or its empty look.
    const auto equipped = PlayerEquipments::Slots([&] {
        std::vector<QuendraService::UserItemData> list;
        for (const auto& item : *Web()->PlayerData->UserData->UserItems)
            if (item.Equipped) list.push_back(item);
        return list;
    }());
    // This is fatal because the wait for the cue's picture further down can't end well with slot 0
    // empty.
    ASSERT_TRUE(equipped[0]) << "a new player has a cue equipped";
    for (std::size_t i = 0; i < PlayerEquipments::SlotCount; ++i) {
        const ProfilePanelEquippedItem& view = strip->EquippedItems[i];
        // A fatal check, since the comparison below dereferences both entries once equipped[i] is
        // filled; a slot filled on one side only must stop the test here.
        ASSERT_EQ(strip->Slots()[i].has_value(), equipped[i].has_value()) << i;
        EXPECT_EQ(view.EquippedContent.Get()->ActiveSelf(), equipped[i].has_value()) << i;
        EXPECT_EQ(view.NotEquippedContent.Get()->ActiveSelf(), !equipped[i].has_value()) << i;
        if (equipped[i]) EXPECT_EQ(strip->Slots()[i]->ItemData->ImageName, equipped[i]->ItemData->ImageName) << i;
        else EXPECT_EQ(view.ItemImage.Get()->GetTexture(), strip->DefaultEquipmentImages[i]) << i;
    }
    // The cue's picture comes from the content host in place of the placeholder.
    UI::RawImage* cue = strip->EquippedItems[0].ItemImage.Get();
    // Both conditions are needed: a null texture also differs from the placeholder and would
    // otherwise pass for a downloaded picture.
    ASSERT_TRUE(StepUntil([&] { return cue->GetTexture() && cue->GetTexture() != strip->DefaultEquipmentImages[0]; }));
    Shot("pages-3-equipment.png");

    ClickObject(info->PageStrip.RightButtonObject.Get());
    Settle();
    // The two pages share one title label, so turning the page must change the title along with
    // the visible panel.
    EXPECT_EQ(info->TitleText.Get()->GetText(),
              Localization::Localize("ID_ChargeInformationTitle", GuiLocalizeCaseType::AllUpper));
    EXPECT_EQ(ShownPageText(info->Panels), Localization::Localize("ID_ChargeInformation"));
    EXPECT_FALSE(ActiveObject(info->PageStrip.RightButtonObject));
    Shot("pages-4-charges.png");
    // The popup keeps its page while the lobby lives.
    Lobby()->Back();
    Settle();
    Click("InventoryPanel/InfoButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::EquipmentInfo); }));
    // Pages count from zero, so 1 is the charges page the popup was left on. This differs from the
    // rules popup, which goes back to its first page when closed.
    EXPECT_EQ(info->VisiblePanelIndex(), 1);
}

TEST_F(PagesWindow, AChestsContentsStandLowestInTheMiddleWithTheirPicturesAndATapOpensTheReward) {
    SkipTheTour();
    // The pass's rank 6 free reward, on its second page, is a chest; its button opens the chest's contents.
    Click("SeasonButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::KorvelPassReward); }));
    Settle();
    Click("NextPageButton");
    Settle();
    // Slot names start again on each page, so after NextPageButton FreeSlot0 is the rank 6 reward.
    Click("FreeSlot0");
    Settle();
    KorvelPassItemDetail* detail = Panel<KorvelPassRewardPanel>(PanelType::KorvelPassReward)->ItemDetail.Get();
    ClickObject(detail->ButtonView.Get()->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::OpenChestPanel); }));
    auto* chest = Panel<OpenChestPanel>(PanelType::OpenChestPanel);
    ChestItemScrollAdapter* contents = chest->ContentsList.Get();
    ASSERT_TRUE(
        StepUntil([&] { return contents->ListAdapter() && contents->ListAdapter()->VisibleItemsCount() == 3; }));
    Settle();
    auto* list = contents->ListAdapter();

    // The service's three rewards (view index 0: chips, 1: gold, 2: an item) rotated: 2, 0, 1.
    std::vector<int> order;
    // Datas is in display order, while ViewIndex keeps each reward's place in the service's list.
    for (const auto& entry : list->Parameters.Datas) order.push_back(entry.ViewIndex);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
    // The argument is a position in the row, not a ViewIndex. With the order 2, 0, 1, position 1
    // holds ViewIndex 0, the chips, hence the "1000" and the chips header; position 0 holds
    // ViewIndex 2, the item.
    const auto* middle = list->GetItemViewsHolderIfVisible(1);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->ItemTitle->GetText(), "1000");
    EXPECT_EQ(middle->HeaderText->GetText(), Localization::Localize("ID_Chips"));
    EXPECT_TRUE(middle->TopContainer->ActiveSelf());
    EXPECT_FALSE(list->GetItemViewsHolderIfVisible(0)->TopContainer->ActiveSelf()) << "an item has no header";
    // The lowest stands in the middle of the row.
    const Rect view = contents->AdapterParams.scrollRect.Get()->Viewport()->ScreenRect();
    const Rect cell = middle->GetRoot()->ScreenRect();
    // Only the horizontal centres are compared, with a tolerance of two units for rounding in the
    // layout.
    EXPECT_NEAR(cell.Center().x, view.Center().x, 2.0f);
    // Every cell's picture arrives from the content host.
    ASSERT_TRUE(StepUntil([&] {
        // The cells are listed afresh on every step, and a picture counts only when its image is
        // both enabled and textured.
        for (const auto* h : list->VisibleItems())
            if (!h->ItemImage->Enabled() || !h->ItemImage->GetTexture()) return false;
        return true;
    }));
    Shot("pages-5-chest-contents.png");

    ClickObject(middle->GetRoot()->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ItemDetailPopupPanel); }));
    Settle();
    Shot("pages-6-chest-reward-detail.png");
    EXPECT_EQ(Panel<ItemDetailPopupPanel>(PanelType::ItemDetailPopupPanel)->ItemImageName(), "Payment_Chip_Market_1");
    // The chest panel keeps the tapped cell's button as its default highlight while the detail
    // popup is open.
    EXPECT_EQ(chest->DefaultHighlightedButton.Get(), middle->Button);
}

// The service hands out the practice mission alone, so the player surely has it.
struct PracticeMissionWindow : LobbyServiceWindow {
    std::filesystem::path content;

    void SetUp() override {
        // The process id gives each test process its own folder, so runs side by side do not
        // overwrite each other's content.
        content = std::filesystem::temp_directory_path() / ("quendra-practice-content-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id has to go first, because the
        // recursive copy fails on files that already exist.
        std::filesystem::remove_all(content);
        std::filesystem::copy(std::string(QUENDRA_SOURCE_DIR) + "/server/content", content,
                              std::filesystem::copy_options::recursive);
        std::ifstream in(content / "progression.json");
        nlohmann::json rules = nlohmann::json::parse(in);
        // The reader is closed before the same file is rewritten below.
        in.close();
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& mission : rules["Objectives"])
            if (mission["Type"] == static_cast<int>(QuendraService::ObjectiveType::PracticeEightBallGame))
                kept.push_back(mission);
        // A fatal failure in SetUp keeps the test body from running, so the test never plays
        // against a mission list of the wrong size.
        ASSERT_EQ(kept.size(), 1u);
        rules["Objectives"] = kept;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the base SetUp runs.
        std::ofstream(content / "progression.json") << rules.dump(1);
        contentFolder = content;
        LobbyServiceWindow::SetUp();
    }
    void TearDown() override {
        // The base is torn down first, so the content folder outlives the window and service that
        // were set up with it.
        LobbyServiceWindow::TearDown();
        std::filesystem::remove_all(content);
    }
};

TEST_F(PracticeMissionWindow, APracticeGameFromTheOfflinePanelCountsTowardThePracticeMission) {
    SkipTheTour();
    // Each call asks the service anew with the player's token, so it sees the stored progress and
    // not the client's copy. If the mission is absent, the failure prints the reply and the result
    // is a null json, whose "Progress" equals neither 0 nor 1.
    const auto practiceMission = [&]() -> nlohmann::json {
        const std::string token = Web()->PlayerData->LoginData->Token;
        const nlohmann::json reply = Post("user/GetPlayerObjectives", nullptr, token);
        for (const auto& mission : reply["Data"]["Objectives"])
            if (mission["Type"] == static_cast<int>(QuendraService::ObjectiveType::PracticeEightBallGame))
                return mission;
        ADD_FAILURE() << reply.dump();
        return {};
    };
    // The lobby reports only missions it knows the player holds: the main panel reads them first.
    ASSERT_TRUE(StepUntil([&] {
        const auto& list = Web()->PlayerData->UserData->UserObjectiveList;
        return list && !list->empty();
    }));
    // The starting value is pinned at 0 so that the 1 awaited below can only come from the game
    // started here.
    ASSERT_EQ(practiceMission()["Progress"], 0);
    Click("OfflineModesButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(PanelType::ChooseSinglePlayerMode); }));
    Click("PracticeButton");
    ASSERT_TRUE(StepUntil([&] { return matchLoads == 1; }));
    // The report reaches the service some time after the match loads, so progress is polled.
    ASSERT_TRUE(StepUntil([&] { return practiceMission()["Progress"] == 1; }));
    // With progress at 1 of 2 the mission must still be in state 0.
    EXPECT_EQ(practiceMission()["State"], 0) << "two games complete it";
}

} // namespace
} // namespace Quendra
