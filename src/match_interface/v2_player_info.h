#pragma once
#include <memory>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class RawImage;
class Text;
} // namespace UI
class Texture;
class IngameUIManager;
class V2KorvelPlayer;
class V2TurnTimer;

// One player panel of the match screen with its turn timer. The left panel is this device's player,
// the right one the opponent's. It shows the name, the player's picture (the initials stand in until it
// arrives) and the level, loops the warning sound below the timer's threshold and plays the run-out sound.
// Main thread only.
class V2PlayerInfo : public KorvelBehaviour {
public:
    // The panel's timer; made on the same object when the panel wakes without one.
    Ref<V2TurnTimer> TurnTimer;
    // Name, initials (the picture's stand-in) and level (scene; each may be absent).
    Ref<UI::Text> NameText, InitialsText, LevelText;
    // The player's picture (scene; hidden until a picture arrives).
    Ref<UI::RawImage> PlayerPhoto;
    // Seconds between looks at the session's picture while it is on its way.
    static constexpr float PicturePollSeconds = 2.0f;
    // Side of the picture asked for.
    static constexpr int PictureSide = 160;
    // Played once when the time runs out, looped while it is about to (scene).
    AudioClipPtr RunoutTimeSfx, AboutToExpireSfx;
    bool IsRookie = false;

    // Binds the panel to the interface and its participant, listens to its timer and registers the
    // panel's audio source as an effect source.
    void Initialize(IngameUIManager* ui, bool leftSide);
    // Two-player set-up: shows the panel with name, initials and level ("1" in a hot-seat match), then
    // the timer length. Single-player hides the right panel.
    void Init(bool isSinglePlayer, bool rookieBonus);
    // The time item's stars, 0..10.
    void SetItemModifier(int starCount);
    void SetEnable(bool enabled);
    // Sets the turn time: 45 s for a rookie, else the game's time plus the time stat's extra seconds.
    void InitTimer();
    // The current player's timer ran out.
    void TimerExpired();
    // The timer crossed its warning threshold.
    void TimerAboutToExpire();
    // Starts the panel's timer with extra seconds.
    void StartTimer(float extraTime);
    void StopTimer();
    void PauseTimer();
    // On resume, a panel below its threshold warns again.
    void ResumeTimer();
    bool HasTime() const;
    bool IsPanicShowing() const { return mPanic; }
    // The shown name: the player's name, or "Player 1" / "Player 2" in a hot-seat match.
    std::string ShownName() const;
    // Up to two capital letters of a name, as a picture's stand-in.
    static std::string Initials(const std::string& name);
    // A picture download's answer: kept in the session (the player's or the opponent's) and shown; none is
    // ignored (the panel keeps looking).
    void OnProfileTextureLoad(const std::shared_ptr<Texture>& picture);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    V2KorvelPlayer* Participant() const;
    void WarningOff();
    // Asks for the side's picture when the session has none yet, then looks every PicturePollSeconds until the
    // session holds one and shows it.
    Routine PictureRoutine();
    std::shared_ptr<Texture> SessionPicture() const;
    void ShowPicture(const std::shared_ptr<Texture>& picture);
    int Side() const { return mLeft ? 0 : 1; }

    IngameUIManager* mUi = nullptr;
    bool mLeft = true;
    bool mPanic = false;
    int mTimeStatCount = 0;
};

} // namespace Quendra
