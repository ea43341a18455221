/*
 * Shows leaderboard rows in a scroll list that reuses a few row objects for many players.
 * LeaderboardScrollItemAdapter is the part a page talks to: Initialize stores the data, adds a
 * fresh LeaderboardScrollRectAdapter and starts SetUp, which gives that list its parameters and
 * item count some frames later. The list then fills each row through UpdateViewsHolder, keeps the
 * controller navigation linked to the rows in view, and decides whether the player's own line is
 * pinned. Both adapters work from the same shared LeaderboardRows.
 */
#include "social/leaderboard_scroll_item_adapter.h"

#include "frame/panels/i_lobby_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "social/friend_detail_panel.h"
#include "social/leaderboard_rules.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// A missing root, child or component gives an empty Ref, not a failure, so a row design may leave
// parts out; the code that fills the row tests each Ref.
template <class T>
Ref<T> Child(UI::RectTransform* root, std::string_view path) {
    Transform* found = root ? root->Find(path) : nullptr;
    return Ref<T>(found ? found->GetGameObject()->GetComponent<T>() : nullptr);
}

// The behaviour that runs a list's routines: the lobby manager when it is one, so they go on while the
// page is hidden.
Behaviour* RoutineRunner(ILobbyPanelHost* lobby, Behaviour* fallback) {
    auto* runner = dynamic_cast<Behaviour*>(lobby);
    return runner ? runner : fallback;
}

} // namespace

// The paths have to match the object names in the row design, with a slash leading to a nested
// child. A renamed child simply stays unfilled.
void LeaderboardRowHolder::CollectViews() {
    UI::RectTransform* root = GetRoot();
    RankText = Child<UI::Text>(root, "Text_Rank");
    TrendImage = Child<UI::Image>(root, "Image_Trend");
    ProfileImage = Child<UI::RawImage>(root, "Mask_Profile/RawImage_Profile");
    NameText = Child<UI::Text>(root, "Text_Name");
    FlagImage = Child<UI::RawImage>(root, "RawImage_Flag");
    EloText = Child<UI::Text>(root, "Text_Elo");
    HighlightImage = Child<UI::Image>(root, "Image_Highlight");
    NavigatableSelection = Ref<UI::Selectable>(root ? root->GetGameObject()->GetComponent<UI::Selectable>() : nullptr);
}

std::unique_ptr<LeaderboardRowHolder> LeaderboardScrollRectAdapter::CreateViewsHolder(int) {
    // The holder lives on the heap, so its address stays the same when the unique_ptr is returned.
    // The click handler below relies on that, as it keeps the raw pointer.
    auto holder = std::make_unique<LeaderboardRowHolder>();
    if (Parameters.MakeRow && Parameters.content)
        holder->Root = Ref<UI::RectTransform>(Parameters.MakeRow(Parameters.content.Get()));
    if (UI::RectTransform* root = holder->GetRoot()) {
        root->GetGameObject()->SetActive(true);
        // A click or Submit on a row opens the card of the player it shows now.
        if (auto* button = root->GetGameObject()->GetComponent<UI::Button>())
            button->OnClick.Add(this, [this, row = holder.get()] { OpenPlayerCard(*row); });
    }
    return holder;
}

void LeaderboardScrollRectAdapter::OpenPlayerCard(const LeaderboardRowHolder& holder) {
    const LeaderboardRows* data = Parameters.LeaderboardData.get();
    // The index is checked at the time of the click, since the rows may have been replaced by a
    // shorter list after this one was filled.
    if (!data || holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(data->RankingPlayers.size())) return;
    const QuendraService::LeagueUserData& line = data->RankingPlayers[static_cast<size_t>(holder.ItemIndex)];
    FriendDetailPanel::OpenPlayerCard(Parameters.LobbyManager, line.UserId, line.DisplayName);
}

