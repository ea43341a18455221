#pragma once
#include <ctime>
#include "frame/settings/player_pref_constants.h"
#include <optional>
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Text;
}

// The popup that asks for a store rating: rating opens the game's store page and tells the server;
// dismissing it keeps it away for three days.
class RateUsPanel : public KorvelPanel {
public:
    RateUsPanel() = default;
    RateUsPanel(const RateUsPanel& other) : KorvelPanel(other) {}

    static constexpr const char* LastShownKey = PlayerPrefConstants::PREFS_KEY_RATEUS_POPUP_LASTDATE;
    // Whole days that must have passed since the panel was dismissed, plus one.
    static constexpr int DAYS_BETWEEN = 3;

    Ref<UI::Text> TitleText;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnRateButtonClicked();
    void OnBackButtonClicked();

    // Whether the lobby may open it: the server proposes it and the stored date is missing, unreadable
    // or more than three whole days before today (UTC).
    static bool IsDue(bool proposalActive, const std::string& storedDate, std::time_t nowUtc);
    // Today's UTC date as the stored short date text.
    static std::string DateText(std::time_t nowUtc);
    // The store links of a package: the store app's, then the store's web page.
    static std::string StoreAppLink(const std::string& packageId);
    static std::string StoreWebLink(const std::string& packageId);
    // The store's web details page, before the package id.
    static inline std::string StoreWebAddress = "https://play.google.com/store/apps/details?id=";
};

} // namespace Quendra
