/*
 * Fills the player's profile: level and league, equipped items, trophies and statistics.
 * ProfilePanel follows the panel's showing and hiding, requests trophies on every ShowPanel and
 * statistics on the first showing, and passes user data and trophies to ProfileTab, which draws
 * them. Statistics rows are drawn by the panel itself and kept in mStatsItems for later tab
 * presses. Replies come back through callbacks that hold a Ref and check that the panel or tab
 * still exists. ProfileTab::UpdateData collects the stat bar cells that UpdateEquippedItems later
 * colours, so it has to run first.
 */
#include "social/profile_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include "frame/assets/picture_placeholder.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/tools/helper_manager.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progression/v2_division_manager.h"
#include "social/profile_tag_panel.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/objective_type.h"
#include "records/web/player_statistics_request.h"
#include "records/web/player_statistics_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"
#include "frame/tools/helper_manager.h"

namespace Quendra {

using QuendraService::GameType;
using QuendraService::UserItemData;
namespace Routes = QuendraService::WebRoutes;

namespace {

// Null when any link of the chain is missing, so callers need a single check before they use the
// user.
QuendraService::UserData* SessionUser(WebApiConnection* web) {
    return web && web->PlayerData && web->PlayerData->UserData ? web->PlayerData->UserData.get() : nullptr;
}

// Two levels of absence: the pointer is null without game data, and the optional it points to may
// itself be empty.
const std::optional<std::vector<QuendraService::DivisionData>>* Divisions(WebApiConnection* web) {
    return web && web->PlayerData && web->PlayerData->GameData ? &web->PlayerData->GameData->Divisions : nullptr;
}

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// One entry per child, in child order. A child without an Image still takes its place, so
// positions keep matching the children.
std::vector<Ref<UI::Image>> Cells(Transform* parent) {
    std::vector<Ref<UI::Image>> cells;
    if (parent)
        for (int i = 0; i < parent->ChildCount(); ++i)
            cells.emplace_back(parent->GetChild(i)->GetGameObject()->GetComponent<UI::Image>());
    return cells;
}

} // namespace

// Only items marked Equipped reach PlayerEquipments::Slots, which spreads them over the five
// places; a place left empty is nullopt.
std::array<std::optional<UserItemData>, 5> ProfileTab::Slots(const std::vector<UserItemData>& owned) {
    std::vector<UserItemData> equipped;
    std::copy_if(owned.begin(), owned.end(), std::back_inserter(equipped),
                 [](const UserItemData& item) { return item.Equipped; });
    return PlayerEquipments::Slots(equipped);
}

// The rating's share of the way from min to max: 1250 between 1000 and 1500 gives 250 / 500 = 0.5.
// Equal bounds give 0 instead of a division by zero. The result is not clamped, so a rating
// outside the bounds falls outside 0 to 1.
float ProfileTab::LeagueProgress(int rating, int min, int max) {
    return max == min ? 0.0f : static_cast<float>(rating - min) / static_cast<float>(max - min);
}

void ProfileTab::Initialize(ILobbyPanelHost* lobbyManager, WebApiConnection* webConnection) {
    mLobbyManager = lobbyManager;
    mWebConnection = webConnection;
}

void ProfileTab::UpdateData() {
    const QuendraService::UserData* user = SessionUser(mWebConnection);
    if (!user) return;
    const QuendraService::GameData* game =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->GameData.get() : nullptr;
    if (ProfileTagPanel* panel = ProfileTag.Get())
        panel->InitData(mLobbyManager, ProfileTagPanel::PlayerDetailOf(*user, game), 310, 310);
    // The cell lists are rebuilt from the scene on each call, so a repeated call replaces them and
    // adds no duplicates.
    UserPowerStatBars = Cells(ItemPowerStatsParentTransform.Get());
    UserSpinStatBars = Cells(ItemSpinStatsParentTransform.Get());
    UserHelperStatBars = Cells(ItemHelperStatsParentTransform.Get());
    UserTimeStatBars = Cells(ItemTimeStatsParentTransform.Get());
}

// Level and XP are written first and need only the user; the league part below also needs a
// division that matches the rating.
void ProfileTab::UpdateLevelInfo(const QuendraService::UserData& user) {
    float progress = 0;
    std::int32_t nextXp = 0;
    // GetLevel returns the level and fills progress and nextXp through its reference parameters.
    const std::int32_t level = user.GetLevel(progress, nextXp);
    // Set without notifying, so showing a value does not count as the player moving the slider.
    if (UI::Slider* slider = LevelSlider.Get()) slider->SetValueWithoutNotify(progress);
    if (UI::Text* t = LevelNumberText.Get()) t->SetText(std::to_string(level));
    if (UI::Text* t = XPText.Get())
        t->SetText(Localization::Format("XP:{0}/{1}", {std::to_string(user.XP), std::to_string(nextXp)}));
    if (UI::Text* t = LevelText.Get())
        t->SetText(Localization::Format("{0} {1}", {Localization::Localize("ID_Level"), std::to_string(level)}));
    // Cut towards zero, not rounded: 1249.9 is looked up and shown as 1249.
    const int rating = static_cast<int>(std::trunc(user.Elo));
    const auto* divisions = Divisions(mWebConnection);
    const QuendraService::DivisionData* division =
        divisions ? V2DivisionManager::GetDivisionDataFromElo(*divisions, rating) : nullptr;
    // The server's divisions are expected to cover every rating; without one the league stays as it was.
    if (!division) return;
    if (UI::Text* t = LeagueText.Get())
        t->SetText(Localization::Format("{0} {1}", {division->DivisionName, Localization::Localize("ID_League")}));
    // The host is known here only by its interface. When it is not a LobbyManager the cast gives
    // null and the emblem is left as it is.
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (const auto* emblems = lobby ? lobby->GetGameObject()->GetComponent<V2DivisionManager>() : nullptr)
        if (UI::Image* icon = DivisionIcon.Get()) icon->SetSprite(emblems->GetDivisionSprite(division->DivisionId));
    // Division ids count from 1 and the list from 0: id 3 reads entry 2, and id 0 is held at entry
    // 0. An id past the end falls back to the division found by rating.
    const auto index = static_cast<size_t>(std::max(0, division->DivisionId - 1));
    const QuendraService::DivisionData& range = index < (*divisions)->size() ? (**divisions)[index] : *division;
    const int min = static_cast<int>(std::trunc(range.MinElo));
    const int max = static_cast<int>(std::trunc(range.MaxElo));
    if (UI::Text* t = RatingText.Get())
        t->SetText(Localization::Format(
            "{0}: {1}/{2}", {Localization::Localize("ID_Elo"), std::to_string(rating), std::to_string(max)}));
    if (UI::Slider* slider = LeagueSlider.Get()) slider->SetValueWithoutNotify(LeagueProgress(rating, min, max));
}

// Redraws the five item places from the user's current items. Nothing is kept from the previous
// call, so each branch sets both the parts it shows and the parts it hides.
void ProfileTab::UpdateEquippedItems() {
    const QuendraService::UserData* user = SessionUser(mWebConnection);
    if (!user) return;
    const std::vector<UserItemData> owned = user->UserItems.value_or(std::vector<UserItemData>{});
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    const auto slots = Slots(owned);
    // The totals take a plain list, so empty places are dropped here; the loop below goes over
    // `slots` again because there the position matters.
    std::vector<UserItemData> equipped;
    for (const auto& slot : slots)
        if (slot) equipped.push_back(*slot);
    // The stat manager gets its sprites before UpdateStats colours the cells with them.
    if (lobby) statManager.GetStatBarSprites(lobby->StatSprites);
    statManager.UpdateStats(equipped, UserPowerStatBars, UserSpinStatBars, UserHelperStatBars, UserTimeStatBars);
    for (size_t i = 0; i < slots.size(); ++i) {
        ProfilePanelEquippedItem& view = EquippedItems[i];
        const auto& slot = slots[i];
        // Puts the sprite for a stat value on one bar, in the passive or the normal look. Without
        // a lobby there is no source of sprites and the bar stays unchanged.
        const auto bar = [lobby](UI::Image* image, int stat, bool passive) {
            if (image && lobby)
                image->SetSprite(passive ? lobby->GetStatPassiveBarSprite(stat) : lobby->GetStatBarSprite(stat));
        };
        // An empty place shows its button and the default picture for its position, with all four
        // bars at 0. Battery and charge are hidden because a charged item may have stood here
        // before.
        if (!slot) {
            Show(view.EquippedContent.Get(), false);
            Show(view.NotEquippedContent.Get(), true);
            if (UI::Image* battery = view.BatteryImage.Get()) battery->GetGameObject()->SetActive(false);
            if (UI::Text* charge = view.Charge.Get()) charge->GetGameObject()->SetActive(false);
            Show(view.ItemButton.Get(), true);
            for (UI::Image* b : {view.PowerBar.Get(), view.SpinBar.Get(), view.HelperBar.Get(), view.TimeBar.Get()})
                bar(b, 0, false);
            if (UI::RawImage* image = view.ItemImage.Get()) image->SetTexture(DefaultEquipmentImages[i]);
            continue;
        }
        const QuendraService::ItemData& data = *slot->ItemData;
        Show(view.EquippedContent.Get(), true);
        Show(view.NotEquippedContent.Get(), false);
        Show(view.ItemButton.Get(), false);
        // A missing ItemType counts as not charged, which also keeps the read of ItemValue below
        // from a null pointer.
        const bool charged = data.ItemType && data.ItemType->ShopItemType == QuendraService::ShopItemType::Charged;
        if (UI::Text* charge = view.Charge.Get()) {
            charge->GetGameObject()->SetActive(charged);
            if (charged)
                charge->SetText(Localization::Format(
                    "{0}/{1}", {std::to_string(slot->Amount), std::to_string(data.ItemType->ItemValue)}));
        }
        if (UI::Image* battery = view.BatteryImage.Get()) {
            battery->GetGameObject()->SetActive(charged);
            if (charged && lobby) battery->SetSprite(lobby->GetChargeAmountSprite(slot->Amount));
        }
        if (UI::Text* name = view.ItemName.Get()) name->SetText(Localization::Localize(data.Description));
        // A charged item that has run out keeps its stat values but shows them on passive bars: 0
        // of 5 charges reads "0/5" and is passive. An uncharged item is never passive, whatever
        // its Amount.
        const bool passive = charged && slot->Amount == 0;
        bar(view.PowerBar.Get(), data.Power, passive);
        bar(view.SpinBar.Get(), data.Spin, passive);
        bar(view.HelperBar.Get(), data.Helper, passive);
        bar(view.TimeBar.Get(), data.Time, passive);
        // The frame holds the slot until the picture comes; a failed download leaves it (the asset manager logs it).
        if (UI::RawImage* image = view.ItemImage.Get()) image->SetTexture(PicturePlaceholder::Frame());
        if (mWebConnection) {
            const std::string url = Tools::HelperManager::GetImageUrl(mWebConnection->ContentHost, data.ImageName);
            // The picture may arrive after the tab is gone, so the callback holds a Ref and looks
            // the tab up again. It captures the place's index, not `view`, which is a reference
            // local to this loop.
            mWebConnection->DownloadTexture(
                url, GetInstanceID(),
                [self = Ref<ProfileTab>(this), url, i](const TexturePtr& texture) {
                    ProfileTab* tab = self.Get();
                    if (!tab || !texture) return;
                    tab->mDownloadedImageUrls.push_back(url);
                    if (UI::RawImage* image = tab->EquippedItems[i].ItemImage.Get()) image->SetTexture(texture);
                },
                true, nullptr);
        }
    }
}

// Opens the tip for a tapped trophy, or closes it when it already shows that trophy. The tip needs
// a parent rectangle, since its position is worked out in the parent's units.
void ProfileTab::ShowTrophyInfo(const QuendraService::TrophyItemData& trophy, float x, float y) {
    InfoTipBox* tip = TipBoxObject.Get();
    UI::RectTransform* box = tip ? tip->rectTransform() : nullptr;
    const UI::RectTransform* parent = box ? box->ParentRect() : nullptr;
    if (!parent) return;
    UI::Text* title = tip->TitleText.Get();
    // The localized name doubles as the tip's identity: the title text is what tells whether this
    // trophy is already open.
    const std::string name = Localization::Localize(trophy.Description);
    // A second tap on the same trophy closes its tip.
    if (tip->GetGameObject()->ActiveSelf() && title && title->GetText() == name) {
        tip->GetGameObject()->SetActive(false);
        return;
    }
    if (title) title->SetText(name);
    if (UI::Text* text = tip->InfoText.Get()) text->SetText(Localization::Localize(trophy.EarnDescription));
    tip->GetGameObject()->SetActive(true);
    // The screen point (pixels from the lower left) in the tab's own units: the box stands just above it,
    // inside the tab, and its pointer under the point.
    const Rect screen = parent->ScreenRect();
    const Rect own = parent->GetRect();
    // Screen pixels per unit of the tab. A tab 400 units wide drawn over 800 pixels gives 2; a tab
    // without width falls back to 1, which avoids dividing by zero.
    const float scale = own.width > 0 ? screen.width / own.width : 1.0f;
    const float half = box->GetRect().width * 0.5f;
    const float pointX = (x - screen.x) / scale;
    // Keeps the whole box inside the tab. With scale 2, a tab starting at pixel 100 and a tap at
    // 140, pointX is 20; a box 200 wide has half = 100, so its centre moves to 100. The inner max
    // keeps the upper bound from dropping below the lower one when the box is wider than the tab.
    const float boxX = std::clamp(pointX, half, std::max(half, own.width - half));
    // Anchored to the parent's lower left with the pivot at the middle of the box's lower edge, so
    // the position set below is that edge's centre, 16 units above the point.
    box->SetAnchors({0, 0}, {0, 0});
    box->SetPivot({0.5f, 0});
    box->SetAnchoredPosition({boxX, (y - screen.y) / scale + 16});
    // The pointer makes up for the shift of the box but stays 30 units from its edges. In the
    // example above 20 - 100 = -80 is held at -70.
    if (UI::RectTransform* pointer = tip->TriangleTransform.Get())
        pointer->SetAnchoredPosition({std::clamp(pointX - boxX, 30 - half, half - 30), pointer->AnchoredPosition().y});
}

void ProfileTab::UpdateTrophy(const std::vector<QuendraService::TrophyItemData>& trophies) {
    Transform* grid = TrophyGridLayout.Get();
    if (!grid) return;
    // The grid's first child is kept; the cells after it are replaced. Going from the last one
    // down, a removal cannot shift the indices still to be visited.
    for (int i = grid->ChildCount() - 1; i >= 1; --i) GameObject::Destroy(grid->GetChild(i)->GetGameObject());
    auto* rt = grid->GetGameObject()->GetComponent<UI::RectTransform>();
    if (MakeTrophyCell && rt)
        for (const auto& trophy : trophies) MakeTrophyCell(rt, trophy);
}

// The panel registers as Profile whatever type the caller passes.
void ProfilePanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::Profile);
    mTrophyItems.clear();
    if (Quendra::ProfileTab* tab = ProfileTab.Get()) tab->Initialize(lobbyManager, mWebConnection);
    if (KorvelTabManager* tabs = TabManager.Get()) {
        tabs->Initialize(lobbyManager);
        // A token of 0 means not subscribed. The check keeps a second Initialize from adding the
        // handler again, which would run it twice for each press.
        if (!mTabToken)
            mTabToken = tabs->OnButtonPressed.Add(this, [this](int index) { TabManager_OnButtonPressed(index); });
    }
}

