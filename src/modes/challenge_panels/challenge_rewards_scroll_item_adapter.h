/*
 * Declares a component that shows a reward response as a scrolling list of cells. A response
 * enters through ShowItems, Models turns it into one model per milestone, and the nested list
 * adapter creates the cells and refills them from those models. The component holds its settings
 * in adapterParams and reaches the list through a Ref, and Dispose also runs when the component is
 * destroyed.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_base_params.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "records/web/challenge_reward_data.h"
#include "records/web/challenge_reward_response.h"

namespace Quendra {

class ChallengeRewardsPanel;
class KorvelButton;
class LobbyManager;

enum class ChallengeRewardItemState : int { Claimed = 0, Upcoming = 1 };

// The star milestones of a set, each with its reward and a check mark once the player's stars reach it.
class ChallengeRewardsScrollItemAdapter : public KorvelBehaviour {
public:
    // A new model starts as Upcoming and not final, so both must be set on purpose for a claimed
    // or last milestone.
    struct ChallengeRewardItemModel {
        ChallengeRewardItemState State = ChallengeRewardItemState::Upcoming;
        QuendraService::ChallengeRewardData RewardItem;
        bool IsFinalReward = false;
    };

    struct ChallengeRewardParams : KorvelBaseParams {
        ChallengeRewardsPanel* Panel = nullptr;
        LobbyManager* Lobby = nullptr;
        // The cell template, made under the content on demand.
        std::function<UI::RectTransform*(UI::RectTransform* content)> ItemPrefab;
        // GetItemSize returns this for every index, so all cells take the same length along the
        // list.
        float ItemTemplateSize = 120.0f;
        int MinimumItemCountToSetScrollAdapterActive = -1;
        std::vector<ChallengeRewardItemModel> data;
    };

    // One cell; its views are found by name under the cell root.
    class ChallengeRewardViewsHolder : public KorvelAbstractViewHolder {
    public:
        // The pointers below stay null until this has run. They point at objects in the cell's own
        // hierarchy and the holder doesn't own them.
        void CollectViews() override;
        UI::Image* RewardImage = nullptr;
        GameObject* CueMaskContainer = nullptr;
        UI::Text* StarAmountText = nullptr;
        UI::Text* ItemDescriptionText = nullptr;
        GameObject* CurrencyIconContainer = nullptr;
        UI::Text* CurrencyAmountText = nullptr;
        UI::Image* CurrencyIconImage = nullptr;
        GameObject* CheckContainer = nullptr;
        GameObject* SeperatorContainer = nullptr;
        KorvelButton* DetailButton = nullptr;
    };

    class ChallengeRewardsScrollRectAdapter
        : public KorvelScrollAdapter<ChallengeRewardParams, ChallengeRewardViewsHolder> {
    public:
        ChallengeRewardsScrollRectAdapter() = default;
        // Copies the base part alone, which is enough while this class has no fields of its own.
        ChallengeRewardsScrollRectAdapter(const ChallengeRewardsScrollRectAdapter& other)
            : KorvelScrollAdapter(other) {}

        void SetItemCount(int count) { ChangeItemCountTo(count); }
        // The first visible cell becomes the panel's default and is selected, once the list shows one.
        void SelectFirstVisibleItem();
        void UpdateViewByState(ChallengeRewardViewsHolder* view, const ChallengeRewardItemModel& model);

    protected:
        // The caller receives ownership of the new holder through the unique_ptr.
        std::unique_ptr<ChallengeRewardViewsHolder> CreateViewsHolder(int itemIndex) override;
        void UpdateViewsHolder(ChallengeRewardViewsHolder* holder) override;
        float GetItemSize(int) override { return Parameters.ItemTemplateSize; }

    private:
        Routine SelectFirstVisibleRoutine();
        void OnBtnSelected(ChallengeRewardViewsHolder* holder);
    };

    ChallengeRewardsScrollItemAdapter() = default;
    // Only the settings are copied. The copy starts with an empty mAdapter and both flags false,
    // so it never shares the source's list.
    ChallengeRewardsScrollItemAdapter(const ChallengeRewardsScrollItemAdapter& other)
        : KorvelBehaviour(other), adapterParams(other.adapterParams) {}

    ChallengeRewardParams adapterParams;

    void ShowItems(LobbyManager* lobby, ChallengeRewardsPanel* panel,
                   const QuendraService::ChallengeRewardResponse& response);
    // One model per milestone in order: claimed once the player's stars reach it, the last one final.
    static std::vector<ChallengeRewardItemModel> Models(const QuendraService::ChallengeRewardResponse& response);
    void Dispose();
    // Null while no list is set, so callers must check the result.
    ChallengeRewardsScrollRectAdapter* ListAdapter() const { return mAdapter.Get(); }
    bool IsAdapterInited() const { return bIsAdapterInited; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    // The response is taken by value because a coroutine can run on after ShowItems returns, when
    // the caller's reference may already be gone.
    Routine CreateData(LobbyManager* lobby, ChallengeRewardsPanel* panel,
                       QuendraService::ChallengeRewardResponse response);
    void LoadDataToAdapter(const QuendraService::ChallengeRewardResponse& response);

    Ref<ChallengeRewardsScrollRectAdapter> mAdapter;
    bool bIsAdapterInited = false;
    bool mCreating = false;
};

} // namespace Quendra
