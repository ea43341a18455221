// Opens a real window (under Xvfb in CI), draws the eight-ball table scene, writes it to a PNG in the
// build tree and checks it by pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "content/tables/table_layouts.h"
#include "content/visuals/table_showcase.h"
#include "content/visuals/orbit_camera.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/draw_2d.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"

using namespace Quendra;

namespace {
class TableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.VSync = false;
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        window->AttachTo(engine);
    }
    void TearDown() override { window.reset(); }

    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<Window> window;
};

float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The pixel at a world point as the camera sees it.
Color32 PixelAt(const Texture& shot, const Camera& cam, Vector3 world) {
    const Vector3 s = cam.WorldToScreenPoint(world);
    return shot.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}
} // namespace

TEST_F(TableWindowTest, EightBallTableRendersLitWithItsBalls) {
    Camera* cam = TableShowcase::Build(QuendraService::GameType::EightBall);
    cam->GetComponent<OrbitCamera>()->Speed = 0; // a fixed view to check against
    for (int i = 0; i < 3; ++i) engine.Step(1.0 / 60);
    auto shot = window->Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    const Texture& image = *shot.Value();
    ASSERT_EQ(image.Width(), window->Width());
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(image.SavePng((dir / "table_eight_ball.png").string()));

    const TableLayout layout = TableLayouts::EightBall();
    // Cloth at the centre spot: the cloth's hue, lit (the direction of its colour, any brightness).
    const Color32 centre = PixelAt(image, *cam, {0, 0, 0});
    const Vector3 seen = Vector3(centre.r, centre.g, centre.b).Normalized();
    const Vector3 cloth = Vector3(layout.ClothColour.r, layout.ClothColour.g, layout.ClothColour.b).Normalized();
    EXPECT_GT(Vector3::Dot(seen, cloth), 0.97f) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
    EXPECT_GT(Luma(centre), 40.0f);
    // A ball's colour where the ball is: the one ball is yellow, the eight black, the cue ball white.
    for (const TableBall& b : layout.Balls) {
        const Color32 p = PixelAt(image, *cam, b.Position);
        if (b.Number == 1) {
            EXPECT_TRUE(p.r > 120 && p.g > 90 && p.b < p.g * 0.6f) << int(p.r) << "," << int(p.g) << "," << int(p.b);
        } else if (b.Number == 8) {
            EXPECT_LT(Luma(p), 70.0f);
        } else if (b.IsCueBall) {
            EXPECT_GT(Luma(p), 150.0f);
        }
    }
    // Nothing black where the table is: a grid over the cloth away from the balls and pockets.
    int dark = 0, samples = 0;
    for (float u = -0.4f; u <= 0.4f; u += 0.1f)
        for (float v = -0.35f; v <= 0.35f; v += 0.1f) {
            const Vector3 p{u * layout.Length, 0, v * layout.Width};
            bool nearBall = false;
            for (const TableBall& b : layout.Balls)
                nearBall |= Vector3::Distance(b.Position.Flattened(), p) < layout.BallRadius * 4;
            if (nearBall) continue;
            ++samples;
            dark += Luma(PixelAt(image, *cam, p)) < 25.0f;
        }
    EXPECT_GT(samples, 30);
    EXPECT_EQ(dark, 0);
}

// Every other game's table: its cloth at the centre and its cue ball where the rack puts it.
class EveryTableTest : public TableWindowTest, public ::testing::WithParamInterface<QuendraService::GameType> {};

TEST_P(EveryTableTest, ClothAndCueBallShow) {
    Camera* cam = TableShowcase::Build(GetParam());
    cam->GetComponent<OrbitCamera>()->Speed = 0;
    engine.Step(1.0 / 60);
    auto shot = window->Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    const TableLayout layout = TableLayouts::ForGame(GetParam());
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.Value()->SavePng((dir / (layout.Name + ".png")).string()));
    // The centre, or the nearest spot of bare cloth to it (snooker keeps its blue on the centre spot).
    Vector3 bare;
    for (float z : {0.0f, 0.15f, 0.3f}) {
        bare = {0, 0, z * layout.Width};
        bool clear = true;
        for (const TableBall& b : layout.Balls)
            clear &= Vector3::Distance(b.Position.Flattened(), bare) > 3 * layout.BallRadius;
        if (clear) break;
    }
    const Color32 centre = PixelAt(*shot.Value(), *cam, bare);
    const Vector3 seen = Vector3(centre.r, centre.g, centre.b).Normalized();
    const Vector3 cloth = Vector3(layout.ClothColour.r, layout.ClothColour.g, layout.ClothColour.b).Normalized();
    EXPECT_GT(Vector3::Dot(seen, cloth), 0.95f) << layout.Name;
    int balls = 0;
    for (const TableBall& b : layout.Balls) {
        const Color32 p = PixelAt(*shot.Value(), *cam, b.Position);
        const Color expect = b.Colour;
        // Lit balls keep the order of their channels' strength.
        balls += (expect.r >= expect.b) == (p.r + 8 >= p.b);
    }
    EXPECT_GE(balls, static_cast<int>(layout.Balls.size()) * 8 / 10) << layout.Name;
}

INSTANTIATE_TEST_SUITE_P(Games, EveryTableTest,
                         ::testing::Values(QuendraService::GameType::NineBall, QuendraService::GameType::Snooker,
                                           QuendraService::GameType::Carom, QuendraService::GameType::ThreeCushion));

TEST_F(TableWindowTest, OverlayDrawsOverTheSceneAndClipsToItsRectangle) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->BackgroundColor = Color::Black();
    RenderSystem& rs = window->Renderer();
    rs.Overlay().PushClip({100, 100, 50, 50});
    rs.Overlay().FillRect({0, 0, 400, 400}, Color(1, 0, 0, 1));
    rs.Overlay().PopClip();
    rs.Overlay().DrawText({200, 300, 400, 100}, "Quendra", {Font::Default(), 40, Color::White()});
    rs.RenderFrame(window->Width(), window->Height());
    auto screen = Texture::Create(1, 1);
    ASSERT_TRUE(rs.ReadBack(nullptr, *screen));
    EXPECT_EQ(screen->GetPixel(120, 120), Color32(255, 0, 0, 255));
    EXPECT_EQ(screen->GetPixel(90, 120).r, 0);
    int lit = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 200; x < 400; ++x) lit += screen->GetPixel(x, y).g > 128;
    EXPECT_GT(lit, 200); // the text's glyphs landed
    window->Present();
}

TEST_F(TableWindowTest, CloseAndFocusReachTheApplication) {
    window->PumpEvents();          // the display's own events about the new window first
    Application::SetFocused(true); // whatever the display decided, start from focused
    std::vector<bool> focus, pause;
    const EventConnection focusChangedListener = Application::FocusChanged().Add([&](bool f) { focus.push_back(f); });
    const EventConnection pauseChangedListener = Application::PauseChanged().Add([&](bool p) { pause.push_back(p); });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->Handle());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    window->PumpEvents();
    // Other test windows on the same display may move the real focus too; ours must have arrived.
    EXPECT_GE(std::count(focus.begin(), focus.end(), false), 1);
    EXPECT_TRUE(Application::IsPaused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
    window->PumpEvents();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(pause, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Application::IsQuitRequested());
}