// The handler captures this panel as a plain pointer, so it has to leave the tab manager before
// the panel goes.
void ProfilePanel::OnDestroy() {
    if (KorvelTabManager* tabs = TabManager.Get(); tabs && mTabToken) tabs->OnButtonPressed.Remove(mTabToken);
    mTabToken = 0;
}

void ProfilePanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    if (Quendra::ProfileTab* tab = ProfileTab.Get()) tab->UpdateData();
    // Asked for once, on the first showing, while ShowPanel asks for trophies each time.
    SendStatisticsRequest();
    if (auto* pad = GetGameObject()->GetComponent<GamePadAdapter>()) {
        pad->AddGamepadAction(GamePadActionType::L1, [this] {
            if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenLeftTab();
        });
        pad->AddGamepadAction(GamePadActionType::R1, [this] {
            if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenRightTab();
        });
    }
}

void ProfilePanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    if (const QuendraService::UserData* user = SessionUser(mWebConnection))
        if (Quendra::ProfileTab* tab = ProfileTab.Get()) tab->UpdateLevelInfo(*user);
    SendTrophyRequest();
}

void ProfilePanel::OnShown(bool visibleAtBackground) {
    // Every showing starts on the first tab.
    if (KorvelTabManager* tabs = TabManager.Get()) tabs->ButtonPressed(0, false);
    // Equipped items are drawn only while tab 0 is the current one, as last recorded by
    // TabManager_OnButtonPressed.
    if (mCurrentTabIndex == 0)
        if (Quendra::ProfileTab* tab = ProfileTab.Get()) tab->UpdateEquippedItems();
    // The two ObjectiveType enums are separate types, so the objective is carried over by its
    // number.
    KorvelPanel::OnShown(static_cast<ObjectiveType>(QuendraService::ObjectiveType::VisitProfile), visibleAtBackground);
}

