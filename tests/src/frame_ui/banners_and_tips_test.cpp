// Notification banners, button highlights, info tips and tip bubbles.
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "frame/localization/localization.h"
#include "frame/widgets/button_animation_helper.h"
#include "frame/widgets/button_highligted_animation.h"
#include "frame/widgets/in_game_notification_manager.h"
#include "frame/widgets/info_manager.h"
#include "frame/widgets/info_tip_box.h"
#include "frame/widgets/selectable_menu_button.h"
#include "frame/widgets/tips_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/texture.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/text.h"

namespace Quendra {
namespace {

using Testing::PanelFixture;

// Each call makes a new sprite, so comparing pointers tells which one is shown.
SpritePtr SomeSprite() { return Sprite::FromTexture(Texture::Create(2, 2, Color32{255, 255, 255, 255})); }

struct Banner : PanelFixture {
    InGameNotificationManager* banner = nullptr;
    UI::RectTransform* body = nullptr;
    // The banner's parts are wired up before Initialize is called. The canvas group sits on the
    // same object as the manager, where the test later reads its alpha.
    Banner() {
        UI::RectTransform* rt = UI::DefaultControls::CreateElement("Banner", root);
        rt->GetGameObject()->AddComponent<UI::CanvasGroup>();
        banner = rt->GetGameObject()->AddComponent<InGameNotificationManager>();
        body = UI::DefaultControls::CreateElement("Body", rt, {400, 120});
        banner->ContentRectTransform = Ref<UI::RectTransform>(body);
        banner->Header = Ref<UI::Text>(UI::DefaultControls::CreateText("Header", body, ""));
        banner->Description = Ref<UI::Text>(UI::DefaultControls::CreateText("Description", body, ""));
        banner->NotifIcon = Ref<UI::Image>(UI::DefaultControls::CreateImage("Icon", body));
        // Short, so that three notifications pass within a few seconds of engine time.
        banner->ShowDuration = 0.5f;
        banner->Initialize();
    }
    // Runs whole frames of 1/60 s and drops any fraction: 0.4 gives 24 frames, 1.2 gives 72.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Step(1.0 / 60.0);
    }
};

// The arguments are time, start, change and duration; the third is a distance, not the end value.
// Halfway through, the curve has covered 1 - 0.5^3 = 0.875 of it: 10 + 5 * 0.875 = 14.375, and it
// ends at 10 + 5 = 15.
TEST(NotificationBanner, EaseOutCubicRunsFromTheStartToTheEnd) {
    EXPECT_FLOAT_EQ(NotificationManager::EaseOutCubic(0, 10, 5, 2), 10);
    EXPECT_FLOAT_EQ(NotificationManager::EaseOutCubic(1, 10, 5, 2), 14.375f);
    EXPECT_FLOAT_EQ(NotificationManager::EaseOutCubic(2, 10, 5, 2), 15);
}

// The last argument of each notification picks its path: true uses the upper right, false the
// lower left. The checks follow the queue in time, so the waits depend on ShowDuration and on the
// lengths of the moves in and out.
TEST(NotificationBanner, NotificationsShowOneAfterAnotherEachOnItsOwnPath) {
    Banner f;
    const SpritePtr icon = SomeSprite();
    f.banner->ShowInGameNotification(NotificationData("ID_ItemRecharged", "First", icon, true));
    f.banner->ShowInGameNotification(NotificationData("Second", "", nullptr, false));
    f.banner->ShowInGameNotification(NotificationData("Third", "", nullptr, true));
    // The first notification starts at once and doesn't wait, which leaves two of the three in the
    // queue.
    EXPECT_EQ(f.banner->Waiting(), 2u);
    EXPECT_EQ(f.body->Pivot(), (Vector2{1, 0.5f}));
    EXPECT_EQ(f.banner->Header->GetText(), Localization::Localize("ID_ItemRecharged")) << "a key is looked up";
    EXPECT_EQ(f.banner->Description->GetText(), "First") << "a text that is no key shows unchanged";
    f.Seconds(0.4f);
    // Holding at the upper right, widened; the waiting ones change nothing.
    EXPECT_NEAR(f.body->AnchoredPosition().x, 33, 2);
    EXPECT_NEAR(f.body->SizeDelta().x, 570, 12);
    EXPECT_EQ(f.banner->Header->GetText(), Localization::Localize("ID_ItemRecharged"));
    // 1.2 s in all: the first has been held and has left, and the second has taken its place.
    f.Seconds(0.5f + 0.3f);
    // The second takes the lower-left path and clears the icon.
    EXPECT_EQ(f.banner->Header->GetText(), "Second");
    EXPECT_EQ(f.body->Pivot(), (Vector2{0, 0}));
    // The second notification has no icon, so the one set by the first must not linger.
    EXPECT_EQ(f.banner->NotifIcon->OverrideSprite(), nullptr);
    f.Seconds(0.3f);
    EXPECT_NEAR(f.body->AnchoredPosition().x, -1991, 30);
    f.Seconds(0.8f);
    EXPECT_EQ(f.banner->Header->GetText(), "Third");
    f.Seconds(1.2f);
    // With the queue empty after the third, the banner stops showing and its canvas group is fully
    // transparent.
    EXPECT_FALSE(f.banner->IsShowing());
    EXPECT_EQ(f.banner->Waiting(), 0u);
    EXPECT_FLOAT_EQ(f.banner->GetComponent<UI::CanvasGroup>()->Alpha(), 0);
}

TEST(ButtonHighlight, AHelperOffAButtonRemovesItselfAndAButtonStaysLitWhileSelectedOrHovered) {
    PanelFixture f;
    GameObject* plain = UI::DefaultControls::CreateElement("Plain", f.root)->GetGameObject();
    plain->AddComponent<ButtonAnimationHelper>();
    // The helper finds no button on its object and is gone after one frame.
    f.engine.Step(1.0 / 60.0);
    EXPECT_EQ(plain->GetComponent<ButtonAnimationHelper>(), nullptr);

    UI::Button* button = UI::DefaultControls::CreateButton("Button", f.root, "Play");
    // The normal sprite is read before the helper can change it.
    const SpritePtr normal = button->GetImage()->GetSprite(), lit = SomeSprite();
    auto* helper = button->GetGameObject()->AddComponent<ButtonAnimationHelper>();
    helper->HighlightedSprite = lit;
    UI::PointerEventData pointer(nullptr);
    UI::BaseEventData base(nullptr);
    helper->OnPointerEnter(pointer);
    helper->OnSelect(base);
    // Hover and selection count separately: leaving with the pointer ends just the hover, and the
    // normal sprite returns when the selection ends as well.
    helper->OnPointerExit(pointer);
    EXPECT_EQ(button->GetImage()->GetSprite(), lit) << "still selected";
    helper->OnDeselect(base);
    EXPECT_EQ(button->GetImage()->GetSprite(), normal);
}

// Menu entries walked by the keys under a resting pointer: one entry shows lit, the selected one.
TEST(ButtonHighlight, AMenuWalkedByTheKeysLightsOnlyTheSelectedEntry) {
    PanelFixture f;
    std::vector<SelectableMenuButton*> entries;
    for (const char* name : {"Exit", "Settings", "Sound"}) {
        UI::Button* button = UI::DefaultControls::CreateButton(name, f.root, name);
        GameObject* light = UI::DefaultControls::CreateElement("BackLight", f.root)->GetGameObject();
        auto* entry = button->GetGameObject()->AddComponent<SelectableMenuButton>();
        entry->backLight = Ref<GameObject>(light);
        entries.push_back(entry);
    }
    f.engine.Step(1.0 / 60.0);
    // One digit per entry in creation order, so "010" means that Settings alone is lit.
    const auto lit = [&] {
        std::string out;
        for (const SelectableMenuButton* e : entries) out += e->IsLit() ? '1' : '0';
        return out;
    };
    UI::PointerEventData pointer(nullptr);
    UI::BaseEventData base(nullptr);
    // Entry 0 lights on hover, then loses its light when entry 1 is selected, although the pointer
    // never left it.
    entries[0]->OnPointerEnter(pointer);
    entries[1]->OnSelect(base);
    EXPECT_EQ(lit(), "010") << "the entry under the resting pointer goes dark when the keys move on";
    entries[1]->OnDeselect(base);
    entries[2]->OnSelect(base);
    EXPECT_EQ(lit(), "001");
    // The pointer passing over the selected entry and off again leaves it lit; a hovered one lights.
    entries[2]->OnPointerEnter(pointer);
    entries[2]->OnPointerExit(pointer);
    EXPECT_EQ(lit(), "001");
    // Entering a new entry lights it beside the selected one, so two can be lit until the pointer
    // leaves.
    entries[1]->OnPointerEnter(pointer);
    EXPECT_EQ(lit(), "011");
    entries[1]->OnPointerExit(pointer);
    EXPECT_EQ(lit(), "001");
}

TEST(ButtonHighlight, DeselectingStopsThePulseAtFullSizeWithTheDefaultSprite) {
    PanelFixture f;
    UI::Button* button = UI::DefaultControls::CreateButton("Button", f.root, "Play");
    auto* pulse = button->GetGameObject()->AddComponent<ButtonHighligtedAnimation>();
    pulse->DefaultSprite = SomeSprite();
    pulse->HighlightedSprite = SomeSprite();
    UI::BaseEventData base(nullptr);
    pulse->OnSelect(base);
    // Four frames catch the pulse while the button is still shrinking, so the deselect below
    // interrupts it halfway.
    for (int i = 0; i < 4; ++i) f.engine.Step(1.0 / 60.0);
    EXPECT_LT(button->GetTransform()->LocalScale().x, 1.0f) << "shrinking";
    pulse->OnDeselect(base);
    // Half a second would let a pulse that was still running change the size or sprite again; both
    // must have stayed put.
    for (int i = 0; i < 30; ++i) f.engine.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(button->GetImage()->GetSprite(), pulse->DefaultSprite);
    pulse->OnSelect(base);
    // This time the pulse runs through undisturbed. Its final size is compared with a small
    // tolerance, while a deselect has to restore exactly 1.
    for (int i = 0; i < 30; ++i) f.engine.Step(1.0 / 60.0);
    EXPECT_EQ(button->GetImage()->GetSprite(), pulse->HighlightedSprite) << "the pulse ends on the highlighted sprite";
    EXPECT_NEAR(button->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
}

TEST(InfoTip, TheBoxStaysInsideTheScreenAndTheTriangleInsideTheBox) {
    // Sizes scale with screen width / 1920, and the side margin is a twentieth of the width. On
    // 1920 a target at 1900 is held at 1920 - 200 - 96 = 1624. On 3840 the half width is 400 and
    // the margin 192, so x = 1000 is already inside and stays. The height adds half the scaled
    // box, plus a lift of 40 at 1920 and 80 at 3840.
    const struct {
        int screen;
        float targetX, targetY;
        float x, y;
    } cases[] = {
        // Near the left edge: half the scaled width plus a twentieth of the screen from it; no lift below 1920.
        {1280, 10, 200, 400 * 0.5f * 1280 / 1920.0f + 64, 200 + 100 * 0.5f * 1280 / 1920.0f},
        {1920, 1900, 200, 1920 - 200 - 96, 40 + 200 + 50},
        {3840, 1000, 200, 1000, 80 + 200 + 100},
        // Above the parent's range: its scaled top.
        {1920, 900, 900, 900, 40 + 500 + 50},
    };
    for (const auto& c : cases) {
        // The 400 by 100 box and the parent's -500 are the same for each row; a target at 900 is
        // brought down to 500 before the lift and half height are added, giving 590.
        const Vector3 at = InfoTipBox::BoxPosition({c.targetX, c.targetY, 0}, {400, 100}, -500, 0, c.screen, 0);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.screen << " " << c.targetX;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.screen << " " << c.targetX;
    }
    // The box spans 0 to 400 around its centre at 200, and the triangle keeps 50 from each end.
    // Targets at 0 and 1000 are held at 50 and 350, and 210 passes through unchanged.
    const float boxX = 200.0f;
    EXPECT_FLOAT_EQ(InfoTipBox::TriangleX(0, boxX, 400, 1920), boxX - 200 + 50);
    EXPECT_FLOAT_EQ(InfoTipBox::TriangleX(1000, boxX, 400, 1920), boxX + 200 - 50);
    EXPECT_FLOAT_EQ(InfoTipBox::TriangleX(210, boxX, 400, 1920), 210);
}

TEST(InfoTip, AHideInTheFrameOfTheShowIsIgnored) {
    PanelFixture f;
    UI::RectTransform* rt = UI::DefaultControls::CreateElement("Tip", f.root, {400, 100});
    auto* tip = rt->GetGameObject()->AddComponent<InfoTipBox>();
    tip->InfoText = Ref<UI::Text>(UI::DefaultControls::CreateText("Info", rt, ""));
    tip->ShowInfoTipBox("Won ten matches", {0, 0, 0});
    // Still the frame of the show, so this hide has no effect. The same call after one step closes
    // the box.
    tip->HideTipBox();
    EXPECT_TRUE(rt->GetGameObject()->ActiveSelf());
    f.engine.Step(1.0 / 60.0);
    tip->HideTipBox();
    EXPECT_FALSE(rt->GetGameObject()->ActiveSelf());
}

TEST(InfoManagerTest, ContainersOpenWithTheirTextsAndABadIndexIsIgnored) {
    PanelFixture f;
    auto* info = f.root->GetGameObject()->AddComponent<InfoManager>();
    // The three lists are filled in step, because one index picks the container and both of its
    // texts.
    for (int i = 0; i < 2; ++i) {
        UI::RectTransform* c = UI::DefaultControls::CreateElement("Info" + std::to_string(i), f.root);
        // Starts closed, so an open container later can only come from the show call.
        c->GetGameObject()->SetActive(false);
        info->InfoContainers.emplace_back(c->GetGameObject());
        info->InfoTexts.emplace_back(UI::DefaultControls::CreateText("Text", c, ""));
        info->ResumeInfoTexts.emplace_back(UI::DefaultControls::CreateText("Resume", c, ""));
    }
    info->Showinfo(1, "Three stars");
    EXPECT_TRUE(info->InfoContainers[1]->ActiveSelf());
    EXPECT_EQ(info->InfoTexts[1]->GetText(), "Three stars");
    info->ShowInfoResume(0, "Go on");
    EXPECT_EQ(info->ResumeInfoTexts[0]->GetText(), "Go on");
    // There are two containers, so 5 is out of range and the call must change nothing.
    info->Showinfo(5, "nothing");
    info->CloseAllInfo();
    EXPECT_FALSE(info->InfoContainers[0]->ActiveSelf());
    EXPECT_FALSE(info->InfoContainers[1]->ActiveSelf());
}

TEST(TipBubble, TheBoxKeepsItsMarginFromTheEdgesAtAnyScreenWidth) {
    // 1920 wide: 25 pixels; 1280 wide: 16.67 pixels, and the text counts two-thirds.
    EXPECT_FLOAT_EQ(TipsManager::BoxX(100, 600, 25, 1920), 25 + 300);
    EXPECT_FLOAT_EQ(TipsManager::BoxX(1900, 600, 25, 1920), 1920 - 25 - 300);
    EXPECT_FLOAT_EQ(TipsManager::BoxX(960, 600, 25, 1920), 960);
    EXPECT_NEAR(TipsManager::BoxX(0, 600, 25, 1280), 25 * 1280 / 1920.0f + 200, 1e-3f);
}

TEST(TipBubble, TheSameButtonClosesTheTipAnotherMovesIt) {
    PanelFixture f;
    auto* tips = f.root->GetGameObject()->AddComponent<TipsManager>();
    UI::Image* box = UI::DefaultControls::CreateImage("Box", f.root, {400, 100});
    tips->TipMessageBoxBackground = Ref<UI::Image>(box);
    tips->TipText = Ref<UI::Text>(UI::DefaultControls::CreateText("Tip", box->GetRectTransform(), ""));
    UI::RectTransform* pointer = UI::DefaultControls::CreateElement("Pointer", f.root, {28, 28});
    // The height of 200 is the pointer's own and must survive the move under a button, whose y is
    // -100.
    pointer->SetAnchoredPosition({0, 200});
    tips->TipIndicator = Ref<UI::RectTransform>(pointer);
    GameObject* hidden = UI::DefaultControls::CreateElement("Other", f.root)->GetGameObject();
    tips->ObjectsToCloseOnTip.emplace_back(hidden);
    // The buttons sit where the layout puts them: 300 and 1500 pixels from the left of the 1920-wide screen.
    for (float x : {300.0f, 1500.0f}) {
        UI::Button* b = UI::DefaultControls::CreateButton("TipButton", f.root, "?");
        // Anchored positions count from the middle of the panel, so a screen x of 300 becomes
        // -660.
        dynamic_cast<UI::RectTransform*>(b->GetTransform())->SetAnchoredPosition({x - 960, -100});
        tips->TipButtons.emplace_back(b);
    }
    // Begins with every tip closed, so that the first ShowTip opens one instead of toggling.
    tips->CloseAll();
    tips->ShowTip(0, "High or low");
    EXPECT_EQ(tips->CurrentId, 0);
    EXPECT_TRUE(box->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    // The pointer goes under the pressed button as the layout places it, at its own height.
    EXPECT_NEAR(pointer->ScreenPosition().x, 300, 0.01f);
    // The middle of the screen is at 540, and the pointer keeps its own 200 above it.
    EXPECT_NEAR(pointer->ScreenPosition().y, 540 + 200, 0.01f);
    // Kept from the first tip, to be compared once the box has moved for the second.
    const float firstBox = box->GetRectTransform()->ScreenPosition().x;
    tips->ShowTip(1, "Spin");
    EXPECT_EQ(tips->TipText->GetText(), "Spin");
    EXPECT_NEAR(pointer->ScreenPosition().x, 1500, 0.01f);
    EXPECT_GT(box->GetRectTransform()->ScreenPosition().x, firstBox) << "the box follows the button";
    // Asking for the tip that is already open closes it: the id returns to -1, meaning none, and
    // the objects hidden for the tip come back.
    tips->ShowTip(1, "Spin");
    EXPECT_EQ(tips->CurrentId, -1);
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
}

} // namespace
} // namespace Quendra
