/*
 * Declares a panel that flips through two parallel lists of objects by one shared index, which its
 * handlers set before they refresh what is visible.
 */
#pragma once
#include <vector>

#include "frame/panels/korvel_panel.h"

namespace Quendra {

class LobbyManager;

class KorvelButton;
namespace UI {
class Text;
}

// Two pages about the season pass of the current season; continue turns the page, then closes.
class KorvelPassAboutPanel : public KorvelPanel {
public:
    // Keeps right navigation at index 1 or below, so list entries beyond the second are never
    // switched on by these handlers.
    static constexpr int PAGE_COUNT = 2;

    KorvelPassAboutPanel() = default;
    // Copies the base part only: the lists and references start empty, and the page index and
    // season number start at 0.
    KorvelPassAboutPanel(const KorvelPassAboutPanel& other) : KorvelPanel(other) {}

    std::vector<Ref<GameObject>> PanelTexts, PanelImages;
    Ref<UI::Text> SeasonText;
    Ref<KorvelButton> ContinueButton;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;
    void UpdatePanelButtons();
    void UpdatePanelImages();
    void UpdatePanelTexts();
    void OnNavigateToLeftButtonClicked();
    void OnNavigateToRightButtonClicked();
    void OnContinueButtonClicked();

    int VisiblePanelIndex() const { return mVisiblePanelIndex; }

private:
    LobbyManager* Lobby() const;
    void ShowPage(const std::vector<Ref<GameObject>>& page);

    int mVisiblePanelIndex = 0;
    int mCurrentSeasonNo = 0;
};

} // namespace Quendra