void ProfilePanel::OnHide() {
    // The trophy tip closes with the panel.
    if (Quendra::ProfileTab* tab = ProfileTab.Get())
        if (GameObject* tip = tab->TipBoxObject.Get() ? tab->TipBoxObject.Get()->GetGameObject() : nullptr)
            tip->SetActive(false);
    KorvelPanel::OnHide();
}

// Tab 1 holds the statistics and is redrawn on each press with the eight-ball blocks alone. Before
// a reply has arrived the list is empty, and ShowItems then just clears the rows.
void ProfilePanel::TabManager_OnButtonPressed(int tabIndex) {
    mCurrentTabIndex = tabIndex;
    if (tabIndex != 1) return;
    std::vector<QuendraService::PlayerStatistics> eightBall;
    if (mStatsItems)
        for (const auto& block : *mStatsItems)
            if (block.GameType == GameType::EightBall) eightBall.push_back(block);
    ShowItems(eightBall);
}

// Offline, no request goes out and the trophies shown stay as they were. A failed or unreadable
// reply leaves them untouched too.
void ProfilePanel::SendTrophyRequest() {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    mWebConnection->PostData(
        std::string(Routes::GetTrophyData), "null", [self = Ref<ProfilePanel>(this)](const ResponseResult& reply) {
            ProfilePanel* panel = self.Get();
            if (!panel) return;
            if (reply.Status != QuendraService::ResponseCode::Success) {
                Logger::Log("ProfilePanel::GetUserTrophyResponseCallback " + std::string(EnumName(reply.Status)));
                return;
            }
            auto read = Json::Read<std::vector<QuendraService::TrophyItemData>>(reply.Data);
            if (!read.Ok()) return;
            std::vector<QuendraService::TrophyItemData> trophies = read.Value();
            // Highest TrophyType first. The sort is stable, so trophies of one type keep the
            // server's order: types 1, 3, 1 become 3, 1, 1 with the two 1s in their old order.
            std::stable_sort(trophies.begin(), trophies.end(), [](const auto& a, const auto& b) {
                return static_cast<int>(a.TrophyType) > static_cast<int>(b.TrophyType);
            });
            panel->mTrophyItems = trophies;
            if (Quendra::ProfileTab* tab = panel->ProfileTab.Get()) tab->UpdateTrophy(panel->mTrophyItems);
        });
}

