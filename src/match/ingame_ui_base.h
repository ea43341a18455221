#pragma once
#include "frame/core/korvel_behaviour.h"
#include "match/ingame_ui_roles.h"

namespace Quendra {

class ITutorialHints;

// What the match, its rules and states, the cue and the cameras ask of the in-match interface: the
// aggregate of the interface's roles (ingame_ui_roles.h). The interface's manager implements it; the match
// knows only this side, so the interface can be built on the match without the match reaching back into
// the interface's panels. Main thread only.
class IngameUIBase : public KorvelBehaviour,
                     public IMatchMessages,
                     public IMatchTurnTimers,
                     public IMatchHitPanel,
                     public IMatchBallTray,
                     public IMatchPractice,
                     public IMatchLinkNotices,
                     public IMatchEndControls {
public:
    // Set by the start states once the match begins.
    bool OpponentArrived = false;
    // Whether the interface allows ball-in-hand placement now.
    bool RepositionActive = true;
    // The guided match's hint controller while one lives (it sets and clears this itself).
    ITutorialHints* TutorialHints = nullptr;

    virtual void Initialize() = 0;
    virtual void LateInitialize() = 0;
    // Single-player when any of the first three is set: no right panel timer, no chat.
    virtual void InitGui(bool tutorial, bool practice, bool challenge, bool versusAI, bool hotseat) = 0;
    virtual bool IsSinglePlayer() const = 0;

protected:
    IngameUIBase() = default;
    IngameUIBase(const IngameUIBase&) = default;
};

} // namespace Quendra
