#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_base_params.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "records/web/chest_item_data.h"

namespace Quendra {

class LobbyManager;
class OpenChestPanel;
namespace UI {
class Button;
class RawImage;
class Text;
} // namespace UI

// The possible rewards of a chest in a recycled row, the lowest-numbered one in the middle and centred;
// a tap on a reward opens its detail.
class ChestItemScrollAdapter : public KorvelBehaviour {
public:
    struct ChestItemParams : KorvelBaseParams {
        // Makes a cell under the list's content; every cell takes the size of the template.
        std::function<UI::RectTransform*(UI::RectTransform* content)> ItemPrefab;
        Vector2 ItemTemplateSize{240, 300};
        // The rewards in cell order.
        std::vector<QuendraService::ChestItemData> Datas;
    };

    // One cell: its views are found below the cell's root by these paths.
    class ChestItemViewsHolder : public KorvelAbstractViewHolder {
    public:
        void CollectViews() override;
        UI::Text* ItemTitle = nullptr; // "Bottom_Container/Text_Name"
        GameObject* BottomContainer = nullptr;
        UI::Text* HeaderText = nullptr; // "Top_Container/Text_Info"
        GameObject* TopContainer = nullptr;
        UI::RawImage* ItemImage = nullptr; // "Image"
        UI::Button* Button = nullptr;      // on the root
        // The picture the cell shows, so that a late download for a reward it no longer shows is dropped.
        std::string ItemImageName;
    };

    class ChestScrollRectAdapter : public KorvelScrollAdapter<ChestItemParams, ChestItemViewsHolder> {
    public:
        ChestScrollRectAdapter() = default;
        ChestScrollRectAdapter(const ChestScrollRectAdapter& other) : KorvelScrollAdapter(other) {}

        void Setup(LobbyManager* lobby, OpenChestPanel* chestPanel);
        void ChangeItemCountTo(int itemsCount) override;
        float GetItemWidth(int index) const;
        float GetItemHeight(int index) const;
        // Centres the middle cell (index count / 2) a frame later, once the cells are laid out.
        void ScrollToMid();
        OpenChestPanel* ChestPanel() const { return mOpenChestPanel; }

    protected:
        std::unique_ptr<ChestItemViewsHolder> CreateViewsHolder(int itemIndex) override;
        void UpdateViewsHolder(ChestItemViewsHolder* holder) override;
        float GetItemSize(int index) override { return GetItemWidth(index); }
        void LateUpdate() override;

    private:
        Routine ScrollToMidRoutine();
        void OnBtnSelected(ChestItemViewsHolder* holder);

        LobbyManager* mLobbyManager = nullptr;
        OpenChestPanel* mOpenChestPanel = nullptr;
        std::vector<Vector2> sizes;
        const UI::Button* mSelectedButton = nullptr;
    };

    ChestItemScrollAdapter() = default;
    ChestItemScrollAdapter(const ChestItemScrollAdapter& other)
        : KorvelBehaviour(other), AdapterParams(other.AdapterParams) {}

    ChestItemParams AdapterParams;

    void Init(LobbyManager* lobby);
    // Shows a new contents list; false (nothing happens) while the list is not on screen.
    bool UpdateItems(const std::vector<QuendraService::ChestItemData>& items);
    // Releases the cells' pictures.
    void UnloadChestTextures();
    ChestScrollRectAdapter* ListAdapter() const { return mAdapter.Get(); }

    // The cell order: by ViewIndex (equal ones as the server sent them), rotated right by count / 2, so the
    // lowest stands in the middle cell.
    static std::vector<QuendraService::ChestItemData> CellOrder(std::vector<QuendraService::ChestItemData> items);

protected:
    void OnDestroy() override;

private:
    Routine CreateAdapter();
    void Apply(const std::vector<QuendraService::ChestItemData>& items);

    LobbyManager* mLobbyManager = nullptr;
    Ref<ChestScrollRectAdapter> mAdapter;
    bool mCreating = false;
    std::vector<QuendraService::ChestItemData> mPendingItems;
};

} // namespace Quendra
