/*
 * Fills a recycled row of reward cells and keeps the middle one in view. The owning component
 * receives a contents list, builds its inner list adapter once on first use, and passes each list
 * on through Apply, which orders the data, sets the cell count and scrolls to the middle. The
 * inner adapter then binds data to cells as they are shown: picture, texts, header and click
 * handler. A cell can stand for another reward by the time a picture arrives, so the holder's
 * ItemImageName decides whether a download still belongs to it.
 */
#include "inventory/chest_item_scroll_adapter.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/tools/helper_manager.h"
#include "inventory/open_chest_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "web/web_api_connection.h"

namespace Quendra {

using Self = ChestItemScrollAdapter;
using Holder = Self::ChestItemViewsHolder;
using QuendraService::ChestItemData;
using QuendraService::ItemDetailData;
using QuendraService::ShopItemType;

namespace {

// Accepts null, so a cell whose prefab lacks one of the containers is simply left without it.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The cell's two lines for a reward: its title, and the header above the picture (none when unset).
struct CellTexts {
    // An empty Title clears the cell's title, while an empty Header leaves the old header text in
    // place, hidden.
    std::optional<std::string> Title, Header;
};

// Without an item, the first amount that is not zero wins in the order chips, gold, star: 500
// chips with 20 gold gives the title "500" under the chips header. With no amount at all both
// texts are unset.
CellTexts TextsOf(const ItemDetailData& detail) {
    if (!detail.ItemData) {
        if (detail.ChipAmount != 0) return {std::to_string(detail.ChipAmount), Localization::Localize("ID_Chips")};
        if (detail.GoldAmount != 0) return {std::to_string(detail.GoldAmount), Localization::Localize("ID_Gold")};
        if (detail.StarAmount != 0) return {std::to_string(detail.StarAmount), Localization::Localize("ID_Star")};
        return {};
    }
    // Any other item shows its name: a recycled cell must not keep the title of the reward it showed before.
    const CellTexts named{Localization::Localize(detail.ItemData->Description), std::nullopt};
    const auto& type = detail.ItemData->ItemType;
    if (!type) return named;
    switch (type->ShopItemType) {
    case ShopItemType::Permanent: return {Localization::Localize("ID_Permanent"), std::nullopt};
    case ShopItemType::Periodic: {
        // Whole days, rounded down: 259200 / 86400 gives 3 and the plural label, 86400 gives 1 and
        // the singular, and anything shorter gives 0 with the plural.
        const std::int64_t days = type->ItemDuration / 86400;
        return {std::to_string(days) + " " + Localization::Localize(days == 1 ? "ID_Day" : "ID_Days"), std::nullopt};
    }
    case ShopItemType::Numerable: return {std::to_string(type->ItemValue), Localization::Localize("ID_Ticket")};
    default: return named;
    }
}

// Must agree with TextsOf: wherever this returns true, TextsOf has set a Header, otherwise a
// recycled cell would show the header of its former reward. A new case with a header needs a
// change in both.
bool ShowsHeader(const ItemDetailData& detail) {
    if (!detail.ItemData) return detail.ChipAmount > 0 || detail.GoldAmount > 0 || detail.StarAmount > 0;
    return detail.ItemData->ItemType && detail.ItemData->ItemType->ShopItemType == ShopItemType::Numerable;
}

} // namespace

std::vector<ChestItemData> Self::CellOrder(std::vector<ChestItemData> items) {
    // The stable sort keeps equal ViewIndex values in their incoming order, which a plain sort
    // would not promise.
    std::stable_sort(items.begin(), items.end(),
                     [](const ChestItemData& a, const ChestItemData& b) { return a.ViewIndex < b.ViewIndex; });
    // Rotating over reverse iterators moves the cells to the right. Five sorted items 0 1 2 3 4
    // become 3 4 0 1 2, and four items 0 1 2 3 become 2 3 0 1; the lowest lands at index 2 = count
    // / 2 both times, the index ScrollToMidRoutine centres. An empty list rotates by 0 and stays
    // empty.
    std::rotate(items.rbegin(), items.rbegin() + static_cast<std::ptrdiff_t>(items.size() / 2), items.rend());
    return items;
}

void Holder::CollectViews() {
    ItemTitle = View<UI::Text>("Bottom_Container/Text_Name");
    BottomContainer = ViewObject("Bottom_Container");
    HeaderText = View<UI::Text>("Top_Container/Text_Info");
    TopContainer = ViewObject("Top_Container");
    ItemImage = View<UI::RawImage>("Image");
    // The button sits on the root, so its game object is the cell itself; LateUpdate compares that
    // object with the event system's selection.
    Button = GetRoot()->GetGameObject()->GetComponent<UI::Button>();
    NavigatableSelection = Ref<UI::Selectable>(Button);
}

void Self::ChestScrollRectAdapter::Setup(LobbyManager* lobby, OpenChestPanel* chestPanel) {
    mLobbyManager = lobby;
    mOpenChestPanel = chestPanel;
}

// The sizes are filled before the base takes the new count, because GetItemSize answers from this
// table and an index beyond it would measure 0. A negative count is treated as an empty table
// here.
void Self::ChestScrollRectAdapter::ChangeItemCountTo(int itemsCount) {
    if (static_cast<int>(sizes.size()) != itemsCount)
        sizes.assign(static_cast<std::size_t>(std::max(0, itemsCount)), {});
    std::fill(sizes.begin(), sizes.end(), Parameters.ItemTemplateSize);
    KorvelScrollAdapter::ChangeItemCountTo(itemsCount);
}

float Self::ChestScrollRectAdapter::GetItemWidth(int index) const {
    return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(index)].x : 0.0f;
}