void ProfilePanel::SendStatisticsRequest() {
    // The request carries the user's id, so without a user there is nothing to ask for.
    const QuendraService::UserData* user = SessionUser(mWebConnection);
    if (!mWebConnection || !user || WebApiConnection::IsOfflineModeEnabled) return;
    // ALL_GAME_TYPES travels in the game type field to ask for all of them at once; TitleKey knows
    // the same value as the overall block.
    const QuendraService::PlayerStatisticsRequest request(user->UserId, static_cast<GameType>(ALL_GAME_TYPES));
    mWebConnection->PostData(
        std::string(Routes::ProfileGetPlayerStatistics), Json::Write(request),
        [self = Ref<ProfilePanel>(this)](const ResponseResult& reply) {
            ProfilePanel* panel = self.Get();
            if (!panel) return;
            if (reply.Status != QuendraService::ResponseCode::Success) {
                Logger::Log("ProfilePanel::GetUserStatsResponseCallBack " + std::string(EnumName(reply.Status)));
                return;
            }
            const auto read = Json::Read<QuendraService::PlayerStatisticsResponse>(reply.Data);
            // An empty result is treated like an unreadable one: it is logged, and mStatsItems
            // keeps what it had.
            if (!read.Ok() || !read.Value().PlayerStatistics || read.Value().PlayerStatistics->empty()) {
                Logger::Log("ProfilePanel::GetUserStatsResponseCallBack - response.Data: " + reply.Data);
                return;
            }
            // Stored before drawing, because ShowItems does nothing while its rows are inactive; a
            // later press on the statistics tab then draws from this copy.
            panel->mStatsItems = read.Value().PlayerStatistics;
            panel->ShowItems(*panel->mStatsItems);
        });
}

