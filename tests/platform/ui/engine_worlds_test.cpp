/*
 * Runs two engines in one process and checks that the static calls on RenderSystem, Canvas,
 * QualitySettings and Screen answer for whichever engine the innermost EngineScope names. State is
 * written under one engine, looked for under the other, then read back under the first. One engine
 * is then destroyed and the survivor still has to step. A second test covers when a RenderSystem
 * becomes current for an engine and when it stops being so.
 */
#include <gtest/gtest.h>

#include <memory>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/quality_settings.h"
#include "platform/render/headless_backend.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/default_controls.h"

using namespace Quendra;
using namespace Quendra::UI;

// Two engines side by side (a gallery beside the game, two test worlds) each keep their own canvases,
// renderer and display settings: nothing of one shows in the other, and either may go first.
TEST(EngineWorlds, TwoEnginesKeepSeparateCanvasesRenderersAndDisplaySettings) {
    for (const bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "first engine goes first" : "second engine goes first");
        // Held by pointer so that either engine can be destroyed halfway through, while its render
        // system, a local declared later, lives on until the end of the pass.
        auto first = std::make_unique<Engine>();
        auto second = std::make_unique<Engine>();
        RenderSystem firstRender(std::make_unique<HeadlessBackend>());
        RenderSystem secondRender(std::make_unique<HeadlessBackend>());
        Canvas* firstCanvas = nullptr;
        {
            EngineScope scope(*first);
            firstRender.AttachTo(*first);
            firstCanvas = DefaultControls::CreateCanvas("First", 0);
            QualitySettings::SetQualityLevel(3);
            Screen::SetFullScreen(true);
        }
        {
            EngineScope scope(*second);
            secondRender.AttachTo(*second);
            EXPECT_EQ(RenderSystem::Current(), &secondRender);
            EXPECT_TRUE(Canvas::RootCanvases().empty()) << "the first engine's canvas shows here";
            Canvas* secondCanvas = DefaultControls::CreateCanvas("Second", 0);
            EXPECT_EQ(Canvas::RootCanvases(), std::vector<Canvas*>{secondCanvas});
            // Level 1 is what an engine reports when nobody has set one; a 3 here would be the
            // first engine's value leaking in.
            EXPECT_EQ(QualitySettings::QualityLevel(), 1);
            bool fullScreen = false;
            EXPECT_FALSE(Screen::TakeFullScreenRequest(fullScreen)) << "the first engine's request is taken here";
        }
        {
            EngineScope scope(*first);
            EXPECT_EQ(RenderSystem::Current(), &firstRender);
            EXPECT_EQ(Canvas::RootCanvases(), std::vector<Canvas*>{firstCanvas});
            EXPECT_EQ(QualitySettings::QualityLevel(), 3);
            bool fullScreen = false;
            // Still waiting, because the failed take under the second engine did not use up this
            // engine's request.
            EXPECT_TRUE(Screen::TakeFullScreenRequest(fullScreen));
            EXPECT_TRUE(fullScreen);
        }
        (firstGoesFirst ? first : second).reset();
        {
            // reset() leaves a null pointer, so testing first picks the survivor: with
            // firstGoesFirst true, first is null and second is used.
            Engine& left = first ? *first : *second;
            RenderSystem& leftRender = first ? firstRender : secondRender;
            EngineScope scope(left);
            EXPECT_EQ(RenderSystem::Current(), &leftRender);
            EXPECT_EQ(Canvas::RootCanvases().size(), 1u);
            // A whole step shows that the survivor's frame does not reach into the destroyed
            // engine.
            left.Step(1.0 / 60.0);
        }
    }
}

// A render system bound to no engine is nobody's current one, and one that goes unbinds itself.
TEST(EngineWorlds, RenderSystemIsCurrentOnlyForTheEngineItIsBoundTo) {
    Engine engine;
    EngineScope scope(engine);
    EXPECT_EQ(RenderSystem::Current(), nullptr);
    {
        RenderSystem unbound(std::make_unique<HeadlessBackend>());
        EXPECT_EQ(RenderSystem::Current(), nullptr);
        RenderSystem bound(std::make_unique<HeadlessBackend>());
        // Constructing a RenderSystem does not make it current, as unbound shows just above; this
        // call does.
        bound.BindTo(engine);
        EXPECT_EQ(RenderSystem::Current(), &bound);
    }
    EXPECT_EQ(RenderSystem::Current(), nullptr);
    // The step runs after the bound render system has been destroyed, so the engine has to manage
    // without one.
    engine.Step(1.0 / 60.0);
}
