/*
 * Keeps the lobby's panels as a stack of pages and moves between them, and passes on sound, music,
 * analytics and mission progress. Opening a panel starts a coroutine that waits for a running
 * animation, pushes the panel and shows it. Back asks the top panel to hide, and the animation
 * events then finish the change: they switch pages on or off, release the blocker and pop the
 * stack. In ordinary navigation mCurrentPanel is the panel of the last stack entry. Init has to
 * run first, since it registers the panels and subscribes to their events.
 */
#include "lobby/lobby_manager.h"

#include <algorithm>
#include <chrono>
#include <cctype>

#include "frame/audio/sound_manager.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/korvel_panel.h"
#include "frame/input/korvel_button.h"
#include "frame/panels/message_box_panel.h"
#include "frame/panels/panel_animation_manager.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/play_panel.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "services/quendra_adjust.h"
#include "services/quendra_custom_analytics.h"
#include "services/rate_us_panel.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "web/player_data.h"
#include "platform/json/json.h"
#include "records/web/lobby_session_data_request.h"
#include "records/web/match_data.h"
#include "records/web/match_request.h"
#include "records/web/objective_type.h"
#include "records/web/web_routes.h"
#include "web/response_result.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::MatchType;

namespace {

// The component of that type on the lobby's object, added when there is none yet.
template <class T>
T* OwnerOnObject(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// Both popup options count. The answer decides which root a panel is parented to, how far down the
// stack pages are switched, and whether the top bar takes input.
bool IsPopup(ShowPanelOption option) {
    return option == ShowPanelOption::Popup || option == ShowPanelOption::PopupHidePrevious;
}

} // namespace

// This list decides which panels exist for the lobby and in what order they are initialised. A
// type missing here cannot be opened, even if PanelFields holds a panel for it.
const std::vector<PanelType>& LobbyManager::RegistrationOrder() {
    using P = PanelType;
    static const std::vector<PanelType> order = {
        P::Main,
        P::Profile,
        P::FriendList,
        P::Challenges,
        P::Play,
        P::Minigames,
        P::Leaderboards,
        P::Transition,
        P::FriendDetail,
        P::ChallangeSteps,
        P::HiLo,
        P::MessageBox,
        P::DuelChooseGameMode,
        P::TournamentEntry,
        P::RoundEntry,
        P::ChatFlow,
        P::BuyChipPanel,
        P::BuyGoldPanel,
        P::LuckySpin,
        P::DuelWarningPanel,
        P::RewardPopup,
        P::FindingOpponent,
        P::MailboxPanel,
        P::Inventory,
        P::SettingsPanel,
        P::OpenChestPanel,
        P::ChallengeRewards,
        P::ItemDetailPopupPanel,
        P::ChooseSinglePlayerMode,
        P::ItemRecharge,
        P::TrophyEarnedPanel,
        P::RoundUnlockedAndChampionPanel,
        P::LevelUpPanel,
        P::RankUpPanel,
        P::EquipmentInfo,
        P::LeagueInformation,
        P::ChallangesTicketInfo,
        P::CueInspectPanel,
        P::GameModeRulesInfo,
        P::RateUs,
        P::RookiePackPanel,
        P::ReplaceMissionPanel,
        P::KorvelPassReward,
        P::KorvelPassOfferPanel,
        P::KorvelPassSeasonStartPanel,
        P::KorvelPassPromisePanel,
        P::KorvelPassAboutPanel,
        P::KorvelPassPurchaseRankAndRewardPanel,
        P::TicketOfferPanel,
        P::KorvelPassUpgradedPanel,
        P::CurrencyInfoPanel,
        P::ExpiredItemsPanel,
        P::TutorialWelcome,
        P::AppPromotionPopupPanel,
    };
    return order;
}

void LobbyManager::Start() { Init(); }

void LobbyManager::Init() {
    // A second call returns here; running the set-up again would subscribe the animation handlers
    // twice. The flag is set before the work, so a call made during the set-up returns as well.
    if (mInitialised) return;
    mInitialised = true;
    // Without this object the connection stays null and the lobby still comes up, which is why
    // later uses in this method test it first.
    if (GameObject* web = GameObject::Find("WebConnection")) mWebConnection = web->GetComponent<WebApiConnection>();
    if (GameObject* sounds = GameObject::Find("SoundManager"))
        mSoundManager = sounds->GetComponent<Quendra::SoundManager>();
    if (Quendra::SoundManager* sounds = mSoundManager.Get())
        sounds->Initialize(mWebConnection ? mWebConnection->SettingsManager.Get() : nullptr);
    if (GameObject* music = GameObject::Find("LobbyBackgroundMusic")) {
        mBackgroundMusic = music->GetComponent<LobbyBackgroundMusic>();
        if (LobbyBackgroundMusic* player = mBackgroundMusic.Get())
            player->Initialize(mWebConnection ? mWebConnection->SettingsManager.Get() : nullptr);
    }
    // The buy flow, the notices, the account linking and the match starts live beside the lobby on its object
    // (a copied lobby object brings its own) and go with it.
    mShop = OwnerOnObject<Quendra::Shop>(*GetGameObject());
    mNotices = OwnerOnObject<LobbyNotices>(*GetGameObject());
    mAccountLink = OwnerOnObject<LobbyAccountLink>(*GetGameObject());
    mMatchStarter = OwnerOnObject<LobbyMatchStarter>(*GetGameObject());
    if (Quendra::Shop* shop = mShop.Get()) shop->Bind(this, mWebConnection);
    if (LobbyNotices* notices = mNotices.Get()) notices->Bind(this, mWebConnection);
    if (LobbyAccountLink* link = mAccountLink.Get()) link->Bind(this, mWebConnection);
    if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->Bind(this, mWebConnection);
    mPageStack.clear();
    mRegisteredOrder.clear();
    mPanelTypeToKorvelPanel.clear();
    for (PanelType type : RegistrationOrder()) {
        auto found = PanelFields.find(type);
        if (found == PanelFields.end() || !found->second) {
            Logger::LogError("LobbyManager: no panel in the scene for " + PanelTypeName(type));
            // A skipped type enters neither the map nor the order, so GetPanel returns null for it
            // and GoToPanel logs an error instead of opening it.
            continue;
        }
        mPanelTypeToKorvelPanel[type] = found->second;
        mRegisteredOrder.push_back(type);
    }
    // This is a second loop on purpose: every available panel is registered before the first one
    // is initialised, so a panel can already find the others through GetPanel.
    for (PanelType type : mRegisteredOrder) {
        KorvelPanel* panel = mPanelTypeToKorvelPanel[type].Get();
        panel->Initialize(static_cast<ILobbyPanelHost*>(this), type);
        if (PanelAnimationManager* animation = panel->AnimationManager.Get()) {
            animation->ShowAnimationStarted.Add(this, &LobbyManager::OnShowStarted);
            animation->HideAnimationStarted.Add(this, &LobbyManager::OnHideStarted);
            animation->ShowAnimationCompleted.Add(this, &LobbyManager::OnShowCompleted);
            animation->HideAnimationCompleted.Add(this, &LobbyManager::OnHideCompleted);
        }
    }
    // The queue belongs to the web connection and is created just once for it, so a later lobby
    // using the same connection finds the existing queue and merely puts itself in as the lobby.
    if (mWebConnection && !mWebConnection->PopupQueueManager)
        mWebConnection->PopupQueueManager = std::make_shared<UI::PopupQueueManager>(mWebConnection);
    if (UI::PopupQueueManager* queue = PopupQueue()) queue->SetLobbyManagerReference(this);
    if (Quendra::TopBar* bar = TopBar.Get()) bar->Initialize(this);
    mCurrentPanel = GetPanel(PanelType::Main);
    if (!mCurrentPanel) {
        Logger::LogError("LobbyManager: the scene has no main panel");
        return;
    }
    // The main panel comes up without an animation, so the steps from here to OnShown do by hand
    // what OpenPanelRoutine and OnShowCompleted do for other panels. mCurrentPanel is already set,
    // as UpdatePanelStack pushes that panel's type; the stack then holds one entry and the back
    // button is hidden.
    UpdatePanelStack(false);
    PutPanelToSceneStack();
    mCurrentPanel->gameObject()->SetActive(true);
    if (UI::CanvasGroup* group = mCurrentPanel->canvasGroup()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
    }
    SubscribeEventActions();
    if (LobbyNotices* notices = mNotices.Get()) notices->UpdateDynamicUI();
    mCurrentPanel->OnShown(false);
    // Online, the return from a challenge is routed once the fresh profile arrived.
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled)
        if (LobbyNotices* notices = mNotices.Get()) notices->RouteChallengeEntry();
    SendCustomAnalyticsEvent("Login", "Lobby");
}

