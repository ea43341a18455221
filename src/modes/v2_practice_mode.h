#pragma once
#include <string>
#include <vector>
#include "match/v2_match_mode.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "table/sync_data.h"

namespace Quendra {

class IngameUIManager;
class V2Ball;
class V2MatchView;
class V2MatchView;
class V2PracticeReposition;

// Free practice on one table: remembers every ball before each shot so the shot can be replayed, puts
// the rack back on reset, switches the ball dragging on and off and shows the reset hint once the last
// object ball is down. One per table object; the game manager enables it in practice matches only.
// Main thread.
class V2PracticeMode : public V2MatchMode {
public:
    // Its references and the practice reposition's, from the table.
    void WireTable(V2MatchView& match, V2TableRoot& table) override;
    // Enabled in practice, disabled otherwise.
    void JoinMatch(V2MatchView& match, bool active) override;
    bool IsModeOf(const V2MatchView& match) const override;
    // Stores the table's references; called by the table's start-up whatever the match type.
    void InitReferences(V2MatchView* gameManager, const std::vector<Ref<GameObject>>& balls,
                        V2PracticeReposition* practiceReposition, GameObject* sideCameraContainer,
                        GameObject* tournamentCameraContainer);
    // Prepares a practice match: ball bodies, a drag handle on every rendered ball, side cameras hidden.
    void EnableMode();
    // Switches the drag controller off (any other match type) and stops hearing the practice controls.
    void DisableMode();
    // Snapshot of every ball before a shot; only the latest shot's snapshot is kept.
    void SaveLastPositions() override;
    void ReplayShot();
    // Every ball back to its snapshot pose, or parked when it was off the table before the shot.
    void LoadLastPosition();
    // Every ball back to its starting place.
    void ResetTable();
    void ToggleReposition();
    // An object ball went down; the hint shows when no other object ball is left on the table.
    void OnBallPocketed(const std::string& ballName) override;

    const std::vector<SyncData>& BallSyncData() const { return mBallSyncData; }
    const std::vector<Ref<V2Ball>>& Balls() const { return mBalls; }

protected:
    void OnDestroy() override { StopListening(); }

private:
    // The interface's practice buttons reach this mode while it is enabled.
    void ListenTo(IngameUIManager* ui);
    void StopListening();

    Ref<V2MatchView> mGameManager;
    std::vector<EventToken> mControlTokens;
    Ref<IngameUIManager> mGuiManager;
    std::vector<Ref<GameObject>> mBallObjects;
    std::vector<Ref<V2Ball>> mBalls;
    std::vector<SyncData> mBallSyncData;
    Ref<V2PracticeReposition> mPracticeReposition;
    Ref<GameObject> mSideCameraContainer, mTournamentCameraContainer;
};

} // namespace Quendra
