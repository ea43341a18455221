/*
 * Shows one cue with its stats, charge, buttons and a 3D view drawn by a separately loaded scene.
 * SetCueData stores the cue and fills the texts, bars and buttons, while ShowPanel starts a
 * coroutine that loads the scene and then requests the model named by CueModelName, so the cue has
 * to be set by the time that load ends. Ownership is not cached: OwnedEntry searches the player's
 * items on each call, using mCueData as the key. A purchase event refreshes charge and buttons and
 * then clears mCueData, after which the refresh paths do nothing until SetCueData is called again.
 */
#include "inventory/cue_inspect_panel.h"

#include <algorithm>
#include <cctype>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "inventory/cue_inspector.h"
#include "inventory/inventory_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ShopItemType;

namespace {
// An item without a type counts as not charged.
bool IsCharged(const QuendraService::ItemData& item) {
    return item.ItemType && item.ItemType->ShopItemType == ShopItemType::Charged;
}
// These helpers skip unset references, so a page laid out without one of the views still works
// with the rest.
void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* go = object.Get()) go->SetActive(visible);
}
void Show(const Ref<KorvelButton>& button, bool visible) {
    if (KorvelButton* b = button.Get()) b->GetGameObject()->SetActive(visible);
}
void SetText(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
} // namespace

// Null when the host is not a LobbyManager, which is why callers check the result.
LobbyManager* CueInspectPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void CueInspectPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    mSceneName = SceneName;
}

void CueInspectPanel::OnEnable() {
    KorvelPanel::OnEnable();
    // Subscribed only while the panel is enabled; OnDisable removes the same handler, so the pair
    // must stay in step or a purchase would be handled twice.
    if (LobbyManager* lobby = Lobby()) lobby->ItemBought.Add(this, &CueInspectPanel::OnItemBoughtOrRecharge);
}

void CueInspectPanel::OnDisable() {
    if (LobbyManager* lobby = Lobby()) lobby->ItemBought.Remove(this, &CueInspectPanel::OnItemBoughtOrRecharge);
    KorvelPanel::OnDisable();
}

void CueInspectPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, false);
    Show(StatsContainer, true);
    // The picture stays off until OpenView's callback has given it a texture, so no earlier cue
    // shows while the scene and model load.
    if (UI::RawImage* view = CueView.Get()) view->SetEnabled(false);
    StartCoroutine(OpenView());
}

Routine CueInspectPanel::OpenView() {
    std::shared_ptr<AsyncOperation> load;
    // A scene that is already loaded is used again; loading it additively a second time would add
    // a second copy.
    if (!SceneManager::GetSceneByName(mSceneName).IsLoaded())
        load = SceneManager::LoadSceneAsync(mSceneName, LoadSceneMode::Additive);
    if (load) co_await Wait::For(load);
    // Gives the scene's objects a frame to start before CueInspector::Instance() is needed.
    co_await Wait::NextFrame();
    if (CueModelName.empty()) {
        Logger::LogError("CueInspectPanel: the cue model name is missing, the view shows no cue");
        co_return;
    }
    LobbyManager* lobby = Lobby();
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    const Ref<CueInspectPanel> self(this);
    // The name is copied at the time of the request and compared when the model arrives, because
    // SetCueData may have changed CueModelName in between.
    const std::string asked = CueModelName;
    const auto show = [self, asked](const std::shared_ptr<const ObjectTemplate>& model) {
        CueInspectPanel* panel = self.Get();
        // A model for a cue asked for earlier is dropped.
        if (!panel || !model || asked != panel->CueModelName) return;
        CueInspector* inspector = CueInspector::Instance();
        // The inspector lives in the loaded scene, so a model that arrives after CloseView has
        // unloaded it finds no active inspector and is dropped.
        if (!inspector || !inspector->GetGameObject()->ActiveInHierarchy()) return;
        LobbyManager* owner = panel->Lobby();
        inspector->InspectCue(model, owner ? owner->GetWebConnection() : nullptr, true, true);
        if (UI::RawImage* view = panel->CueView.Get()) {
            // The inspector's texture is attached only once it has been given the model, and the
            // picture is switched on last.
            view->SetTexture(inspector->ViewTexture);
            view->SetEnabled(true);
        }
    };
    // The model comes from its bundle; without the web client, the built-in one.
    if (web) web->DownloadAssetBundle(WebApiConnection::AssetBundleCategory::CueSticks, CueModelName, show);
    else if (CueInspector::ModelSource) show(CueInspector::ModelSource(CueModelName));
}

