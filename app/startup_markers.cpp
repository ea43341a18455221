/*
 * Prints a timestamped line the first time each start-up moment is seen. FrameShown polls the
 * scene after a frame for the screens, while the login's outcome comes through event handlers it
 * connects once the web client exists. Flags keep each screen from being marked twice, and
 * reaching the lobby ends the subscriptions.
 */
#include "startup_markers.h"

#include <chrono>
#include <cstdio>
#include "frame/loading/loading_manager.h"
#include "frame/loading/loading_message_box_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Quendra {

StartupMarkers::~StartupMarkers() { Unsubscribe(); }

void StartupMarkers::Mark(const char* moment) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("quendra-startup %s %lld\n", moment,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    // Flushed at once, as stdout into a pipe is otherwise held back until its buffer fills.
    std::fflush(stdout);
}

// Clearing mWeb would let FrameShown subscribe again; after the lobby is reached, mLobby prevents
// that.
void StartupMarkers::Unsubscribe() {
    mSuccess.Disconnect();
    mFailed.Disconnect();
    mWeb.Reset();
}

void StartupMarkers::FrameShown() {
    if (!mFirstFrame) {
        mFirstFrame = true;
        Mark("first-frame");
    }
    // The web client is made with the loading scene; the login's outcome is marked when it is handled.
    if (!mWeb && !mLobby)
        if (GameObject* go = GameObject::Find("WebConnection"))
            if (WebApiConnection* web = go->GetComponent<WebApiConnection>()) {
                // Remembered so that later frames do not connect the handlers again.
                mWeb = web;
                mSuccess = web->LoginSuccess.Add([] { Mark("login-reply"); });
                mFailed = web->LoginFailed.Add([](QuendraService::ResponseCode, std::optional<LoginProviderError>,
                                                  std::optional<DateTime>) { Mark("login-failed"); });
            }
    if (!mBox)
        if (GameObject* canvas = GameObject::Find("LoadingUICanvas"))
            if (LoadingManager* loading = canvas->GetComponent<LoadingManager>())
                if (LoadingMessageBoxPanel* box = loading->MessageBox.Get(); box && box->IsOpen()) {
                    mBox = true;
                    Mark("box");
                }
    if (!mLobby)
        if (LobbyManager* lobby = Object::FindObjectOfType<LobbyManager>())
            if (KorvelPanel* panel = lobby->CurrentPanel())
                if (UI::CanvasGroup* group = panel->canvasGroup(); group && group->Interactable()) {
                    // An open panel does not count until its canvas group takes input, so the test
                    // repeats each frame until then.
                    mLobby = true;
                    Mark("lobby");
                    Unsubscribe();
                }
}

} // namespace Quendra