float Self::ChestScrollRectAdapter::GetItemHeight(int index) const {
    return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(index)].y : 0.0f;
}

// The coroutine runs on the chest panel, not on this list, so without a panel there is no
// scrolling.
void Self::ChestScrollRectAdapter::ScrollToMid() {
    if (OpenChestPanel* panel = mOpenChestPanel) panel->StartCoroutine(ScrollToMidRoutine());
}

Routine Self::ChestScrollRectAdapter::ScrollToMidRoutine() {
    // The panel can outlive the list, so the list is held by Ref and looked up again after the
    // wait instead of using the raw this pointer.
    const Ref<ChestScrollRectAdapter> self(this);
    co_await Wait::NextFrame();
    if (ChestScrollRectAdapter* list = self.Get()) list->ScrollTo(list->GetItemsCount() / 2, 0.5f, 0.5f);
}

// Without an ItemPrefab the holder comes back with no root. Otherwise the new cell is switched on
// explicitly, whatever state the prefab left it in.
std::unique_ptr<Holder> Self::ChestScrollRectAdapter::CreateViewsHolder(int) {
    auto holder = std::make_unique<Holder>();
    if (Parameters.ItemPrefab) holder->Root = Parameters.ItemPrefab(Parameters.content.Get());
    if (UI::RectTransform* root = holder->GetRoot()) root->GetGameObject()->SetActive(true);
    return holder;
}

void Self::ChestScrollRectAdapter::UpdateViewsHolder(Holder* holder) {
    KorvelScrollAdapter::UpdateViewsHolder(holder);
    const auto& datas = Parameters.Datas;
    const int index = holder->ItemIndex;
    const int panelId = mOpenChestPanel ? mOpenChestPanel->GetInstanceID() : 0;
    // The former picture is released before the index check, so a cell with no data behind it lets
    // go of its texture too. The panel's instance id, or 0 without a panel, is used both here and
    // for the download below.
    UnloadTexture(holder, panelId);
    if (index < 0 || index >= static_cast<int>(datas.size())) return;
    const auto& details = datas[static_cast<std::size_t>(index)].ItemDetails;
    // Only the first detail of a reward is shown; a missing or empty list falls back to a default
    // ItemDetailData.
    const ItemDetailData detail = details && !details->empty() ? details->front() : ItemDetailData{};

    const std::string name = Tools::HelperManager::GetItemDetailImageName(detail);
    holder->ItemImageName = name;
    // Hidden until the new texture arrives, so the recycled cell does not show the previous
    // reward's picture meanwhile.
    if (holder->ItemImage) holder->ItemImage->SetEnabled(false);
    if (mWebConnection) {
        const Ref<ChestScrollRectAdapter> self(this);
        mWebConnection->DownloadTexture(
            Tools::HelperManager::GetImageUrl(mWebConnection->ContentHost, name), panelId,
            [self, image = Ref<UI::RawImage>(holder->ItemImage), name](const TexturePtr& texture) {
                // The reply may come after the list or the image is gone, hence the Ref lookups
                // before either is touched.
                ChestScrollRectAdapter* list = self.Get();
                if (!list || !texture || !image.Get()) return;
                // A recycled cell that shows another reward by now keeps its own picture.
                for (const Holder* shown : list->VisibleItems())
                    if (shown->ItemImage == image.Get() && shown->ItemImageName == name) {
                        image.Get()->SetTexture(texture);
                        image.Get()->SetEnabled(true);
                    }
            },
            true, nullptr);
    }

    SetActive(holder->BottomContainer, true);
    const CellTexts texts = TextsOf(detail);
    if (holder->ItemTitle) holder->ItemTitle->SetText(texts.Title.value_or(""));
    if (holder->HeaderText && texts.Header) holder->HeaderText->SetText(*texts.Header);
    const bool header = ShowsHeader(detail);
    if (holder->HeaderText) holder->HeaderText->SetEnabled(header);
    SetActive(holder->TopContainer, header);

    if (UI::Button* button = holder->Button) {
        // A recycled cell still carries the handler of its former reward; without clearing, one
        // tap would open both details. The new handler holds its own copy of the detail, so it
        // does not depend on Datas staying unchanged.
        button->OnClick.Clear();
        const Ref<UI::Button> pressed(button);
        button->OnClick.Add(this, [this, detail, pressed] {
            if (mLobbyManager) mLobbyManager->ShowItemDetail(detail);
            if (OpenChestPanel* panel = mOpenChestPanel)
                panel->DefaultHighlightedButton = Ref<UI::Selectable>(pressed.Get());
        });
    }
}

