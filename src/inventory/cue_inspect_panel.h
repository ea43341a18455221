#pragma once
#include <optional>
#include <string>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "records/web/purchasable_item_data.h"

namespace QuendraService {
struct UserItemData;
}

namespace Quendra {

class KorvelButton;
class LobbyManager;
namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// The cue inspection page: a tapped cue's name, stat bars and charge, the equip or buy and the recharge
// buttons, and the cue turning in the 3D view (the "CueInspector" scene, loaded over the lobby while the
// page shows; the lobby's top bar is hidden meanwhile). Main thread.
class CueInspectPanel : public KorvelPanel {
public:
    static constexpr const char* SceneName = "CueInspector";

    CueInspectPanel() = default;
    CueInspectPanel(const CueInspectPanel& other) : KorvelPanel(other) {}

    // The model's asset name: the cue's picture name in lower case.
    std::string CueModelName;
    Ref<UI::Text> CueNameText;
    Ref<GameObject> StatsContainer;
    Ref<UI::Image> PowerStatImage, SpinStatImage, HelperStatImage, TimeStatImage;
    Ref<GameObject> ChargeContainer;
    Ref<UI::Text> CueRemainingCharge;
    Ref<UI::Image> ChargeImage;
    Ref<KorvelButton> YellowButton, BlueButton;
    Ref<UI::Text> YellowButtonText, BlueButtonText;
    // The picture that shows what the 3D view draws.
    Ref<UI::RawImage> CueView;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void HidePanel() override;
    // Also when another page replaced this one.
    void OnHide() override;
    // Back from a purchase box that was cancelled: the buttons the tap hid return.
    void OnVisibilityChanged(bool visibility) override;
    void SetCueData(const QuendraService::PurchasableItemData& cue);
    // The lobby's payment panel closed, succeeded or failed while this page shows.
    void SetButtonsAfterPaymentStatus(bool isSuccess);
    // The lobby bought or recharged an item.
    void OnItemBoughtOrRecharge();

    const std::optional<QuendraService::PurchasableItemData>& CueData() const { return mCueData; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LobbyManager* Lobby() const;
    // The player's entry of the cue, or none when not owned.
    QuendraService::UserItemData* OwnedEntry() const;
    void SetCharge();
    void SetButtonType();
    Routine OpenView();
    void CloseView();

    std::optional<QuendraService::PurchasableItemData> mCueData;
    std::string mSceneName = SceneName;
};

} // namespace Quendra
