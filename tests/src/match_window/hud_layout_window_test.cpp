// Where the match's HUD stands over the table: snooker's potted-ball counters inside their board, and the
// camera button off the playing area in the top view of every game, where a ball under it could not be seen.
#include <gtest/gtest.h>

#include "windowed_match_test.h"
#include "content/tables/table_layouts.h"
#include "match/v2_camera_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {
namespace {

using QuendraService::GameType;

// Checks HUD placement by comparing screen rectangles once a match has started and its balls are
// at rest. Inside accepts shared edges, so a part flush with its board passes; Overlap needs a
// common area, so rectangles that merely touch do not count. The snooker test measures parts of
// the board against the controller's rectangle, while the camera test projects the table's playing
// area to the screen and compares it with the button.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

struct HudLayoutWindow : WindowedMatchTest {};

TEST_F(HudLayoutWindow, SnookersCountersStayInsideTheirBoard) {
    Open(GameType::Snooker);
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->AreBallsResting() && State() >= 0; }, 900));
    Step(30);
    ScoreboardController* boards = gm->Interface()->Scoreboards.Get();
    ASSERT_NE(boards, nullptr);
    // The measure is the rectangle of the scoreboard controller's own object, not that of the
    // snooker root beneath it.
    const Rect backing = boards->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect();
    GameObject* board = boards->Snooker.Root.Get();
    ASSERT_TRUE(board && board->ActiveInHierarchy());
    int checked = 0;
    for (UI::Graphic* part : board->GetComponentsInChildren<UI::Graphic>()) {
        // Only the ball dots, found by name, and texts of any kind are measured; other graphics on
        // the board are skipped.
        if (part->GetGameObject()->Name() != "SnookerBall" && !dynamic_cast<UI::Text*>(part)) continue;
        const Rect r = part->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(r, backing)) << part->GetGameObject()->Name() << " at y " << r.y << ".." << r.YMax()
                                        << " outside the board's " << backing.y << ".." << backing.YMax();
        ++checked;
    }
    // Guards against a loop that matched nothing and so passed. Fourteen dots and fourteen counts
    // make 28; other texts on the board are counted too, hence at least.
    EXPECT_GE(checked, 28) << "the fourteen colour dots and their counts";
}

TEST_F(HudLayoutWindow, TheCameraButtonStaysOffThePlayingAreaInTheTopView) {
    for (const TableLayout& layout : {TableLayouts::EightBall(), TableLayouts::Snooker(), TableLayouts::Carom()}) {
        Open(layout.Game);
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted() && gm->AreBallsResting() && State() >= 0; }, 900));
        // Looked up afresh on each pass, since every game is opened as its own match.
        V2CameraManager* cameras = gm->Cameras();
        // Pool games open on ball in hand in the top view; a carom match is turned to it with the button.
        if (cameras->CurrentCameraType() != V2CameraType::TopCam) {
            gm->Interface()->CameraUIMgr->ChangeCamera();
            // The button's change is waited for, because the projection below has to use the top
            // camera.
            ASSERT_TRUE(StepUntil([&] { return cameras->CurrentCameraType() == V2CameraType::TopCam; }, 120));
        }
        Step(10);
        const Camera* top = cameras->GetCurrentCamera();
        ASSERT_NE(top, nullptr);
        const float s = gm->RenderScaleMultiplier();
        // Starts inside out, so the first corner projected replaces both extremes.
        Vector3 low{1e9f, 1e9f, 0}, high{-1e9f, -1e9f, 0};
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                // The table is centred on the origin with its length along x. A length of 2, a
                // width of 1 and a scale of 10 would put the corners at x -10 and 10, z -5 and 5.
                const Vector3 p = top->WorldToScreenPoint(Vector3{x * layout.Length, 0, z * layout.Width} * s);
                // Which corner lands lowest or leftmost depends on how the camera is turned, so
                // all four go through both minimum and maximum.
                low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
                high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
            }
        // Turns the extremes into origin and size: x from 100 to 700 becomes x 100 with width 600.
        const Rect cloth{low.x, low.y, high.x - low.x, high.y - low.y};
        const Rect button =
            gm->Interface()->CameraUIMgr->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect();
        // A non-fatal check, so one game's failure still lets the remaining tables be tested; the
        // layout's name tells them apart.
        EXPECT_FALSE(Overlap(button, cloth)) << layout.Name << ": the button at x " << button.x << ".." << button.XMax()
                                             << " over the cloth's " << cloth.x << ".." << cloth.XMax();
    }
}

} // namespace
} // namespace Quendra
