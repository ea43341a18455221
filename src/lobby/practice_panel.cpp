/*
 * Handles the clicks of the practice menu and sets up its tip buttons and offline look. The mode
 * buttons go through Choose, which reports the choice and opens the play panel in that mode. Each
 * time the page is shown, the tip buttons are bound again and the offline tint is applied if the
 * service is off. Actions that need more than the panel host cast it to LobbyManager and do
 * nothing if it is something else.
 */
#include "lobby/practice_panel.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/localization/localization.h"
#include "frame/widgets/tips_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/play_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// A null host also fails the cast, so the click is then ignored without a report. The flag decides
// whether the click sound is played here: the hot-seat button asks for it, practice and the bot
// match do not.
void Choose(ILobbyPanelHost* host, const char* label, PlayPanel::PlayPanelType mode, bool clickSound) {
    auto* lobby = dynamic_cast<LobbyManager*>(host);
    if (!lobby) return;
    lobby->SendCustomAnalyticsEvent("PracticeScreen", label);
    if (clickSound) lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToPlayPanel(static_cast<int>(mode));
}

} // namespace

// The position in the table must match the position of the button in the tips' list. Index 3 gives
// the last text, while 4 or -1 gives an empty one.
std::string PracticePanel::GetTipStringByIndex(int index) {
    static constexpr const char* kTips[] = {"ID_FriendsInfo", "ID_HotseatInfo", "ID_Challenge100_Description",
                                            "ID_PracticeDescription"};
    if (index < 0 || index >= static_cast<int>(std::size(kTips))) return {};
    return Localization::Localize(kTips[index]);
}

void PracticePanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    SetTipsManagerButtons();
    // The lobby also sets the look when it goes offline; a page built after that takes it here.
    if (WebApiConnection::IsOfflineModeEnabled) ActivateOfflineModeUI();
}

void PracticePanel::OnHide() {
    KorvelPanel::OnHide();
    // Tips opened from this page are closed with it, so that none stays behind over the next page.
    if (TipsManager* tips = Tips.Get()) tips->CloseAll();
}

void PracticePanel::SetChatMarkerActivity(bool active) {
    if (GameObject* marker = ChatMarker.Get()) marker->SetActive(active);
}

void PracticePanel::SetTipsManagerButtons() {
    TipsManager* tips = Tips.Get();
    if (!tips) return;
    // The index i ties three lists together: tip button, gamepad adapter and tip text. An empty
    // slot is skipped without shifting the others.
    for (std::size_t i = 0; i < tips->TipButtons.size(); ++i) {
        UI::Button* button = tips->TipButtons[i].Get();
        if (!button) continue;
        const int index = static_cast<int>(i);
        // The page binds its buttons at every showing. Without the clear, a click after the second
        // showing would run the handler twice.
        button->OnClick.Clear();
        button->OnClick.Add(this, [this, index] {
            if (auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager)) lobby->PlaySound(SoundType::MenuClick, true);
            if (TipsManager* t = Tips.Get()) t->ShowTip(index, GetTipStringByIndex(index));
        });
        // There may be fewer adapters than buttons; a button without one still works by click.
        GamePadAdapter* pad = i < FriendlyPanelGamePadAdapters.size() ? FriendlyPanelGamePadAdapters[i].Get() : nullptr;
        if (!pad) continue;
        pad->Initialize(GamePadAdapter::AdapterType::Selectable);
        // Held as a Ref because the gamepad action runs later, when the button may be gone. Info
        // presses the button itself, so it gives the same sound and tip as a click.
        const Ref<UI::Button> tip(button);
        pad->AddGamepadAction(GamePadActionType::Info, [tip] {
            if (UI::Button* b = tip.Get()) b->Press();
        });
        // The profile needs the service.
        if (!WebApiConnection::IsOfflineModeEnabled)
            pad->AddGamepadAction(GamePadActionType::L3, [this] {
                if (mLobbyManager) mLobbyManager->GoToPanel(PanelType::Profile);
            });
    }
}

void PracticePanel::OnPracticeButtonClicked() {
    Choose(mLobbyManager, "Practice", PlayPanel::PlayPanelType::Practice, false);
}

void PracticePanel::OnVersusBotButtonClicked() {
    Choose(mLobbyManager, "Play vs Bot", PlayPanel::PlayPanelType::VersusBot, false);
}

void PracticePanel::OnHotseatButtonClicked() {
    Choose(mLobbyManager, "Hotseat", PlayPanel::PlayPanelType::HotSeat, true);
}

// The choice is reported and the sound played in both modes; only the destination depends on being
// offline.
void PracticePanel::OnFriendListButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->SendCustomAnalyticsEvent("PracticeScreen", "Friends");
    lobby->PlaySound(SoundType::MenuClick, true);
    if (WebApiConnection::IsOfflineModeEnabled) lobby->ShowOfflineMessageBox();
    else lobby->GoToPanel(PanelType::FriendList);
}

void PracticePanel::OnSnookerInfoButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToGameModeRuleInfo(QuendraService::GameType::Snooker);
}

// Only the tint changes, and the buttons still receive clicks. The second call wins, so an object
// in both lists ends up grey. Objects without an image are passed over.
void PracticePanel::ActivateOfflineModeUI() {
    // Without a shader effect on the interface, the grey of an unavailable button is its tint.
    const auto paint = [](const std::vector<Ref<GameObject>>& objects, Color color) {
        for (const auto& object : objects)
            if (GameObject* o = object.Get())
                if (UI::Image* image = o->GetComponent<UI::Image>()) image->SetColor(color);
    };
    paint(EnabledInOfflineMode, Color::White());
    paint(DisabledInOfflineMode, Color(0.5f, 0.5f, 0.5f, 0.7f));
}

} // namespace Quendra
