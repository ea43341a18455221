#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "records/web/tournament_tier_data.h"
#include "records/web/game_type.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Text;
}

// The tier list of one game type's ranked ladder: which tiers are open, the entry fee against the balance,
// and "Tournament/Entry". A successful entry goes on to the rounds. Main thread.
class TournamentEntryPanel : public KorvelPanel {
public:
    // One tier cell of the list, set in the scene; cells beyond the listed tiers are hidden.
    struct TierCell {
        Ref<GameObject> Root;
        Ref<UI::Text> TextHeader;
        Ref<UI::Text> TextChipsAmount;
        Ref<UI::Text> TextEntryFeeAmount;
        Ref<UI::Text> TextEntryFeeCurrency;
        Ref<UI::Text> TextLockedTier;
        Ref<GameObject> ContainerLock;
        Ref<GameObject> ContainerUnlock;
        Ref<KorvelButton> PlayButton;
    };

    TournamentEntryPanel() = default;
    TournamentEntryPanel(const TournamentEntryPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TextGameType;
    std::vector<TierCell> Cells;

    // The enabled tiers of a game type in ViewIndex order.
    static std::vector<Model::TournamentTierData> ListedTiers(const std::vector<Model::TournamentTierData>& tiers,
                                                              QuendraService::GameType gameType);
    static bool IsLockedByTier(const Model::TournamentTierData& tier, int highestUnlocked) {
        return highestUnlocked < tier.ViewIndex;
    }
    static bool IsLockedByLevel(const Model::TournamentTierData& tier, int userLevel) {
        return userLevel < tier.LevelRequirement;
    }
    // The lock line of the listed tier at `position`: the tier before it to win, then the level to reach.
    static std::string LockText(const std::vector<Model::TournamentTierData>& listed, std::size_t position,
                                int highestUnlocked, int userLevel);
    // "ID_TierName" + index, localized.
    static std::string TierName(int tierIndex);

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void ShowPanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnVisibilityChanged(bool visibility) override;
    void UpdateUI();
    void UpdateBets();
    // A tier's play button: the entry, or first the duel warning while a sent duel request waits.
    void OnTournamentPlayButtonClicked(const Model::TournamentTierData& tier);
    // The duel warning's way on: the entry of the tier that waited behind it.
    void OnTournamentPlayButtonClicked();
    void OnTournamentEntryPanel(const Model::TournamentTierData& tier);
    void OnTournamentEntryResponse(const ResponseResult& reply);
    void OnRequestPending(bool pending);
    bool IsRequestPending() const { return mIsRequestPending; }
    const std::vector<Model::TournamentTierData>& Listed() const { return mListed; }
    // The tour's tier step points at this play button; its tier is the one the step enters.
    void ShowHighlightedTutorialObject(GameObject* button);

private:
    LobbyManager* Lobby() const;
    void FillCell(TierCell& cell, std::size_t position, int highestUnlocked, int userLevel);
    // One frame after the list is filled: the tour's tier step gets the first tier's play button.
    Routine FocusOnFirstButton();

    std::vector<Model::TournamentTierData> mListed;
    // The tier whose entry waits behind the duel warning.
    std::optional<Model::TournamentTierData> mTierData;
    bool mIsRequestPending = false;
};

} // namespace Quendra
