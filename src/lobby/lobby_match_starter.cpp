// The lobby's match starts: the ranked search, the live match of a found opponent, the local modes, the
// guided first match and challenge steps, each through the transition to the match scene.
#include "lobby/lobby_match_starter.h"

#include <chrono>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/finding_opponent_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/json/json.h"
#include "records/web/match_data.h"
#include "records/web/match_request.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "services/rate_us_panel.h"
#include "web/player_data.h"
#include "web/response_result.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::MatchType;

namespace {
// The size the match asks for; its panels scale it.
constexpr int kOpponentPictureSide = 80;
} // namespace

// The connection is kept only together with a lobby, so unbinding clears both, and methods that
// test just mWebConnection stop as well. It is a plain pointer and not owned here: the web client
// has to outlive the binding.
void LobbyMatchStarter::Bind(LobbyManager* lobby, WebApiConnection* webConnection) {
    mLobby = lobby;
    mWebConnection = lobby ? webConnection : nullptr;
}

// Yields nullptr when the lobby is gone, the panel is absent or it is of another type, so callers
// test the result before using it.
FindingOpponentPanel* LobbyMatchStarter::FindingPanel() const {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return nullptr;
    return dynamic_cast<FindingOpponentPanel*>(lobby->GetPanel(PanelType::FindingOpponent));
}

// Turns a MatchNotFound reply into the next request. OnMatchResponse raises mRematchActive, and it
// is lowered here before the routine starts; otherwise the following frames would start further
// waits and the requests would multiply.
void LobbyMatchStarter::Update() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (mRematchActive && lobby->IsInMatchfindingQueue && !lobby->MatchFound) {
        mRematchActive = false;
        StartCoroutine(RepeatMatchRequest());
    }
}

// The request goes out marked as the first of this search; RepeatMatchRequest later sends it with
// that mark off. The timer starts without waiting for the reply.
void LobbyMatchStarter::EnterMatchfindingQueue() {
    SendMatchRequest(true);
    if (FindingOpponentPanel* panel = FindingPanel()) panel->StartTimer();
}

// Posts one search request; the reply comes back through OnMatchResponse, which decides whether
// the search goes on. LocalUser cannot return null here, because the lobby and the web client have
// just been checked, so the user is used without a test.
void LobbyMatchStarter::SendMatchRequest(bool firstTime) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!mWebConnection) return;
    auto user = LocalUser();
    user->RoomId = LobbyManager::ROOM_ID;
    // The queue flag goes up before the post, because Update and RepeatMatchRequest carry a search
    // on only while it is set.
    lobby->IsInMatchfindingQueue = true;
    const auto bet =
        lobby->CurrentGameMode == GameMode::Ranked ? QuendraService::Bet::Ranked : QuendraService::Bet::Casual;
    // The last two arguments tell the two uses of this route apart: a search sends false and
    // firstTime, a cancel from SendCancelMatchfindingRequest sends true and false.
    QuendraService::MatchRequest request(user->UserId, lobby->SelectedGameType, bet, LobbyManager::ROOM_ID, false,
                                         firstTime);
    // The callback holds a Ref instead of `this`: if the component is destroyed before the reply
    // comes, Get gives null and the reply is dropped.
    Ref<LobbyMatchStarter> self(this);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::MatchRegister), Json::Write(request),
                             [self](const ResponseResult& reply) {
                                 if (LobbyMatchStarter* starter = self.Get()) starter->OnMatchResponse(reply);
                             });
}

// Waits out the interval, then repeats the search. The conditions are read after the wait, since a
// cancel reply, a found match or a lost login may have come in between; the chain of requests then
// ends here.
Routine LobbyMatchStarter::RepeatMatchRequest() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    co_await Wait::Seconds(LobbyManager::MATCH_REQUEST_INTERVAL);
    // The lobby is looked up again because the pointer fetched before the wait may belong to an
    // object destroyed meanwhile. The match start routines below do the same.
    if (!(lobby = mLobby.Get())) co_return;
    if (mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->LoginData &&
        lobby->IsInMatchfindingQueue && !lobby->MatchFound)
        SendMatchRequest(false);
}

