/*
 * Checks that a scrolled list shows the right items from a small pool of row holders, that a new
 * smooth scroll ends the one before it, and that a grid packs its cells into groups. The fixture
 * makes an engine current and builds a 300 by 400 scroll view; a list component is then added to
 * it and given its parameters through Init before an item count is set. The view calls back into
 * the test classes for item sizes, new holders and refills, and the tests read the visible holders
 * to see the outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/recycled_grid_view.h"
#include "platform/ui/recycled_list_view.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

struct RowHolder : AbstractViewsHolder {
    Text* label = nullptr;
    // UpdateViewsHolder uses label without a check, so this lookup has to run, with Root already
    // set, before the first fill.
    void CollectViews() override { label = GetRoot()->GetGameObject()->GetComponentInChildren<Text>(); }
};

// Rows alternate 40 and 80 units high; each shows its item index.
struct NumberList : RecycledListView<ListViewParams, RowHolder> {
    int created = 0;
    int fills = 0;
    std::unique_ptr<RowHolder> CreateViewsHolder(int) override {
        ++created;
        auto h = std::make_unique<RowHolder>();
        // The row is a child of the scrolled content and starts with no text; its number is
        // written only by UpdateViewsHolder, so a reused row gets a new one the same way.
        h->Root = DefaultControls::CreateText("Row", Parameters.content.Get(), "")->GetRectTransform();
        return h;
    }
    void UpdateViewsHolder(RowHolder* h) override {
        ++fills;
        h->label->SetText(std::to_string(h->ItemIndex));
    }
    // With the spacing of 10, a pair of rows takes 40 + 10 + 80 + 10 = 140 units: item 4 starts at
    // 280 and item 5 at 330.
    float GetItemSize(int i) override { return i % 2 == 0 ? 40.0f : 80.0f; }
};

struct CellHolder : AbstractViewsHolder {};

struct NumberGrid : RecycledGridView<GridViewParams, CellHolder> {
    std::unique_ptr<CellHolder> CreateCellViewsHolder(RectTransform* groupRoot) override {
        auto c = std::make_unique<CellHolder>();
        c->Root = DefaultControls::CreateElement("Cell", groupRoot);
        return c;
    }
    void UpdateCellViewsHolder(CellHolder*) override {}
};

struct ListTest : ::testing::Test {
    Engine engine;
    // Declared after engine, so it is destroyed first and the engine outlives its scope.
    EngineScope engineCurrent{engine};
    ScrollRect* scroll = nullptr;
    void SetUp() override {
        Canvas::SetScreenSize({1920, 1080});
        Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
        scroll =
            DefaultControls::CreateScrollView("List", dynamic_cast<RectTransform*>(canvas->GetTransform()), {300, 400});
    }
    template <class T>
    T* Make(ListViewParams::Orientation o = ListViewParams::Orientation::Vertical) {
        T* list = scroll->GetGameObject()->AddComponent<T>();
        // The parameter type is taken from T itself, so a list with its own parameter type needs
        // no change here.
        typename std::remove_reference_t<decltype(list->Parameters)> p;
        p.scrollRect = scroll;
        p.contentSpacing = 10;
        p.orientation = o;
        list->Init(p);
        return list;
    }
    static std::vector<int> Indexes(const std::vector<RowHolder*>& rows) {
        std::vector<int> out;
        for (auto* r : rows) out.push_back(r->ItemIndex);
        return out;
    }
};

} // namespace

TEST_F(ListTest, ThousandRowsReuseCellsAndJump) {
    auto* list = Make<NumberList>();
    list->ChangeItemCountTo(1000);
    // 400 units of viewport: rows at 0,50,140,190,280,330 start inside it.
    EXPECT_EQ(Indexes(list->VisibleItems()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const int made = list->CreatedViewsHolderCount();
    EXPECT_EQ(list->VisibleItems()[3]->label->GetText(), "3");

    std::set<RowHolder*> seen;
    for (int step = 0; step < 400; ++step) {
        // Steps of 150 are shorter than the 400 unit viewport, so neighbouring windows overlap.
        // The last offset is 399 * 150 = 59850, which is 427 pairs and 70 units on, inside item
        // 855.
        list->SetScrollOffset(step * 150.0f);
        engine.Step(1.0 / 60.0);
        for (auto* h : list->VisibleItems()) {
            seen.insert(h);
            ASSERT_EQ(h->label->GetText(), std::to_string(h->ItemIndex));
        }
    }
    EXPECT_LE(list->CreatedViewsHolderCount(), made + 2) << "rows are reused, not made per item";
    // The set keeps distinct pointers, so equal counts mean that each holder made was also shown
    // at some step.
    EXPECT_EQ(static_cast<int>(seen.size()), list->CreatedViewsHolderCount());

    list->ScrollTo(500, 0.0f, 0.0f);
    ASSERT_GT(list->VisibleItemsCount(), 0);
    EXPECT_EQ(list->VisibleItems().front()->ItemIndex, 500);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 250 * 140.0f); // 250 pairs of (40 + 10) and (80 + 10)
    list->ScrollTo(999, 1.0f, 1.0f);                     // the last item's end at the viewport's end
    EXPECT_EQ(list->VisibleItems().back()->ItemIndex, 999);
    list->ScrollTo(-5);
    EXPECT_EQ(list->VisibleItems().front()->ItemIndex, 0);

    // Fewer items: the scroll position is clamped and rows refilled.
    list->ChangeItemCountTo(3);
    EXPECT_EQ(Indexes(list->VisibleItems()), (std::vector<int>{0, 1, 2}));
    list->ChangeItemCountTo(0);
    EXPECT_EQ(list->VisibleItemsCount(), 0);
}

TEST_F(ListTest, SmoothScrollStopsThePreviousOne) {
    auto* list = Make<NumberList>();
    list->ChangeItemCountTo(1000);
    bool firstDone = false, secondDone = false;
    list->SmoothScrollTo(900, 0.5f, 0, 0, [&] { firstDone = true; });
    engine.Step(0.1);
    list->SmoothScrollTo(10, 0.2f, 0, 0, [&] { secondDone = true; });
    // 30 steps of 0.05 make 1.5 seconds, longer than either scroll, so the first callback would
    // have run by now if its scroll had gone on.
    for (int i = 0; i < 30; ++i) engine.Step(0.05);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(list->VisibleItems().front()->ItemIndex, 10);
    list->Dispose();
    EXPECT_EQ(list->CreatedViewsHolderCount(), 0);
}

TEST_F(ListTest, GridGroupsCellsAndFillsTheLastGroupPartly) {
    auto* grid = scroll->GetGameObject()->AddComponent<NumberGrid>();
    GridViewParams p;
    p.scrollRect = scroll;
    p.cellSize = {80, 50};
    p.cellSpacing = 10;
    grid->Init(p);
    grid->ChangeCellCountTo(10);
    // The viewport is 280 wide: three 80-wide cells with 10 between fit in a group.
    EXPECT_EQ(grid->CellsPerGroup(), 3);
    // The items of a grid are its groups, not its cells: 10 cells at 3 to a group give 3 + 3 + 3 +
    // 1.
    EXPECT_EQ(grid->GetItemsCount(), 4);
    ASSERT_EQ(grid->VisibleItemsCount(), 4);
    auto* last = grid->VisibleItems().back();
    EXPECT_EQ(last->NumActiveCells, 1);
    EXPECT_EQ(last->ContainingCellViewsHolders[0]->ItemIndex, 9);
    EXPECT_FALSE(last->ContainingCellViewsHolders[1]->GetRoot()->GetGameObject()->ActiveSelf());
    ASSERT_NE(grid->GetCellViewsHolderIfVisible(4), nullptr);
    // Cells 3 and 4 are the first two of the second group, so they lie one cell width and one gap
    // apart, 80 + 10.
    EXPECT_EQ(grid->GetCellViewsHolderIfVisible(4)->GetRoot()->CanvasRect().x,
              grid->GetCellViewsHolderIfVisible(3)->GetRoot()->CanvasRect().x + 90);
}