void CueInspectPanel::HidePanel() {
    KorvelPanel::HidePanel();
    CloseView();
}

void CueInspectPanel::OnHide() {
    KorvelPanel::OnHide();
    CloseView();
}

void CueInspectPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    // After a purchase the data is gone and the purchase refresh set the buttons already.
    if (visibility && mCueData) SetButtonType();
}

// Undoes what ShowPanel and OpenView set up: the scene goes, the picture is switched off and the
// lobby's top bar returns. Both HidePanel and OnHide come through here, so either way of leaving
// the page restores the lobby.
void CueInspectPanel::CloseView() {
    if (SceneManager::GetSceneByName(mSceneName).IsLoaded()) SceneManager::UnloadSceneAsync(mSceneName);
    if (UI::RawImage* view = CueView.Get()) view->SetEnabled(false);
    if (LobbyManager* lobby = Lobby()) ProgressionPopups::ShowTopBar(*lobby, true);
}

// Returns a pointer into the player's own item list, so it is good only for immediate use and must
// not be kept across a change of that list. The result is null when the cue is not owned, but also
// when no cue is set or the player's data is absent. The first matching entry wins.
QuendraService::UserItemData* CueInspectPanel::OwnedEntry() const {
    LobbyManager* lobby = Lobby();
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!mCueData || !mCueData->ItemData || !player || !player->UserData || !player->UserData->UserItems)
        return nullptr;
    for (auto& owned : *player->UserData->UserItems)
        if (owned.Equals(*mCueData->ItemData)) return &owned;
    return nullptr;
}