// Decides from the status how the search goes on: Success and Timeout lead to a match,
// MatchNotFound arms the next request, and the other statuses end the search. The body is parsed
// for Success and Timeout alone; otherwise `match` stays empty apart from its status.
void LobbyMatchStarter::OnMatchResponse(const ResponseResult& reply) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    Logger::Log("LobbyManager.OnMatchResponse: status=" + std::string(EnumName(reply.Status)),
                Logger::LogLevel::Debug_2);
    QuendraService::MatchResponse match;
    const bool carriesMatch =
        reply.Status == QuendraService::ResponseCode::Success || reply.Status == QuendraService::ResponseCode::Timeout;
    if (carriesMatch) {
        auto read = Json::Read<QuendraService::MatchResponse>(reply.Data);
        if (!read.Ok()) {
            // A found match that cannot be read cannot be joined: the search ends like any other failure.
            Logger::LogError("LobbyManager.OnMatchResponse: reply unreadable: " + read.Error());
            mRematchActive = false;
            lobby->IsInMatchfindingQueue = false;
            // The panel is told Fail although the server's status was Success or Timeout, so it is
            // not handed a match whose data is missing.
            QuendraService::MatchResponse failed;
            failed.Status = QuendraService::ResponseCode::Fail;
            if (FindingOpponentPanel* panel = FindingPanel()) panel->OnMatchResponse(failed);
            return;
        }
        match = std::move(read.Value());
    }
    // The status comes from the reply itself, not from the parsed body, so the panel sees the same
    // one this switch acts on.
    match.Status = reply.Status;
    switch (reply.Status) {
    case QuendraService::ResponseCode::Success:
        // A second Success for a search already settled is dropped, so the listeners and the panel
        // do not hear of a match twice.
        if (lobby->MatchFound) return;
        lobby->SendNamedEvent("PLAY_STANDARD_GAME");
        if (match.Opponent) {
            Logger::Log(
                Localization::Format("LobbyManager.OnMatchResponse: opponent name= {0}", {match.Opponent->Name}));
            Logger::Log(
                Localization::Format("LobbyManager.OnMatchResponse: opponent userID= {0}", {match.Opponent->UserId}));
        }
        // MatchFound goes up before the listeners run. It stops Update and RepeatMatchRequest from
        // asking again and turns a cancel into a no-op, so code called from the event already sees
        // the search settled.
        lobby->MatchFound = true;
        mRematchActive = false;
        if (!lobby->OnMatchFound.Empty()) lobby->OnMatchFound.Invoke();
        if (FindingOpponentPanel* panel = FindingPanel()) panel->OnMatchResponse(match);
        break;
    case QuendraService::ResponseCode::Timeout:
        lobby->SendNamedEvent("PLAY_STANDARD_GAME");
        // A timeout becomes a match against the computer, with the reply passed on for its match
        // id. MatchFound is not set here; the lowered rematch flag is what keeps Update from
        // searching on.
        mRematchActive = false;
        StartVersusAIMatch(match);
        break;
    case QuendraService::ResponseCode::MatchNotFound:
        lobby->MatchFound = false;
        // Nothing is sent from here: Update picks the flag up and RepeatMatchRequest adds the
        // pause, so quick replies do not turn into a burst of requests.
        mRematchActive = true;
        break;
    // The finding-opponent panel is not told: it stays under the box, whose one button leaves the game.
    case QuendraService::ResponseCode::ClientOutDated:
        lobby->IsInMatchfindingQueue = false;
        mRematchActive = false;
        WrongClintVersion();
        break;
    case QuendraService::ResponseCode::BackendMaintenance:
        mRematchActive = false;
        lobby->IsInMatchfindingQueue = false;
        ShowBackendMaintenanceBox();
        break;
    default:
        mRematchActive = false;
        lobby->IsInMatchfindingQueue = false;
        if (FindingOpponentPanel* panel = FindingPanel()) panel->OnMatchResponse(match);
        break;
    }
}

