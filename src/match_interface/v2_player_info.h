#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameUIManager;
class V2KorvelPlayer;
class V2TurnTimer;

// One player panel of the match screen with its turn timer. The left panel is this device's player,
// the right one the opponent's. Main thread only.
class V2PlayerInfo : public KorvelBehaviour {
public:
    // The panel's timer; made on the same object when the panel wakes without one.
    Ref<V2TurnTimer> TurnTimer;
    bool IsRookie = false;

    // Binds the panel to the interface and its participant, and listens to its timer.
    void Initialize(IngameUIManager* ui, bool leftSide);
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
    // On resume, a panel below its threshold that has not warned yet warns now.
    void ResumeTimer();
    bool IsPanicShowing() const { return mPanic; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    V2KorvelPlayer* Participant() const;

    IngameUIManager* mUi = nullptr;
    bool mLeft = true;
    bool mPanic = false;
};

} // namespace Quendra
