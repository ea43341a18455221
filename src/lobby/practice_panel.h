#pragma once
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "lobby/i_offline_mode_view.h"

namespace Quendra {

class GamePadAdapter;
class TipsManager;

// The menu of the offline modes: practice, a match against the computer, hot-seat and the friends list,
// each with a tip button that explains it. Its buttons are bound in the scene.
class PracticePanel : public KorvelPanel, public IOfflineModeView {
public:
    PracticePanel() = default;
    PracticePanel(const PracticePanel& other) : KorvelPanel(other) {}

    Ref<GameObject> ChatMarker;
    Ref<TipsManager> Tips;
    // One per tip button, in the order of the tips' buttons.
    std::vector<Ref<GamePadAdapter>> FriendlyPanelGamePadAdapters;
    // Objects that carry an image: the online-only ones are greyed out offline.
    std::vector<Ref<GameObject>> DisabledInOfflineMode, EnabledInOfflineMode;

    using KorvelPanel::OnShown;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    void SetChatMarkerActivity(bool active);
    void OnPracticeButtonClicked();
    void OnVersusBotButtonClicked();
    void OnHotseatButtonClicked();
    // Offline the friends list cannot open; the offline box says so.
    void OnFriendListButtonClicked();
    void OnSnookerInfoButtonClicked();
    // The offline look: the online-only buttons greyed, the others as they are.
    void ActivateOfflineModeUI() override;

    // The tip of a tip button, or the empty text for an index without a tip.
    static std::string GetTipStringByIndex(int index);

private:
    void SetTipsManagerButtons();
};

} // namespace Quendra
