#pragma once
#include "platform/core/event.h"

namespace Quendra {

class IngameUIManager;

// The single-player controls of the interface, owned by the interface hub: the practice buttons and their
// requests, the guided match's attempt again and the tour's popup over the match. It keeps whether a
// replay was pressed since the last practice turn start. Main thread only.
class IngamePracticeControls {
public:
    explicit IngamePracticeControls(IngameUIManager& hub) : mHub(hub) {}
    IngamePracticeControls(const IngamePracticeControls&) = delete;
    IngamePracticeControls& operator=(const IngamePracticeControls&) = delete;

    // The three practice requests, carried out by the practice mode of the match while it is enabled.
    Event<> ResetRequested, ReplayRequested, RepositionToggleRequested;
    // The tutorial's attempt again, carried out by the tutorial mode.
    Event<> TutorialReplayRequested;

    // The practice buttons show in practice matches only; each operation is a no-op without them.
    void SetMode(bool enabled);
    void SetReplayResetInteraction(bool interaction);
    void SetRepositionInteraction(bool interaction);
    void ResetTable();
    // The balls go back (through the request) and the replayed shot keeps its spin point.
    void ReplayShot();
    void ToggleReposition();
    void TutorialReplayShot();
    // A practice turn starts: aiming and the reposition button back on.
    void NotifyTurnStart();
    // The tour's popup over the match opens and closes.
    void OpenTourPopup(bool open);

    // A replay was pressed since the last practice turn start.
    bool ReplayPressed() const { return mReplayPressed; }

private:
    IngameUIManager& mHub;
    bool mReplayPressed = false;
};

} // namespace Quendra
