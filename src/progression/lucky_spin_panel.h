#pragma once
#include <optional>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "progression/mini_game_spin.h"
#include "web/records/lucky_spin_pack_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// The lucky spin: the player pays the pack's price, the strip spins for a second and then stops on the cell
// the server drew, and the prize goes to the reward popup. Main thread.
class LuckySpinPanel : public KorvelPanel {
public:
    struct Cell {
        Ref<UI::Image> Background;
        Ref<UI::Text> Text;
    };

    LuckySpinPanel() = default;
    LuckySpinPanel(const LuckySpinPanel& other) : KorvelPanel(other) {}

    Ref<KorvelButton> GoldButton;
    Ref<KorvelButton> ChipButton;
    std::vector<Cell> Cells;
    Color CellColor{0.16f, 0.2f, 0.28f, 1};
    Color WonCellColor{0.96f, 0.77f, 0.26f, 1};

    // The first pack of type NewPack, its items by SpinIndex; none when there is no such pack.
    static std::optional<QuendraService::LuckySpinPackData> SelectPack(
        std::vector<QuendraService::LuckySpinPackData> packs);

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShownForFirstTime() override;
    void ShowPanel() override;
    void HidePanel() override;
    void SetPack(std::optional<QuendraService::LuckySpinPackData> pack);
    void OnSpinButtonClicked();
    // The strip's one-second spin; the reply of the spin's request stops it.
    void StartSpin();
    void OnLuckySpinResponse(const ResponseResult& reply);
    void OnScrollLoopTimeOut();
    void OnLuckySpinItemWon(int index);

    const std::optional<QuendraService::LuckySpinPackData>& SelectedPack() const { return mPack; }
    // The cell the strip is scrolling to or stopped on; none while it spins.
    std::optional<int> ScrollTarget() const { return mScrollTarget; }
    std::optional<int> LastWonIndex() const { return mLastWonIndex; }

private:
    LobbyManager* Lobby() const;
    void ScrollToWonCell();
    void SetPriceButtonsInteractable(bool interactable);

    std::optional<QuendraService::LuckySpinPackData> mPack;
    std::optional<int> mLastRewardIndex;
    std::optional<int> mScrollTarget;
    std::optional<int> mLastWonIndex;
    MiniGameSpin mSpin;
    bool mMusicSilenced = false;
};

} // namespace Quendra
