/*
 * Builds the widget trees of the progression screens and hands their parts to the panel classes
 * that run them. Build picks one builder by panel type; that builder creates the panel, lays out
 * its widgets and stores in the panel's fields what must change later. Some buttons get their
 * click handlers here, others are just stored in the panel. Repeated parts are fixed pools, filled
 * in index order. BuildMissions instead adds to a main panel that already exists, and the last two
 * functions attach the push handling and the division list to existing objects.
 */
#include "content/visuals/challenge_pictures.h"
#include "content/visuals/division_emblems.h"
#include "content/lobby/progression_panels.h"
#include "frame/widgets/tips_manager.h"
#include "frame/widgets/ui_animation.h"

#include "content/lobby/lobby_widgets.h"
#include "content/lobby/season_pass_views.h"
#include "content/lobby/shop_screens.h"
#include "content/visuals/palette.h"
#include "content/visuals/ui_layout.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "progression/hi_lo_panel.h"
#include "progression/korvel_pass_mission_scroll_item_adapter.h"
#include "progression/replace_mission_panel.h"
#include "progression/korvel_pass_item_detail.h"
#include "progression/korvel_pass_reward_panel.h"
#include "progression/level_up_panel.h"
#include "progression/lucky_spin_panel.h"
#include "progression/minigames_panel.h"
#include "progression/rank_up_panel.h"
#include "progression/round_entry_panel.h"
#include "progression/round_unlocked_and_champion_panel.h"
#include "progression/tournament_entry_panel.h"
#include "progression/trophy_earned_panel.h"
#include "progression/progression_pushes.h"
#include "web/web_api_connection.h"
#include "progression/v2_division_manager.h"