void CueInspectPanel::SetCueData(const QuendraService::PurchasableItemData& cue) {
    // A cue without item data is ignored and the page keeps the one it had.
    if (!cue.ItemData) return;
    // Stored first, because OwnedEntry, SetButtonType and SetCharge below all read mCueData.
    mCueData = cue;
    const QuendraService::ItemData& item = *cue.ItemData;
    LobbyManager* lobby = Lobby();
    // Spent means owned, of the charged type and listed with an amount of 0; the stat bars then
    // use the passive sprites. A cue the player does not own keeps the normal bars even when its
    // amount is 0.
    const bool spent = OwnedEntry() && IsCharged(item) && cue.CurrentAmount == 0;
    if (lobby) {
        // The two arrays run in parallel: stats[i] is drawn by bars[i], so a new stat has to be
        // added at the same place in both and the loop bound raised.
        const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
        const Ref<UI::Image>* bars[] = {&PowerStatImage, &SpinStatImage, &HelperStatImage, &TimeStatImage};
        for (int i = 0; i < 4; ++i)
            if (UI::Image* bar = bars[i]->Get())
                bar->SetSprite(spent ? lobby->GetStatPassiveBarSprite(stats[i]) : lobby->GetStatBarSprite(stats[i]));
    }
    // Lower-cased byte by byte, so a picture name "Cue_Red" asks for the model "cue_red". The
    // lambda takes an unsigned char because std::tolower is undefined for negative values.
    CueModelName = item.ImageName;
    std::transform(CueModelName.begin(), CueModelName.end(), CueModelName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SetText(CueNameText, ProgressionPopups::Upper(Localization::Localize(item.Description)));
    SetButtonType();
    SetCharge();
}

// The amount comes from the player's entry, not from the listed cue, whose number can be out of
// date. The container shows only for an owned cue of the charged type; in other cases it is
// hidden, whatever the label holds.
void CueInspectPanel::SetCharge() {
    const QuendraService::UserItemData* owned = OwnedEntry();
    const bool charged = owned && owned->ItemData && IsCharged(*owned->ItemData);
    if (owned) SetText(CueRemainingCharge, std::to_string(owned->Amount));
    if (charged)
        if (UI::Image* battery = ChargeImage.Get(); battery && Lobby())
            battery->SetSprite(Lobby()->GetChargeAmountSprite(owned->Amount));
    Show(ChargeContainer, charged);
}

void CueInspectPanel::SetButtonType() {
    LobbyManager* lobby = Lobby();
    if (!mCueData || !lobby) return;
    // The button handlers capture this copy, so a recharge or purchase concerns the cue the
    // buttons were set up for even if mCueData has since been replaced or cleared. The panel
    // itself is captured by Ref and checked at each press.
    const QuendraService::PurchasableItemData cue = *mCueData;
    Ref<CueInspectPanel> self(this);
    const QuendraService::UserItemData* owned = OwnedEntry();
    if (owned) {
        // An equipped cue has no yellow button; one that is owned but not equipped can be equipped
        // here.
        Show(YellowButton, !owned->Equipped);
        SetText(YellowButtonText, Localization::Localize(owned->Equipped ? "ID_Unequip" : "ID_Equip"));
        if (KorvelButton* yellow = YellowButton.Get())
            yellow->SetButtonProperties([self, cue] {
                CueInspectPanel* panel = self.Get();
                LobbyManager* l = panel ? panel->Lobby() : nullptr;
                if (!l) return;
                l->PlaySound(SoundType::ButtonClick, true);
                // Looked up again at the press instead of capturing the pointer found above, which
                // might no longer point into the player's list.
                const QuendraService::UserItemData* mine = panel->OwnedEntry();
                if (!mine || mine->Equipped) return;
                if (auto* inventory = dynamic_cast<InventoryPanel*>(l->GetPanel(PanelType::Inventory)))
                    inventory->EquipItem(*cue.ItemData);
                Show(panel->YellowButton, false);
            });
        // The type's ItemValue serves as the full charge: with a value of 50, an amount of 30
        // shows the recharge button and an amount of 50 hides it.
        const int full = owned->ItemData && owned->ItemData->ItemType ? owned->ItemData->ItemType->ItemValue : 0;
        Show(BlueButton, owned->Amount != full);
        SetText(BlueButtonText, Localization::Localize("ID_Recharge"));
        if (KorvelButton* blue = BlueButton.Get())
            blue->SetButtonProperties([self, cue] {
                CueInspectPanel* panel = self.Get();
                LobbyManager* l = panel ? panel->Lobby() : nullptr;
                if (!l) return;
                l->PlaySound(SoundType::Info, true);
                l->ShowBuyItemMessage(cue, QuendraService::TransactionOrigin::Inventory, PanelType::CueInspectPanel);
            });
        return;
    }
    // A cue that is not owned cannot be recharged, so the yellow button alone remains and becomes
    // the buy button.
    Show(BlueButton, false);
    Show(YellowButton, true);
    SetText(YellowButtonText, Localization::Localize("ID_Buy"));
    if (KorvelButton* yellow = YellowButton.Get())
        yellow->SetButtonProperties([self, cue] {
            CueInspectPanel* panel = self.Get();
            LobbyManager* l = panel ? panel->Lobby() : nullptr;
            if (!l) return;
            // The lobby's purchase box, as the inventory's buy button opens it (its offer box only recharges).
            const auto currency = cue.ChipPrice > 0 ? QuendraService::PriceType::Chip : QuendraService::PriceType::Gold;
            // Chips take precedence: a ChipPrice of 500 buys with chips whatever else is set, and
            // a ChipPrice of 0 buys with gold.
            l->BuyItem(cue, currency, QuendraService::TransactionOrigin::Shop, PanelType::CueInspectPanel);
            // Hidden so a second press cannot start another purchase while the first is open.
            // OnVisibilityChanged brings it back after a cancelled box, and
            // SetButtonsAfterPaymentStatus after a failed payment.
            Show(panel->YellowButton, false);
        });
}

void CueInspectPanel::OnItemBoughtOrRecharge() {
    if (!mCueData) return;
    // The listed charge is stale after a purchase; the owned entry holds the new one.
    SetCharge();
    // If the cue is still not among the player's items, for instance because something else was
    // bought, the buttons stay as they are.
    if (OwnedEntry()) SetButtonType();
    // Comes last, since SetCharge and OwnedEntry above need the cue. From here on a repeated
    // event, a visibility change or a payment status has no effect until a new SetCueData.
    mCueData.reset();
}

void CueInspectPanel::SetButtonsAfterPaymentStatus(bool isSuccess) {
    // Only a failed payment is handled here; after a success the buttons are refreshed by
    // OnItemBoughtOrRecharge.
    if (isSuccess || !mCueData) return;
    if (OwnedEntry()) {
        Show(BlueButton, true);
        // A cue stick is always equipable, so the yellow button stays as it is.
        return;
    }
    // Not owned means the payment was for buying the cue, so the buy button returns.
    Show(YellowButton, true);
}

} // namespace Quendra
