/*
 * Runs one player's panel in the match: name, initials, level, picture and turn timer. Initialize
 * must come first, since it sets the interface pointer and the side through which the other
 * methods find the match, the participant and the web connection. Init then fills in the texts,
 * sets the timer's length and starts a routine that waits for the picture. During play the timer
 * calls back into TimerAboutToExpire and TimerExpired, which handle the sounds, the panic state
 * and the commands to the match.
 */
#include "match_interface/v2_player_info.h"

#include <algorithm>
#include <cctype>
#include "match/v2_eight_ball_rules.h"
#include "match/v2_item_stat_data.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_turn_timer.h"
#include "frame/audio/ingame_audio_manager.h"
#include "frame/localization/localization.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wait.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "records/realtime/game_constants.h"

namespace Quendra {

void V2PlayerInfo::Awake() {
    // A timer assigned beforehand wins, then one on the same object; a new one is added as the
    // last resort, so the subscriptions below have something to attach to.
    if (!TurnTimer) {
        V2TurnTimer* timer = GetComponent<V2TurnTimer>();
        if (!timer) timer = gameObject()->AddComponent<V2TurnTimer>();
        TurnTimer = Ref<V2TurnTimer>(timer);
    }
    if (V2TurnTimer* timer = TurnTimer.Get()) {
        timer->OnTimerExpired.Add(this, &V2PlayerInfo::TimerExpired);
        timer->OnTimerAboutToExpire.Add(this, &V2PlayerInfo::TimerAboutToExpire);
    }
}

// The subscriptions refer to this panel, so they must go in case the timer outlives it.
void V2PlayerInfo::OnDestroy() {
    if (V2TurnTimer* timer = TurnTimer.Get()) {
        timer->OnTimerExpired.RemoveAllOf(this);
        timer->OnTimerAboutToExpire.RemoveAllOf(this);
    }
}

void V2PlayerInfo::Initialize(IngameUIManager* ui, bool leftSide) {
    mUi = ui;
    mLeft = leftSide;
    const V2MatchView* gm = ui ? ui->GameManager.Get() : nullptr;
    if (IngameAudioManager* audioManager = gm ? gm->GameAudioManager() : nullptr)
        if (AudioSource* source = audio()) audioManager->RegisterAudioSource(AudioSourceType::Sfx, source);
}

// Takes the first character of up to two words, a word ending at an ASCII character that is
// neither letter nor digit. "mad_max 7" gives "MM": the underscore lets a second word start, and
// the 7 comes when two initials are already found. An empty name, or one of ASCII punctuation
// alone, gives "?".
std::string V2PlayerInfo::Initials(const std::string& name) {
    std::string out;
    int initials = 0;
    bool wordStart = true;
    for (std::size_t i = 0; i < name.size();) {
        // The cast keeps the value non-negative, as std::isalnum requires and the range tests
        // below expect.
        const auto lead = static_cast<unsigned char>(name[i]);
        // One whole UTF-8 character; any beyond ASCII counts as a letter ("Özil", "Łukasz", Thai names).
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A stray continuation byte (0x80 to 0xBF) also counts as a letter, of length 1, so the
        // loop moves on even through malformed text.
        const bool letter = lead >= 0x80 || std::isalnum(lead);
        if (letter && wordStart && initials < 2) {
            out += name.substr(i, length);
            ++initials;
        }
        wordStart = !letter;
        i += length;
    }
    return out.empty() ? "?" : Localization::ToUpper(out);
}

std::string V2PlayerInfo::ShownName() const {
    const V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (gm && gm->Is(V2MatchKind::Hotseat)) return Localization::Localize("ID_Player") + (mLeft ? " 1" : " 2");
    const V2KorvelPlayer* player = Participant();
    return player ? player->Name() : std::string();
}

void V2PlayerInfo::Init(bool isSinglePlayer, bool rookieBonus) {
    IsRookie = rookieBonus;
    // With a single player the right panel is switched off and the left one just gets its picture;
    // no texts or timer are set up.
    if (isSinglePlayer) {
        SetEnable(mLeft);
        if (mLeft) StartCoroutine(PictureRoutine());
        return;
    }
    SetEnable(true);
    const V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr;
    const V2KorvelPlayer* player = Participant();
    const std::string name = ShownName();
    if (UI::Text* t = NameText.Get()) t->SetText(name);
    if (UI::Text* t = InitialsText.Get()) t->SetText(Initials(name));
    if (UI::Text* t = LevelText.Get())
        t->SetText(gm && gm->Is(V2MatchKind::Hotseat) ? "1" : std::to_string(player ? player->Level : 1));
    // Reads IsRookie, set above, and the star count, so SetItemModifier has to be called before
    // Init for its stars to count here.
    InitTimer();
    StartCoroutine(PictureRoutine());
}

std::shared_ptr<Texture> V2PlayerInfo::SessionPicture() const {
    const WebApiConnection* web = mUi ? mUi->GetWebConnection() : nullptr;
    if (!web || !web->PlayerData) return nullptr;
    return mLeft ? web->PlayerData->UserTexture : web->PlayerData->OpponentTexture;
}

Routine V2PlayerInfo::PictureRoutine() {
    WebApiConnection* web = mUi ? mUi->GetWebConnection() : nullptr;
    if (!web) co_return;
    // A picture already in the session needs no request. On the right side the request also needs
    // the participant's user data; without it the routine goes straight to polling.
    if (!SessionPicture()) {
        // The download may finish after the panel is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        Ref<V2PlayerInfo> self(this);
        const auto loaded = [self](const std::shared_ptr<Texture>& picture) {
            if (V2PlayerInfo* panel = self.Get()) panel->OnProfileTextureLoad(picture);
        };
        if (mLeft) {
            web->DownloadUserProfileTexture(loaded, GetInstanceID(), PictureSide, PictureSide, false);
        } else if (const V2KorvelPlayer* player = Participant(); player && player->KorvelUserData) {
            const QuendraService::UserData& user = *player->KorvelUserData;
            web->DownloadProfileTexture(loaded, GetInstanceID(), user.ImageUrl, user.AppleId, user.FacebookId, false,
                                        PictureSide, PictureSide);
        }
    }
    // The request is not repeated: the picture may also come from the lobby's request of it.
    while (true) {
        // Ends once the session holds a picture, whoever put it there. Until then the routine
        // keeps polling and the initials are left as they are.
        if (auto picture = SessionPicture()) {
            ShowPicture(picture);
            co_return;
        }
        co_await Wait::Seconds(PicturePollSeconds);
    }
}

void V2PlayerInfo::OnProfileTextureLoad(const std::shared_ptr<Texture>& picture) {
    if (!picture) return;
    WebApiConnection* web = mUi ? mUi->GetWebConnection() : nullptr;
    // Storing the picture in the session lets the next poll of PictureRoutine find it and finish.
    // A null picture has returned above, so the polling goes on.
    if (web && web->PlayerData) (mLeft ? web->PlayerData->UserTexture : web->PlayerData->OpponentTexture) = picture;
    ShowPicture(picture);
}

void V2PlayerInfo::ShowPicture(const std::shared_ptr<Texture>& picture) {
    if (V2KorvelPlayer* player = Participant()) player->UserTexture = picture;
    if (UI::RawImage* photo = PlayerPhoto.Get()) {
        photo->SetTexture(picture);
        photo->SetEnabled(true);
    }
    if (UI::Text* t = InitialsText.Get()) t->SetEnabled(false);
}

// Takes effect at the next InitTimer. A count of 14 is stored as 10 and -2 as 0.
void V2PlayerInfo::SetItemModifier(int starCount) { mTimeStatCount = std::clamp(starCount, 0, 10); }

void V2PlayerInfo::SetEnable(bool enabled) { GetGameObject()->SetActive(enabled); }

bool V2PlayerInfo::HasTime() const {
    const V2TurnTimer* timer = TurnTimer.Get();
    return timer && timer->HasTime();
}

// Undoes what TimerAboutToExpire sets up: the looping clip, the flag and the interface's panic
// state. It stops the source whether or not a warning is on, so callers run it before they start a
// sound.
void V2PlayerInfo::WarningOff() {
    if (AudioSource* source = audio()) {
        source->SetLoop(false);
        source->Stop();
        source->Clip = nullptr;
    }
    mPanic = false;
    if (mUi) mUi->TurnTimers.SetPanic(false, Side());
}

// The left panel stands for this device's player and the right one for the other. The result is
// null while the match or its player manager is absent, so callers here test it.
V2KorvelPlayer* V2PlayerInfo::Participant() const {
    const V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!gm || !gm->Players()) return nullptr;
    return (mLeft ? gm->Players()->ThisPlayer() : gm->Players()->OtherPlayer()).get();
}