// The title is a localization key but the text is already localized, which lets
// ShowBackendMaintenanceBox fill in its placeholder first. Without a message box the sound still
// plays, and `ok` is dropped without being run.
void LobbyMatchStarter::ShowOneButtonBox(const std::string& titleKey, const std::string& text,
                                         std::function<void()> ok) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    lobby->PlaySound(SoundType::Info, true);
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(lobby->Localize("ID_Ok"), nullptr, std::move(ok), ButtonType::Blue);
    box->ShowMessageBox(lobby->Localize(titleKey), text, buttons);
}

void LobbyMatchStarter::WrongClintVersion() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    ShowOneButtonBox("ID_WrongClientVersion", lobby->Localize("ID_WrongClientVersionUpdate"),
                     [this] { RestartGame(); });
}

// The store link is opened first, because the quit that follows ends the game.
void LobbyMatchStarter::RestartGame() {
    if (!mWebConnection) return;
    mWebConnection->OpenUrl(RateUsPanel::StoreWebLink(WebApiConnection::BundleName),
                            RateUsPanel::StoreAppLink(WebApiConnection::BundleName));
    mWebConnection->RealApplicationQuit();
}

void LobbyMatchStarter::ShowBackendMaintenanceBox() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    // The text names the end of the maintenance, which a match reply does not carry: no time rather than "{0}".
    ShowOneButtonBox("ID_BackendMaintenanceHeader",
                     Localization::Format(lobby->Localize("ID_BackendMaintenanceContent"), {"--:--"}), [this] {
                         if (mWebConnection) mWebConnection->RealApplicationQuit();
                     });
}

// Leaving the queue is a request, not a local switch: the queue flag stays set until
// OnCancelMatchfindingResponse hears back, so a match found in the meantime is still taken up by
// OnMatchResponse.
void LobbyMatchStarter::SendCancelMatchfindingRequest() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!mWebConnection || lobby->MatchFound) return;
    auto user = LocalUser();
    const auto bet =
        lobby->CurrentGameMode == GameMode::Ranked ? QuendraService::Bet::Ranked : QuendraService::Bet::Casual;
    // Game type and bet are read from the lobby's current selection, so this describes the same
    // search as long as the selection has not changed since it began.
    QuendraService::MatchRequest request(user->UserId, lobby->SelectedGameType, bet, LobbyManager::ROOM_ID, true,
                                         false);
    Ref<LobbyMatchStarter> self(this);
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::MatchRegister), Json::Write(request),
                             [self](const ResponseResult& reply) {
                                 if (LobbyMatchStarter* starter = self.Get())
                                     starter->OnCancelMatchfindingResponse(reply);
                             });
}

void LobbyMatchStarter::OnCancelMatchfindingResponse(const ResponseResult& reply) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    // Fail counts as having left too, so a cancel the server answers with Fail does not keep the
    // player in the queue. On other statuses nothing changes and the search goes on.
    if (reply.Status != QuendraService::ResponseCode::MatchCancelled &&
        reply.Status != QuendraService::ResponseCode::Fail)
        return;
    // Both flags fall before the listeners run, so a listener that starts a new search does not
    // have its flags cleared afterwards.
    lobby->IsInMatchfindingQueue = false;
    mRematchActive = false;
    if (FindingOpponentPanel* panel = FindingPanel()) panel->PauseTimer();
    if (!lobby->OnMatchfindingQueueLeft.Empty()) lobby->OnMatchfindingQueueLeft.Invoke();
}

// With the panel present, the reply is handed to its countdown. Without it the match starts at
// once with a database opponent, so a timeout still leads to a game.
void LobbyMatchStarter::StartVersusAIMatch(const QuendraService::MatchResponse& reply) {
    if (FindingOpponentPanel* panel = FindingPanel()) panel->StartCountDownAI(reply);
    else EnterVersusAI(reply, true, false);
}

void LobbyMatchStarter::MatchAction(const QuendraService::MatchResponse& reply) {
    if (!BeginMatchStart()) return;
    StartCoroutine(LiveMatchRoutine(reply));
}

