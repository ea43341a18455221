/*
 * Builds the step list of one challenge set and keeps its recycled cells filled. UpdateData finds
 * the set, turns steps and player progress into models with BuildModels, then creates a fresh
 * Adapter that reads those models through a pointer to mData. Whenever a cell is refilled,
 * UpdateViewsHolder copies the shared pictures onto the holder, and SetChallangeItem followed by
 * ShowStar settles its look and its lock. The same refill decides whether an edge container points
 * to the current step. Clicks on unlocked cells go to the steps panel.
 */
#include "modes/challenge_panels/challenge_scroll_item_adapter.h"

#include <algorithm>
#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using Holder = ChallengeScrollItemAdapter::ChallengeItemViewsHolder;
using Position = ChallengeScrollItemAdapter::ChallangeStepPosition;

namespace {

// Walks down by child index and reads the component at the end, so {7, 0, 0} means child 7, its
// first child, then that one's first child. A null on the way ends in null, which lets callers
// test just the result.
template <class T>
T* ViewAt(Transform* parent, std::initializer_list<int> path) {
    Transform* at = parent;
    for (int index : path) at = at ? at->GetChild(index) : nullptr;
    return at ? at->GetGameObject()->GetComponent<T>() : nullptr;
}

GameObject* ObjectAt(Transform* parent, int index) {
    Transform* child = parent ? parent->GetChild(index) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

// Changes the height alone and keeps the x that the object already has.
void MoveY(UI::RectTransform* rt, float y) {
    if (!rt) return;
    Vector2 p = rt->AnchoredPosition();
    p.y = y;
    rt->SetAnchoredPosition(p);
}

} // namespace

// ---- cell ----

void Holder::CollectViews() {
    Transform* content = GetRoot()->GetChild(0);
    BackgroundImage = content ? content->GetGameObject()->GetComponent<UI::Image>() : nullptr;
    ChallangeIconImage = ViewAt<UI::Image>(content, {0});
    ChallangeStep = ViewAt<UI::Text>(content, {1});
    // The ticket picture and the attempt text are children of this object, so hiding it hides
    // both.
    StepUnlocked = ObjectAt(content, 2);
    TicketImage = ViewAt<UI::Image>(content, {2, 0});
    MaxAttempText = ViewAt<UI::Text>(content, {2, 1});
    PlayIconImage = ViewAt<UI::Image>(content, {3});
    for (int i = 0; i < 3; ++i) StarImages[i] = ViewAt<UI::Image>(content, {4, i});
    ContainerLeftDots = ObjectAt(content, 5);
    ContainerRightDots = ObjectAt(content, 6);
    RightProfileContainer = ObjectAt(content, 7);
    RightProfileRawImage = ViewAt<UI::RawImage>(content, {7, 0, 0});
    RootButton = GetRoot()->GetGameObject()->GetComponent<KorvelButton>();
    NavigatableSelection = Ref<UI::Selectable>(RootButton);
}

// Cells are recycled, so this must overwrite whatever the previous step left behind. The fields
// are stored first because SetLock, SetContainerDotsActive and the click handler read them.
void Holder::SetChallangeItem(ChallangeStepsPanel* panel, int challangeIndex, int stepIndex, SpritePtr challengeIcon,
                              Position stepPos, bool isCurrentChallenge, int stepCount, bool isLocked) {
    mChallangeIndex = challangeIndex;
    mStepIndex = stepIndex;
    mPos = stepPos;
    ChallengeStepsPanel = panel;
    // Holds the last step index, not the count: 10 steps give 9, which SetContainerDotsActive
    // compares with mStepIndex.
    mStepCount = stepCount - 1;
    mChallengeIconSprite = std::move(challengeIcon);
    if (ChallangeStep)
        ChallangeStep->SetText(
            Localization::Format(Localization::Localize("ID_StepNumber"), {std::to_string(stepIndex + 1)}));
    if (MaxAttempText)
        MaxAttempText->SetText(
            Localization::Format("x{0}", {std::to_string(ChallengeScrollItemAdapter::StepTicketEnterAmount)}));
    SetLock(isLocked);
    // Hidden first, since the cell may have shown the picture for another step. ShowProfilePicture
    // turns it on again for the current one.
    SetActive(RightProfileContainer, false);
    MoveY(BackgroundImage ? BackgroundImage->GetRectTransform() : nullptr,
          stepPos == Position::down ? -150.0f : 150.0f);
    SetContainerDotsActive(stepPos == Position::up, stepPos == Position::up);
    if (isCurrentChallenge) ShowProfilePicture();
    if (RootButton) {
        // Each refill adds a handler, so without the clear one click would enter the step several
        // times.
        RootButton->OnClick.Clear();
        RootButton->OnClick.Add(RootButton, [this] { OnStepClicked(); });
    }
}

// Picks between the lock picture and the challenge icon, and shows the ticket badge only on an
// unlocked step. The flag it stores is what OnStepClicked checks.
void Holder::SetLock(bool isLocked) {
    mIsLocked = isLocked;
    if (ChallangeIconImage) {
        const SpritePtr& icon = isLocked ? LockedIconSprite : mChallengeIconSprite;
        // A missing picture leaves the slot empty rather than showing a bare square.
        ChallangeIconImage->SetEnabled(static_cast<bool>(icon));
        if (icon) {
            ChallangeIconImage->SetSprite(icon);
            ChallangeIconImage->SetNativeSize();
        }
    }
    SetActive(StepUnlocked, !isLocked);
}

// Takes -1 for a step without stars to show, 0 for one that is open but not won, and a positive
// count for a played one. It must run after SetChallangeItem, because 0 and positive counts change
// the lock or badge set there.
void Holder::ShowStar(int starCount) {
    // The lock is left as it was, so a locked step stays locked.
    if (starCount == -1) {
        for (UI::Image* star : StarImages) SetActive(star, false);
        SetActive(PlayIconImage, false);
        mIsPlayed = false;
        return;
    }
    const SpritePtr empty = StarSprites.size() > 0 ? StarSprites[0] : nullptr;
    const SpritePtr full = StarSprites.size() > 1 ? StarSprites[1] : nullptr;
    for (int i = 0; i < 3; ++i) {
        UI::Image* star = StarImages[i];
        if (!star) continue;
        SetActive(star, true);
        // With a count of 2, stars 0 and 1 are full and star 2 is empty. A count above 3 simply
        // fills all three.
        const bool filled = i < starCount;
        const SpritePtr& sprite = filled ? full : empty;
        if (sprite) star->SetSprite(sprite);
        // The star pictures carry their own colours; without them the tint tells full from empty.
        star->SetColor(sprite ? Color::White() : filled ? Color(1, 0.82f, 0.2f, 1) : Color(0.3f, 0.32f, 0.38f, 1));
    }
    if (starCount <= 0) {
        SetActive(PlayIconImage, false);
        // This opens the current step: UpdateViewsHolder passes it in as locked when it has no
        // record, then calls ShowStar(0).
        SetLock(false);
        mIsPlayed = false;
        return;
    }
    SetActive(PlayIconImage, true);
    // A played step shows the play icon in place of the ticket badge. mIsLocked is not touched
    // here, so the click still depends on the earlier SetLock.
    SetActive(StepUnlocked, false);
    mIsPlayed = true;
}

void Holder::SetContainerDotsActive(bool leftDots, bool rightDots) {
    // Only the upper cells draw dots, which join them to their lower neighbours on both sides.
    if (mPos == Position::down) {
        SetActive(ContainerLeftDots, false);
        SetActive(ContainerRightDots, false);
        return;
    }
    // The last step has no neighbour to its right. With 10 steps, index 9 fails 9 < 9 and its
    // right dots stay hidden.
    SetActive(ContainerRightDots, leftDots && mStepIndex < mStepCount);
    SetActive(ContainerLeftDots, rightDots);
}

void Holder::ShowProfilePicture() {
    // Without a texture the container still appears, with whatever picture it already holds.
    if (RightProfileRawImage && ProfileTexture) RightProfileRawImage->SetTexture(ProfileTexture);
    SetActive(RightProfileContainer, true);
}

// Keeps the texture for a later ShowProfilePicture and does not make the container visible itself.
void Holder::OnProfilePictureLoaded(const TexturePtr& texture) {
    ProfileTexture = texture;
    if (RightProfileRawImage) RightProfileRawImage->SetTexture(texture);
}

void Holder::OnStepClicked() {
    // mIsPlayed tells the panel whether the step already has stars.
    if (!mIsLocked && ChallengeStepsPanel) ChallengeStepsPanel->EnterGameLogic(mStepIndex, mIsPlayed);
}

// ---- list ----

std::unique_ptr<Holder> ChallengeScrollItemAdapter::Adapter::CreateViewsHolder(int) {
    auto holder = std::make_unique<Holder>();
    if (Parameters.ItemPrefab) holder->Root = Parameters.ItemPrefab(Parameters.content.Get());
    return holder;
}

void ChallengeScrollItemAdapter::Adapter::UpdateViewsHolder(Holder* holder) {
    // The index is checked against the current models before any is read, so a holder without a
    // valid item is left alone.
    if (!Data || holder->ItemIndex < 0 || holder->ItemIndex >= static_cast<int>(Data->size())) return;
    const ChallengeStepItemModel& model = (*Data)[static_cast<size_t>(holder->ItemIndex)];
    // These must be on the holder before the calls below, as SetLock, ShowStar and
    // ShowProfilePicture read them from there.
    holder->StarSprites = StarSprites;
    holder->LockedIconSprite = LockedIconSprite;
    holder->ProfileTexture = Parameters.ProfileTexture;
    const SpritePtr icon = mChallengeIcon.empty() ? nullptr : mChallengeIcon[0];
    if (!model.RelatedChallengeProgress) {
        holder->SetChallangeItem(ChallengeStepsPanel, model.mChallangeIndex, model.mStepIndex, icon, model.mPos,
                                 model.currentLevel, stepCount, true);
        // A step without a record is drawn as locked, and only the current one is then opened by a
        // star count of 0. The rest get -1 and keep the lock.
        holder->ShowStar(model.currentLevel ? 0 : -1);
    } else {
        holder->SetChallangeItem(ChallengeStepsPanel, model.mChallangeIndex, model.mStepIndex, icon, model.mPos, false,
                                 stepCount, false);
        holder->ShowStar(model.RelatedChallengeProgress->StepScore);
    }
    // Any refill means the view has moved, so the edge containers are settled again. If the
    // current step is 6 and out of view while cell 2 is filled, 6 >= 2 shows the right one; with
    // cell 9 the left one shows.
    if (CheckItemVisible(CurrentChallengeIndex)) ShowRightLeftProfileImageContainers(false, false);
    else
        ShowRightLeftProfileImageContainers(CurrentChallengeIndex >= holder->ItemIndex,
                                            CurrentChallengeIndex < holder->ItemIndex);
    KorvelScrollAdapter::UpdateViewsHolder(holder);
}

// Besides answering, this puts the profile texture on the visible cell. OnProfilePictureLoaded
// relies on that and ignores the result.
bool ChallengeScrollItemAdapter::Adapter::CheckItemVisible(int itemIndex) {
    Holder* holder = GetItemViewsHolderIfVisible(itemIndex);
    if (holder && Parameters.ProfileTexture) holder->OnProfilePictureLoaded(Parameters.ProfileTexture);
    return holder != nullptr;
}

void ChallengeScrollItemAdapter::Adapter::ShowRightLeftProfileImageContainers(bool right, bool left) {
    SetActive(Parameters.RightProfileImageContainer.Get(), right);
    SetActive(Parameters.LeftProfileImageContainer.Get(), left);
}

// Does nothing when the cell is out of view, since no holder exists for it then.
void ChallengeScrollItemAdapter::Adapter::SelectVisible(int index) {
    Holder* holder = GetItemViewsHolderIfVisible(index);
    if (!holder || !holder->RootButton) return;
    if (UI::EventSystem* events = UI::EventSystem::Current())
        events->SetSelectedGameObject(holder->RootButton->GetGameObject());
}

void ChallengeScrollItemAdapter::Adapter::FocusOnButton(int index) {
    // The callback runs when the scroll ends, by which time the list may have been destroyed, so
    // it holds a Ref and checks it.
    const Ref<Adapter> self(this);
    SmoothScrollTo(index, 0.5f, 0.5f, 1.0f, [self, index] {
        if (Adapter* list = self.Get()) list->SelectVisible(index);
    });
}

Routine ChallengeScrollItemAdapter::Adapter::FirstTimeFocusOnButton(int index) {
    ScrollTo(index, 0.5f, 1.0f);
    // The cell is looked up a frame after the jump, to give the list time to create it. If it is
    // still not visible, the panel keeps its earlier default button.
    co_await Wait::NextFrame();
    if (Holder* holder = GetItemViewsHolderIfVisible(index); holder && ChallengeStepsPanel)
        ChallengeStepsPanel->DefaultHighlightedButton = Ref<UI::Selectable>(holder->RootButton);
}

// ---- component ----

std::vector<ChallengeScrollItemAdapter::ChallengeStepItemModel> ChallengeScrollItemAdapter::BuildModels(
    const UI::ChallengeItemData& set, const QuendraService::UserData* user, int& current) {
    std::vector<ChallengeStepItemModel> models;
    const int count = set.Steps ? static_cast<int>(set.Steps->size()) : 0;
    int completed = 0;
    for (int i = 0; i < count; ++i) {
        const auto& step = (*set.Steps)[static_cast<size_t>(i)];
        ChallengeStepItemModel model;
        model.mChallangeIndex = step->ChallengeIndex;
        model.mStepIndex = step->StepIndex;
        model.mItemIndex = i;
        model.CurrentStepData = step;
        if (user && user->ChallengeProgress)
            for (const auto& progress : *user->ChallengeProgress)
                if (static_cast<int>(progress.ChallengeItemType) == set.ChallengeIndex && progress.ChallengeStep == i) {
                    model.RelatedChallengeProgress = progress;
                    break;
                }
        // A record counts as completed, one with no stars too.
        model.mIsLocked = model.mNonPlayed = !model.RelatedChallengeProgress;
        if (model.RelatedChallengeProgress) ++completed;
        // Even step indices sit low and odd ones high, which makes the zig-zag.
        model.mPos = step->StepIndex % 2 == 0 ? ChallangeStepPosition::down : ChallangeStepPosition::up;
        models.push_back(std::move(model));
    }
    // With 10 steps and 3 records the current position is 3. With all 10 completed it is held at
    // 9, the last valid index, and an empty set gives 0 with no model marked.
    current = std::min(completed, std::max(count - 1, 0));
    if (count > 0) models[static_cast<size_t>(current)].currentLevel = true;
    return models;
}

Routine ChallengeScrollItemAdapter::UpdateData(ChallangeStepsPanel* panel,
                                               const std::vector<UI::ChallengeItemData>* sets,
                                               WebApiConnection* webConnection,
                                               QuendraService::ChallengeItemType challengeItemType, SpritePtr lockIcon,
                                               std::vector<SpritePtr> challengeIcon,
                                               std::vector<SpritePtr> starSprites) {
    // The panel may be destroyed during the wait, so it is checked through this Ref before
    // anything uses it.
    const Ref<ChallangeStepsPanel> owner(panel);
    for (int i = 0; i < 3; ++i) co_await Wait::NextFrame();
    if (!owner || !sets) co_return;
    mWebConnection = webConnection;
    const UI::ChallengeItemData* set = nullptr;
    for (const UI::ChallengeItemData& s : *sets)
        if (s.ChallengeIndex == static_cast<int>(challengeItemType)) {
            set = &s;
            break;
        }
    if (!set) co_return;
    const QuendraService::UserData* user =
        webConnection && webConnection->PlayerData ? webConnection->PlayerData->UserData.get() : nullptr;
    int current = 0;
    mData = BuildModels(*set, user, current);
    // A repeated call replaces the list, so the old one goes before a new component is added.
    DisposeAdapter();
    Adapter* adapter = GetGameObject()->AddComponent<Adapter>();
    mAdapter = Ref<Adapter>(adapter);
    // The list doesn't copy the models. It reads mData through this pointer, so the component must
    // outlive it, and OnDestroy disposes of the list for that reason.
    adapter->Data = &mData;
    adapter->mChallengeIcon = std::move(challengeIcon);
    adapter->ChallengeStepsPanel = panel;
    adapter->stepCount = static_cast<int>(mData.size());
    adapter->LockedIconSprite = std::move(lockIcon);
    adapter->StarSprites = std::move(starSprites);
    adapter->CurrentChallengeIndex = current;
    adapter->Init(Params);
    LoadProfilePicture();
    // The edge containers take the height of the current step's cell, 150 for an odd position and
    // -150 for an even one.
    const float y = current % 2 == 1 ? 150.0f : -150.0f;
    for (GameObject* edge : {Params.LeftProfileImageContainer.Get(), Params.RightProfileImageContainer.Get()})
        if (edge)
            if (auto* rt = edge->GetComponent<UI::RectTransform>()) {
                Vector2 p = rt->AnchoredPosition();
                p.y = y;
                if (edge == Params.LeftProfileImageContainer.Get()) p.x = 0;
                rt->SetAnchoredPosition(p);
            }
    // The count comes after the fields above, because filling the cells reads them.
    adapter->SetItemCount(static_cast<int>(mData.size()));
    panel->LastPlayedIndex = current;
    panel->SetSliderAndUI();
    for (GameObject* edge : {Params.LeftProfileImageContainer.Get(), Params.RightProfileImageContainer.Get()})
        if (KorvelButton* button = edge ? edge->GetComponent<KorvelButton>() : nullptr) {
            button->OnClick.Clear();
            // Pressing an edge container scrolls back to the current step. The captured Ref goes
            // empty once the list is destroyed, and the press then does nothing.
            button->OnClick.Add(mAdapter.Get(), [list = mAdapter] {
                if (Adapter* a = list.Get()) a->FocusOnButton(a->CurrentChallengeIndex);
            });
        }
    StartCoroutine(adapter->FirstTimeFocusOnButton(current));
}

void ChallengeScrollItemAdapter::LoadProfilePicture() {
    const PlayerData* player = mWebConnection ? mWebConnection->PlayerData.get() : nullptr;
    if (player && player->UserTexture) OnProfileTextureLoad(player->UserTexture);
}

void ChallengeScrollItemAdapter::OnProfileTextureLoad(const TexturePtr& texture) {
    // Params keeps the texture for a list made later, while the running list reads its own
    // Parameters on each refill, so both are set.
    Params.ProfileTexture = texture;
    if (UI::RawImage* left = Params.LeftProfileRawImage.Get()) left->SetTexture(texture);
    if (UI::RawImage* right = Params.RightProfileRawImage.Get()) right->SetTexture(texture);
    if (Adapter* adapter = mAdapter.Get()) {
        adapter->Parameters.ProfileTexture = texture;
        adapter->OnProfilePictureLoaded();
    }
}

void ChallengeScrollItemAdapter::DisposeAdapter() {
    Adapter* adapter = mAdapter.Get();
    // Cleared before the teardown, so GetAdapter no longer hands out a list that is going away.
    // Calling this again finds null and returns.
    mAdapter = {};
    if (!adapter) return;
    adapter->Dispose();
    Object::Destroy(adapter);
}

} // namespace Quendra
