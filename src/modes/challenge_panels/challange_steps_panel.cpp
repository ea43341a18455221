/*
 * Shows the steps of one challenge set in the lobby and decides whether the player may enter the
 * chosen one. EnterGameLogic remembers the step and either passes it on to EnterChallenge, which
 * builds the game for the lobby, or leads to a ticket offer, the pass rewards or a prompt to go
 * online. A bought ticket comes back through OnTicketBought, which runs EnterGameLogic again with
 * the remembered step. ChallengeItemType and ChallengeIndex hold the same set as an enum and as a
 * number, so they have to change together.
 */
#include "modes/challenge_panels/challange_steps_panel.h"

#include <algorithm>
#include "frame/audio/sound_type.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "modes/challenge_panels/challenge_scroll_item_adapter.h"
#include "modes/challenge_panels/challenges_panel.h"
#include "modes/challenges/challenge_identifier.h"
#include "modes/challenges/challenge_progress_book.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "web/player_data.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/game_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

std::string L(std::string_view key) { return Localization::Localize(key); }
// The number goes into the key, not into the shown text: the result is still a key and has to pass
// through L.
std::string SetKey(const char* pattern, int set) { return Localization::Format(pattern, {std::to_string(set)}); }

} // namespace

// Null when the host is not a LobbyManager, so callers check the result before use.
LobbyManager* ChallangeStepsPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

// Null while the connection, its player data or the user data is absent. Callers then reckon with
// zero tickets and zero stars.
QuendraService::UserData* ChallangeStepsPanel::User() const {
    return mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
}

void ChallangeStepsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // Asked after the base call, which is the one handed the host that Lobby() casts.
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // The two callbacks below are stored on the lobby, which may call them when this panel no
    // longer exists; the Ref then makes them do nothing.
    const Ref<ChallangeStepsPanel> self(this);
    // Choosing a set changes only these two fields. The list follows when ShowPanel runs, so the
    // set has to be chosen before the panel is shown.
    lobby->SetChallengeStepsType = [self](QuendraService::ChallengeItemType type) {
        if (ChallangeStepsPanel* panel = self.Get()) {
            panel->ChallengeItemType = type;
            panel->ChallengeIndex = static_cast<int>(type);
        }
    };
    lobby->ChallengeNoTicketsLeft = [self] {
        if (ChallangeStepsPanel* panel = self.Get()) panel->NoTicketsLeft();
    };
}

void ChallangeStepsPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    CreateChallengeList();
    if (UI::CanvasGroup* rewards = ChallengeRewardsContainer.Get()) {
        const bool offline = WebApiConnection::IsOfflineModeEnabled;
        // Offline, the rewards entry stays visible at half opacity but takes no input. Both states
        // are written each time, so the first show after coming back online restores it.
        rewards->SetAlpha(offline ? 0.5f : 1.0f);
        rewards->SetInteractable(!offline);
        rewards->SetBlocksRaycasts(!offline);
    }
}

void ChallangeStepsPanel::CreateChallengeList() {
    // Forgets the position reached in the set shown before; SetSliderAndUI turns this index into
    // the slider's value.
    LastPlayedIndex = 0;
    using Set = QuendraService::ChallengeItemType;
    switch (ChallengeItemType) {
    case Set::Zuhmel: mChallengeIcon = ZuhmelChallengeIcons; break;
    case Set::Quorlin: mChallengeIcon = QuorlinChallengeIcons; break;
    case Set::Snooker: mChallengeIcon = SnookerChallengeIcons; break;
    case Set::Carom: mChallengeIcon = CaromChallengeicons; break;
    case Set::ThreeCushion: mChallengeIcon = CushionChallengeIcons; break;
    // A set without a case of its own falls back to these icons.
    default: mChallengeIcon = KorvelChallengeIcons; break;
    }
    // The type decides here, and the index used for lookups and text keys is brought back in line
    // with it.
    ChallengeIndex = static_cast<int>(ChallengeItemType);
    ChallengesPanel* sets = ChallengesPanel::Of(mLobbyManager);
    ChallengeScrollItemAdapter* list = ScrollAdapter.Get();
    if (!sets || !list) {
        Logger::LogError("ChallangeStepsPanel: no challenge levels or step list");
        return;
    }
    // The list is filled by a routine that may span several frames and gets a pointer to the sets'
    // own data, so ChallengeData has to stay in place until the routine ends.
    StartCoroutine(list->UpdateData(this, &sets->ChallengeData, mWebConnection, ChallengeItemType, LockIcon,
                                    mChallengeIcon, StarSprites));
}

