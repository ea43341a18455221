#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "progression/mini_game_spin.h"
#include "records/web/lucky_spin_pack_data.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
class UIAnimation;
class WebApiConnection;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// The lucky spin: the player pays the pack's price or watches a rewarded video, the strip spins for a second
// and then stops on the cell the server drew, and the prize goes to the reward popup. Main thread.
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
    // The video spin's button (every button under it runs the video spin), shown while a video is ready,
    // and the shine over it, which runs it too.
    Ref<GameObject> FreeSpinButton;
    Ref<KorvelButton> VideoShineObject;
    Ref<UIAnimation> VideoShineRotateAnimation;
    std::vector<Cell> Cells;
    Color CellColor{0.16f, 0.2f, 0.28f, 1};
    Color LitCellColor{0.42f, 0.5f, 0.66f, 1};
    Color WonCellColor{0.96f, 0.77f, 0.26f, 1};
    // How long the light stays on one cell while the strip spins.
    static constexpr float LIGHT_STEP_SECONDS = 0.07f;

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
    // A spin paid by a rewarded video of the LuckySpin placement; the spin request follows the watched video.
    void OnFreeSpinButtonClicked();
    // The free-spin button is shown exactly while a LuckySpin video is ready, its shine turning with it.
    void RefreshFreeSpinButton();
    // The strip's one-second spin; the reply of the spin's request stops it.
    void StartSpin();
    void OnLuckySpinResponse(const ResponseResult& reply);
    void OnScrollLoopTimeOut();
    void OnLuckySpinItemWon(int index);

    const std::optional<QuendraService::LuckySpinPackData>& SelectedPack() const { return mPack; }
    // The cell the strip is scrolling to or stopped on; none while it spins.
    std::optional<int> ScrollTarget() const { return mScrollTarget; }
    std::optional<int> LastWonIndex() const { return mLastWonIndex; }
    // The cell the running light is on while the strip spins and lands; none at rest.
    std::optional<int> LitCell() const { return mLitCell; }

protected:
    void Update() override;

private:
    LobbyManager* Lobby() const;
    void ScrollToWonCell();
    void SetPriceButtonsInteractable(bool interactable);
    void SetFreeSpinButtonsInteractable(bool interactable);
    void PostSpin(bool isAdsRequest);
    // Ends a spin that will not land: the blocker it holds is lifted and the price buttons work again.
    void EndSpin();
    void PaintCells();

    std::optional<QuendraService::LuckySpinPackData> mPack;
    std::optional<int> mLastRewardIndex;
    std::optional<int> mScrollTarget;
    std::optional<int> mLastWonIndex;
    std::optional<int> mLitCell;
    // What the last reply changes of the player's wallet, held until the strip comes to rest.
    std::vector<std::function<void(WebApiConnection&)>> mPendingWallet;
    // A spin holds the lobby's blocker from the tap until it lands, fails or its panel hides.
    bool mSpinning = false;
    // Seconds since the spin (or its landing) began, and where the light was when the landing began.
    float mLightSeconds = 0;
    int mLandingFrom = 0;
    MiniGameSpin mSpin;
    bool mMusicSilenced = false;
};

} // namespace Quendra