// Fills one row for the player at its ItemIndex. The same row object serves many players in turn,
// so texts, trend, highlight and colour are written on each call; whatever is not rewritten would
// still show the previous player. An index outside the data leaves the row untouched.
void LeaderboardScrollRectAdapter::UpdateViewsHolder(LeaderboardRowHolder* holder) {
    const LeaderboardRows* data = Parameters.LeaderboardData.get();
    if (!holder || !data || holder->ItemIndex < 0 || holder->ItemIndex >= static_cast<int>(data->RankingPlayers.size()))
        return;
    const bool season = Kind == LeaderboardKind::Season;
    const bool friends = Kind == LeaderboardKind::Friends;
    if (Kind == LeaderboardKind::Country) KorvelScrollAdapter::UpdateViewsHolder(holder);
    if (!friends) CheckForUserRankShow();
    const QuendraService::LeagueUserData& line = data->RankingPlayers[static_cast<size_t>(holder->ItemIndex)];
    holder->HolderId = line.UserId;
    // Season rows carry the server's rank; the others are numbered by position, so ItemIndex 4
    // becomes rank 5. CheckForUserRankShow compares this number with the own line's rank.
    holder->Rank = season ? line.Rank : holder->ItemIndex + 1;
    if (UI::Text* rank = holder->RankText.Get())
        rank->SetText(std::to_string(season ? line.Rank : holder->ItemIndex + 1));
    if (UI::Text* name = holder->NameText.Get()) name->SetText(line.DisplayName);
    // The third column shows the pass rank for a season and the Elo otherwise. A zero reads "0" in
    // a season list and stays blank in the others.
    if (UI::Text* third = holder->EloText.Get())
        third->SetText(season ? std::to_string(line.UserKorvelPassRank) : LeaderboardRules::EloText(line.Elo));
    if (UI::Image* highlight = holder->HighlightImage.Get()) highlight->GetGameObject()->SetActive(false);
    if (UI::Image* trend = holder->TrendImage.Get()) trend->GetGameObject()->SetActive(!friends);
    // Sprite, colour and rotation are all set together, as a reused row still has the arrow of its
    // last player. Up and down differ by colour and by a half turn.
    if (UI::Image* trend = holder->TrendImage.Get(); trend && !friends) {
        const LeaderboardRules::TrendLook look = LeaderboardRules::TrendOf(line.Trend);
        trend->SetOverrideSprite(look.StableSprite ? Parameters.StableTrendImage : nullptr);
        trend->SetColor(look.Tint);
        trend->GetTransform()->SetLocalEulerAngles({0, 0, look.RotationZ});
    }
    // The lobby's connection is the player's; the list's own is the first "WebConnection" found.
    WebApiConnection* web = Parameters.LobbyManager && Parameters.LobbyManager->GetWebConnection()
                                ? Parameters.LobbyManager->GetWebConnection()
                                : mWebConnection;
    if (web) {
        // The id is copied because the download ends later, when the row may stand for someone
        // else. The check first looks for the holder among the visible rows and reads its id only
        // when it is found there.
        const std::string requested = line.UserId;
        // A recycled row drops a picture that arrives for the player it showed before.
        const auto stillShows = [holder, requested, this] {
            for (LeaderboardRowHolder* h : VisibleItems())
                if (h == holder) return h->HolderId == requested;
            return false;
        };
        // The guest picture goes in first, so the previous player's face does not stay while the
        // new one loads.
        if (UI::RawImage* picture = holder->ProfileImage.Get()) picture->SetTexture(web->GuestTexture);
        web->DownloadProfileTexture(
            [stillShows, picture = holder->ProfileImage, season](const TexturePtr& texture) {
                UI::RawImage* image = picture.Get();
                if (!stillShows() || (season && !image) || !image) return;
                image->SetTexture(texture);
                image->SetEnabled(true);
            },
            Parameters.OwnerId, line.ImageUrl, line.AppleId, line.FacebookId, false);
        web->DownloadFlagTexture(WebApiConnection::FlagType::Square, line.Location, Parameters.OwnerId, line.FlagShown,
                                 [stillShows, flag = holder->FlagImage](const TexturePtr& texture) {
                                     UI::RawImage* image = flag.Get();
                                     if (!image || !stillShows()) return;
                                     image->SetTexture(texture);
                                     image->SetEnabled(true);
                                 });
        if (UI::RawImage* flag = holder->FlagImage.Get(); flag && (season || Kind == LeaderboardKind::Country))
            flag->SetEnabled(true);
    }
    // Without a connection or user data no row counts as the player's own, and all texts stay
    // white.
    const bool own =
        web && web->PlayerData && web->PlayerData->UserData && holder->HolderId == web->PlayerData->UserData->UserId;
    if (UI::Image* highlight = holder->HighlightImage.Get()) highlight->GetGameObject()->SetActive(own);
    // White is set explicitly, because a reused row may still have the own player's yellow.
    const Color color = own ? LeaderboardRules::OwnColor : Color::White();
    for (UI::Text* text : {holder->NameText.Get(), holder->RankText.Get(), holder->EloText.Get()})
        if (text) text->SetColor(color);
}

