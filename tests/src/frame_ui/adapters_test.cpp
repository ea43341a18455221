/*
 * Tests how the list and grid adapters link their items for navigation and when they release row
 * pictures. RowList and CellGrid fill in the creation and update hooks with real buttons, and
 * AdapterTest supplies the scroll view and the fallback buttons. A test adds the adapter, sets any
 * hooks it needs, calls Init with its parameters and then sets the item count, after which the
 * rows can be read from VisibleItems(). Hooks set after the count would come too late for the
 * first update of the rows.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/widgets/korvel_grid_scroll_adapter.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "panel_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"

using namespace Quendra;
using namespace Quendra::Testing;

namespace {

struct RowHolder : KorvelAbstractViewHolder {
    UI::RawImage* picture = nullptr;
    // Works from the root, so it can run only once CreateViewsHolder has set Root. The picture is
    // looked up among the children, while the selectable is the button on the root itself.
    void CollectViews() override {
        picture = GetRoot()->GetGameObject()->GetComponentInChildren<UI::RawImage>();
        NavigatableSelection = GetRoot()->GetGameObject()->GetComponent<UI::Button>();
    }
};

// Rows are buttons with a picture and an "Image_Item" image; `pictureOf` chooses each row's texture.
struct RowList : KorvelScrollAdapter<KorvelBaseParams, RowHolder> {
    std::function<TexturePtr(int)> pictureOf;
    // Item indices whose rows lose their selectable at update time.
    std::set<int> withoutSelectable;
    // Builds the row under the list's content and leaves picture and selectable to CollectViews.
    std::unique_ptr<RowHolder> CreateViewsHolder(int) override {
        auto h = std::make_unique<RowHolder>();
        UI::Button* b = UI::DefaultControls::CreateButton("Row", Parameters.content.Get(), "");
        UI::DefaultControls::CreateElement("Picture", b->GetGameObject()->GetComponent<UI::RectTransform>())
            ->GetGameObject()
            ->AddComponent<UI::RawImage>();
        UI::DefaultControls::CreateImage("Image_Item", b->GetGameObject()->GetComponent<UI::RectTransform>());
        h->Root = b->GetGameObject()->GetComponent<UI::RectTransform>();
        return h;
    }
    // Fills the row and then hands over to the base update. The selectables are removed before
    // that call, and from every visible row, not just this one, so that the base class already
    // finds the gaps.
    void UpdateViewsHolder(RowHolder* h) override {
        // UnloadTexture disables the picture, so a row that is updated again has to switch it back
        // on.
        h->picture->SetEnabled(true);
        h->picture->SetTexture(pictureOf ? pictureOf(h->ItemIndex) : nullptr);
        for (RowHolder* row : VisibleItems())
            if (withoutSelectable.count(row->ItemIndex)) row->NavigatableSelection = nullptr;
        KorvelScrollAdapter::UpdateViewsHolder(h);
    }
    // Three rows of 100 fill the 300-high scroll view, so the tests' lists fit without scrolling.
    float GetItemSize(int) override { return 100.0f; }
};

struct CellHolder : KorvelAbstractViewHolder {
    void CollectViews() override { NavigatableSelection = GetRoot()->GetGameObject()->GetComponent<UI::Button>(); }
};

struct CellGrid : KorvelGridScrollAdapter<KorvelGridBaseParams, CellHolder> {
    // The cell goes under its group's root, not directly under the list's content.
    std::unique_ptr<CellHolder> CreateCellViewsHolder(UI::RectTransform* groupRoot) override {
        auto c = std::make_unique<CellHolder>();
        c->Root = UI::DefaultControls::CreateButton("Cell", groupRoot, "")
                      ->GetGameObject()
                      ->GetComponent<UI::RectTransform>();
        return c;
    }
    void UpdateCellViewsHolder(CellHolder*) override {}
};

// Up, Down and Side stand in as the targets for items that have no neighbour in a direction.
struct AdapterTest : ::testing::Test, PanelFixture {
    UI::ScrollRect* scroll = nullptr;
    UI::Button* up = nullptr;
    UI::Button* down = nullptr;
    UI::Button* side = nullptr;
    void SetUp() override {
        scroll = UI::DefaultControls::CreateScrollView("List", root, {300, 300});
        up = UI::DefaultControls::CreateButton("Up", root, "");
        down = UI::DefaultControls::CreateButton("Down", root, "");
        side = UI::DefaultControls::CreateButton("Side", root, "");
    }
    // Shared by the list and grid parameter types. Left and right get the same button, so a check
    // on side alone can't tell the two directions apart.
    template <class P>
    P Params(bool explicitNavigation) {
        P p;
        p.scrollRect = scroll;
        p.ExplicitNavigation = explicitNavigation;
        p.DefaultUpNavigation = up;
        p.DefaultDownNavigation = down;
        p.DefaultLeftNavigation = side;
        p.DefaultRightNavigation = side;
        return p;
    }
    static UI::Selectable* Sel(RowHolder* h) { return h->NavigatableSelection.Get(); }
};

} // namespace

// In a vertical list up and down follow the neighbouring rows, and the defaults take over at the
// two ends. Left and right have no neighbours, so each row gets the defaults there.
TEST_F(AdapterTest, VerticalRowsLinkToEachOtherAndToTheDefaults) {
    auto* list = scroll->GetGameObject()->AddComponent<RowList>();
    list->Init(Params<KorvelBaseParams>(true));
    list->ChangeItemCountTo(3);
    const auto& rows = list->VisibleItems();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Sel(rows[0])->GetNavigation().mode, UI::Navigation::Mode::Explicit);
    EXPECT_EQ(Sel(rows[0])->GetNavigation().selectOnUp.Get(), up);
    EXPECT_EQ(Sel(rows[0])->GetNavigation().selectOnDown.Get(), Sel(rows[1]));
    EXPECT_EQ(Sel(rows[1])->GetNavigation().selectOnUp.Get(), Sel(rows[0]));
    EXPECT_EQ(Sel(rows[2])->GetNavigation().selectOnDown.Get(), down);
    for (auto* r : rows) {
        EXPECT_EQ(Sel(r)->GetNavigation().selectOnLeft.Get(), side);
        EXPECT_EQ(Sel(r)->GetNavigation().selectOnRight.Get(), side);
    }
}

// Row 1 of three has no selectable. Row 0 then treats itself as the last row and links down to the
// default, and row 2 is never reached, so its button keeps the automatic mode it was created with.
TEST_F(AdapterTest, ARowWithoutASelectableEndsTheWalkAndNoLinksWhenOff) {
    auto* list = scroll->GetGameObject()->AddComponent<RowList>();
    list->withoutSelectable = {1};
    list->Init(Params<KorvelBaseParams>(true));
    list->ChangeItemCountTo(3);
    const auto rows = list->VisibleItems();
    UI::Selectable* third = rows[2]->GetRoot()->GetGameObject()->GetComponent<UI::Button>();
    EXPECT_EQ(third->GetNavigation().mode, UI::Navigation::Mode::Automatic)
        << "rows after the gap keep their old links";
    EXPECT_EQ(Sel(rows[0])->GetNavigation().selectOnDown.Get(), down) << "no next selectable: the default";

    auto* plain = scroll->GetGameObject()->AddComponent<RowList>();
    auto* otherScroll = UI::DefaultControls::CreateScrollView("Other", root, {300, 300});
    auto p = Params<KorvelBaseParams>(false);
    // The second adapter sits on the same object as the first, so it needs its own scroll view to
    // keep its rows apart.
    p.scrollRect = otherScroll;
    plain->Init(p);
    plain->ChangeItemCountTo(2);
    EXPECT_EQ(Sel(plain->VisibleItems()[0])->GetNavigation().mode, UI::Navigation::Mode::Automatic);
}

TEST_F(AdapterTest, PicturesSharedByAnotherRowAreNotReleased) {
    TexturePtr shared = Texture::Create(2, 2), own = Texture::Create(2, 2);
    auto* list = scroll->GetGameObject()->AddComponent<RowList>();
    // Rows 0 and 1 show the same texture; row 2 has one to itself.
    list->pictureOf = [&](int i) { return i == 2 ? own : shared; };
    std::vector<std::pair<TexturePtr, int>> released;
    // Replaces a hook that is shared beyond this test. It captures the local list by reference, so
    // it has to be cleared before the test returns.
    KorvelAdapterPictures::TextureReleaser() = [&](const TexturePtr& t, int id) { released.emplace_back(t, id); };
    list->Init(Params<KorvelBaseParams>(false));
    list->ChangeItemCountTo(3);
    auto rows = list->VisibleItems();
    EXPECT_TRUE(list->IsTextureUsedByAnotherViewsHolder(shared, rows[0]));
    EXPECT_FALSE(list->IsTextureUsedByAnotherViewsHolder(own, rows[2]));

    // Unloading empties and disables the row's own picture in either case. The texture itself is
    // released only when no other row shows it, so the call for row 2 reaches the hook and this
    // one doesn't.
    list->UnloadTexture(rows[0], 42);
    EXPECT_TRUE(released.empty()) << "row 1 still shows the shared picture";
    EXPECT_EQ(rows[0]->picture->GetTexture(), nullptr);
    EXPECT_FALSE(rows[0]->picture->Enabled());
    list->UnloadTexture(rows[2], 42);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].first, own);
    EXPECT_EQ(released[0].second, 42);

    // The image is picked by its name, so the button's own background on the row's root stays
    // enabled.
    list->DisableVisibleItemSprites();
    for (auto* r : rows) {
        EXPECT_FALSE(r->GetRoot()->Find("Image_Item")->GetGameObject()->GetComponent<UI::Image>()->Enabled());
        EXPECT_TRUE(r->GetRoot()->GetGameObject()->GetComponent<UI::Image>()->Enabled()) << "only Image_Item";
    }
    KorvelAdapterPictures::TextureReleaser() = nullptr;
}

// Six cells at three per group make two groups. Left and right move within a group, and up and
// down go to the same column of the neighbouring group: cell (0, 0) leads down to (1, 0), and (1,
// 2) leads up to (0, 2). Cells at the outer edges take the defaults.
TEST_F(AdapterTest, GridCellsLinkAcrossGroups) {
    auto* grid = scroll->GetGameObject()->AddComponent<CellGrid>();
    auto p = Params<KorvelGridBaseParams>(true);
    p.cellSize = {80, 80};
    p.cellsPerGroup = 3;
    grid->Init(p);
    grid->ChangeCellCountTo(6);
    const auto& groups = grid->VisibleItems();
    ASSERT_EQ(groups.size(), 2u);
    // Arguments are the group and then the column inside it.
    auto cell = [&](int g, int c) { return groups[g]->ContainingCellViewsHolders[c]->NavigatableSelection.Get(); };
    const UI::Navigation first = cell(0, 0)->GetNavigation();
    EXPECT_EQ(first.selectOnLeft.Get(), side);
    EXPECT_EQ(first.selectOnRight.Get(), cell(0, 1));
    EXPECT_EQ(first.selectOnUp.Get(), up);
    EXPECT_EQ(first.selectOnDown.Get(), cell(1, 0));
    EXPECT_EQ(cell(1, 2)->GetNavigation().selectOnDown.Get(), down);
    EXPECT_EQ(cell(1, 2)->GetNavigation().selectOnUp.Get(), cell(0, 2));
    EXPECT_EQ(cell(0, 2)->GetNavigation().selectOnRight.Get(), side);
}
