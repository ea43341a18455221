#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_base_params.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "modes/challenges/challenge_data.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "records/web/challenge_item_type.h"
#include "records/web/challenge_progress.h"
#include "records/web/user_data.h"

namespace Quendra {

class ChallangeStepsPanel;
class KorvelButton;
class WebApiConnection;

// The steps of one set in a zig-zag line, each locked, current or completed with its stars; the current
// step carries the player's picture and is scrolled to when the list opens. A click on an unlocked step
// goes to the steps panel. Only the visible cells exist; each is refilled from its model.
class ChallengeScrollItemAdapter : public KorvelBehaviour {
public:
    // The tickets one step costs, on the current step's badge.
    static constexpr int StepTicketEnterAmount = 1;

    enum class ChallangeStepPosition : int { up = 0, down = 1 };

    struct ChallengeStepItemModel {
        int mChallangeIndex = 0;
        int mStepIndex = 0;
        int mItemIndex = 0;
        bool mIsLocked = true;
        bool mNonPlayed = true;
        bool currentLevel = false;
        ChallangeStepPosition mPos = ChallangeStepPosition::down;
        std::shared_ptr<UI::ChallengeStepData> CurrentStepData;
        std::optional<QuendraService::ChallengeProgress> RelatedChallengeProgress;
    };

    // The list's scene values: the scroll view, the cell template (made under the content on demand) and
    // the two edge containers that point to the current step while it is out of view.
    struct MyParams : KorvelBaseParams {
        std::function<UI::RectTransform*(UI::RectTransform* content)> ItemPrefab;
        float ItemTemplateSize = 260.0f;
        Ref<GameObject> LeftProfileImageContainer;
        Ref<GameObject> RightProfileImageContainer;
        Ref<UI::RawImage> LeftProfileRawImage;
        Ref<UI::RawImage> RightProfileRawImage;
        TexturePtr ProfileTexture;
    };

    // One cell: its views, found by child position under the content object (the cell root's first child).
    class ChallengeItemViewsHolder : public KorvelAbstractViewHolder {
    public:
        void CollectViews() override;
        void SetChallangeItem(ChallangeStepsPanel* panel, int challangeIndex, int stepIndex, SpritePtr challengeIcon,
                              ChallangeStepPosition stepPos, bool isCurrentChallenge, int stepCount, bool isLocked);
        void SetLock(bool isLocked);
        void ShowStar(int starCount);
        void SetContainerDotsActive(bool leftDots, bool rightDots);
        void ShowProfilePicture();
        void OnProfilePictureLoaded(const TexturePtr& texture);
        void OnStepClicked();

        int mChallangeIndex = 0, mStepIndex = 0, mStepCount = 0;
        bool mIsLocked = true, mIsPlayed = false;
        ChallangeStepPosition mPos = ChallangeStepPosition::down;
        std::vector<SpritePtr> StarSprites;
        SpritePtr LockedIconSprite, mChallengeIconSprite;
        ChallangeStepsPanel* ChallengeStepsPanel = nullptr;
        TexturePtr ProfileTexture;

        UI::Image* BackgroundImage = nullptr;
        UI::Image* ChallangeIconImage = nullptr;
        UI::Text* ChallangeStep = nullptr;
        GameObject* StepUnlocked = nullptr;
        UI::Image* TicketImage = nullptr;
        UI::Text* MaxAttempText = nullptr;
        UI::Image* PlayIconImage = nullptr;
        UI::Image* StarImages[3] = {nullptr, nullptr, nullptr};
        GameObject* ContainerLeftDots = nullptr;
        GameObject* ContainerRightDots = nullptr;
        GameObject* RightProfileContainer = nullptr;
        UI::RawImage* RightProfileRawImage = nullptr;
        KorvelButton* RootButton = nullptr;
    };

    // The recycled list over the models.
    class Adapter : public KorvelScrollAdapter<MyParams, ChallengeItemViewsHolder> {
    public:
        Adapter() = default;
        Adapter(const Adapter& other) : KorvelScrollAdapter(other) {}

        std::vector<ChallengeStepItemModel>* Data = nullptr;
        std::vector<SpritePtr> mChallengeIcon;
        std::vector<SpritePtr> StarSprites;
        SpritePtr LockedIconSprite;
        int CurrentChallengeIndex = 0;
        int stepCount = 0;
        ChallangeStepsPanel* ChallengeStepsPanel = nullptr;

        void SetItemCount(int count) { ChangeItemCountTo(count); }
        void FocusOnButton(int index);
        bool CheckItemVisible(int itemIndex);
        void OnProfilePictureLoaded() { CheckItemVisible(CurrentChallengeIndex); }
        void ShowRightLeftProfileImageContainers(bool right, bool left);
        Routine FirstTimeFocusOnButton(int index);

    protected:
        std::unique_ptr<ChallengeItemViewsHolder> CreateViewsHolder(int itemIndex) override;
        void UpdateViewsHolder(ChallengeItemViewsHolder* holder) override;
        float GetItemSize(int) override { return Parameters.ItemTemplateSize; }

    private:
        void SelectVisible(int index);
    };

    ChallengeScrollItemAdapter() = default;
    ChallengeScrollItemAdapter(const ChallengeScrollItemAdapter& other)
        : KorvelBehaviour(other), Params(other.Params) {}

    MyParams Params;

    // Builds the models from the player's progress three frames after the panel shows, then the list.
    Routine UpdateData(ChallangeStepsPanel* panel, const std::vector<UI::ChallengeItemData>* sets,
                       WebApiConnection* webConnection, QuendraService::ChallengeItemType challengeItemType,
                       SpritePtr lockIcon, std::vector<SpritePtr> challengeIcon, std::vector<SpritePtr> starSprites);
    // The models of a set for a player, and the current position (completed steps, at most the last).
    static std::vector<ChallengeStepItemModel> BuildModels(const UI::ChallengeItemData& set,
                                                           const QuendraService::UserData* user, int& current);
    void DisposeAdapter();
    void LoadProfilePicture();
    void OnProfileTextureLoad(const TexturePtr& texture);

    Adapter* GetAdapter() const { return mAdapter.Get(); }
    const std::vector<ChallengeStepItemModel>& Data() const { return mData; }

protected:
    void OnDestroy() override { DisposeAdapter(); }

private:
    Ref<Adapter> mAdapter;
    std::vector<ChallengeStepItemModel> mData;
    WebApiConnection* mWebConnection = nullptr;
};

} // namespace Quendra