// An unknown set, or one without a step list, counts as zero steps, a value SliderValue accepts.
int ChallangeStepsPanel::StepCount() const {
    const ChallengesPanel* sets = ChallengesPanel::Of(mLobbyManager);
    const UI::ChallengeItemData* set = sets ? sets->FindSet(ChallengeIndex) : nullptr;
    return set && set->Steps ? static_cast<int>(set->Steps->size()) : 0;
}

// Maps the first step to the left end and the last to the right: with 10 steps, index 9 gives 1
// and index 4 gives 4 / 9, about 0.44. Index 0 is raised to 0.05, so a little of the bar still
// shows. With one step or none the bar is full, which also avoids dividing by zero.
float ChallangeStepsPanel::SliderValue(int lastPlayedIndex, int stepCount) {
    const float value = stepCount > 1 ? static_cast<float>(lastPlayedIndex) / static_cast<float>(stepCount - 1) : 1.0f;
    return std::max(value, 0.05f);
}

// Reads LastPlayedIndex and mChallengeIcon, so CreateChallengeList has to have run for the current
// set first.
void ChallangeStepsPanel::SetSliderAndUI() {
    if (UI::Text* header = HeaderText.Get()) header->SetText(L(SetKey(CHALLENGE_X_TITLE, ChallengeIndex)));
    if (UI::Text* footer = FooterText.Get()) footer->SetText(L(SetKey(CHALLENGE_X_DESCRIPTION, ChallengeIndex)));
    // A corner without its picture stays empty.
    const auto corner = [this](const Ref<UI::Image>& image, std::size_t index) {
        UI::Image* i = image.Get();
        if (!i) return;
        // With a single icon in the list, index 1 yields no sprite and the right corner is
        // switched off; a later set with two icons switches it on again.
        const SpritePtr sprite = index < mChallengeIcon.size() ? mChallengeIcon[index] : nullptr;
        i->SetEnabled(static_cast<bool>(sprite));
        if (sprite) i->SetSprite(sprite);
    };
    corner(ChallengeImageOnUpLeftCorner, 0);
    corner(ChallengeImageOnUpRightCorner, 1);
    if (UI::Slider* slider = ProgressSlider.Get()) slider->SetValue(SliderValue(LastPlayedIndex, StepCount()));
    mStarCounter = GetCollectedStarCount(ChallengeItemType);
    if (UI::Text* counter = StarCounter.Get())
        counter->SetText(std::to_string(mStarCounter) + "/" + std::to_string(GetMaxStarCount(ChallengeItemType)));
}

int ChallangeStepsPanel::GetCollectedStarCount(QuendraService::ChallengeItemType type) const {
    const QuendraService::UserData* user = User();
    return user ? UI::ChallengeProgressBook::StarsInSet(*user, type) : 0;
}

// The maximum comes from the step list, while the collected count comes from the player's
// progress. Each reads 0 on its own while its data is absent.
int ChallangeStepsPanel::GetMaxStarCount(QuendraService::ChallengeItemType type) const {
    const ChallengesPanel* sets = ChallengesPanel::Of(mLobbyManager);
    const UI::ChallengeItemData* set = sets ? sets->FindSet(static_cast<int>(type)) : nullptr;
    return set && set->Steps ? static_cast<int>(set->Steps->size()) * STEP_MAX_STARS : 0;
}

