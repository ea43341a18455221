/*
 * Fills the scroll list of reward milestones, one cell for each. The first ShowItems call starts a
 * coroutine that waits a few frames, adds the inner scroll adapter and loads it; later calls reuse
 * that adapter and only replace its data. Each reply is turned into models, and the adapter copies
 * a model into a cell's views whenever that cell is updated. After loading, the first cell is
 * selected for navigation as soon as it exists. Data must be loaded before the item count is set,
 * because the count is taken from it.
 */
#include "modes/challenge_panels/challenge_rewards_scroll_item_adapter.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "modes/challenge_panels/challenge_rewards_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using Self = ChallengeRewardsScrollItemAdapter;
using Holder = Self::ChallengeRewardViewsHolder;

namespace {

// A missing root or path gives null instead of failing, so a cell prefab may lack some of the
// parts.
GameObject* Named(const UI::RectTransform* root, std::string_view path) {
    const Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->GetGameObject() : nullptr;
}

template <class T>
T* NamedView(const UI::RectTransform* root, std::string_view path) {
    GameObject* object = Named(root, path);
    return object ? object->GetComponent<T>() : nullptr;
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// The holder needs its root by now, because the button is read straight from it. Child parts that
// are not found stay null, and the update code tests for that.
void Holder::CollectViews() {
    UI::RectTransform* root = GetRoot();
    RewardImage = NamedView<UI::Image>(root, "Mask_Item/Image_Item");
    CueMaskContainer = Named(root, "Mask_Item");
    StarAmountText = NamedView<UI::Text>(root, "Text_StarAmount");
    ItemDescriptionText = NamedView<UI::Text>(root, "Text_ItemDescription");
    CurrencyIconContainer = Named(root, "Container_Currency");
    CurrencyAmountText = NamedView<UI::Text>(root, "Container_Currency/Text_RewardAmount");
    CurrencyIconImage = NamedView<UI::Image>(root, "Container_Currency/Image_RewardTypeIcon");
    CheckContainer = Named(root, "Image_Check");
    SeperatorContainer = Named(root, "Container_Seperator");
    DetailButton = root->GetGameObject()->GetComponent<KorvelButton>();
    NavigatableSelection = Ref<UI::Selectable>(DetailButton);
}

std::unique_ptr<Holder> Self::ChallengeRewardsScrollRectAdapter::CreateViewsHolder(int) {
    auto holder = std::make_unique<Holder>();
    if (Parameters.ItemPrefab) holder->Root = Parameters.ItemPrefab(Parameters.content.Get());
    return holder;
}

// The flag is written for both states, so a cell updated for another milestone does not keep an
// old check mark.
void Self::ChallengeRewardsScrollRectAdapter::UpdateViewByState(Holder* view, const ChallengeRewardItemModel& model) {
    SetActive(view->CheckContainer, model.State == ChallengeRewardItemState::Claimed);
}

void Self::ChallengeRewardsScrollRectAdapter::UpdateViewsHolder(Holder* holder) {
    const auto& data = Parameters.data;
    if (holder->ItemIndex < 0 || holder->ItemIndex >= static_cast<int>(data.size())) return;
    const ChallengeRewardItemModel& model = data[static_cast<size_t>(holder->ItemIndex)];
    UpdateViewByState(holder, model);
    SetActive(holder->SeperatorContainer, !model.IsFinalReward);
    // A milestone without detail data is read as a default record, which spares the code below a
    // separate case.
    const QuendraService::ItemDetailData detail =
        model.RewardItem.ItemDetailData.value_or(QuendraService::ItemDetailData{});
    LobbyManager* lobby = Parameters.Lobby;
    // Shared by the three currency cases. It clears the item description, since the same cell may
    // have shown an item before.
    auto currency = [&](QuendraService::PriceType type, std::int64_t amount) {
        SetActive(holder->CurrencyIconContainer, true);
        if (holder->CurrencyIconImage && lobby)
            if (SpritePtr sprite = lobby->GetPriceSprite(type)) holder->CurrencyIconImage->SetSprite(sprite);
        if (holder->ItemDescriptionText) holder->ItemDescriptionText->SetText("");
        if (holder->CurrencyAmountText) holder->CurrencyAmountText->SetText(std::to_string(amount));
    };
    // Only the first match is shown, in the order item, chips, gold, stars. A reward of 500 chips
    // and 20 gold has no item, so the cell shows the chip icon and 500.
    if (detail.ItemData) {
        SetActive(holder->CurrencyIconContainer, false);
        if (holder->ItemDescriptionText)
            holder->ItemDescriptionText->SetText(Localization::Localize(detail.ItemData->Description));
        if (holder->CurrencyAmountText) holder->CurrencyAmountText->SetText("");
        SetActive(holder->CueMaskContainer, detail.ItemData->ItemClass == QuendraService::ItemClassType::CueStick);
    } else if (detail.ChipAmount >= 1) {
        currency(QuendraService::PriceType::Chip, detail.ChipAmount);
    } else if (detail.GoldAmount >= 1) {
        currency(QuendraService::PriceType::Gold, detail.GoldAmount);
    } else if (detail.StarAmount >= 1) {
        currency(QuendraService::PriceType::Star, detail.StarAmount);
    }
    if (holder->StarAmountText)
        holder->StarAmountText->SetText(std::to_string(model.RewardItem.RequiredStarCount) + " x");
    KorvelScrollAdapter::UpdateViewsHolder(holder);
}

// A list shorter than the configured minimum is not scrolled when a cell is selected.
void Self::ChallengeRewardsScrollRectAdapter::OnBtnSelected(Holder* holder) {
    if (holder && static_cast<int>(Parameters.data.size()) >= Parameters.MinimumItemCountToSetScrollAdapterActive)
        SmoothScrollTo(holder->ItemIndex, 0.25f, 0.5f, 0.5f);
}

// The coroutine runs on the panel, so without a panel nothing is selected.
void Self::ChallengeRewardsScrollRectAdapter::SelectFirstVisibleItem() {
    if (ChallengeRewardsPanel* panel = Parameters.Panel) panel->StartCoroutine(SelectFirstVisibleRoutine());
}

// The first cell may not exist yet, so this looks for it at once and then on following frames, ten
// tries in all. The list is fetched again through the Ref after each wait because it may have been
// destroyed meanwhile.
Routine Self::ChallengeRewardsScrollRectAdapter::SelectFirstVisibleRoutine() {
    const Ref<ChallengeRewardsScrollRectAdapter> self(this);
    for (int frame = 0; frame < 10; ++frame) {
        ChallengeRewardsScrollRectAdapter* list = self.Get();
        if (!list) co_return;
        if (Holder* first = list->GetItemViewsHolder(0); first && first->DetailButton) {
            // The panel's default highlight is set along with the current selection, so both point
            // to the same button.
            if (ChallengeRewardsPanel* panel = list->Parameters.Panel)
                panel->DefaultHighlightedButton = Ref<UI::Selectable>(first->DetailButton);
            if (UI::EventSystem* events = UI::EventSystem::Current())
                events->SetSelectedGameObject(first->DetailButton->GetGameObject());
            list->OnBtnSelected(first);
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

// Reaching the exact count is enough to claim. With 15 stars and milestones 10, 15 and 30, the
// first two are Claimed and 30 is Upcoming. A reply without milestones gives an empty list.
std::vector<Self::ChallengeRewardItemModel> Self::Models(const QuendraService::ChallengeRewardResponse& response) {
    std::vector<ChallengeRewardItemModel> models;
    const auto& milestones = response.ChallengeRewardData;
    const size_t count = milestones ? milestones->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        ChallengeRewardItemModel model;
        model.RewardItem = (*milestones)[i];
        model.State = response.UserStarCount < model.RewardItem.RequiredStarCount ? ChallengeRewardItemState::Upcoming
                                                                                  : ChallengeRewardItemState::Claimed;
        // Depends on the milestones arriving in ascending order.
        model.IsFinalReward = i + 1 == count;
        models.push_back(std::move(model));
    }
    return models;
}

// Replaces the data only; the caller must set the item count afterwards for the list to follow it.
void Self::LoadDataToAdapter(const QuendraService::ChallengeRewardResponse& response) {
    if (ChallengeRewardsScrollRectAdapter* list = mAdapter.Get()) list->Parameters.data = Models(response);
}

void Self::ShowItems(LobbyManager* lobby, ChallengeRewardsPanel* panel,
                     const QuendraService::ChallengeRewardResponse& response) {
    if (!bIsAdapterInited) {
        // The build spans several frames, and mCreating keeps a call made during them from adding
        // a second adapter.
        if (!mCreating) StartCoroutine(CreateData(lobby, panel, response));
        return;
    }
    ChallengeRewardsScrollRectAdapter* list = mAdapter.Get();
    if (!list) return;
    LoadDataToAdapter(response);
    list->SetItemCount(static_cast<int>(list->Parameters.data.size()));
    list->SelectFirstVisibleItem();
}

// The response is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first wait.
Routine Self::CreateData(LobbyManager* lobby, ChallengeRewardsPanel* panel,
                         QuendraService::ChallengeRewardResponse response) {
    mCreating = true;
    UI::ScrollRect* scroll = adapterParams.scrollRect.Get();
    // Movement is elastic while the list is built and becomes clamped once the first selection has
    // been started.
    if (scroll) scroll->SetMovementType(UI::ScrollRect::MovementType::Elastic);
    for (int i = 0; i < 3; ++i) co_await Wait::EndOfFrame();
    auto* list = GetGameObject()->AddComponent<ChallengeRewardsScrollRectAdapter>();
    mAdapter = Ref<ChallengeRewardsScrollRectAdapter>(list);
    // Panel and lobby go into the parameters before Init hands them to the adapter, since cell
    // updates and selection read them from there.
    adapterParams.Panel = panel;
    adapterParams.Lobby = lobby;
    list->Init(adapterParams);
    LoadDataToAdapter(response);
    list->SetItemCount(static_cast<int>(list->Parameters.data.size()));
    bIsAdapterInited = true;
    mCreating = false;
    co_await Wait::EndOfFrame();
    list->SelectFirstVisibleItem();
    if (scroll) scroll->SetMovementType(UI::ScrollRect::MovementType::Clamped);
}

// The reference and the flag are cleared first, so a repeated call returns early and the next
// ShowItems builds a new adapter.
void Self::Dispose() {
    ChallengeRewardsScrollRectAdapter* list = mAdapter.Get();
    mAdapter = {};
    bIsAdapterInited = false;
    if (!list) return;
    list->Dispose();
    Object::Destroy(list);
}

} // namespace Quendra
