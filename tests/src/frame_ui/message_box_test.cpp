/*
 * Exercises the message box through a real row of buttons and a recording host. The fixture wires
 * up title, description, row, template and close button before initialising the panel, then each
 * test shows boxes and reads back the row, the sprites, the blocker and the host's call list. The
 * same box is shown repeatedly within a test, because much of what is checked is what one showing
 * leaves behind for the next.
 */
#include <gtest/gtest.h>

#include "frame/input/korvel_button.h"
#include "frame/panels/message_box_panel.h"
#include "frame/panels/panel_animation_manager.h"
#include "panel_fixture.h"
#include "platform/ui/raw_image.h"

using namespace Quendra;
using namespace Quendra::Testing;

namespace {

// A row button as the scene would make it: an image with a caption and an icon under it.
GameObject* MakeRowButton(UI::RectTransform* parent, const std::string& name) {
    UI::Image* image = UI::DefaultControls::CreateImage(name, parent, {200, 60});
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    // Sprite swap makes the pressed sprite part of the button's look, which is why the tests also
    // read the sprite state.
    button->SetTransition(UI::Selectable::Transition::SpriteSwap);
    UI::DefaultControls::CreateText("Caption", image->GetRectTransform(), "");
    UI::DefaultControls::CreateElement("Icon", image->GetRectTransform())
        ->GetGameObject()
        ->AddComponent<UI::RawImage>();
    return image->GetGameObject();
}

// The textures are all alike, so the name is what tells one sprite from another in the assertions.
SpritePtr NamedSprite(const std::string& name) {
    SpritePtr s = Sprite::FromTexture(Texture::Create(4, 4));
    s->Name = name;
    return s;
}

struct MessageBoxTest : ::testing::Test, PanelFixture {
    MessageBoxPanel* box = nullptr;
    GameObject* templateButton = nullptr;
    std::vector<std::string> clicks;

    // The panel's references are filled in before Initialize, and the call list is emptied
    // afterwards so that tests start from a clean record.
    void SetUp() override {
        host.blocker = UI::DefaultControls::CreateElement("Blocker", root)->GetGameObject();
        host.blocker->SetActive(false);
        GameObject* go = PanelObject("MessageBox", true);
        go->AddComponent<PanelAnimationManager>();
        box = go->AddComponent<MessageBoxPanel>();
        box->Title = UI::DefaultControls::CreateText("Title", box->rectTransform(), "");
        box->Description = UI::DefaultControls::CreateText("Description", box->rectTransform(), "");
        UI::RectTransform* row = UI::DefaultControls::CreateElement("Buttons", box->rectTransform());
        box->ButtonContainer = row;
        MakeRowButton(row, "First");
        MakeRowButton(row, "Last");
        // The template hangs under the root, not in the row, so it is neither counted by
        // ActiveButtons nor laid out among the row's buttons.
        templateButton = MakeRowButton(root, "Template");
        templateButton->SetActive(false);
        box->ButtonTemplate = templateButton;
        GameObject* close = MakeRowButton(box->rectTransform(), "Close");
        box->CloseButton = close->GetComponent<KorvelButton>();
        box->BlueButtonSprites.DefaultSprite = NamedSprite("blue");
        box->YellowButtonSprites.DefaultSprite = NamedSprite("yellow");
        box->YellowButtonSprites.PressedSprite = NamedSprite("yellow pressed");
        box->Initialize(static_cast<ILobbyPanelHost*>(&host), PanelType::MessageBox);
        host.calls.clear();
    }