// The gate in front of a step. A step played before needs no ticket, and a new one needs at least
// one in hand; no ticket is deducted here.
void ChallangeStepsPanel::EnterGameLogic(int stepIndex, bool isPlayed) {
    const QuendraService::UserData* user = User();
    const int tickets = user ? user->GetUserTicketCount() : 0;
    // Kept before the checks, because a ticket purchase ends in OnTicketBought, which calls this
    // method again with these two values.
    mIsPlayed = isPlayed;
    mStepIndex = stepIndex;
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // With 0 tickets a played step is entered, and with 1 ticket a new one is. Only 0 tickets and
    // a new step go on to the branches below.
    if (tickets > 0 || isPlayed) {
        lobby->PlaySound(SoundType::MenuClick, true);
        EnterChallenge();
        return;
    }
    if (!WebApiConnection::IsOfflineModeEnabled) {
        // The chosen set and step are stored before NoTicketsLeft, which can move the lobby to
        // another panel.
        ChallengeIdentifier(ChallengeIndex, stepIndex).Store();
        NoTicketsLeft();
        return;
    }
    // Tickets cannot be bought offline, so the player is asked to go online or to stay as they
    // are.
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L("ID_GoOnline"), nullptr,
        [web = mWebConnection] {
            if (web) web->LogOut(false, false);
        },
        ButtonType::Blue);
    buttons.emplace_back(
        L("ID_StayOffline"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Yellow);
    box->ShowMessageBox(L("ID_CheckYourConnection"), L("ID_GoOnlineToBuyTickets"), buttons);
}

// Picks a step without entering it. The number and the enum are set as a pair, while mIsPlayed
// keeps the value from the last EnterGameLogic.
void ChallangeStepsPanel::SetChallengeParameters(int challengeIndex, int stepIndex) {
    ChallengeIndex = challengeIndex;
    ChallengeItemType = static_cast<QuendraService::ChallengeItemType>(challengeIndex);
    mStepIndex = stepIndex;
}

// Works from ChallengeIndex, mStepIndex and mIsPlayed, so these have to be set before the call. It
// does not look at tickets itself; that check belongs to EnterGameLogic.
void ChallangeStepsPanel::EnterChallenge() {
    LobbyManager* lobby = Lobby();
    const ChallengesPanel* sets = ChallengesPanel::Of(mLobbyManager);
    const UI::ChallengeItemData* set = sets ? sets->FindSet(ChallengeIndex) : nullptr;
    // In a set of 10 steps the indexes 0 to 9 pass. Anything else is logged, and the lobby stays
    // where it is.
    if (!lobby || !set || !set->Steps || mStepIndex < 0 || mStepIndex >= static_cast<int>(set->Steps->size())) {
        Logger::LogError("ChallangeStepsPanel.EnterChallenge: no step " + std::to_string(mStepIndex) + " in set " +
                         std::to_string(ChallengeIndex));
        return;
    }
    auto game = std::make_shared<UI::ChallengeGameData>(*set->Steps, mStepIndex, ChallengeItemType);
    // The game type is selected before the lobby enters the challenge. A set without one is only
    // logged: the step is still entered, with the lobby's selection left as it was.
    if (set->FixedGameType) lobby->SetSelectedGameType(*set->FixedGameType);
    else
        Logger::Log("ChallengePanel.EnterChallenge: index = " + std::to_string(mStepIndex) +
                        ", type = step. Something went HORRIBLY WRONG. It is not practice but fixedgametype has no "
                        "value...",
                    Logger::LogLevel::Always);
    lobby->EnterChallenge(std::move(game), mIsPlayed);
}