// The reply is taken by value because the routine outlives the call that started it: after the
// first wait, a reference to the caller's reply could be dangling. LocalMatchRoutine takes its
// reply the same way.
Routine LobbyMatchStarter::LiveMatchRoutine(QuendraService::MatchResponse reply) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    lobby->GoToPanel(PanelType::Transition);
    co_await Wait::Seconds(LobbyManager::TRANSITION_WAIT_LIVE);
    if (!(lobby = mLobby.Get())) co_return;
    auto user = LocalUser();
    std::shared_ptr<QuendraService::UserData> opponent;
    // An absent opponent stays a null pointer, for which DownloadOpponentPictures falls back to
    // the guest picture and the default flag.
    if (reply.Opponent) opponent = std::make_shared<QuendraService::UserData>(*reply.Opponent);
    mWebConnection->PlayerData->MatchData = std::make_shared<QuendraService::MatchData>(
        user, opponent, reply.ServerAddress, reply.TcpPort, reply.ServerIdentifier, reply.ServerPassword,
        reply.GameType, reply.MatchType, reply.Bet, reply.MatchId, reply.WebSocketPort, reply.PlayingWithFriend);
    DownloadOpponentPictures(opponent.get(), true);
    mWebConnection->SetEquippedItems(*mWebConnection->PlayerData->MatchData);
    co_await StartCoroutine(EnsureClientLevelIsLoaded());
}

void LobbyMatchStarter::EnterVersusAI(bool isOpponentFromDatabase, bool isBotMatch) {
    StartLocalMatch(MatchType::VersusAI, std::nullopt, isOpponentFromDatabase, isBotMatch);
}

void LobbyMatchStarter::EnterVersusAI(const QuendraService::MatchResponse& reply, bool isOpponentFromDatabase,
                                      bool isBotMatch) {
    StartLocalMatch(MatchType::VersusAI, reply, isOpponentFromDatabase, isBotMatch);
}

void LobbyMatchStarter::EnterHotseat() { StartLocalMatch(MatchType::Hotseat, std::nullopt, false, false); }

void LobbyMatchStarter::EnterPractice() { StartLocalMatch(MatchType::Practice, std::nullopt, false, false); }

// SelectedGameType is written before the start, because LocalMatchRoutine reads the game type from
// the lobby after its wait instead of taking it as an argument.
void LobbyMatchStarter::OnTutorialPlayButtonClicked(QuendraService::GameType gameType) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    lobby->SelectedGameType = gameType;
    if (mWebConnection) mWebConnection->TutorialCompleted(false);
    StartLocalMatch(MatchType::Tutorial, std::nullopt, false, false);
}

void LobbyMatchStarter::EnterChallenge(std::shared_ptr<UI::ChallengeGameData> challengeGameData, bool completed) {
    if (!challengeGameData) {
        Logger::LogError("LobbyManager.EnterChallenge: no challenge step");
        return;
    }
    if (!BeginMatchStart()) return;
    // Called for its side effect: it creates PlayerData when the session has none, and the next
    // line writes into that record.
    LocalUser();
    mWebConnection->PlayerData->SoloChallenge = std::move(challengeGameData);
    StartCoroutine(ChallengeMatchRoutine(completed));
}

Routine LobbyMatchStarter::ChallengeMatchRoutine(bool completed) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    lobby->GoToPanel(PanelType::Transition);
    co_await Wait::Seconds(LobbyManager::TRANSITION_WAIT_LOCAL);
    if (!(lobby = mLobby.Get())) co_return;
    // The items are fetched before the match data is built, so SetEquippedItems runs after a newly
    // won item has had its chance to arrive.
    co_await StartCoroutine(RefreshDirtyInventory());
    if (!(lobby = mLobby.Get())) co_return;
    auto user = LocalUser();
    user->RoomId = LobbyManager::ROOM_ID;
    // A solo challenge has no opponent, server or match id: the null pointer, empty strings, zero
    // ports and Guid::Empty fill those places.
    mWebConnection->PlayerData->MatchData = std::make_shared<QuendraService::MatchData>(
        user, nullptr, "", 0, "", "", lobby->SelectedGameType, MatchType::SoloChallenge, QuendraService::Bet::Casual,
        Guid::Empty(), 0, false);
    mWebConnection->SetEquippedItems(*mWebConnection->PlayerData->MatchData);
    // The ticket request comes after the last early exit, so a start given up during the waits
    // above costs no ticket.
    if (!completed) mWebConnection->SendConsumeTicketRequest();
    lobby->SendNamedEvent("PLAY_CHALLENGES");
    co_await StartCoroutine(EnsureClientLevelIsLoaded());
}