void V2PlayerInfo::InitTimer() {
    V2TurnTimer* timer = TurnTimer.Get();
    const V2KorvelPlayer* player = Participant();
    const V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!timer || !player || !gm) return;
    float total = static_cast<float>(QuendraNetwork::GameConstants::RookieTime);
    // A rookie gets the flat RookieTime and the stars are ignored. Otherwise the two parts add up:
    // a game time of 30 with 5 extra would give 35.
    if (!IsRookie)
        total = static_cast<float>(V2ItemStatData::GetExtraTime(mTimeStatCount) +
                                   QuendraNetwork::GameConstants::GetGameTime(gm->TheGameType()));
    timer->InitTimer(total);
    timer->InitWarningTime(total);
}

// Closes the player's input (reposition, hit panel, cue) if it is this player's turn. The expired
// flag and the message follow whoever's turn it is, the flag first.
void V2PlayerInfo::TimerExpired() {
    // The warning loop shares its source with the run-out sound, so it is stopped before that
    // sound starts.
    WarningOff();
    if (AudioSource* source = audio(); source && RunoutTimeSfx) source->PlayOneShot(RunoutTimeSfx);
    V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!gm) return;
    if (gm->Players() && gm->Players()->IsItMyTurn()) {
        if (gm->IsPoolGame() && gm->IsPoolRepositionActive()) gm->PoolReposition()->DisableReposition();
        // gm was reached through mUi and is not null here, so mUi needs no test of its own.
        mUi->SetHitPanelInteraction(false, false);
        gm->Commands().DisableCue();
    }
    gm->Commands().SetTurnTimerExpired(true);
    gm->Commands().SendTimeExpired();
}