// Chooses where a player without tickets is sent: to the offer panel when there is a ticket offer
// or the player has no pass, otherwise to a message that points to the pass rewards.
void ChallangeStepsPanel::NoTicketsLeft() {
    LobbyManager* lobby = Lobby();
    const QuendraService::UserData* user = User();
    if (!lobby) return;
    bool ticketOffer = false;
    // One ticket offer among several is enough, and an absent list counts as no offer.
    if (user && user->LobbyOffers)
        for (const auto& offer : *user->LobbyOffers)
            ticketOffer = ticketOffer || offer.OfferType == QuendraService::ItemOfferType::TicketOffer;
    const bool passPlayer = user && user->UserSeasonProgressData && user->UserSeasonProgressData->IsKorvelPassPlayer;
    // Absent user or season data reads as no pass and so leads to the offer panel too. Only a pass
    // player without a ticket offer gets beyond this point.
    if (ticketOffer || !passPlayer) {
        lobby->GoToPanel(Quendra::PanelType::TicketOfferPanel);
        return;
    }
    lobby->PlaySound(SoundType::Info, true);
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L("ID_GoToRewards"), nullptr,
        [lobby] {
            // Back comes first; after GoToPanel it would act on the rewards panel just opened.
            lobby->Back();
            lobby->GoToPanel(Quendra::PanelType::KorvelPassReward);
        },
        ButtonType::Yellow);
    box->ShowMessageBox(L("ID_OutOfTickets"), L("ID_EarnTicketFromKorvelPass"), buttons);
}

// Compares the price with the gold known locally and sends the purchase. Gold and tickets are not
// changed here but when the reply reaches OnTicketBought.
void ChallangeStepsPanel::SendBuyTicketRequest() {
    LobbyManager* lobby = Lobby();
    const QuendraService::UserData* user = User();
    const auto* game =
        mWebConnection && mWebConnection->PlayerData ? mWebConnection->PlayerData->GameData.get() : nullptr;
    // The user and the game data are both read through mWebConnection, so passing this check also
    // proves that the connection used for PostData below is not null.
    if (!lobby || !user || !game || !game->TicketItem || !game->TicketItem->ItemData) {
        Logger::LogError("ChallangeStepsPanel: no ticket item to buy");
        return;
    }
    const QuendraService::PurchasableItemData& ticket = *game->TicketItem;
    // Gold equal to the price is enough. With 30 gold and a price of 50, the popup's text is given
    // 30 as the gold owned and 20 as the amount still needed.
    if (user->Gold < ticket.GoldPrice) {
        const std::string text = Localization::Format(
            L("ID_YouNeedXMoreToBuy"),
            {std::to_string(user->Gold), L("ID_Gold"), std::to_string(ticket.GoldPrice - user->Gold), L("ID_Ticket")});
        if (lobby->OpenPaymentPopup) lobby->OpenPaymentPopup(QuendraService::PriceType::Gold, text, std::nullopt);
        return;
    }
    QuendraService::BuyItemRequest request(ticket.ItemData->ItemId, ticket.ItemType, QuendraService::PriceType::Gold,
                                           QuendraService::TransactionOrigin::LobbyChallengePanel);
    // The reply may arrive after the panel is destroyed, in which case the Ref yields null and the
    // reply is dropped.
    const Ref<ChallangeStepsPanel> self(this);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::BuyItem), Json::Write(request),
                             [self](const ResponseResult& reply) {
                                 if (ChallangeStepsPanel* panel = self.Get()) panel->OnTicketBought(reply);
                             });
}