// The base class links the rows first; the controls outside the list are then linked back to them.
void LeaderboardScrollRectAdapter::SetNavigations() {
    KorvelScrollAdapter::SetNavigations();
    LinkControlsAround();
}

// The controls the list's end rows lead to (the page's top control, the pinned line) lead back into it:
// to the first row whole in view and the last row in view. Several lists share the top control, so the
// one shown links it.
void LeaderboardScrollRectAdapter::LinkControlsAround() {
    const auto& rows = VisibleItems();
    if (!Parameters.ExplicitNavigation || rows.empty()) return;
    // The navigation is read, changed in one direction and written back, so the links in the other
    // directions survive.
    const auto link = [](UI::Selectable* from, auto set) {
        if (!from) return;
        UI::Navigation nav = from->GetNavigation();
        nav.mode = UI::Navigation::Mode::Explicit;
        set(nav);
        from->SetNavigation(nav);
    };
    // The first visible row is the fallback when no row starts inside the view. The half unit
    // allows for rounding: at offset 200 a row starting at 199.6 still counts as whole, while one
    // starting at 160 is passed over.
    LeaderboardRowHolder* top = rows.front();
    for (LeaderboardRowHolder* h : rows)
        if (ItemStart(h->ItemIndex) >= ScrollOffset() - 0.5f) {
            top = h;
            break;
        }
    link(Parameters.DefaultUpNavigation.Get(),
         [top](UI::Navigation& nav) { nav.selectOnDown = top->NavigatableSelection; });
    link(Parameters.DefaultDownNavigation.Get(),
         [bottom = rows.back()](UI::Navigation& nav) { nav.selectOnUp = bottom->NavigatableSelection; });
}

// Scrolling changes which rows are in view and where they stand, so the links and the pinned line
// are worked out again every frame. A friends list has no pinned-line check.
void LeaderboardScrollRectAdapter::LateUpdate() {
    KorvelScrollAdapter::LateUpdate();
    LinkControlsAround();
    if (Kind != LeaderboardKind::Friends) CheckForUserRankShow();
}

// Compares the own row's height on screen with that of the pinned line. It does nothing until the
// list is initialised, or when the data has no own line or the page gives no container.
void LeaderboardScrollRectAdapter::CheckForUserRankShow() {
    const LeaderboardRows* data = Parameters.LeaderboardData.get();
    if (!IsInitialized() || !data || !data->User) return;
    GameObject* container = Parameters.UserStatsContainer ? Parameters.UserStatsContainer() : nullptr;
    const auto* pinned = container ? container->GetComponent<UI::RectTransform>() : nullptr;
    if (!pinned) return;
    std::vector<LeaderboardRules::VisibleRow> rows;
    for (const LeaderboardRowHolder* h : VisibleItems())
        if (const UI::Text* name = h->NameText.Get())
            rows.push_back({h->Rank, name->GetRectTransform()->ScreenPosition().y});
    // An empty result means the own row is not in view, and the pinned line stays as it is. The
    // callback runs only when the state really changes, which matters because this check runs
    // every frame.
    const auto shown = LeaderboardRules::PinnedLineShown(rows, data->User->Rank, pinned->ScreenPosition().y);
    if (shown && *shown != container->ActiveSelf() && Parameters.ActivateUserStatsContainer)
        Parameters.ActivateUserStatsContainer(*shown);
}