std::string ProfilePanel::TitleKey(std::optional<GameType> gameType) {
    // The overall value is compared as a number before the switch, which has no case for it. A
    // block without a game type counts as overall too.
    if (!gameType || static_cast<int>(*gameType) == ALL_GAME_TYPES) return "ID_Overall";
    switch (*gameType) {
    case GameType::EightBall: return "ID_8_Ball";
    case GameType::Snooker: return "ID_Snooker";
    case GameType::Carom: return "ID_Carom";
    case GameType::NineBall: return "ID_9_Ball";
    case GameType::ThreeCushion: return "ID_3_cushion";
    case GameType::PowerSnooker: return "ID_PSnooker";
    // A game type without a title gives an empty key, and ShowItems then makes a heading with no
    // text.
    default: return "";
    }
}

// Replaces all rows: for each block a heading, then one row per statistic. While the root is
// inactive nothing is touched, so the old rows stay until the next call that finds it active.
void ProfilePanel::ShowItems(const std::vector<QuendraService::PlayerStatistics>& statistics) {
    UI::RectTransform* root = StatsRoot.Get();
    if (!root || !MakeStatsRow || !root->GetGameObject()->ActiveInHierarchy()) return;
    for (int i = root->ChildCount() - 1; i >= 0; --i) GameObject::Destroy(root->GetChild(i)->GetGameObject());
    for (const auto& block : statistics) {
        const std::string key = TitleKey(block.GameType);
        const std::string title = key.empty() ? "" : Localization::Localize(key, GuiLocalizeCaseType::AllUpper);
        // The last argument tells a heading (true) from a statistic's row (false); a heading has
        // no value of its own.
        MakeStatsRow(root, title, "", true);
        for (const auto& [statKey, value] : block.StatsData)
            MakeStatsRow(root, Localization::Localize(statKey), value, false);
    }
}

} // namespace Quendra