UI::PopupQueueManager* LobbyManager::PopupQueue() const {
    return mWebConnection ? mWebConnection->PopupQueueManager.get() : nullptr;
}

void LobbyManager::EngagePopupQueue() {
    if (UI::PopupQueueManager* queue = PopupQueue()) queue->EngagePopupQueue();
}

void LobbyManager::OnDestroy() {
    UnSubscribeEventActions();
    // The helpers are unbound explicitly, because they hold the lobby and the web connection and a
    // late reply could still reach them.
    if (Quendra::Shop* shop = mShop.Get()) shop->Bind(nullptr, nullptr);
    if (LobbyNotices* notices = mNotices.Get()) notices->Bind(nullptr, nullptr);
    if (LobbyAccountLink* link = mAccountLink.Get()) link->Bind(nullptr, nullptr);
    if (LobbyMatchStarter* starter = mMatchStarter.Get()) starter->Bind(nullptr, nullptr);
    for (auto& [type, ref] : mPanelTypeToKorvelPanel) {
        KorvelPanel* panel = ref.Get();
        // A panel may be destroyed before the lobby; its reference then yields null and there is
        // nothing left to unsubscribe from.
        PanelAnimationManager* animation = panel ? panel->AnimationManager.Get() : nullptr;
        if (!animation) continue;
        animation->ShowAnimationStarted.RemoveAllOf(this);
        animation->HideAnimationStarted.RemoveAllOf(this);
        animation->ShowAnimationCompleted.RemoveAllOf(this);
        animation->HideAnimationCompleted.RemoveAllOf(this);
    }
}

