#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

class GameObject;
class V2MatchView;
class V2TableRoot;

// A match kind's own controls on the table (the practice drag, replay and reset), as the match sees
// them: a component on the table that the set-up wires and switches, and that hears of shots and
// pockets. The match reaches a mode only through this, so the modes sit above the match. Main thread.
class V2MatchMode : public KorvelBehaviour {
public:
    // The table was created: the mode takes the table's references, whatever the match kind.
    virtual void WireTable(V2MatchView& match, V2TableRoot& table) = 0;
    // The match kind is known: the mode becomes the match's mode and is on for its own kind only.
    virtual void JoinMatch(V2MatchView& match, bool active) = 0;
    // Whether the match is of this mode's kind.
    virtual bool IsModeOf(const V2MatchView& match) const = 0;
    // False while the mode takes no shots (a challenge whose time ran out).
    virtual bool AcceptsShot() const { return true; }
    // Whether the cue ball may meet this ball first (the aim line's verdict); every ball by default.
    virtual bool CanHitBall(GameObject* /*ball*/) const { return true; }
    // Before a shot of the mode's kind.
    virtual void SaveLastPositions() = 0;
    // An object ball went down in a match of the mode's kind.
    virtual void OnBallPocketed(const std::string& ballName) = 0;

protected:
    V2MatchMode() = default;
};

} // namespace Quendra