// A cell that takes the gamepad's focus glides to the middle.
void Self::ChestScrollRectAdapter::LateUpdate() {
    KorvelScrollAdapter::LateUpdate();
    const UI::EventSystem* events = UI::EventSystem::Current();
    const GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    for (Holder* holder : VisibleItems())
        if (holder->Button && holder->Button->GetGameObject() == selected) {
            // Scrolls only when the focus moves to another button; otherwise the glide would be
            // started anew every frame while a cell stays selected.
            if (holder->Button != mSelectedButton) OnBtnSelected(holder);
            mSelectedButton = holder->Button;
            return;
        }
    // Forgetting the button when the focus leaves the visible cells lets the same cell glide to
    // the middle again when it is selected next.
    mSelectedButton = nullptr;
}

void Self::ChestScrollRectAdapter::OnBtnSelected(Holder* holder) {
    SmoothScrollTo(holder->ItemIndex, 0.25f, 0.5f, 0.5f);
}

// CreateAdapter reads this once and hands it to the list, so it has to be set before the first
// list is built; a later call does not reach an existing list.
void Self::Init(LobbyManager* lobby) { mLobbyManager = lobby; }

bool Self::UpdateItems(const std::vector<ChestItemData>& items) {
    if (!GetGameObject()->ActiveInHierarchy()) return false;
    if (mAdapter.Get()) {
        Apply(items);
        return true;
    }
    // The first list waits for the panel's layout before the list is made; a later reply replaces it.
    mPendingItems = items;
    if (!mCreating) StartCoroutine(CreateAdapter());
    return true;
}

Routine Self::CreateAdapter() {
    mCreating = true;
    // While these three frames pass, mCreating stops UpdateItems from starting a second creation;
    // further calls just overwrite mPendingItems, and the last one is applied.
    for (int i = 0; i < 3; ++i) co_await Wait::NextFrame();
    auto* list = GetGameObject()->AddComponent<ChestScrollRectAdapter>();
    OpenChestPanel* panel = nullptr;
    if (mLobbyManager) panel = dynamic_cast<OpenChestPanel*>(mLobbyManager->GetPanel(PanelType::OpenChestPanel));
    list->Setup(mLobbyManager, panel);
    list->Init(AdapterParams);
    // Set before Apply, which reaches the list through mAdapter and would otherwise return without
    // showing the pending items.
    mAdapter = Ref<ChestScrollRectAdapter>(list);
    mCreating = false;
    Apply(mPendingItems);
    mPendingItems.clear();
}

void Self::Apply(const std::vector<ChestItemData>& items) {
    ChestScrollRectAdapter* list = mAdapter.Get();
    if (!list) return;
    // The data goes in before the count, because UpdateViewsHolder reads Datas by cell index; the
    // scroll comes last, as its target depends on the count.
    list->Parameters.Datas = CellOrder(items);
    list->ChangeItemCountTo(static_cast<int>(list->Parameters.Datas.size()));
    list->ScrollToMid();
}

void Self::UnloadChestTextures() {
    ChestScrollRectAdapter* list = mAdapter.Get();
    if (!list || list->Parameters.Datas.empty()) return;
    const int panelId = list->ChestPanel() ? list->ChestPanel()->GetInstanceID() : 0;
    // Walks a copy of the visible cells, so the loop does not depend on the list's own vector
    // staying unchanged.
    for (Holder* holder : std::vector<Holder*>(list->VisibleItems())) {
        list->UnloadTexture(holder, panelId);
        // With the name cleared, a download still under way no longer matches the cell and cannot
        // switch its picture back on.
        holder->ItemImageName.clear();
    }
    list->DisableAllVisibleRawImages();
}

void Self::OnDestroy() {
    ChestScrollRectAdapter* list = mAdapter.Get();
    // The reference is dropped before Dispose, so ListAdapter and UnloadChestTextures find no list
    // while it is being taken down.
    mAdapter = {};
    if (list) list->Dispose();
}

} // namespace Quendra
