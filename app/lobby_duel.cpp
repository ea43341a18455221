/*
 * Plays one seat of a friend duel without a person, driving the lobby through its own panels and
 * button handlers. PlayLobbyDuel waits for a logged-in lobby, sends or accepts the duel, waits for
 * match data to arrive, then hands the match's type, room and server to LocalMatchLauncher.
 * Nothing blocks on the network: RunUntil keeps drawing frames while a condition is polled, so
 * panels and replies move on meanwhile. Each wait has a time limit, and a duel that fails on the
 * way returns 1.
 */
#include "lobby_duel.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include "content/match/local_match_launcher.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "social/friend_detail_panel.h"
#include "social/friend_item.h"
#include "social/friend_list_panel.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/match_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// Searched anew on each call and null while the object or its component is missing, so it can be
// polled before the lobby scene has loaded.
LobbyManager* Lobby() {
    GameObject* go = GameObject::Find("LobbyCanvas");
    return go ? go->GetComponent<LobbyManager>() : nullptr;
}

WebApiConnection* Web() {
    GameObject* go = GameObject::Find("WebConnection");
    return go ? go->GetComponent<WebApiConnection>() : nullptr;
}

// One null result covers three cases: no lobby, no such panel, or a panel that is not a P.
template <class P>
P* PanelOf(PanelType type) {
    LobbyManager* lobby = Lobby();
    return lobby ? dynamic_cast<P*>(lobby->GetPanel(type)) : nullptr;
}

// Runs drawn frames in real time until `done` or `seconds` passed.
bool RunUntil(Engine& engine, Window& window, const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the last frame still counts. A condition that is never true turns this into a plain
    // timed wait, as SendDuel uses it.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.RunFrame();
        window.PaceFrame();
    }
    return true;
}

// The sender: the friend list until its first friend shows online (asked again every few seconds), then
// that friend's detail and its duel button.
bool SendDuel(Engine& engine, Window& window) {
    // Dereferenced unchecked: the caller must already have seen the lobby open, as PlayLobbyDuel
    // does.
    LobbyManager& lobby = *Lobby();
    // Each attempt waits up to 3 seconds on the list and 1 second off it, so 60 attempts last
    // about 240 seconds, the same patience AcceptDuel has.
    for (int attempt = 0; attempt < 60; ++attempt) {
        lobby.GoToPanel(PanelType::FriendList);
        auto* list = PanelOf<FriendListPanel>(PanelType::FriendList);
        // Reads the first row afresh on each call, so no row pointer is held across frames. Only
        // that row counts; another friend being online changes nothing.
        const auto online = [list] {
            FriendItem* row = list && !list->FriendItemsList.empty() ? list->FriendItemsList[0].Get() : nullptr;
            return row && row->FriendType == FriendType::OnlineFriend ? row : nullptr;
        };
        RunUntil(
            engine, window, [&] { return online() != nullptr; }, 3);
        if (FriendItem* row = online()) {
            row->OnFriendButtonClicked();
            auto* detail = PanelOf<FriendDetailPanel>(PanelType::FriendDetail);
            if (!detail || !RunUntil(
                               engine, window, [&] { return detail->GetGameObject()->ActiveInHierarchy(); }, 20))
                return false;
            std::printf("Quendra duel: sending a duel to %s\n", detail->PlayerId().c_str());
            std::fflush(stdout);
            detail->OnYesButtonClicked();
            return true;
        }
        // Leaves the list for a second, so that the next attempt opens it again.
        lobby.Back();
        RunUntil(
            engine, window, [] { return false; }, 1);
    }
    return false;
}

// The other player: the detail panel in its received-duel form, accepted.
bool AcceptDuel(Engine& engine, Window& window) {
    auto* detail = PanelOf<FriendDetailPanel>(PanelType::FriendDetail);
    // The panel being visible is not enough, since the same panel also shows a friend's ordinary
    // detail.
    const bool received =
        detail &&
        RunUntil(
            engine, window,
            [&] { return detail->GetGameObject()->ActiveInHierarchy() && detail->IsReceivedDuelForm(); }, 240);
    if (!received) return false;
    std::printf("Quendra duel: accepting the duel of %s\n", detail->PlayerId().c_str());
    std::fflush(stdout);
    detail->OnAcceptButtonClicked();
    return true;
}

} // namespace

int PlayLobbyDuel(Engine& engine, Window& window, bool send, const std::string& screenshot) {
    const bool inLobby = RunUntil(
        engine, window,
        [] {
            LobbyManager* lobby = Lobby();
            WebApiConnection* web = Web();
            return lobby && lobby->CurrentPanel() && web && web->PlayerData && web->PlayerData->LoginData;
        },
        180);
    if (!inLobby) {
        std::fprintf(stderr, "quendra: the lobby did not open logged in\n");
        return 1;
    }
    // A new account's lobby tour would lead elsewhere first.
    if (GameObject* tutorial = GameObject::Find("TutorialPanel")) tutorial->SetActive(false);
    WebApiConnection* web = Web();
    // Cleared before the duel starts, because data left from an earlier match would end the wait
    // below at once.
    web->PlayerData->MatchData.reset();
    if (!(send ? SendDuel(engine, window) : AcceptDuel(engine, window))) {
        std::fprintf(stderr, "quendra: the duel was not %s\n", send ? "sent" : "received");
        return 1;
    }
    // Both players are taken into the match the accepted duel made.
    if (!RunUntil(
            engine, window, [&] { return web->PlayerData->MatchData != nullptr; }, 240)) {
        std::fprintf(stderr, "quendra: the accepted duel started no match\n");
        return 1;
    }
    const auto match = web->PlayerData->MatchData;
    LocalMatchLauncher::Options options;
    options.TheMatchType = match->MatchType;
    options.TheGameType = match->GameType;
    options.Room = match->ServerIdentifier;
    options.GameServer = match->ServerAddress + ":" + std::to_string(match->TcpPort);
    // Draws only every sixth frame while the match plays itself; drawing each frame is restored
    // before the result is shown.
    window.DrawEvery(6);
    const int code = LocalMatchLauncher::PlayLive(engine, options);
    window.DrawEvery(1);
    // Gives the result 90 steps on screen. The capture is requested before the 89th, which leaves
    // two steps to draw and save it.
    for (int i = 0; i < 90; ++i) {
        if (!screenshot.empty() && i == 88) window.Renderer().RequestFrameCapture(screenshot);
        engine.Step(PhysicsSettings::kFixedStep);
    }
    return code;
}

} // namespace Quendra
