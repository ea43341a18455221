/*
 * Places rects through anchors, pivots, scales and layout groups and compares the results with
 * positions worked out by hand. Canvas units are based on a 1920 wide reference and y grows
 * upwards, so a rect's x and y are its lower left corner. Changes to layout settings take effect
 * in a rebuild, either through Canvas::UpdateAllLayouts or
 * LayoutRebuilder::ForceRebuildLayoutImmediate, which is why the groups are rebuilt before they
 * are measured. The last numbered checks measure text and need an installed font.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

// The tolerance absorbs float rounding from the scale factors; it is far below one unit.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

struct LayoutTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
    void SetUp() override {
        Canvas::SetScreenSize({1920, 1080});
        canvas = DefaultControls::CreateCanvas("Canvas");
        root = dynamic_cast<RectTransform*>(canvas->GetTransform());
    }
    // Some tests change the screen size, so it is put back here, while the fixture's engine is
    // still current.
    void TearDown() override { Canvas::SetScreenSize({1920, 1080}); }
};

} // namespace

TEST_F(LayoutTest, AnchorsAndPivotsAtSeveralScreenSizes) {
    // A 200x100 box anchored to the top-right corner, pivot at its own top-right, 20 units in.
    RectTransform* box = DefaultControls::CreateElement("Box", root, {200, 100});
    // Both anchors in one corner keep the size fixed. With the pivot there too, the lower left
    // corner is 20 + 200 = 220 units in from the right and 20 + 100 = 120 down from the top.
    box->SetAnchors({1, 1}, {1, 1});
    box->SetPivot({1, 1});
    box->SetAnchoredPosition({-20, -20});
    // A bar stretched across the bottom with 10-unit insets, 50 high.
    RectTransform* bar = DefaultControls::CreateElement("Bar", root);
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    // With stretched anchors the size is added to the anchored span: 1920 - 20 = 1900 wide. The
    // centred pivot splits the missing 20 into 10 on each side.
    bar->SetSizeDelta({-20, 50});
    bar->SetAnchoredPosition({0, 10});

    struct Screen {
        float w, h;
    };
    for (const Screen s : {Screen{1920, 1080}, Screen{1280, 720}, Screen{2400, 1080}}) {
        Canvas::SetScreenSize({s.w, s.h});
        Canvas::UpdateAllLayouts();
        // At 2400x1080, k is 1.25, so the canvas is still 1920 wide but only 1080 / 1.25 = 864
        // high. The box then has its canvas y at 864 - 120 = 744.
        const float k = s.w / 1920.0f; // the canvas is scaled from the 1920-wide reference
        const float cw = s.w / k, ch = s.h / k;
        ExpectRect(box->CanvasRect(), cw - 220, ch - 120, 200, 100);
        ExpectRect(box->ScreenRect(), (cw - 220) * k, (ch - 120) * k, 200 * k, 100 * k);
        ExpectRect(bar->CanvasRect(), 10, 10, cw - 20, 50);
        // The position is that of the pivot, the box's right edge, so only the 20 unit inset is
        // subtracted.
        EXPECT_NEAR(box->ScreenPosition().x, s.w - 20 * k, 0.01f);
    }
}

TEST_F(LayoutTest, NestedScaleAndSizeWithAnchors) {
    RectTransform* panel = DefaultControls::CreateElement("Panel", root, {400, 300});
    panel->SetLocalScale({0.5f, 0.5f, 1});
    RectTransform* child = DefaultControls::CreateElement("Child", panel);
    // Covers the left half of the panel at full height, 200x300 in the panel's own units.
    child->SetAnchors({0, 0}, {0.5f, 1});
    child->SetPivot({0, 0});
    child->SetSizeDelta({0, 0});
    // The panel is centred on the 1920x1080 canvas and drawn at half size.
    ExpectRect(panel->CanvasRect(), 960 - 100, 540 - 75, 200, 150);
    // GetRect ignores the panel's scale and measures from the child's pivot, while CanvasRect
    // below includes the scale and so comes out at 100x150.
    ExpectRect(child->GetRect(), 0, 0, 200, 300);
    ExpectRect(child->CanvasRect(), 860, 465, 100, 150);
    // The width asked for is the final one, so the size delta has to make up the difference to the
    // 200 wide anchor span, which is -150.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_NEAR(child->SizeDelta().x, 50 - 200, 0.01f);
}

TEST_F(LayoutTest, HorizontalGroupSpreadsFlexibleSpaceAndHonoursLayoutElements) {
    RectTransform* row = DefaultControls::CreateElement("Row", root, {500, 60});
    auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // 10 at the left and right, 5 at the top and bottom: the children get 500 - 20 = 480 by 60 -
    // 10 = 50.
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(20);
    // Otherwise A would take a share of the spare width too; now it goes to B alone, the one child
    // with a flexible width.
    group->SetChildForceExpandWidth(false);
    RectTransform* a = DefaultControls::CreateElement("A", row);
    a->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform* b = DefaultControls::CreateElement("B", row);
    auto* eb = b->GetGameObject()->AddComponent<LayoutElement>();
    eb->SetMinWidth(50);
    eb->SetFlexibleWidth(1);
    RectTransform* ignored = DefaultControls::CreateElement("Ignored", row, {33, 33});
    ignored->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Row is x 710..1210, y 510..570. A: preferred 100; B takes what is left of 480 - 20 spacing.
    ExpectRect(a->CanvasRect(), 720, 515, 100, 50);
    // B starts at 720 + 100 + 20 = 840 and gets 480 - 20 - 100 = 360.
    ExpectRect(b->CanvasRect(), 840, 515, 360, 50);
    // Keeps its own 33x33 around its centred pivot, and adds neither width nor spacing to the row.
    ExpectRect(ignored->GetRect(), -16.5f, -16.5f, 33, 33);
    // B states no preferred width, so its minimum of 50 counts in its place; the total is 190.
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 100 + 20 + 50 + 10);
}

TEST_F(LayoutTest, VerticalGroupWithFitterGrowsToItsChildren) {
    RectTransform* column = DefaultControls::CreateElement("Column", root, {300, 10});
    // With the pivot on the top edge, the column grows downwards as the fitter changes its height.
    column->SetPivot({0.5f, 1});
    auto* group = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = column->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        DefaultControls::CreateElement("Row" + std::to_string(i), column)
            ->GetGameObject()
            ->AddComponent<LayoutElement>()
            ->SetPreferredHeight(40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Three rows of 40 and two gaps of 4 make 128, replacing the initial height of 10.
    EXPECT_FLOAT_EQ(column->GetRect().height, 3 * 40 + 2 * 4);
    const Rect top = column->CanvasRect();
    // The third row begins 2 * 44 = 88 below the top and ends at 128, so its lower edge is the
    // column's.
    ExpectRect(column->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<RectTransform>()->CanvasRect(), top.x,
               top.YMax() - 128, 300, 40);
}

TEST_F(LayoutTest, GridFixedColumnsAndTextPreferredWidth) {
    RectTransform* grid = DefaultControls::CreateElement("Grid", root, {400, 400});
    grid->SetPivot({0, 1});
    auto* g = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 30});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    // Five cells in three columns fill one row and two places of the next.
    for (int i = 0; i < 5; ++i) cells.push_back(DefaultControls::CreateElement("Cell", grid));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    const Rect r = grid->CanvasRect();
    ExpectRect(cells[0]->CanvasRect(), r.x, r.YMax() - 30, 50, 30);
    ExpectRect(cells[2]->CanvasRect(), r.x + 120, r.YMax() - 30, 50, 30);
    // Index 4 is the second cell of the second row: one step of 50 + 10 = 60 to the right, with
    // its lower edge at 30 + 5 + 30 = 65 below the top.
    ExpectRect(cells[4]->CanvasRect(), r.x + 60, r.YMax() - 65, 50, 30);
    EXPECT_FLOAT_EQ(g->PreferredHeight(), 65);

    // Cells that take no room still lay out in one line, without the counts overflowing.
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    // With no size and no spacing, any number of cells fits across, so the column count cannot
    // simply come from the width.
    g->SetCellSize({0, 0});
    g->SetSpacing({0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_FLOAT_EQ(cells[4]->CanvasRect().y, cells[0]->CanvasRect().y);

    Text* label = DefaultControls::CreateText("Label", root, "Pocketed");
    // Text widths need a font; the grid checks above have run by now.
    if (!label->GetFont()) GTEST_SKIP() << "font not installed";
    const float w = label->PreferredWidth();
    EXPECT_GT(w, 0.0f);
    label->SetText("Pocketed Pocketed");
    // More than double, because the space between the words has a width as well.
    EXPECT_GT(label->PreferredWidth(), 2 * w);
    // Colour tags do not count towards the width.
    label->SetText("<color=#FF0000>Pocketed</color>");
    EXPECT_NEAR(label->PreferredWidth(), w, 0.01f);
    // The width is measured at the canvas's pixel scale and reported in canvas units.
    Canvas::SetScreenSize({960, 540});
    // Applies the new scale of 960 / 1920 = 0.5 at once, without waiting for a layout pass.
    canvas->GetGameObject()->GetComponent<CanvasScaler>()->Apply();
    // Dividing by the pixels per unit turns the measured width back into canvas units. Glyphs
    // measured at half size need not scale exactly, hence the 10 percent margin.
    EXPECT_NEAR(label->PreferredWidthOf("Pocketed") / label->PixelsPerUnit(), w, w * 0.1f);
}
