/*
 * Pulses a picture while the lobby music is silent, then hands over to the rank and reward panel.
 * ShowPanel notes whether the music was already off and starts PlayVideo, which asks the lobby to
 * go back when the time is up. OnHide stops the animation if it still runs, opens the next panel
 * and restores the top bar and the music.
 */
#include "progression/korvel_pass_upgraded_panel.h"

#include <cmath>

#include "lobby/lobby_background_music.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "progression/progression_popups.h"

namespace Quendra {

LobbyManager* KorvelPassUpgradedPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void KorvelPassUpgradedPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    ProgressionPopups::ShowTopBar(*lobby, false);
    // Kept for OnHide, which lifts the silence only if it was set here.
    mIsMusicOff = !(LobbyBackgroundMusic::MusicVolume() > 0.0f);
    if (!mIsMusicOff) lobby->LobbyBackgroundMusicSetSilence(true);
    if (mPlaying) StopCoroutine(mVideoRoutine);
    mPlaying = true;
    mVideoRoutine = StartCoroutine(PlayVideo());
}

Routine KorvelPassUpgradedPanel::PlayVideo() {
    UI::Image* image = Image.Get();
    if (image) image->GetGameObject()->SetActive(true);
    // The celebration plays once: the picture swells and settles, then the popup closes by itself.
    for (float t = 0; t < ClipSeconds; t += Time::DeltaTime()) {
        if (image) {
            // The angle runs to four pi, two full waves, so the scale moves between 0.85 and 1.15
            // and ends close to 1.
            const float s = 1.0f + 0.15f * std::sin(t / ClipSeconds * 3.14159265f * 4.0f);
            image->GetTransform()->SetLocalScale({s, s, 1});
        }
        co_await Wait::NextFrame();
    }
    // Cleared before Back, so that OnHide does not stop the coroutine that is still running.
    mPlaying = false;
    if (LobbyManager* lobby = Lobby(); lobby && lobby->CurrentPanel() == this) lobby->Back();
}

void KorvelPassUpgradedPanel::OnHide() {
    DefaultHighlightedButton = nullptr;
    KorvelPanel::OnHide();
    if (mPlaying) StopCoroutine(mVideoRoutine);
    mPlaying = false;
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->GoToPanel(PanelType::KorvelPassPurchaseRankAndRewardPanel);
    ProgressionPopups::ShowTopBar(*lobby, true);
    if (!mIsMusicOff) lobby->LobbyBackgroundMusicSetSilence(false);
}

} // namespace Quendra