// Claims the start and tells the caller whether it may go on. The web client is tested before the
// flag goes up, so a refusal for lack of one leaves a later press free to try again.
bool LobbyMatchStarter::BeginMatchStart() {
    // One press is one match: a second start while the first waits would load the scene twice.
    if (mMatchStarting) {
        Logger::LogWarning("LobbyManager: a match is already starting");
        return false;
    }
    if (!mWebConnection) {
        Logger::LogError("LobbyManager: no web client; the match cannot start");
        return false;
    }
    mMatchStarting = true;
    return true;
}

void LobbyMatchStarter::StartLocalMatch(MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                                        bool isOpponentFromDatabase, bool isBotMatch) {
    if (!BeginMatchStart()) return;
    StartCoroutine(LocalMatchRoutine(matchType, std::move(reply), isOpponentFromDatabase, isBotMatch));
}

// Gives the session's user, creating first the session record and then the user when they are
// missing, so a match can start without a login. Null comes back only without a lobby or a web
// client. The new user is stored in PlayerData through the reference, so later calls return the
// same object.
std::shared_ptr<QuendraService::UserData> LobbyMatchStarter::LocalUser() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return nullptr;
    if (!mWebConnection) return nullptr;
    if (!mWebConnection->PlayerData) mWebConnection->PlayerData = std::make_shared<PlayerData>();
    auto& user = mWebConnection->PlayerData->UserData;
    if (!user) {
        // Offline with no stored profile: a local player of its own.
        user = std::make_shared<QuendraService::UserData>();
        user->UserId = "LocalPlayer";
        user->Name = user->DisplayName = lobby->Localize("ID_Player");
    }
    return user;
}

// Serves versus AI, hot-seat, practice and tutorial: the match type decides whether items are
// refreshed, where the opponent comes from, the bet and whether an event is sent. Practice and
// tutorial keep a null opponent and ask for no pictures.
Routine LobbyMatchStarter::LocalMatchRoutine(MatchType matchType, std::optional<QuendraService::MatchResponse> reply,
                                             bool isOpponentFromDatabase, bool isBotMatch) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    lobby->GoToPanel(PanelType::Transition);
    co_await Wait::Seconds(LobbyManager::TRANSITION_WAIT_LOCAL);
    if (!(lobby = mLobby.Get())) co_return;
    // The tutorial loads at once in the guide's flow; every other local start takes the won item along.
    if (matchType != MatchType::Tutorial) co_await StartCoroutine(RefreshDirtyInventory());
    if (!(lobby = mLobby.Get())) co_return;
    auto user = LocalUser();
    std::shared_ptr<QuendraService::UserData> opponent;
    if (matchType == MatchType::VersusAI) {
        // Set before the first request for an opponent, since GetRandomAIOpponent itself takes
        // just the bot flag. The loop asks again every quarter second until it gets one: two empty
        // answers delay the start by 0.5 s.
        mWebConnection->IsAIOpponentFromDatabase = isOpponentFromDatabase;
        while (!(opponent = mWebConnection->GetRandomAIOpponent(isBotMatch))) co_await Wait::Seconds(0.25f);
        if (!(lobby = mLobby.Get())) co_return;
    } else if (matchType == MatchType::Hotseat) {
        // The second player at the same device has no profile: a blank record receives the local
        // player's items, so both sides have the same ones to play with.
        opponent = std::make_shared<QuendraService::UserData>();
        opponent->UserItems = user->UserItems;
    }
    user->RoomId = LobbyManager::ROOM_ID;
    // Versus AI in ranked mode is the one local start with a Ranked bet. Practice started while
    // the lobby is set to Ranked still gets Casual.
    const auto bet = matchType == MatchType::VersusAI && lobby->CurrentGameMode == GameMode::Ranked
                         ? QuendraService::Bet::Ranked
                         : QuendraService::Bet::Casual;
    mWebConnection->PlayerData->MatchData =
        std::make_shared<QuendraService::MatchData>(user, opponent, "", 0, "", "", lobby->SelectedGameType, matchType,
                                                    bet, reply ? reply->MatchId : Guid::Empty(), 0, false);
    // The cue models load while the scene does.
    mWebConnection->SetEquippedItems(*mWebConnection->PlayerData->MatchData);
    if (matchType == MatchType::VersusAI || matchType == MatchType::Hotseat)
        DownloadOpponentPictures(opponent.get(), matchType == MatchType::VersusAI && isOpponentFromDatabase);
    if (matchType != MatchType::Tutorial) lobby->SendNamedEvent("PLAY_AGAINST_AI");
    co_await StartCoroutine(EnsureClientLevelIsLoaded());
}