// May be called again with new data: the former list is disposed of and destroyed before a new one
// is added. Kind and _adapter have to be set before the routine starts, since filling rows depends
// on the first and SetUp checks the second.
void LeaderboardScrollItemAdapter::Initialize(ILobbyPanelHost* lobbyManager, std::shared_ptr<LeaderboardRows> data) {
    AdapterParams.LobbyManager = lobbyManager;
    AdapterParams.LeaderboardData = std::move(data);
    if (LeaderboardScrollRectAdapter* old = _adapter.Get()) {
        old->Dispose();
        Object::Destroy(old);
    }
    // The list goes on the scroll rect's object when there is one, otherwise on this component's
    // own object.
    GameObject* host = AdapterParams.scrollRect ? AdapterParams.scrollRect->GetGameObject() : GetGameObject();
    auto* list = host->AddComponent<LeaderboardScrollRectAdapter>();
    list->Kind = Kind;
    _adapter = Ref<LeaderboardScrollRectAdapter>(list);
    RoutineRunner(lobbyManager, this)->StartCoroutine(SetUp(_adapter));
}

Routine LeaderboardScrollItemAdapter::SetUp(Ref<LeaderboardScrollRectAdapter> list) {
    for (int i = 0; i < SETUP_FRAMES; ++i) co_await Wait::NextFrame();
    LeaderboardScrollRectAdapter* adapter = list.Get();
    // If Initialize ran again during the wait, _adapter already points to a newer list. This
    // routine then stops and leaves the set-up to the later one, so a replaced list is never
    // initialised.
    if (!adapter || adapter != _adapter.Get()) co_return;
    adapter->Init(AdapterParams);
    adapter->ChangeItemCountTo(
        AdapterParams.LeaderboardData ? static_cast<int>(AdapterParams.LeaderboardData->RankingPlayers.size()) : 0);
    // Set last, after the list has its parameters and count. FriendsLeaderboardPanel reads it to
    // decide whether the list still needs Initialize.
    IsAdapterInited = true;
}

// Replaces the rows without building a new list. The shared object is changed in place, so the
// page that passed it to Initialize sees the new rows too. If the list is still waiting for its
// set-up, the block below is skipped and SetUp picks up the new rows from AdapterParams.
void LeaderboardScrollItemAdapter::UpdateItems(const LeaderboardRows& data) {
    if (!AdapterParams.LeaderboardData) AdapterParams.LeaderboardData = std::make_shared<LeaderboardRows>();
    // Only the rows change: the own line stays the one given at set-up.
    AdapterParams.LeaderboardData->RankingPlayers = data.RankingPlayers;
    if (LeaderboardScrollRectAdapter* list = _adapter.Get(); list && list->IsInitialized()) {
        list->Parameters.LeaderboardData = AdapterParams.LeaderboardData;
        list->ChangeItemCountTo(static_cast<int>(data.RankingPlayers.size()));
        list->SmoothScrollTo(0, 1.0f, 0, 0);
    }
    IsAdapterInited = true;
}

// Lets the page ask for the pinned-line check at once instead of waiting for the next frame;
// without a list it does nothing.
void LeaderboardScrollItemAdapter::CheckForUserRankShow() {
    if (LeaderboardScrollRectAdapter* list = _adapter.Get()) list->CheckForUserRankShow();
}

// The list may sit on the scroll rect's object, not on this one, so it is disposed of explicitly.
void LeaderboardScrollItemAdapter::OnDestroy() {
    if (LeaderboardScrollRectAdapter* list = _adapter.Get()) list->Dispose();
}

} // namespace Quendra
