// A player taps a cue in the inventory and turns it in the 3D view of the inspection page, against the local
// game service; screenshots of each step go to the test's folder.
#include "tests/src/shop_window/shop_window_fixture.h"

#include "inventory/cue_inspect_panel.h"
#include "inventory/cue_inspector.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"

namespace Quendra {
namespace {

// Lit pixels (the cue, also under the guided tour's dimming) in the band across the middle of the screen, which
// holds the middle of the view.
int LitPixelsInView(const std::string& png) {
    auto read = Texture::FromFile(png);
    if (!read) return -1;
    const Texture& shot = *read.Value();
    int lit = 0;
    for (int y = shot.Height() * 30 / 100; y < shot.Height() * 70 / 100; ++y)
        for (int x = shot.Width() * 15 / 100; x < shot.Width() * 85 / 100; ++x) {
            const Color32 c = shot.GetPixel(x, y);
            if (c.r + c.g + c.b > 120) ++lit;
        }
    return lit;
}

TEST_F(ShopWindowTest, ATappedCueTurnsInTheInspectionViewAndOffersItsPurchase) {
    ASSERT_TRUE(StepUntil([&] { return Lobby() && Lobby()->CurrentPanel(); }));
    LobbyManager* lobby = Lobby();
    lobby->GoToPanel(PanelType::Inventory);
    auto* inventory = dynamic_cast<InventoryPanel*>(lobby->GetPanel(PanelType::Inventory));
    ASSERT_NE(inventory, nullptr);
    const auto cellOf = [&](const std::string& name) { return CellOf(*inventory, name); };
    ASSERT_TRUE(StepUntil([&] { return inventory->IsActive && cellOf("AshStriker"); }));
    EXPECT_TRUE(cellOf("AshStriker")->CueViewImage.Get()->ActiveSelf()) << "a cue says it can be seen in 3D";
    Click(cellOf("AshStriker")->ItemButton.Get());

    auto* inspect = dynamic_cast<CueInspectPanel*>(lobby->GetPanel(PanelType::CueInspectPanel));
    ASSERT_NE(inspect, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        const CueInspector* view = CueInspector::Instance();
        return lobby->CurrentPanel() == inspect && view && view->CurrentCue.Get() &&
               inspect->CueView.Get()->Enabled() && !lobby->IsShowHideAnimationActive();
    }));
    EXPECT_EQ(CueInspector::Instance()->CurrentCue.Get()->Name(), "AshStriker");
    for (int i = 0; i < 10; ++i) Step();
    Shot("1-inspect.png");
    const int across = LitPixelsInView((shots / "1-inspect.png").string());

    // Half a screen width of drag turns the cue a quarter round: it points at the player and looks short.
    CueInspector* view = CueInspector::Instance();
    const Vector2 screen{1920, 1080};
    view->ApplyControl(0, 0, std::nullopt, 1.0f / 60, screen);
    view->ApplyControl(0, 1, Vector2{400, 500}, 1.0f / 60, screen);
    view->ApplyControl(0, 1, Vector2{1360, 500}, 1.0f / 60, screen);
    for (int i = 0; i < 5; ++i) Step();
    Shot("2-turned.png");
    const int endOn = LitPixelsInView((shots / "2-turned.png").string());
    EXPECT_GT(across, 2000) << "the cue lies across the view";
    EXPECT_LT(endOn * 3, across) << "turned towards the player it covers much less of the view";

    // A cue on sale offers its purchase in the lobby's offer box.
    ASSERT_TRUE(inspect->YellowButton.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(inspect->BlueButton.Get()->GetGameObject()->ActiveSelf());
    Click(inspect->YellowButton.Get());
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == box && box->IsActive; }));
    Shot("3-offer.png");
    lobby->Back();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == inspect && !lobby->IsShowHideAnimationActive(); }));
    lobby->Back();
    ASSERT_TRUE(StepUntil([&] { return lobby->CurrentPanel() == inventory && !lobby->IsShowHideAnimationActive(); }));
    ASSERT_TRUE(StepUntil([&] { return !SceneManager::GetSceneByName(CueInspectPanel::SceneName).IsLoaded(); }));
    Shot("4-back.png");
}

} // namespace
} // namespace Quendra