// Null means either that the type was not registered or that its panel has since been destroyed,
// so callers test the result each time.
KorvelPanel* LobbyManager::GetPanel(PanelType type) const {
    auto found = mPanelTypeToKorvelPanel.find(type);
    return found == mPanelTypeToKorvelPanel.end() ? nullptr : found->second.Get();
}

// ---- navigation ----

void LobbyManager::GoToPanel(PanelType panelType) {
    if (!GetPanel(panelType)) {
        Logger::LogError("LobbyManager.GoToPanel: no registered panel " + PanelTypeName(panelType));
        return;
    }
    // The mailbox's list is filled again as it opens: its mail is no longer new.
    if (panelType == PanelType::MailboxPanel) HasMail = false;
    // The opening may have to wait for an animation, so callers cannot count on the panel being up
    // when this returns.
    StartCoroutine(OpenPanelRoutine(panelType));
}

Routine LobbyManager::OpenPanelRoutine(PanelType type) {
    while (IsShowHideAnimationActive()) co_await Wait::NextFrame();
    // The current panel is read after the wait, not before, because the animation just finished
    // may have changed it.
    KorvelPanel* current = mCurrentPanel.Get();
    if (current && current->PanelType == type) co_return;
    KorvelPanel* next = GetPanel(type);
    if (!next) co_return;
    // A type stands in the stack at most once. With Main, Play and Profile stacked, opening Play
    // takes out its old entry and pushes it again, which gives Main, Profile, Play, and Back then
    // leads to Profile.
    if (CheckIfPanelInStack(type)) {
        next->GetTransform()->SetParent(PanelsRoot.Get(), false);
        mPageStack.erase(std::find(mPageStack.begin(), mPageStack.end(), type));
    }
    if (current) {
        if (UI::EventSystem* events = UI::EventSystem::Current()) {
            // The selected button is remembered on the page being left before the selection is
            // cleared, since afterwards it could not be read any more.
            if (GameObject* selected = events->CurrentSelectedGameObject())
                current->LastHighlightedButton = selected->GetComponent<UI::Selectable>();
            events->SetSelectedGameObject(nullptr);
        }
        // The page below stops taking input here and gets it back in OnHideCompleted.
        if (UI::CanvasGroup* group = current->canvasGroup()) group->SetInteractable(false);
    }
    // The next two calls both work on mCurrentPanel, so it has to change before them.
    mCurrentPanel = next;
    PutPanelToSceneStack();
    UpdatePanelStack(false);
    next->ShowPanel();
    // A panel with nothing to show stays down: it leaves the stack at once and the page below takes the input
    // again, else that page would sit dead under a page no Back can close.
    if (!next->gameObject()->ActiveSelf() && mCurrentPanel.Get() == next) {
        Logger::LogError("LobbyManager: " + PanelTypeName(type) + " did not show; the page below stays");
        // No hide animation will run for this panel, so its two events are played by hand: the
        // first wakes the pages below, the second pops the entry and makes the page below current.
        // The back button is then set separately, as popping does not touch it.
        OnHideStarted();
        OnHideCompleted();
        SetBackButtonsVisibility(mPageStack.size() > 1);
    }
}

