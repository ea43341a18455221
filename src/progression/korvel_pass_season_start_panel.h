#pragma once
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

class LobbyManager;

class KorvelButton;
namespace UI {
class Text;
}

// The announcement of a new season. A new player closes it with continue; anyone else sees it for three
// seconds. The about pages follow when it closes.
class KorvelPassSeasonStartPanel : public KorvelPanel {
public:
    static constexpr float AUTO_CLOSE_SECONDS = 3.0f;

    KorvelPassSeasonStartPanel() = default;
    KorvelPassSeasonStartPanel(const KorvelPassSeasonStartPanel& other) : KorvelPanel(other) {}

    Ref<GameObject> WelcomeText;
    Ref<UI::Text> SeasonText, KorvelPassText;
    Ref<KorvelButton> SkipButton;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void SetShowOption(bool isNewUser) { mIsNewUser = isNewUser; }
    void ShowPanel() override;
    void SetLocalizations();
    void OnShown(bool visibleAtBackground) override;
    void SetUIElements();
    void OnVisibilityChanged(bool visibility) override;
    void OnHide() override;
    void OnContinueButtonClicked();

private:
    LobbyManager* Lobby() const;
    Routine CloseAfterWait();

    std::string mSeasonString;
    int mCurrentSeasonNo = 0;
    bool mIsNewUser = false;
    Coroutine mCloseRoutine;
    bool mCloseRunning = false;
};

} // namespace Quendra