    // Makes n entries without an image, alternating blue and yellow from blue. Buttons(2) gives a
    // blue "B0" and a yellow "B1". Each callback copies its index, so it still logs the right name
    // after the loop has ended.
    MessageBoxPanel::ButtonList Buttons(int n) {
        std::vector<MessageBoxButtonData> list;
        for (int i = 0; i < n; ++i)
            list.emplace_back(
                "B" + std::to_string(i), nullptr, [this, i] { clicks.push_back("B" + std::to_string(i)); },
                i % 2 ? ButtonType::Yellow : ButtonType::Blue);
        return list;
    }
    UI::RectTransform* Row() { return box->ButtonContainer.Get(); }
    // Counts the children's own flags, whether or not the row itself is active, so it also works
    // when the whole row is hidden.
    int ActiveButtons() {
        int n = 0;
        for (Transform* t : Row()->Children()) n += t->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(MessageBoxTest, ButtonRowsGrowFromTheTemplateAndTrimBack) {
    EXPECT_EQ(box->ShowOption, ShowPanelOption::Popup);
    box->ShowMessageBox("T", "D", Buttons(2));
    // The number is the enum value the panel asked for, so reordering PanelType changes this
    // string.
    EXPECT_EQ(host.calls, std::vector<std::string>{"goto 10"});
    // Stays "T" and not "<T>": the given text is shown as it is, without going through Localize.
    EXPECT_EQ(box->Title->GetText(), "T");
    EXPECT_EQ(ActiveButtons(), 2);
    EXPECT_EQ(box->GetButton(0)->NameText()->GetText(), "B0");
    EXPECT_EQ(box->GetButton(0)->GetImage()->GetSprite()->Name, "blue");
    EXPECT_EQ(box->GetButton(1)->GetImage()->GetSprite()->Name, "yellow");
    EXPECT_EQ(box->GetButton(1)->GetSpriteState().pressedSprite->Name, "yellow pressed");
    EXPECT_FALSE(box->GetButton(0)->ButtonRawImage()->GetGameObject()->ActiveSelf()) << "no icon without an image";
    // Left-right links between the used buttons.
    EXPECT_EQ(box->GetButton(0)->GetNavigation().selectOnRight.Get(), box->GetButton(1));
    EXPECT_EQ(box->GetButton(1)->GetNavigation().selectOnLeft.Get(), box->GetButton(0));

    // The row has two children of its own, so four entries need two copies of the template, put in
    // at indexes 1 and 2. "Last" moves to index 3, and GetButton(2) is a copy.
    box->ShowMessageBox("T", "D", Buttons(4));
    ASSERT_EQ(Row()->ChildCount(), 4);
    EXPECT_EQ(Row()->GetChild(3)->Name(), "Last") << "made buttons go before the last one";
    EXPECT_EQ(ActiveButtons(), 4);
    EXPECT_EQ(box->GetButton(2)->NameText()->GetText(), "B2");

    box->ShowMessageBox("T", "D", Buttons(1));
    // Read without stepping a frame, so the surplus buttons must leave the row during the call. A
    // removal put off to the end of the frame would still show four children.
    EXPECT_EQ(Row()->ChildCount(), 2) << "the next box trims the row back to its last two";
    EXPECT_EQ(Row()->GetChild(1)->Name(), "Last");
    EXPECT_EQ(ActiveButtons(), 1);

    // An empty list and no list are separate cases of ButtonList. Both must clear the buttons left
    // by the previous box.
    box->ShowMessageBox("T", "D", MessageBoxPanel::ButtonList{std::vector<MessageBoxButtonData>{}});
    EXPECT_TRUE(Row()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ActiveButtons(), 0) << "an empty list: an active, empty row";
    box->ShowMessageBox("T", "D", std::nullopt);
    EXPECT_EQ(ActiveButtons(), 0);
    EXPECT_TRUE(box->CloseButton->GetGameObject()->ActiveSelf());
}

TEST_F(MessageBoxTest, ClicksPlayTheMenuSoundAndCloseActionsDoNotCarryOver) {
    box->ShowMessageBox("T", "D", Buttons(2));
    host.calls.clear();
    box->GetButton(1)->Press();
    EXPECT_EQ(host.calls, std::vector<std::string>{"sound 3"});
    EXPECT_EQ(clicks, std::vector<std::string>{"B1"});

    int closed = 0;
    box->ShowMessageBox("T", "D", Buttons(1), [&] { ++closed; });
    // Switched on by hand so that the close press has something to switch off.
    host.blocker->SetActive(true);
    host.calls.clear();
    box->CloseButton->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(host.blocker->ActiveSelf());
    // The sound comes before the request to go back, and the whole list is compared, so an extra
    // call fails too.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"sound 1", "back"}));

    // Shown without a close action. Had the earlier one stayed bound, the press would raise the
    // counter to 2.
    box->ShowMessageBox("T", "D", Buttons(1));
    box->CloseButton->Press();
    EXPECT_EQ(closed, 1) << "the second box has no close action";

    // Blocking form: no buttons, and the blocker follows the flag.
    box->ShowMessageBox("Search", "ID_Processing", true);
    EXPECT_TRUE(host.blocker->ActiveSelf());
    EXPECT_EQ(ActiveButtons(), 0);
    box->ShowErrorMessageBox();
    // The angle brackets come from the host's Localize, which proves that the key was looked up
    // and not shown raw.
    EXPECT_EQ(box->Title->GetText(), "<ID_Error>");
    EXPECT_EQ(box->Description->GetText(), "<ID_SomethingWentWrong>");
}

// Showing a box binds the close button only if that button is active at the time. Here it is
// hidden during the show and revealed later, so pressing it must reach nothing.
TEST_F(MessageBoxTest, HiddenCloseButtonIsNotRebound) {
    box->CloseButton->GetGameObject()->SetActive(false);
    box->ShowMessageBox("T", "D", Buttons(1));
    host.calls.clear();
    box->CloseButton->GetGameObject()->SetActive(true);
    box->CloseButton->Press();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(MessageBoxTest, ShownAndHiddenFlags) {
    box->OnShown(true);
    EXPECT_FALSE(box->IsMessageBoxClosed);
    host.blocker->SetActive(true);
    // Cleared just before the hide, so that the sound asserted below can only come from HidePanel.
    host.calls.clear();
    box->HidePanel();
    EXPECT_FALSE(host.blocker->ActiveSelf());
    EXPECT_EQ(host.calls, std::vector<std::string>{"sound 3"});
}