// The old top is told it is no longer visible before the stack changes, since afterwards it could
// not be found by position. Going forward pushes mCurrentPanel; going back pops the last entry. In
// both cases the caller has already set mCurrentPanel to the panel that is to be on top.
void LobbyManager::UpdatePanelStack(bool back) {
    if (!mPageStack.empty())
        if (KorvelPanel* top = GetPanel(mPageStack.back())) top->OnVisibilityChanged(false);
    if (back && !mPageStack.empty()) mPageStack.pop_back();
    else if (!back && mCurrentPanel) mPageStack.push_back(mCurrentPanel->PanelType);
    // A coroutine needs an active object to run on, so an inactive lobby sends no visibility
    // notice.
    if (GetGameObject() && GetGameObject()->ActiveInHierarchy()) StartCoroutine(OnVisibilityChangedRoutine());
    // On the way back the button has been set already, by Back or by OpenPanelRoutine.
    if (!back) SetBackButtonsVisibility(mPageStack.size() > 1);
}

Routine LobbyManager::OnVisibilityChangedRoutine() {
    co_await Wait::NextFrame();
    // The panel is read after the frame has passed, so if the page changed meanwhile the notice
    // goes to the new one.
    if (KorvelPanel* current = mCurrentPanel.Get()) current->OnVisibilityChanged(true);
}

void LobbyManager::PutPanelToSceneStack() {
    KorvelPanel* current = mCurrentPanel.Get();
    if (!current) return;
    UI::RectTransform* parent = IsPopup(current->ShowOption) ? PopupPanelsRoot.Get() : StackedPanelsRoot.Get();
    current->GetTransform()->SetParent(parent, false);
    // The last sibling is drawn over the others under the same root, so the newest panel lies on
    // top.
    current->GetTransform()->SetAsLastSibling();
}

void LobbyManager::PullPanelFromSceneStack() {
    KorvelPanel* current = mCurrentPanel.Get();
    if (!current) return;
    current->GetTransform()->SetParent(PanelsRoot.Get(), false);
    current->GetTransform()->SetAsLastSibling();
}

KorvelPanel* LobbyManager::GetPreviousPanel() const {
    // With fewer than two entries the unsigned subtraction below would wrap round to a huge index.
    if (mPageStack.size() < 2) return nullptr;
    return GetPanel(mPageStack[mPageStack.size() - 2]);
}

bool LobbyManager::CheckIfPanelInStack(PanelType type) const {
    return std::find(mPageStack.begin(), mPageStack.end(), type) != mPageStack.end();
}

// Takes a panel out at once, without animation or notices. mCurrentPanel is left alone, so this
// suits a panel lying below the top one.
void LobbyManager::PullAPanelFromStack(PanelType type) {
    KorvelPanel* panel = GetPanel(type);
    if (panel) {
        panel->GetTransform()->SetParent(PanelsRoot.Get(), false);
        panel->GetTransform()->SetAsLastSibling();
        panel->gameObject()->SetActive(false);
    }
    auto found = std::find(mPageStack.begin(), mPageStack.end(), type);
    if (found != mPageStack.end()) mPageStack.erase(found);
}

