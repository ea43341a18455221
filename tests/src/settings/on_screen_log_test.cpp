#include <gtest/gtest.h>

#include "frame/debug/on_screen_log.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"

namespace Quendra {
namespace {

TEST(OnScreenLog, LineBreaksSplitOrBecomeBlanks) {
    OnScreenLog::Clear();
    OnScreenLog::Add("a\n\nb", Color::White(), true, false);
    OnScreenLog::Add("a\r\nb", Color::White(), false, false);
    OnScreenLog::Add("ignored");
    const auto lines = OnScreenLog::Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "a");
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_EQ(lines[2].text, "a  b");
    OnScreenLog::Clear();
}

// 10-pixel lines in a 100-pixel area: a short log starts at the top; a long one ends at the bottom limit;
// scrolling back stops at the oldest line and stays on its lines while new ones arrive.
TEST(OnScreenLog, TheNewestLineEndsAtTheBottomAndScrollingStopsAtTheOldest) {
    Engine engine;
    EngineScope engineCurrent{engine};
    engine.Step(1.0 / 60);
    OnScreenLog::Clear();
    EXPECT_EQ(OnScreenLog::FirstLineY(10, 100, 5, 5), 0);
    EXPECT_EQ(OnScreenLog::FirstLineY(10, 100, 30, 0), -200);
    OnScreenLog::ScrollReset();
    for (int i = 0; i < 20; ++i) OnScreenLog::ScrollDown(1);
    EXPECT_EQ(OnScreenLog::FirstLineY(10, 100, 30, 0), 0) << "no further back than the oldest line";
    EXPECT_EQ(OnScreenLog::ScrollOffset(), -200);
    EXPECT_EQ(OnScreenLog::FirstLineY(10, 100, 32, 2), 0) << "two new lines keep the view on the same lines";
    EXPECT_EQ(OnScreenLog::ScrollOffset(), -220);
    OnScreenLog::Clear();
}

} // namespace
} // namespace Quendra
