/*
 * Maps a flat run of cells onto the rows of a recycled list. ChangeCellCountTo turns the cell
 * count into a row count for the base list, CreateViewsHolder builds a row with its cells at fixed
 * places, and UpdateViewsHolder assigns cell indices to a row and switches off the unused cells.
 * CellsPerGroup ties these together, being used both to count the rows and to build them.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/ui/cell_group_views_holder.h"
#include "platform/ui/grid_view_params.h"
#include "platform/ui/recycled_list_view.h"

namespace Quendra::UI {

// A recycled grid: a recycled list whose rows are groups of cells. Derive, make a cell in
// CreateCellViewsHolder (parent it under the given group root) and fill it in UpdateCellViewsHolder;
// a cell's ItemIndex is the cell's index among all cells. Cell counts go through ChangeCellCountTo.
template <class TParams, class TCellViewsHolder>
class RecycledGridView : public RecycledListView<TParams, CellGroupViewsHolder<TCellViewsHolder>> {
    static_assert(std::is_base_of_v<GridViewParams, TParams>, "grid parameters derive from GridViewParams");
    using Base = RecycledListView<TParams, CellGroupViewsHolder<TCellViewsHolder>>;

public:
    using GroupViewsHolder = CellGroupViewsHolder<TCellViewsHolder>;

    void ChangeCellCountTo(int count) {
        // Stored before the base call, so a row filled from then on sees the new count.
        mCellCount = std::max(0, count);
        const int per = CellsPerGroup();
        // Rounds up so that a partly filled last row counts: 10 cells at 4 per row give 13 / 4 = 3
        // rows, and 0 cells give none.
        Base::ChangeItemCountTo((mCellCount + per - 1) / per);
    }
    int GetCellsCount() const { return mCellCount; }
    int CellsPerGroup() const {
        const TParams& p = this->Parameters;
        // A positive setting wins; otherwise the number is worked out from the viewport's current
        // size.
        if (p.cellsPerGroup > 0) return p.cellsPerGroup;
        if (!p.viewport) return 1;
        const Rect r = p.viewport->GetRect();
        const float across =
            this->IsVertical() ? r.width - p.contentPadding.Horizontal() : r.height - p.contentPadding.Vertical();
        const float cell = (this->IsVertical() ? p.cellSize.x : p.cellSize.y) + p.cellSpacing;
        // n cells have only n - 1 gaps, so one gap is added to the space before dividing. With 320
        // across, cells of 100 and gaps of 10, 330 / 110 gives 3. The result is at least 1, which
        // keeps the division in ChangeCellCountTo valid.
        return cell > 0.0f ? std::max(1, static_cast<int>(std::floor((across + p.cellSpacing) / cell))) : 1;
    }
    // The visible cell holder showing a cell, or nullptr.
    TCellViewsHolder* GetCellViewsHolderIfVisible(int cellIndex) const {
        // Only active cells are searched, so the -1 held by unused cells is never matched.
        for (GroupViewsHolder* g : this->VisibleItems())
            for (int c = 0; c < g->NumActiveCells; ++c)
                if (g->ContainingCellViewsHolders[static_cast<size_t>(c)]->ItemIndex == cellIndex)
                    return g->ContainingCellViewsHolders[static_cast<size_t>(c)].get();
        return nullptr;
    }

protected:
    // Makes one cell's object under `groupRoot`; the grid positions it.
    virtual std::unique_ptr<TCellViewsHolder> CreateCellViewsHolder(RectTransform* groupRoot) = 0;
    // Called for active cells only, with ItemIndex already set. Holders are reused, so overwrite
    // whatever an earlier cell left behind.
    virtual void UpdateCellViewsHolder(TCellViewsHolder* cell) = 0;

    // A row's extent along the scrolling axis, the same for each row.
    float GetItemSize(int) override {
        return this->IsVertical() ? this->Parameters.cellSize.y : this->Parameters.cellSize.x;
    }

    std::unique_ptr<GroupViewsHolder> CreateViewsHolder(int) override {
        auto group = std::make_unique<GroupViewsHolder>();
        GameObject* go = GameObject::Create("CellGroup");
        auto* root = go->AddComponent<RectTransform>();
        root->SetParent(this->Parameters.content.Get(), false);
        group->Root = root;
        const TParams& p = this->Parameters;
        const int per = CellsPerGroup();
        for (int c = 0; c < per; ++c) {
            std::unique_ptr<TCellViewsHolder> cell = CreateCellViewsHolder(root);
            if (!cell || !cell->GetRoot()) break;
            RectTransform* r = cell->GetRoot();
            // Offset across the scrolling axis: cell 2 with size 100 and gap 10 starts at 220.
            // Anchors and pivot are both top-left, so a horizontal list negates it to go down.
            const float along = c * ((this->IsVertical() ? p.cellSize.x : p.cellSize.y) + p.cellSpacing);
            r->SetPivot({0, 1});
            if (this->IsVertical()) {
                r->SetAnchors({0, 1}, {0, 1});
                r->SetAnchoredPosition({along, 0});
            } else {
                r->SetAnchors({0, 1}, {0, 1});
                r->SetAnchoredPosition({0, -along});
            }
            r->SetSizeDelta(p.cellSize);
            cell->CollectViews();
            group->ContainingCellViewsHolders.push_back(std::move(cell));
        }
        return group;
    }

    // Fills the group's cells; UpdateViewsHolder of a derived grid should call this.
    void UpdateViewsHolder(GroupViewsHolder* group) override {
        // Row 2 with 4 cells per row starts at cell 8; of 10 cells it shows 8 and 9, and its other
        // two are switched off.
        const int first = group->ItemIndex * group->Capacity();
        group->NumActiveCells = std::clamp(mCellCount - first, 0, group->Capacity());
        for (int c = 0; c < group->Capacity(); ++c) {
            TCellViewsHolder* cell = group->ContainingCellViewsHolders[static_cast<size_t>(c)].get();
            const bool active = c < group->NumActiveCells;
            cell->GetRoot()->GetGameObject()->SetActive(active);
            cell->ItemIndex = active ? first + c : -1;
            if (active) UpdateCellViewsHolder(cell);
        }
    }

private:
    // Counts cells, whereas the base list is given rows; never negative.
    int mCellCount = 0;
};

} // namespace Quendra::UI