void LobbyManager::Back() {
    KorvelPanel* current = mCurrentPanel.Get();
    if (!current) return;
    if (mPageStack.size() > 1) {
        current->HidePanel();
        // The entry is popped when the hide animation completes, so during it the size still
        // counts the closing panel. With two entries one page will remain, and the button goes;
        // with three it stays.
        SetBackButtonsVisibility(mPageStack.size() != 2);
        return;
    }
    ShowQuitBox();
}

void LobbyManager::ShowQuitBox() {
    Quendra::MessageBoxPanel* box = MessageBoxPanel.Get();
    if (!box) {
        Logger::LogError("LobbyManager: no message box for the quit question");
        return;
    }
    // Confirm is button 0 and Cancel button 1, and the default highlight below relies on that
    // order. Cancel can simply call Back, because the box is itself a stack entry above the page.
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localization::ToUpper(Localize("ID_Confirm")), nullptr,
        [this] {
            if (mWebConnection) mWebConnection->RealApplicationQuit();
        },
        ButtonType::Blue);
    buttons.emplace_back(
        Localization::ToUpper(Localize("ID_Cancel")), nullptr, [this] { Back(); }, ButtonType::Yellow);
    box->ShowMessageBox(Localization::ToUpper(Localize("ID_Exit")), Localize("ID_ConfirmQuitQuendra"), buttons);
    // A pad player's first press stays in the game: the focus starts on Cancel.
    box->DefaultHighlightedButton = Ref<UI::Selectable>(static_cast<UI::Selectable*>(box->GetButton(1)));
}

void LobbyManager::ShowOfflineMessageBox() {
    Quendra::MessageBoxPanel* box = MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localize("ID_GoOnline"), nullptr,
        [this] {
            if (mWebConnection) mWebConnection->LogOut(false, false);
        },
        ButtonType::Blue);
    buttons.emplace_back(
        Localize("ID_StayOffline"), nullptr, [this] { Back(); }, ButtonType::Yellow);
    box->ShowMessageBox(Localize("ID_CheckYourConnection"), Localize("ID_ActiveConnectionIsRequired"), buttons);
}

void LobbyManager::CloseAllPopups() {
    UI::RectTransform* popups = PopupPanelsRoot.Get();
    // This is a copy of the child list, since the loop moves panels to another parent and so
    // changes the original.
    const std::vector<Transform*> children = popups ? popups->Children() : std::vector<Transform*>{};
    if (children.empty()) return;
    // The topmost popup is left out and closed by Back with its animation. With three children the
    // loop handles 1 and 0 and leaves 2. The empty check above also keeps the subtraction from
    // wrapping.
    for (std::size_t i = children.size() - 1; i-- > 0;) {
        KorvelPanel* panel = children[i]->GetGameObject()->GetComponent<KorvelPanel>();
        if (!panel) continue;
        auto found = std::find(mPageStack.begin(), mPageStack.end(), panel->PanelType);
        if (found != mPageStack.end()) mPageStack.erase(found);
        if (UI::CanvasGroup* group = panel->canvasGroup()) group->SetAlpha(0);
        panel->gameObject()->SetActive(false);
        panel->GetTransform()->SetParent(PanelsRoot.Get(), false);
    }
    Back();
}

void LobbyManager::EnableBlocker() {
    if (GameObject* blocker = Blocker.Get()) blocker->SetActive(true);
}

void LobbyManager::DisableBlocker() {
    if (GameObject* blocker = Blocker.Get()) blocker->SetActive(false);
}

void LobbyManager::SetBackButtonsVisibility(bool visible) {
    if (Quendra::TopBar* bar = TopBar.Get())
        bar->SetBackButtonVisibility(visible, WebApiConnection::IsOfflineModeEnabled);
}

void LobbyManager::SetTopBarInteractable(bool interactable) {
    if (Quendra::TopBar* bar = TopBar.Get())
        if (UI::CanvasGroup* group = bar->canvasGroup()) group->SetInteractable(interactable);
}

