#pragma once
#include <optional>
#include <string>
#include <vector>
#include "frame/input/korvel_button.h"
#include "frame/panels/korvel_panel.h"
#include "modes/challenges/challenge_data.h"
#include "modes/challenges/challenge_data_reader.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"
#include "records/web/challenge_item_type.h"
#include "records/web/user_data.h"

namespace Quendra {

// The lobby page of the challenge sets. It owns the lobby's challenge levels: read once when the lobby
// builds its panels (the downloaded document online, the shipped one otherwise), trimmed to the sets
// offered and sorted by step. Every show rebuilds the set buttons and their resume hints, so a step
// finished in a match shows on the next visit. The steps, step list and rewards panels read its sets.
class ChallengesPanel : public KorvelPanel {
public:
    ChallengesPanel() = default;
    ChallengesPanel(const ChallengesPanel& other)
        : KorvelPanel(other), DefaultChallengeData(other.DefaultChallengeData), BallFits(other.BallFits) {}

    // The document shipped with the game (scene value).
    std::string DefaultChallengeData;
    // Whether a ball and its place fit the table of a game type (the real tables, set by the scene).
    UI::ChallengeDataReader::BallCheck BallFits;
    // The sets after loading.
    std::vector<UI::ChallengeItemData> ChallengeData;

    // One set's button in the scene: its container, and the resume hint (a container with its texts).
    struct SetButton {
        QuendraService::ChallengeItemType Set{};
        Ref<KorvelButton> Button;
        Ref<GameObject> Container;
        Ref<GameObject> ResumeContainer;
        Ref<UI::Text> ResumeText;
        Ref<UI::Text> InfoText;
        Ref<UI::Text> TipText;
    };
    std::vector<SetButton> SetButtons;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    void OnShownForFirstTime() override;

    // The click sound, then the steps panel of the set.
    void OnChallengeSetButton(QuendraService::ChallengeItemType set);
    // The ticket information popup.
    void OnChallangesInfoButtonClick();

    void ReadChallengeData();
    void SetChallengeButtons();
    const UI::ChallengeItemData* FindSet(int challengeIndex) const;

    // The one-based number of the step after the last scored one of the set, or none when the set has no
    // scored step or every step up to the last is scored.
    static std::optional<int> ResumeStepNumber(const QuendraService::UserData& user,
                                               const std::vector<UI::ChallengeItemData>& sets,
                                               QuendraService::ChallengeItemType set);
    // The lobby's challenges panel, or nullptr.
    static ChallengesPanel* Of(ILobbyPanelHost* lobby);

private:
    void SetToInfoAndTipBox(const SetButton& button);
    // The pad on a set button: Menu the ticket information, L3 the profile (online only).
    void AddGamePadAdapterToButtons(const SetButton& button);
};

} // namespace Quendra
