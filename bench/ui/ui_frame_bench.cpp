// Figures for the interface's per-frame cost: layout and event routing for a screen of 500 widgets,
// drawing it into the 2D list, and scrolling a 10,000-row recycled list from end to end.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/event_system.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/recycled_list_view.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"

using namespace Quendra;
using namespace Quendra::UI;

namespace {

// 500 widgets: 10 panels in a grid, each a column of 16 buttons (image, caption) and a few labels.
RectTransform* BuildScreen() {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    auto* root = dynamic_cast<RectTransform*>(canvas->GetTransform());
    auto* grid =
        DefaultControls::CreateElement("Panels", root, {1800, 1000})->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({340, 480});
    grid->SetSpacing({10, 10});
    int widgets = 0;
    // The counter must reach a multiple of 50 for each panel: 1 for the panel, 16 times 3 for the
    // buttons makes 49, and one label brings it to 50. Ten panels give the 500 widgets; the canvas
    // and the grid's own element are not counted. Changing the number of buttons changes how many
    // labels the filling loop adds.
    for (int p = 0; p < 10; ++p) {
        RectTransform* panel = DefaultControls::CreateImage("Panel", dynamic_cast<RectTransform*>(grid->GetTransform()))
                                   ->GetRectTransform();
        panel->GetGameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
        ++widgets;
        for (int b = 0; b < 16; ++b, widgets += 3) {
            DefaultControls::CreateButton("Button", panel, "Button " + std::to_string(b), {300, 24});
        }
        for (; widgets % 50 != 0; ++widgets) DefaultControls::CreateText("Label", panel, "label", {300, 20});
    }
    return root;
}

void LayoutAndEvents500(benchmark::State& state) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas::SetScreenSize({1920, 1080});
    BuildScreen();
    EventSystem* events = DefaultControls::CreateEventSystem()->GetComponent<EventSystem>();
    // One engine step runs before timing, so work done in the first frame stays out of the figure.
    engine.Step(1.0 / 60.0);
    float t = 0;
    for (auto _ : state) {
        Canvas::UpdateAllLayouts();
        UIInputState input;
        // The pointer moves 7 units a pass along a line at half the screen height and wraps at
        // 1900: 7, 14, up to 1897, then 4. The input is built afresh each time, so only its
        // position differs from the defaults.
        t += 7.0f;
        input.pointerPosition = {static_cast<float>(static_cast<int>(t) % 1900), 540.0f};
        events->Process(input);
    }
}
BENCHMARK(LayoutAndEvents500)->Unit(benchmark::kMicrosecond);

void Draw500(benchmark::State& state) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas::SetScreenSize({1920, 1080});
    BuildScreen();
    engine.Step(1.0 / 60.0);
    // Layout is settled before the loop, which leaves only the drawing to be timed.
    Canvas::UpdateAllLayouts();
    Draw2D draw;
    for (auto _ : state) {
        // The same list serves each pass, so it is emptied first; otherwise batches from earlier
        // passes would stay in it and the cost would grow with the iteration count.
        draw.Clear();
        Canvas::DrawAll(draw);
        benchmark::DoNotOptimize(draw.Batches().size());
    }
}
BENCHMARK(Draw500)->Unit(benchmark::kMicrosecond);

struct Row : AbstractViewsHolder {
    Text* label = nullptr;
    // The label is looked up once per holder and kept, so rebinding a row needs no component
    // search. It is null until this has run, and UpdateViewsHolder relies on it.
    void CollectViews() override { label = GetRoot()->GetGameObject()->GetComponent<Text>(); }
};

struct BigList : RecycledListView<ListViewParams, Row> {
    std::unique_ptr<Row> CreateViewsHolder(int) override {
        auto r = std::make_unique<Row>();
        r->Root = DefaultControls::CreateText("Row", Parameters.content.Get(), "")->GetRectTransform();
        return r;
    }
    void UpdateViewsHolder(Row* r) override { r->label->SetText(std::to_string(r->ItemIndex)); }
    // Row heights differ on purpose of the measurement: in 10,000 rows, 3,334 are 60 high and
    // 6,666 are 40, together 466,680 units, and the 9,999 gaps of 4 bring it to 506,676.
    float GetItemSize(int i) override { return i % 3 == 0 ? 60.0f : 40.0f; }
};

// One iteration scrolls the whole 10,000-row list, 600 units (most of a viewport) per engine frame.
void RecycledListScroll10000(benchmark::State& state) {
    Engine engine;
    EngineScope engineCurrent{engine};
    Canvas::SetScreenSize({1920, 1080});
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    ScrollRect* scroll =
        DefaultControls::CreateScrollView("List", dynamic_cast<RectTransform*>(canvas->GetTransform()), {600, 800});
    auto* list = scroll->GetGameObject()->AddComponent<BigList>();
    ListViewParams p;
    p.scrollRect = scroll;
    p.contentSpacing = 4;
    // The parameters are complete before Init takes them, and the item count is set only
    // afterwards.
    list->Init(p);
    list->ChangeItemCountTo(10000);
    int64_t frames = 0;
    for (auto _ : state) {
        // The range takes 50 units a row, close to the average height plus the gap. Offsets go
        // from 0 to 499,800, which is 834 frames per iteration.
        for (float offset = 0; offset < 10000 * 50.0f; offset += 600.0f, ++frames) {
            list->SetScrollOffset(offset);
            engine.Step(1.0 / 60.0);
        }
    }
    // Rate and invert together turn the count into seconds per frame, not frames per second: 834
    // frames in 0.417 s show as 0.0005.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Holders created over the whole run, to be set against the 10,000 items; a figure that nears
    // the item count means rows are not being reused.
    state.counters["rows made"] = list->CreatedViewsHolderCount();
}
BENCHMARK(RecycledListScroll10000)->Unit(benchmark::kMillisecond);

} // namespace