void LobbyManager::OnShowStarted() {
    // Blocker and flag go on together and come off together in the two completed handlers, so an
    // animation that started but did not report its end would leave both on.
    EnableBlocker();
    mShowHideAnimActiveState = true;
}

void LobbyManager::SetPagesBelowActive(bool active) {
    // The walk starts just below the top and ends with the first page that is no popup. For Main,
    // Play, MessageBox, Profile it switches MessageBox and Play and leaves Main alone. The min
    // keeps an empty stack from wrapping round.
    for (std::size_t i = mPageStack.size() - std::min<std::size_t>(mPageStack.size(), 1); i-- > 0;) {
        KorvelPanel* panel = GetPanel(mPageStack[i]);
        if (!panel) continue;
        if (panel->gameObject()->ActiveSelf() != active) panel->gameObject()->SetActive(active);
        if (!IsPopup(panel->ShowOption)) break;
    }
}

void LobbyManager::OnHideStarted() {
    // The pages below are woken before the animation runs, so they can be seen while the top panel
    // goes away.
    SetPagesBelowActive(true);
    EnableBlocker();
    mShowHideAnimActiveState = true;
}

void LobbyManager::OnShowCompleted() {
    KorvelPanel* current = mCurrentPanel.Get();
    KorvelPanel* previous = GetPreviousPanel();
    if (current) {
        switch (current->ShowOption) {
        case ShowPanelOption::PopupHidePrevious:
            // Just a popup directly below is hidden; a full page stays visible behind the new
            // popup.
            if (previous && IsPopup(previous->ShowOption)) previous->gameObject()->SetActive(false);
            SetTopBarInteractable(false);
            break;
        case ShowPanelOption::Popup: SetTopBarInteractable(false); break;
        case ShowPanelOption::HidePrevious:
            // A page opened over a popup (a box left open on the page below) hides the page under the box too.
            SetPagesBelowActive(false);
            break;
        case ShowPanelOption::DontHidePrevious: break;
        }
    }
    DisableBlocker();
    mShowHideAnimActiveState = false;
    // This comes last, after the blocker and the flag are cleared, so a panel that opens another
    // one from OnShown does not meet the state of the finished animation.
    if (current) current->OnShown(false);
}

// Takes the top panel off the stack and hands over to the one below. The order matters, because
// the helpers used here read mCurrentPanel and the stack as they stand at that moment.
void LobbyManager::OnHideCompleted() {
    KorvelPanel* hidden = mCurrentPanel.Get();
    if (!hidden) return;
    hidden->OnHide();
    hidden->gameObject()->SetActive(false);
    DisableBlocker();
    mShowHideAnimActiveState = false;
    // This moves mCurrentPanel back to the parking root, so it must come before mCurrentPanel is
    // replaced.
    PullPanelFromSceneStack();
    if (hidden->PanelType == PanelType::MessageBox)
        if (auto* box = dynamic_cast<Quendra::MessageBoxPanel*>(hidden)) box->IsMessageBoxClosed = true;
    const bool hiddenWasPopup = IsPopup(hidden->ShowOption);
    // The hidden panel is still the last entry here, so the second to last is the page to return
    // to. After the pop below, the same call would give one page too far down.
    KorvelPanel* below = GetPreviousPanel();
    mCurrentPanel = below;
    if (below) {
        if (UI::CanvasGroup* group = below->canvasGroup()) group->SetInteractable(true);
        if (!below->gameObject()->ActiveSelf()) below->gameObject()->SetActive(true);
    }
    UpdatePanelStack(true);
    if (below) {
        // The argument tells the page whether a popup was closed over it or it returns from behind
        // another page.
        below->OnShown(hiddenWasPopup);
        // If the panel below is itself a popup, the top bar stays locked.
        SetTopBarInteractable(!IsPopup(below->ShowOption));
    }
}