namespace Quendra {

using namespace UI;
namespace W = LobbyWidgets;

namespace {

constexpr Color kCell{0.14f, 0.18f, 0.25f, 1};
// At an alpha of 0.92 just 8 percent of what lies beneath still shows through.
constexpr Color kLock{0.05f, 0.06f, 0.08f, 0.92f};

RectTransform* RectOf(Component* c) { return UiLayout::RectOf(c); }

// A centred row whose hidden cells take no room.
RectTransform* Row(RectTransform* parent, const char* name, Vector2 position, Vector2 size, float spacing) {
    RectTransform* row = DefaultControls::CreateElement(name, parent, size);
    UiLayout::Place(row, {0.5f, 0.5f}, position);
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // With expansion and size control off, cells keep the size they were made with and the group
    // stays centred as its number changes. Turning either on would stretch the remaining cells
    // when others are hidden.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    return row;
}
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    return UiLayout::Place(rt, anchor, position);
}

// Creates a pool of five tier cells. Five of 330 with four gaps of 30 take 1770 of the row's 1800,
// so a sixth wouldn't fit; with three shown, the group is 1050 wide and still centred.
TournamentEntryPanel* BuildTournamentEntry(RectTransform* parent) {
    auto* panel = W::PanelObject<TournamentEntryPanel>(parent, "TournamentEntryPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->TextGameType = W::TextAt(rt, "GameType", {0.5f, 1}, {0, -50}, {1200, 80}, 52, Palette::Gold);
    RectTransform* row = Row(rt, "Tiers", {0, -40}, {1800, 560}, 30);
    for (int i = 0; i < 5; ++i) {
        // The zero offset is a placeholder, as the row's layout decides where the cell goes.
        Image* cell = W::BoxAt(row, "TierCell" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {330, 560}, kCell);
        RectTransform* c = cell->GetRectTransform();
        TournamentEntryPanel::TierCell refs;
        refs.Root = cell->GetGameObject();
        refs.TextHeader = W::TextAt(c, "Text_Header", {0.5f, 1}, {0, -50}, {310, 80}, 30, Palette::Gold);
        W::TextAt(c, "PrizeLabel", {0.5f, 1}, {0, -150}, {310, 40}, 24, Palette::Soft, "ID_Prize");
        refs.TextChipsAmount = W::TextAt(c, "Text_Chips_Amount", {0.5f, 1}, {0, -200}, {310, 60}, 40, Color::White());
        RectTransform* fee = DefaultControls::CreateElement("Container_Fee", c, {310, 200});
        Place(fee, {0.5f, 0}, {0, 110});
        W::TextAt(fee, "Text_EntryFeeDescription", {0.5f, 1}, {0, -20}, {300, 40}, 24, Palette::Soft, "ID_EntryFee");
        refs.TextEntryFeeAmount =
            W::TextAt(fee, "Text_EntryFeeAmount", {0.5f, 1}, {0, -70}, {300, 50}, 36, Color::White());
        refs.TextEntryFeeCurrency =
            W::TextAt(fee, "Text_EntryFeeCurrency", {0.5f, 1}, {0, -115}, {300, 40}, 24, Palette::Soft);
        // The fee block doubles as the unlocked state. It and the lock cover are the two objects
        // to switch between, since the locked text stands where the fee does.
        refs.ContainerUnlock = fee->GetGameObject();
        // Creation order is drawing order among siblings. The cover comes after the prize and the
        // fee so that it dims them, and before the play button so that the button stays clear of
        // it.
        Image* lock = W::BoxAt(c, "Container_Lock", {0.5f, 0.5f}, {0, 0}, {330, 560}, kLock);
        lock->SetRaycastTarget(false);
        refs.ContainerLock = lock->GetGameObject();
        // Between the dimmed prize and the play button, where the hidden fee stands, so the two never overlap.
        refs.TextLockedTier =
            W::TextAt(lock->GetRectTransform(), "Text_Locked", {0.5f, 0}, {0, 135}, {300, 180}, 26, Color::White());
        KorvelButton* play =
            W::ButtonAt(c, "TierPlayButton" + std::to_string(i), "ID_Play", {0.5f, 0}, {0, 50}, {260, 70}, true, 30);
        refs.PlayButton = play;
        // The cell is copied into the list, so every field has to be set before this line. A
        // change to `refs` afterwards would not reach the panel.
        panel->Cells.push_back(refs);
    }
    W::CloseButton(panel);
    return panel;
}

// Same scheme as the tournament entry, with six round cells: 6 * 280 + 5 * 20 = 1780 of the row's
// 1800.
RoundEntryPanel* BuildRoundEntry(RectTransform* parent) {
    auto* panel = W::PanelObject<RoundEntryPanel>(parent, "RoundEntryPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->TextHeader = W::TextAt(rt, "Header", {0.5f, 1}, {0, -45}, {1200, 70}, 48, Palette::Gold);
    panel->TextGameType = W::TextAt(rt, "GameType", {0.5f, 1}, {0, -105}, {1200, 50}, 30, Palette::Soft);
    RectTransform* row = Row(rt, "Rounds", {0, -20}, {1800, 500}, 20);
    for (int i = 0; i < 6; ++i) {
        Image* cell = W::BoxAt(row, "RoundCell" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {280, 500}, kCell);
        RectTransform* c = cell->GetRectTransform();
        RoundEntryPanel::RoundCell refs;
        refs.Root = cell->GetGameObject();
        Image* crown = W::BoxAt(c, "Image_Crown", {0.5f, 1}, {0, -25}, {60, 40}, Color::White());
        crown->SetSprite(ShopScreens::ItemPicture("Crown"));
        // Keeps the crown's proportions inside the 60 by 40 box instead of stretching it to fit.
        crown->SetPreserveAspect(true);
        refs.ImageCrown = crown->GetGameObject();
        refs.TextHeader = W::TextAt(c, "Text_Header", {0.5f, 1}, {0, -75}, {260, 60}, 34, Color::White());
        refs.TextDescription = W::TextAt(c, "Text_Description", {0.5f, 1}, {0, -150}, {260, 40}, 24, Palette::Soft);
        refs.TextRewardChipsAmount =
            W::TextAt(c, "Text_Chips_Amount", {0.5f, 1}, {0, -200}, {260, 50}, 32, Palette::Gold);
        // The wording is fixed, so the panel gets just the object to show or hide. It stands in
        // the same lower area as the play button, and the two are meant as alternatives.
        refs.DoneImage =
            W::TextAt(c, "Image_Done", {0.5f, 0}, {0, 90}, {260, 60}, 40, Color(0.4f, 0.9f, 0.4f, 1), "ID_RoundDone")
                ->GetGameObject();
        KorvelButton* play =
            W::ButtonAt(c, "RoundPlayButton" + std::to_string(i), "", {0.5f, 0}, {0, 70}, {240, 110}, true, 30);
        refs.PlayButton = play;
        refs.PlayBtnText = play->NameText();
        // The skip price lies inside the play button and covers it fully, so it moves and hides
        // with the button. The cell has one button for both cases, and the button's own caption is
        // stored separately for the panel to set.
        RectTransform* skip = DefaultControls::CreateElement("Container_Skip", RectOf(play), {240, 110});
        skip->Stretch();
        refs.SkipContainer = skip->GetGameObject();
        refs.SkipRoundPrice = W::TextAt(skip, "Text_Price", {0.5f, 0.5f}, {0, 0}, {230, 100}, 22, Color::White());
        panel->Cells.push_back(refs);
    }
    // Made without a caption. The panel receives the button's text and supplies the wording.
    KorvelButton* quit = W::ButtonAt(rt, "QuitTournamentButton", "", {0.5f, 0}, {0, 60}, {360, 80}, false, 28);
    panel->QuitTournamentButton = quit;
    panel->TextQuitBtn = quit->NameText();
    W::CloseButton(panel);
    return panel;
}

// Makes one reward slot and returns its handles by value; the widgets themselves belong to the
// parent. `paid` changes nothing but the background colour, so locking is up to the code that uses
// the handles.
PassItem Slot(RectTransform* parent, const std::string& name, Vector2 position, bool paid) {
    Image* slot = W::BoxAt(parent, name, {0.5f, 0.5f}, position, {230, 100},
                           paid ? Color(0.3f, 0.22f, 0.08f, 1) : Color(0.12f, 0.26f, 0.2f, 1));
    RectTransform* s = slot->GetRectTransform();
    auto* button = slot->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(slot);
    PassItem item;
    item.Root = slot->GetGameObject();
    item.Button = button;
    item.ItemText = W::TextAt(s, "ItemText", {0.5f, 0.5f}, {0, 10}, {220, 60}, 22, Color::White());
    item.CurrencyText = W::TextAt(s, "CurrencyText", {0.5f, 0}, {0, 18}, {220, 30}, 20, Palette::Gold);
    // A locked reward is dimmed; the press still goes to the slot, which tells why it is locked.
    Image* lock = W::BoxAt(s, "LockObject", {0.5f, 0.5f}, {0, 0}, {230, 100}, Color(0, 0, 0, 0.55f));
    lock->SetRaycastTarget(false);
    item.LockObject = lock->GetGameObject();
    // Created after the lock cover, so the tick is drawn over it and isn't dimmed.
    item.TickObject = W::TextAt(s, "TickObject", {1, 1}, {-20, -16}, {40, 30}, 22, Color(0.4f, 0.9f, 0.4f, 1), "\u2714")
                          ->GetGameObject();
    return item;
}

// Shows one page of five ranks, each with a free slot and two paid slots. The slots are reused
// from page to page: the builder creates no more than these five columns, and the panel gets them
// in PassItems from left to right.
KorvelPassRewardPanel* BuildKorvelPassReward(RectTransform* parent) {
    auto* panel = W::PanelObject<KorvelPassRewardPanel>(parent, "KorvelPassRewardPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->PassAndSeasonText = W::TextAt(rt, "PassAndSeasonText", {0.5f, 1}, {0, -45}, {1200, 70}, 46, Palette::Gold);
    panel->SeasonDayText = W::TextAt(rt, "SeasonDayText", {0, 1}, {180, -45}, {300, 50}, 28, Palette::Soft);
    W::TextAt(rt, "RankLabel", {0, 1}, {140, -120}, {200, 40}, 24, Palette::Soft, "ID_KorvelPassRank");
    panel->RankText = W::TextAt(rt, "RankText", {0, 1}, {140, -170}, {200, 60}, 48, Color::White());
    panel->NextRankText = W::TextAt(rt, "NextRankText", {1, 1}, {-140, -170}, {200, 60}, 40, Palette::Soft);
    panel->StarCountText = W::TextAt(rt, "StarCountText", {0.5f, 1}, {-400, -150}, {80, 50}, 30, Palette::Gold);
    const std::vector<SpritePtr> stars = ChallengePictures::Stars();
    // Index 0 is the inactive star and index 1 the active one. `at` throws if the list holds fewer
    // than two, so a missing picture shows up here and not later as an empty image.
    panel->InActiveStar = stars.at(0);
    panel->ActiveStar = stars.at(1);
    for (int i = 0; i < 10; ++i) {
        // Ten stars at steps of 70, from x -320 to 310. Being 50 wide, they leave gaps of 20 and
        // clear the count text centred at -400.
        Image* star =
            W::BoxAt(rt, "Star" + std::to_string(i), {0.5f, 1}, {-320.0f + 70.0f * i, -150}, {50, 50}, Color::White());
        // Stars start inactive, so earned ones must be switched to the active sprite after the
        // build.
        star->SetSprite(panel->InActiveStar);
        star->SetPreserveAspect(true);
        star->SetRaycastTarget(false);
        panel->Stars.push_back(star);
    }
    panel->GetTierText = W::TextAt(rt, "GetTierText", {0.5f, 0}, {0, 40}, {900, 50}, 26, Palette::Soft);
    W::TextAt(rt, "FreeTrackLabel", {0.5f, 0.5f}, {-830, 80}, {220, 64}, 26, Palette::Soft, "ID_FreePass");
    W::TextAt(rt, "PaidTrackLabel", {0.5f, 0.5f}, {-830, -110}, {220, 64}, 26, Palette::Gold, "ID_KorvelPass");
    for (int i = 0; i < 5; ++i) {
        // Column centres are -520, -270, -20, 230 and 480. Slots 230 wide leave gaps of 20 at this
        // step.
        const float x = -520.0f + 250.0f * i;
        KorvelPassRewardItem row;
        row.RankText = W::TextAt(rt, ("RowRank" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {x, 190}, {230, 50}, 34,
                                 Color::White());
        row.FreePassItem = Slot(rt, "FreeSlot" + std::to_string(i), {x, 80}, false);
        // The upper paid slot is added first, so index 0 in KorvelPassItems is the one at -60 and
        // index 1 the one at -170.
        row.KorvelPassItems.push_back(Slot(rt, "PaidSlot" + std::to_string(i) + "a", {x, -60}, true));
        row.KorvelPassItems.push_back(Slot(rt, "PaidSlot" + std::to_string(i) + "b", {x, -170}, true));
        panel->PassItems.push_back(row);
    }
    // Light: each paid slot under it is dimmed by its own lock too, and what the pass would bring stays readable.
    Image* lock =
        W::BoxAt(rt, "KorvelPassLockObject", {0.5f, 0.5f}, {-20, -115}, {1260, 240}, Color(0.05f, 0.06f, 0.08f, 0.3f));
    // The cover must let presses through to the paid slots. It is centred at x -20 like the middle
    // column, and its 1260 width spans -650 to 610, just past the outer slots at -635 and 595.
    // Moving the columns means moving it as well.
    lock->SetRaycastTarget(false);
    panel->KorvelPassLockObject = lock->GetGameObject();
    // An opaque box over the slot area, created after the slots so that it hides them while shown.
    // Its three texts are 400 wide at steps of 420, which leaves 20 between them.
    Image* plus = W::BoxAt(rt, "KorvelPassPlusObject", {0.5f, 0.5f}, {0, 0}, {1300, 420}, kCell);
    RectTransform* p = plus->GetRectTransform();
    panel->FreePassRewardText =
        W::TextAt(p, "FreePassRewardText", {0.5f, 0.5f}, {-420, 0}, {400, 300}, 28, Color::White());
    panel->FreePassTrophyText =
        W::TextAt(p, "FreePassTrophyText", {0.5f, 0.5f}, {0, 0}, {400, 300}, 28, Color::White());
    panel->KorvelPassRewardText =
        W::TextAt(p, "KorvelPassRewardText", {0.5f, 0.5f}, {420, 0}, {400, 300}, 28, Palette::Gold);
    panel->KorvelPassPlusObject = plus->GetGameObject();
    panel->ItemDetail = SeasonPassViews::BuildItemDetail(rt, {765, -20}, 0.7f);
    KorvelButton* previous =
        W::ButtonAt(rt, "PreviousPageButton", "<", {0.5f, 0.5f}, {-720, -300}, {90, 80}, false, 40);
    previous->OnClick.Add(panel, [panel] { panel->OnPreviosPageButtonClicked(); });
    KorvelButton* next = W::ButtonAt(rt, "NextPageButton", ">", {0.5f, 0.5f}, {-480, -300}, {90, 80}, false, 40);
    next->OnClick.Add(panel, [panel] { panel->OnNextPageButtonClicked(); });
    // "2/8" between the buttons: the page ends where the total begins, each a box of its own.
    panel->PageText = W::TextAt(rt, "PageText", {0.5f, 0.5f}, {-630, -300}, {60, 60}, 34, Color::White());
    panel->PageText->SetAlignment(TextAnchor::MiddleRight);
    // The total's box starts at -565 - 35 = -600, exactly where the page's box ends at -630 + 30.
    // Changing the width of one means moving its centre to keep the two joined.
    panel->TotalPageText = W::TextAt(rt, "TotalPageText", {0.5f, 0.5f}, {-565, -300}, {70, 60}, 34, Palette::Soft);
    panel->TotalPageText->SetAlignment(TextAnchor::MiddleLeft);
    KorvelButton* upgrade =
        W::ButtonAt(rt, "UpgradeNow_Button", "ID_UpgradeNow", {0.5f, 0.5f}, {500, -300}, {360, 80}, true);
    upgrade->OnClick.Add(panel, [panel] { panel->OnUpgradeNowButtonClicked(); });
    panel->UpgradeNowObject = upgrade->GetGameObject();
    // Shares its place and size with the upgrade button. The panel holds both objects and has to
    // show at most one, or this one covers the other.
    KorvelButton* purchase =
        W::ButtonAt(rt, "PurchaseRank_Button", "ID_PurchaseRank", {0.5f, 0.5f}, {500, -300}, {360, 80}, true);
    purchase->OnClick.Add(panel, [panel] { panel->OnPurchaseRankButtonClicked(); });
    panel->PurchaseRankObject = purchase->GetGameObject();
    KorvelButton* about = W::ButtonAt(rt, "AboutButton", "?", {0.5f, 0.5f}, {170, -300}, {80, 80}, false, 36);
    about->OnClick.Add(panel, [panel] { panel->OnAboutButtonClicked(); });
    W::CloseButton(panel);
    return panel;
}

// PopupObject returns the panel and fills in the frame and the title by reference, so nothing can
// be laid out before that call. The other popup builders here follow the same pattern.
LevelUpPanel* BuildLevelUp(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = W::PopupObject<LevelUpPanel>(parent, "LevelUpPanel", {760, 520}, f, title);
    W::Keyed(title, "ID_LevelUp");
    panel->LevelText = W::TextAt(f, "LevelText", {0.5f, 0.5f}, {0, 60}, {300, 140}, 110, Color::White());
    panel->UnlockItemTitle = W::TextAt(f, "UnlockItemTitle", {0.5f, 0.5f}, {0, -60}, {600, 50}, 30, Palette::Soft);
    panel->StarImage = W::BoxAt(f, "StarImage", {0.5f, 0.5f}, {-250, -60}, {44, 44}, Palette::Gold)->GetGameObject();
    // Left empty here: a holder for reward widgets added later.
    panel->levelRewardRoot = DefaultControls::CreateElement("LevelRewardRoot", f, {600, 80})->GetGameObject();
    panel->ShopButton = W::ButtonAt(f, "ShopButton", "", {0, 0}, {120, 60}, {160, 60}, false)->GetGameObject();
    // The button is stored without a click handler, so whoever uses the field must add one. The
    // same goes for the close button below.
    panel->ContinueButton = W::ButtonAt(f, "LevelUpContinueButton", "ID_Continue", {0.5f, 0}, {0, 60}, {300, 80}, true);
    panel->CloseButton = W::ButtonAt(f, "LevelUpCloseButton", "X", {1, 1}, {-20, -20}, {60, 60}, true);
    return panel;
}

// Differs from the level-up popup mainly in its content. The division image gets no sprite here
// and would be a plain white box if shown before one is set.
RankUpPanel* BuildRankUp(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = W::PopupObject<RankUpPanel>(parent, "RankUpPanel", {760, 560}, f, title);
    W::Keyed(title, "ID_NewDivision");
    panel->DivisionImage = W::BoxAt(f, "DivisionImage", {0.5f, 0.5f}, {0, 50}, {180, 180}, Color::White());
    panel->RankText = W::TextAt(f, "RankText", {0.5f, 0.5f}, {0, -90}, {600, 60}, 44, Color::White());
    panel->TextYouUnlocked =
        W::TextAt(f, "TextYouUnlocked", {0.5f, 0.5f}, {0, -150}, {600, 40}, 24, Palette::Soft)->GetGameObject();
    // An empty holder as well, for the items that come with the new division.
    panel->UnlockedItemsRoot = DefaultControls::CreateElement("UnlockedItemsRoot", f, {600, 80})->GetGameObject();
    panel->ContinueButton = W::ButtonAt(f, "RankUpContinueButton", "ID_Continue", {0.5f, 0}, {0, 60}, {300, 80}, true);
    panel->CloseButton = W::ButtonAt(f, "RankUpCloseButton", "X", {1, 1}, {-20, -20}, {60, 60}, true);
    return panel;
}

RoundUnlockedAndChampionPanel* BuildRoundUnlocked(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel =
        W::PopupObject<RoundUnlockedAndChampionPanel>(parent, "RoundUnlockedAndChampionPanel", {760, 460}, f, title);
    // Stored instead of being given a fixed key as in the other popups, so the panel can change
    // its heading for each occasion.
    panel->TitleText = title;
    W::TextAt(f, "PrizeLabel", {0.5f, 0.5f}, {0, 40}, {600, 40}, 26, Palette::Soft, "ID_Prize");
    panel->PriceText = W::TextAt(f, "PriceText", {0.5f, 0.5f}, {0, -20}, {600, 70}, 48, Color::White());
    panel->ContinueButton =
        W::ButtonAt(f, "RoundWonContinueButton", "ID_Continue", {0.5f, 0}, {0, 60}, {300, 80}, true);
    panel->CloseButton = W::ButtonAt(f, "RoundWonCloseButton", "X", {1, 1}, {-20, -20}, {60, 60}, true);
    return panel;
}

// Unlike the reward popups above, this one adds no close button of its own; Continue is the way
// on. The picture is a RawImage, which takes a texture and not a sprite.
TrophyEarnedPanel* BuildTrophyEarned(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = W::PopupObject<TrophyEarnedPanel>(parent, "TrophyEarnedPanel", {700, 480}, f, title);
    W::Keyed(title, "ID_TrophyEarned");
    RawImage* picture = W::Picture(f, "ItemRawImage", {120, 120});
    Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0, 35});
    panel->ItemRawImage = Ref<RawImage>(picture);
    panel->TrophyNameText = W::TextAt(f, "TrophyNameText", {0.5f, 0.5f}, {0, -62}, {620, 60}, 34, Color::White());
    panel->ContinueButton = W::ButtonAt(f, "TrophyContinueButton", "ID_Continue", {0.5f, 0}, {0, 60}, {300, 80}, true);
    return panel;
}

// Both game cards come from one table holding object name, title key, position and the handler to
// call. A new game is a new row, as long as its card and tip find room.
MinigamesPanel* BuildMinigames(RectTransform* parent) {
    auto* panel = W::PanelObject<MinigamesPanel>(parent, "MinigamesPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    W::TextAt(rt, "Title", {0.5f, 1}, {0, -50}, {1200, 80}, 52, Palette::Gold, "ID_MiniGames");
    const struct {
        const char* name;
        const char* title;
        float x;
        void (MinigamesPanel::*click)();
    } games[] = {{"HiloButton", "ID_HighLow", -300, &MinigamesPanel::OnHiloButtonClicked},
                 {"LuckySpinButton", "ID_LuckySpin", 300, &MinigamesPanel::OnLuckySpinButtonClicked}};
    // The tip bubble above the cards; each card's "?" opens its description, again closes it.
    auto* tips = rt->GetGameObject()->AddComponent<TipsManager>();
    Image* bubble = W::BoxAt(rt, "TipBox", {0.5f, 0.5f}, {0, 300}, {900, 110}, kCell);
    tips->TipMessageBoxBackground = Ref<Image>(bubble);
    tips->TipText = Ref<Text>(
        W::TextAt(bubble->GetRectTransform(), "TipText", {0.5f, 0.5f}, {0, 0}, {860, 100}, 26, Color::White()));
    // A square turned into a diamond, in the bubble's colour. The bubble's lower edge is at 300 -
    // 55 = 245 and the diamond reaches from about 256 down to 216, so its lower part sticks out as
    // a pointer.
    Image* pointer = W::BoxAt(rt, "TipIndicator", {0.5f, 0.5f}, {0, 236}, {28, 28}, kCell);
    pointer->GetRectTransform()->SetLocalEulerAngles({0, 0, 45});
    tips->TipIndicator = Ref<RectTransform>(pointer->GetRectTransform());
    // Counts along with TipButtons, so the ID passed on a press equals that button's index in the
    // list.
    int tipId = 0;
    for (const auto& game : games) {
        KorvelButton* button = W::ButtonAt(rt, game.name, "", {0.5f, 0.5f}, {game.x, -20}, {480, 420}, false);
        RectTransform* b = RectOf(button);
        W::TextAt(b, "Title", {0.5f, 1}, {0, -70}, {440, 80}, 44, Color::White(), game.title);
        // Copied out of the table because the click handler outlives this function and the local
        // array. Capturing `game` by reference would leave it dangling.
        auto click = game.click;
        button->OnClick.Add(panel, [panel, click] { (panel->*click)(); });
        // A sibling of the card, created after it, so it lies on top of the card's upper right
        // corner. For the card at -300 it is centred at -100, inside the card's right edge at -60.
        // As it isn't the card's child, its press stays apart from the card's.
        KorvelButton* tip =
            W::ButtonAt(rt, std::string(game.name) + "Tip", "?", {0.5f, 0.5f}, {game.x + 200, 150}, {64, 64}, true);
        tips->TipButtons.push_back(Ref<UI::Button>(tip));
        tip->OnClick.Add(panel, [panel, tipId] { panel->OnTipButtonClicked(tipId); });
        ++tipId;
    }
    // Called once the bubble, the pointer and the buttons are set, so that the page opens with no
    // tip showing.
    tips->CloseAll();
    panel->Tips = Ref<TipsManager>(tips);
    W::CloseButton(panel);
    return panel;
}

// The eight cells form a single line, not a wheel. Their centres run from -770 to 770 in steps of
// 220, symmetric about the middle, with gaps of 20.
LuckySpinPanel* BuildLuckySpin(RectTransform* parent) {
    auto* panel = W::PanelObject<LuckySpinPanel>(parent, "LuckySpinPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    W::TextAt(rt, "Title", {0.5f, 1}, {0, -50}, {1200, 80}, 52, Palette::Gold, "ID_LuckySpin");
    for (int i = 0; i < 8; ++i) {
        Image* cell =
            W::BoxAt(rt, "SpinCell" + std::to_string(i), {0.5f, 0.5f}, {-770.0f + 220.0f * i, 60}, {200, 240}, kCell);
        LuckySpinPanel::Cell refs;
        // The background is handed over along with the text, so the panel can change the look of a
        // single cell.
        refs.Background = cell;
        refs.Text = W::TextAt(cell->GetRectTransform(), "Text", {0.5f, 0.5f}, {0, 0}, {190, 200}, 26, Color::White());
        panel->Cells.push_back(refs);
    }
    // The paid spin, and the video spin beside it while one is offered; its turning star is a button too.
    RectTransform* buttons = Row(rt, "SpinButtons", {0, 0}, {900, 100}, 50);
    // Row anchors its element at the centre of the parent; this second placement moves it to the
    // bottom edge.
    Place(buttons, {0.5f, 0}, {0, 120});
    panel->GoldButton = W::ButtonAt(buttons, "GoldSpinButton", "", {0.5f, 0.5f}, {0, 0}, {420, 100}, true, 32);
    panel->ChipButton = W::ButtonAt(buttons, "ChipSpinButton", "", {0.5f, 0.5f}, {0, 0}, {420, 100}, true, 32);
    // The video button sits in an element of its own, which is what the row lays out and what gets
    // switched on and off.
    RectTransform* free = DefaultControls::CreateElement("FreeSpinButton", buttons, {420, 100});
    UIAnimation* shine = nullptr;
    // Also returns the shine animation through the last argument. The next step uses it without a
    // check, so it has to be filled by then.
    KorvelButton* video = W::VideoButton(free, "FreeSpinVideoButton", "ID_FreeSpin", {420, 100}, 32, &shine);
    Place(RectOf(video), {0.5f, 0.5f}, {0, 0});
    // The star is found by its object name. If that name changes, the branch is skipped without
    // notice: the star stays out of reach for presses and VideoShineObject is not set. Pointer
    // hits are turned on since a button needs a graphic that receives them.
    if (Transform* star = shine->GetGameObject()->GetTransform()->Find("ShineImage")) {
        star->GetComponent<Image>()->SetRaycastTarget(true);
        panel->VideoShineObject = star->GetGameObject()->AddComponent<KorvelButton>();
    }
    panel->FreeSpinButton = free->GetGameObject();
    panel->VideoShineRotateAnimation = Ref<UIAnimation>(shine);
    // Hidden until a free spin is offered, so the row starts out centred on the paid buttons
    // alone.
    free->GetGameObject()->SetActive(false);
    W::CloseButton(panel);
    return panel;
}

// The betting buttons and the play buttons are two groups in the same place, one for each phase of
// the game. The ball texts, the headings and the jackpot bar stand outside both and stay put when
// the groups are switched.
HiLoPanel* BuildHiLo(RectTransform* parent) {
    auto* panel = W::PanelObject<HiLoPanel>(parent, "HiLoPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->MainDescriptionText =
        W::TextAt(rt, "MainDescriptionText", {0.5f, 1}, {0, -50}, {1200, 70}, 44, Palette::Gold);
    panel->PlayDescriptionText =
        W::TextAt(rt, "PlayDescriptionText", {0.5f, 1}, {0, -115}, {1200, 50}, 30, Palette::Soft);
    panel->JackpotBarTitle = W::TextAt(rt, "JackpotBarTitle", {1, 0.5f}, {-150, 380}, {340, 50}, 30, Palette::Gold);
    for (int i = 0; i < 4; ++i) {
        // Steps are numbered from the bottom up: index 0 is at -260, then -90, 80 and 250. Image
        // and prize share the same y, so they stay level.
        const float y = -260.0f + 170.0f * i;
        panel->JackpotStepImages.push_back(
            W::BoxAt(rt, "JackpotStep" + std::to_string(i), {1, 0.5f}, {-290, y}, {60, 140}, Color::White()));
        panel->JackpotStepPrizeTexts.push_back(W::TextAt(rt, ("JackpotStepPrize" + std::to_string(i)).c_str(),
                                                         {1, 0.5f}, {-160, y}, {180, 60}, 34, Color::White()));
    }
    panel->CurrentBallText =
        W::TextAt(rt, "CurrentBallText", {0.5f, 0.5f}, {-100, 60}, {240, 240}, 150, Color::White());
    panel->LastBallText = W::TextAt(rt, "LastBallText", {0.5f, 0.5f}, {-400, 60}, {160, 160}, 80, Palette::Soft);
    // The column centres the packets it shows: three priced ones, with the free one ahead while offered.
    RectTransform* bets = Row(rt, "BetButtonsContainer", {0, 0}, {1400, 300}, 20);
    Place(bets, {0.5f, 0}, {-150, 180});
    panel->BetButtonsContainer = bets->GetGameObject();
    // All four cells take 4 * 300 + 3 * 20 = 1260 of the row's 1400; with one hidden, the other
    // three take 940 and move to the centre. The zero offsets passed below are overridden by the
    // row.
    for (int i = 0; i < 4; ++i) {
        Image* cell = W::BoxAt(bets, "BetButton" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {300, 280}, kCell);
        RectTransform* c = cell->GetRectTransform();
        HiLoBetButtons refs;
        refs.Root = cell->GetGameObject();
        refs.BetJackpotText = W::TextAt(c, "BetJackpotText", {0.5f, 1}, {0, -45}, {280, 60}, 30, Palette::Gold);
        refs.PrizeText = W::TextAt(c, "PrizeText", {0.5f, 1}, {0, -100}, {280, 50}, 26, Color::White());
        refs.BetPlayButton =
            W::ButtonAt(c, "BetPlayButton" + std::to_string(i), "", {0.5f, 0}, {0, 25}, {250, 80}, true, 26);
        UIAnimation* shine = nullptr;
        // Same spot and size as the paid bet button and created after it, so it covers that button
        // while active. It starts hidden.
        KorvelButton* free =
            W::VideoButton(c, "FreeBetPlayButton" + std::to_string(i), "ID_Free", {250, 80}, 26, &shine);
        Place(RectOf(free), {0.5f, 0}, {0, 25});
        free->GetGameObject()->SetActive(false);
        refs.FreeBetPlayButton = free->GetGameObject();
        refs.VideoShineRotateAnimation = Ref<UIAnimation>(shine);
        panel->BetButtons.push_back(refs);
    }
    // Same size and placement as the betting group, which it would overlap. The panel has to hide
    // one container when it shows the other.
    RectTransform* play = DefaultControls::CreateElement("PlayButtonsContainer", rt, {1400, 300});
    Place(play, {0.5f, 0}, {-150, 180});
    panel->PlayButtonsContainer = play->GetGameObject();
    panel->HighButton = W::ButtonAt(play, "HighButton", "ID_Higher", {0.5f, 0.5f}, {-330, 40}, {280, 100}, true, 34);
    panel->LowButton = W::ButtonAt(play, "LowButton", "ID_Lower", {0.5f, 0.5f}, {0, 40}, {280, 100}, true, 34);
    panel->CashOutButton = W::ButtonAt(play, "CashOutButton", "", {0.5f, 0.5f}, {330, 40}, {280, 100}, false, 28);
    panel->CashOutText = panel->CashOutButton->NameText();
    panel->RenewBallButton = W::ButtonAt(play, "RenewBallButton", "", {0.5f, 0.5f}, {0, -90}, {360, 80}, false, 26);
    // Overlaps the Lower button: it spans x -180 to 180 at the same height, where Lower spans -140
    // to 140. It belongs to the end of a game, when the choice buttons should be hidden.
    panel->GameEndButton =
        W::ButtonAt(play, "GameEndButton", "ID_Continue", {0.5f, 0.5f}, {0, 40}, {360, 100}, true, 34);
    W::CloseButton(panel);
    return panel;
}

// Both answers are wired here and go straight to the panel's handlers, so the panel needs no
// reference to the buttons. It keeps just the text that names the mission.
ReplaceMissionPanel* BuildReplaceMission(RectTransform* parent) {
    RectTransform* f = nullptr;
    Text* title = nullptr;
    auto* panel = W::PopupObject<ReplaceMissionPanel>(parent, "ReplaceMissionPanel", {760, 440}, f, title);
    W::Keyed(title, "ID_ReplaceMission");
    panel->ObjectiveText = W::TextAt(f, "ObjectiveText", {0.5f, 0.5f}, {0, 20}, {680, 120}, 32, Color::White());
    KorvelButton* confirm =
        W::ButtonAt(f, "ReplaceConfirmButton", "ID_Replace", {0.5f, 0}, {-170, 60}, {300, 80}, true);
    confirm->OnClick.Add(panel, [panel] { panel->OnConfirmButtonClicked(); });
    KorvelButton* decline = W::ButtonAt(f, "ReplaceDeclineButton", "ID_Cancel", {0.5f, 0}, {170, 60}, {300, 80}, false);
    decline->OnClick.Add(panel, [panel] { panel->OnDeclineButtonClicked(); });
    return panel;
}

} // namespace

// Adds the mission area to a main panel that already exists and fills that panel's lists. Calling
// it twice on the same panel would append a second set of containers and texts.
void ProgressionPanels::BuildMissions(MainPanel* mainPanel) {
    RectTransform* rt = RectOf(mainPanel);
    Image* area = W::BoxAt(rt, "Missions", {1, 0.5f}, {-20, 0}, {580, 760}, Palette::Panel);
    RectTransform* a = area->GetRectTransform();
    W::TextAt(a, "MissionsTitle", {0.5f, 1}, {0, -35}, {540, 50}, 34, Palette::Gold, "ID_Missions");
    GameObject* tabBar = DefaultControls::CreateElement("MissionTabs", a, {540, 70})->GetGameObject();
    Place(tabBar->GetComponent<RectTransform>(), {0.5f, 1}, {0, -100});
    auto* tabs = tabBar->AddComponent<MainMissionsTabManager>();
    const char* tabNames[] = {"ID_FreePass", "ID_KorvelPass"};
    std::vector<KorvelPassMissionScrollItemAdapter*> lists;
    // Tab 0 is the free pass and tab 1 the Korvel pass. The index is shared by the tab buttons,
    // the mission containers and `lists`, so these must be added in the same pass of the loop.
    for (int t = 0; t < 2; ++t) {
        KorvelButton* tab = W::ButtonAt(tabBar->GetComponent<RectTransform>(), "MissionTab" + std::to_string(t),
                                        tabNames[t], {0.5f, 0.5f}, {-135.0f + 270.0f * t, 0}, {260, 64}, false, 26);
        tabs->TabButtons.push_back(tab);
        RectTransform* container =
            DefaultControls::CreateElement("MissionContainer" + std::to_string(t), a, {560, 620});
        // Both containers take the same place, so one at a time should be visible.
        Place(container, {0.5f, 0}, {0, 20});
        mainPanel->MissionContainers.push_back(container->GetGameObject());
        auto* list = container->GetGameObject()->AddComponent<KorvelPassMissionScrollItemAdapter>();
        // A fixed pool of four rows per tab, 150 apart and 140 high. The builder makes no further
        // rows, so this count and the container's height limit what a tab can show.
        for (int r = 0; r < 4; ++r) {
            Image* rowImage = W::BoxAt(container, "MissionRow" + std::to_string(t) + std::to_string(r), {0.5f, 1},
                                       {0, -80.0f - 150.0f * r}, {540, 140}, kCell);
            RectTransform* row = rowImage->GetRectTransform();
            MissionItem item;
            item.Root = rowImage->GetGameObject();
            // The picture of the mission's kind at the row's left, from the content host; shown once it came.
            UI::RawImage* picture = W::Picture(row, "MissionTypeImage", {72, 72});
            Place(picture->GetRectTransform(), {0, 0.5f}, {14, 0});
            picture->SetEnabled(false);
            item.MissionTypeImage = picture;
            // Three lines of a long title fit above the progress line and left of the state label.
            item.RewardDescription =
                W::TextAt(row, "RewardDescription", {0, 1}, {98, -8}, {250, 76}, 20, Color::White());
            item.RewardDescription->SetAlignment(TextAnchor::MiddleLeft);
            item.MissionProgress = W::TextAt(row, "MissionProgress", {0, 0}, {98, 15}, {80, 40}, 24, Palette::Soft);
            item.RewardContainer =
                W::TextAt(row, "RewardContainer", {0, 0}, {248, 15}, {100, 40}, 24, Palette::Gold, "ID_Stars")
                    ->GetGameObject();
            item.RewardAmount = W::TextAt(row, "RewardAmount", {0, 0}, {188, 15}, {60, 40}, 26, Palette::Gold);
            // The state label keeps to the row's right edge and shrinks to its one line.
            Text* progress =
                W::TextAt(row, "OnProgress", {1, 1}, {-20, -12}, {170, 30}, 20, Palette::Soft, "ID_InProgress");
            Text* claimed = W::TextAt(row, "Claimed", {1, 1}, {-20, -12}, {170, 30}, 20, Color(0.4f, 0.9f, 0.4f, 1),
                                      "ID_MissionClaimed");
            // The two labels share one spot at the row's corner and get the same treatment. They
            // stand for different states of a mission, so one at most should show.
            for (Text* state : {progress, claimed}) {
                state->SetAlignment(TextAnchor::MiddleRight);
                W::FitToWidth(state, 14);
            }
            item.OnProgress = progress->GetGameObject();
            item.Claimed = claimed->GetGameObject();
            // The claim button, the replace button and the reset time below share the lower right
            // corner. Each is stored on its own, and a row has to show one of them at a time.
            item.ClaimButton = W::ButtonAt(row, "ClaimButton" + std::to_string(t) + std::to_string(r),
                                           "ID_MissionClaim", {1, 0}, {-20, 12}, {150, 56}, true, 24);
            item.ReplaceButton = W::ButtonAt(row, "ReplaceButton" + std::to_string(t) + std::to_string(r), "ID_Replace",
                                             {1, 0}, {-20, 12}, {150, 56}, false, 22);
            item.ResetTime = W::TextAt(row, "ResetTime", {1, 0}, {-20, 12}, {220, 70}, 20, Palette::Soft);
            // A row shows once a mission fills it.
            item.Root->SetActive(false);
            // The row is stored as a copy, so its fields have to be complete by now. Order in the
            // list is order on screen, from the top down.
            list->Rows.push_back(item);
        }
        lists.push_back(list);
    }
    mainPanel->TabManager = tabs;
    // Plain texts, in spite of the field name: one figure per track, set on either side of the
    // area's title.
    mainPanel->FreePassSliders.push_back(
        W::TextAt(a, "FreePassSlider", {0, 1}, {60, -35}, {80, 40}, 24, Palette::Soft));
    mainPanel->KorvelPassSliders.push_back(
        W::TextAt(a, "KorvelPassSlider", {1, 1}, {-60, -35}, {80, 40}, 24, Palette::Gold));
    // Fully transparent and as large as the whole area. Created last, it lies above the tabs and
    // rows, and while active it catches their presses without changing how they look. It starts
    // inactive, so the missions can be used.
    Image* blocker = W::BoxAt(a, "MissionsBlocker", {0.5f, 0.5f}, {0, 0}, {580, 760}, Color(0, 0, 0, 0));
    blocker->GetGameObject()->SetActive(false);
    mainPanel->MissionsBlocker = blocker->GetGameObject();
    // Captures the vector by value, because the local one ends with this function. The lists in it
    // are raw pointers to components of the containers made above, so the function is valid as
    // long as those exist.
    mainPanel->ShowMissionItems = [lists, mainPanel](int index,
                                                     const std::vector<QuendraService::PlayerObjectiveData>& data) {
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        LobbyManager* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        // The sign is tested before the cast, since a negative index would become a huge unsigned
        // number. With two lists, 0 and 1 are accepted; -1, 2 or a missing lobby leaves the rows
        // as they are.
        if (lobby && index >= 0 && static_cast<std::size_t>(index) < lists.size())
            lists[static_cast<std::size_t>(index)]->ShowItems(data, *mainPanel, *lobby);
    };
}

// Creates a new panel on each call and keeps no record of it, so the caller must hold on to the
// result. A type not listed here gives null, which the caller has to handle.
KorvelPanel* ProgressionPanels::Build(RectTransform* parent, PanelType type) {
    switch (type) {
    case PanelType::TournamentEntry: return BuildTournamentEntry(parent);
    case PanelType::RoundEntry: return BuildRoundEntry(parent);
    case PanelType::KorvelPassReward: return BuildKorvelPassReward(parent);
    case PanelType::LevelUpPanel: return BuildLevelUp(parent);
    case PanelType::RankUpPanel: return BuildRankUp(parent);
    case PanelType::RoundUnlockedAndChampionPanel: return BuildRoundUnlocked(parent);
    case PanelType::Minigames: return BuildMinigames(parent);
    case PanelType::TrophyEarnedPanel: return BuildTrophyEarned(parent);
    case PanelType::ReplaceMissionPanel: return BuildReplaceMission(parent);
    case PanelType::LuckySpin: return BuildLuckySpin(parent);
    case PanelType::HiLo: return BuildHiLo(parent);
    default: return nullptr;
    }
}

// Has to run once the WebConnection object exists with its component. If either is missing,
// nothing is attached and there is no second attempt here.
void ProgressionPanels::AttachPushes() {
    if (GameObject* web = GameObject::Find("WebConnection"))
        if (auto* connection = web->GetComponent<WebApiConnection>()) ProgressionPushes::Attach(*connection);
}

// Names and sprites go into two parallel lists, so entry i of both describes the same division.
// The order is that of DivisionEmblems::All(), and reordering that list changes the ranking order
// seen by the manager.
void ProgressionPanels::AddDivisionManager(GameObject* lobbyObject) {
    auto* divisions = lobbyObject->AddComponent<V2DivisionManager>();
    for (std::size_t i = 0; i < DivisionEmblems::All().size(); ++i) {
        divisions->DivisionNamesInOrder.push_back(DivisionEmblems::All()[i].Name);
        divisions->DivisionSprites.push_back(DivisionEmblems::SpriteOf(i));
    }
}

} // namespace Quendra