// Leaves at once when the items are current, in offline mode or without a web client, because the
// wait at the end needs a request to finish it.
Routine LobbyMatchStarter::RefreshDirtyInventory() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    if (!lobby->IsInventoryDirty || WebApiConnection::IsOfflineModeEnabled || !mWebConnection) co_return;
    // A failed fetch keeps the items held and the match starts anyway.
    auto arrived = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, so a reply arriving after this routine is
    // destroyed still has a bool to write to.
    lobby->SendGetUserItemsRequest({}, [arrived] { *arrived = true; });
    co_await Wait::Until([arrived] { return *arrived; });
}

// The last step of the three start routines, to be awaited once the match data is in place. It
// polls ten times a second until the scene can be loaded and gives up quietly if the lobby goes
// away first.
Routine LobbyMatchStarter::EnsureClientLevelIsLoaded() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) co_return;
    while (!SceneManager::CanLoadScene(LobbyManager::MATCH_SCENE_INDEX)) {
        lobby->SendNamedEvent("SESSION_START");
        co_await Wait::Seconds(0.1f);
        if (!(lobby = mLobby.Get())) co_return;
    }
    // The match reports how long its room took from here.
    if (mWebConnection)
        mWebConnection->SetRoomLoadStart(std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count());
    co_await Wait::For(SceneManager::LoadSceneAsync(LobbyManager::MATCH_SCENE_INDEX));
}

void LobbyMatchStarter::DownloadOpponentPictures(const QuendraService::UserData* opponent, bool download) {
    WebApiConnection* web = mWebConnection;
    if (!web || !web->PlayerData) return;
    // Both callbacks write into the record captured here, not into whatever web->PlayerData points
    // at later, so this opponent's pictures cannot end up in a session that replaced it.
    const std::shared_ptr<PlayerData> session = web->PlayerData;
    // The previous match's opponent never shows while this one's pictures are on their way.
    session->OpponentTexture = nullptr;
    session->OpponentFlagTexture = web->CircleFlagTexture;
    if (!opponent || !download) {
        session->OpponentTexture = web->GuestTexture;
        return;
    }
    web->DownloadProfileTexture(
        [session](const std::shared_ptr<Texture>& picture) {
            if (picture) session->OpponentTexture = picture;
        },
        GetInstanceID(), opponent->ImageUrl, opponent->AppleId, opponent->FacebookId, false, kOpponentPictureSide,
        kOpponentPictureSide);
    // An opponent who hides the flag or has no location keeps the default circle flag set above.
    if (opponent->FlagShown && !opponent->Location.empty())
        web->DownloadFlagTexture(WebApiConnection::FlagType::Circle, opponent->Location, GetInstanceID(), true,
                                 [session](const std::shared_ptr<Texture>& picture) {
                                     if (picture) session->OpponentFlagTexture = picture;
                                 });
}

} // namespace Quendra