void LobbyManager::GoToPlayPanel(int playPanelType) {
    auto* play = dynamic_cast<PlayPanel*>(GetPanel(PanelType::Play));
    if (!play) {
        Logger::LogError("LobbyManager.GoToPlayPanel: no play panel");
        return;
    }
    play->SetShowOption(static_cast<PlayPanel::PlayPanelType>(playPanelType));
    // The panel is not opened from here; after the option is set, the play panel carries on as if
    // its game type button 0 had been pressed.
    play->OnGameTypeButtonClicked(0);
}

// ---- challenges ----

void LobbyManager::RouteContinueRanked() {
    SelectedGameType = mWebConnection->LobbyInitStateGameType;
    PlayerData* player = mWebConnection->PlayerData.get();
    const auto* progress = player ? player->GetUserTournamentProgress(SelectedGameType) : nullptr;
    if (!progress) return;
    // The play panel lies under the tournament panel without a page of its own: Back leads to the main panel.
    if (KorvelPanel* play = GetPanel(PanelType::Play)) {
        // The play panel becomes current but is not pushed. From a stack of Main alone, the next
        // opening gives Main, TournamentEntry, with no entry for Play.
        mCurrentPanel = play;
        PutPanelToSceneStack();
    }
    // A missing round index counts as 0 and leads to the tournament entry; an index of 2 leads to
    // the round entry.
    GoToPanel(progress->CurrentRoundIndex.value_or(0) > 0 ? PanelType::RoundEntry : PanelType::TournamentEntry);
}

void LobbyManager::GoToChallangeStepsPanel(QuendraService::ChallengeItemType challengeItemType) {
    // The type is handed over before the panel opens, so it is known by the time the panel shows.
    if (SetChallengeStepsType) SetChallengeStepsType(challengeItemType);
    GoToPanel(PanelType::ChallangeSteps);
}

// ---- shared services ----

void LobbyManager::LobbyBackgroundMusicSetSilence(bool silence) {
    if (LobbyBackgroundMusic* music = mBackgroundMusic.Get()) music->SetSilence(silence);
}

bool LobbyManager::IsBackgroundMusicOff() const {
    const LobbyBackgroundMusic* music = mBackgroundMusic.Get();
    // A scene without a music player counts as music off.
    return !music || music->IsBackgroundMusicOnSilence();
}

void LobbyManager::PlaySound(SoundType soundType, bool normalSoundVolume) {
    if (Quendra::SoundManager* sounds = mSoundManager.Get()) sounds->PlaySound(soundType, normalSoundVolume);
}

void LobbyManager::SendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                                      int64_t value) {
    // The sink is optional, while the log line is written in either case.
    if (AnalyticsSink) AnalyticsSink(category, action, label, value);
    Logger::Log("analytics " + category + "/" + action + "/" + label + "/" + std::to_string(value),
                Logger::LogLevel::Debug_2);
}

void LobbyManager::SendCustomAnalyticsEvent(const std::string& category, const std::string& value) {
    if (!mWebConnection) return;
    QuendraCustomAnalytics::SendCustomAnalyticsEvent(
        mWebConnection, std::string(EnumName(mWebConnection->CurrentLoginProvider)), category, value);
}

void LobbyManager::SendNamedEvent(const std::string& name) {
    QuendraAdjust::SendNamedEvent(name, false);
    SendAnalyticsEvent(name, name, name, 1);
}

std::string LobbyManager::Localize(const std::string& key) { return Localization::Localize(key); }

void LobbyManager::HandleObjectiveProgress(ObjectiveType objectiveType) {
    if (!mWebConnection) return;
    // The panels hand the mission kind over as the frame's opaque enum; one outside the known kinds is dropped.
    const int kind = static_cast<int>(objectiveType);
    // The range is tested on the int before the cast: in a byte-wide enum a value such as 256
    // would turn into 0 and could pass for a known kind.
    if (kind < 0 || kind > 0xFF || !EnumIsDefined(static_cast<QuendraService::ObjectiveType>(kind))) {
        Logger::LogError("LobbyManager.HandleObjectiveProgress: unknown mission kind " + std::to_string(kind));
        return;
    }
    mWebConnection->HandleObjectiveProgress(std::nullopt, static_cast<QuendraService::ObjectiveType>(kind));
}

} // namespace Quendra