void ChallangeStepsPanel::OnTicketBought(const ResponseResult& reply) {
    LobbyManager* lobby = Lobby();
    if (!lobby || !mWebConnection) return;
    // The body is read only after a Success status, and a body that cannot be parsed fails as
    // well, so the one failure path below serves both cases.
    const auto bought = reply.Status == QuendraService::ResponseCode::Success
                            ? Json::Read<QuendraService::BuyItemResponse>(reply.Data)
                            : JsonResult<QuendraService::BuyItemResponse>::Failure("status");
    if (bought.Ok()) {
        const QuendraService::BuyItemResponse& response = bought.Value();
        // The currencies are passed on as the final balances from the reply, whereas the tickets
        // are passed on as the amount bought.
        mWebConnection->UpdateUserCurrency(response.FinalChips, response.FinalGolds);
        if (response.BuyData && !response.BuyData->empty() && response.BuyData->front().Amount)
            mWebConnection->AddRemoveUserTicket(*response.BuyData->front().Amount);
        // Tries the remembered step again. The ticket has to be added before this, because
        // EnterGameLogic reads the count anew and would send a new step back to the path for no
        // tickets.
        EnterGameLogic(mStepIndex, mIsPlayed);
        return;
    }
    // When the status was Success but the body could not be parsed, the status logged here is
    // still Success.
    Logger::Log("ERROR: OnTicketBought returned " + std::string(EnumName(reply.Status)), Logger::LogLevel::Always);
    const auto* game = mWebConnection->PlayerData ? mWebConnection->PlayerData->GameData.get() : nullptr;
    const QuendraService::UserData* user = User();
    // Pack size and price serve only the message text and read 0 when the ticket item is absent.
    const int pack = game && game->TicketItem ? game->TicketItem->CurrentAmount : 0;
    const int price = game && game->TicketItem ? game->TicketItem->GoldPrice : 0;
    MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        L("ID_Cancel"), nullptr, [lobby] { lobby->Back(); }, ButtonType::Blue);
    box->ShowMessageBox(
        Localization::Format(L("ID_BuyXTokensForGold"), {std::to_string(pack)}),
        L("ID_PaymentFailedInfo") + "\n" +
            Localization::Format(L("ID_BuyXTokensForYGoldDescription"),
                                 {std::to_string(pack), std::to_string(price), std::to_string(user ? user->Gold : 0)}),
        buttons);
}

void ChallangeStepsPanel::OnRewardsButtonClicked() {
    if (LobbyManager* lobby = Lobby()) lobby->GoToPanel(Quendra::PanelType::ChallengeRewards);
}

void ChallangeStepsPanel::OnInfoButtonClicked() {
    if (LobbyManager* lobby = Lobby()) lobby->GoToPanel(Quendra::PanelType::ChallangesTicketInfo);
}

void ChallangeStepsPanel::PlayChallengeClickedSound() {
    if (LobbyManager* lobby = Lobby()) lobby->PlaySound(SoundType::MenuClick, true);
}

// The ticket text in the top bar belongs to the time this panel is shown; OnHide switches it off
// again.
void ChallangeStepsPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    if (LobbyManager* lobby = Lobby())
        if (TopBar* bar = lobby->TopBar.Get()) bar->ShowHideTicketText(true);
}

void ChallangeStepsPanel::OnHide() {
    KorvelPanel::OnHide();
    // The list is disposed on each hide, so the next ShowPanel has to fill it again through
    // CreateChallengeList.
    if (ChallengeScrollItemAdapter* list = ScrollAdapter.Get()) list->DisposeAdapter();
    if (LobbyManager* lobby = Lobby())
        if (TopBar* bar = lobby->TopBar.Get()) bar->ShowHideTicketText(false);
}

// The gamepad actions are bound here and not in OnShown, so that showing the panel again does not
// add them a second time.
void ChallangeStepsPanel::OnShownForFirstTime() {
    KorvelPanel::OnShownForFirstTime();
    GamePadAdapter* adapter = GetGameObject()->GetComponent<GamePadAdapter>();
    // An adapter already on the object is reused, and one is added only when there is none.
    if (!adapter) adapter = GetGameObject()->AddComponent<GamePadAdapter>();
    adapter->Initialize();
    const Ref<ChallangeStepsPanel> self(this);
    // Makes one callback for each panel type. The inner lambda copies both the Ref and the type,
    // so it stays valid after this method returns and does nothing once the panel is gone.
    auto open = [self](Quendra::PanelType type) {
        return [self, type] {
            if (ChallangeStepsPanel* panel = self.Get())
                if (LobbyManager* lobby = panel->Lobby()) lobby->GoToPanel(type);
        };
    };
    adapter->AddGamepadAction(GamePadActionType::Option, open(Quendra::PanelType::ChallengeRewards));
    adapter->AddGamepadAction(GamePadActionType::Menu, open(Quendra::PanelType::ChallangesTicketInfo));
    adapter->AddGamepadAction(GamePadActionType::L3, open(Quendra::PanelType::Profile));
}

} // namespace Quendra