void V2PlayerInfo::TimerAboutToExpire() {
    // Clearing first lets ResumeTimer call this while a warning is already on. mPanic has to be
    // set afterwards, because WarningOff resets it.
    WarningOff();
    if (AudioSource* source = audio(); source && AboutToExpireSfx) {
        source->Clip = AboutToExpireSfx;
        source->SetLoop(true);
        source->Play();
    }
    mPanic = true;
    if (mUi) mUi->TurnTimers.SetPanic(true, Side());
}

void V2PlayerInfo::StartTimer(float extraTime) {
    // Withdraws the flag that an earlier expiry set, before the clock runs again.
    if (V2MatchView* gm = mUi ? mUi->GameManager.Get() : nullptr) gm->Commands().SetTurnTimerExpired(false);
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->StartTimer(extraTime);
}

void V2PlayerInfo::StopTimer() {
    WarningOff();
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->StopTimer();
}

void V2PlayerInfo::PauseTimer() {
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->PauseTimer();
}

void V2PlayerInfo::ResumeTimer() {
    V2TurnTimer* timer = TurnTimer.Get();
    if (!timer) return;
    timer->ResumeTimer();
    // When the remaining time is already in the warning phase, the sound and panic state are
    // turned on here without waiting for the timer's own event.
    if (timer->IsAboutToExpire()) TimerAboutToExpire();
}

} // namespace Quendra
