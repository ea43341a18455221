/*
 * Builds the chat window and gives its panel the title, transcript, input field and buttons to
 * work with. The transcript is one text area inside a clipping background, with a row of
 * quick-chat buttons and the input line below it. Captions and transcript start empty and are
 * filled by the panel. Only selecting the field and closing the window are connected to the panel
 * here.
 */
#include "content/lobby/chat_flow_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask_2d.h"
#include "social/chat_flow_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Four buttons of 285 with three gaps of 20 fill the 1200 wide row exactly; another count needs
// another button width.
constexpr int kQuickChats = 4;

} // namespace

ChatFlowPanel* BuildChatFlowView(RectTransform* parent) {
    auto* panel = PanelObject<ChatFlowPanel>(parent, "ChatFlowPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {1300, 820});
    panel->Title = Label(f, "Title", "", {1100, 70}, 40, Palette::Gold);
    Place(panel->Title->GetRectTransform(), {0.5f, 1}, {0, -40});
    Image* paper = DefaultControls::CreateImage("ChatBackground", f, {1200, 440});
    paper->SetColor(Color(0.93f, 0.92f, 0.88f, 1));
    Place(paper->GetRectTransform(), {0.5f, 1}, {0, -120});
    // The newest lines sit at the bottom; older ones are clipped at the top edge.
    paper->GetGameObject()->AddComponent<RectMask2D>();
    Text* area = Label(paper->GetRectTransform(), "ChatArea", "", {1160, 420}, 28, Color(0.2f, 0.2f, 0.2f, 1));
    area->SetAlignment(TextAnchor::LowerLeft);
    // Lets formatting tags in the transcript take effect instead of being printed.
    area->SetSupportRichText(true);
    panel->ChatArea = area;
    RectTransform* quick = Place(DefaultControls::CreateElement("QuickChat", f, {1200, 70}), {0.5f, 0}, {0, 150});
    quick->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(20);
    for (int i = 0; i < kQuickChats; ++i) {
        KorvelButton* button = MakeButton(quick, "QuickChat" + std::to_string(i), "", {285, 70}, false, 24);
        // Buttons and captions are parallel lists: the same index means the same button, so both
        // must grow together.
        panel->QuickChatButtons.emplace_back(button);
        panel->QuickChatMessages.emplace_back(CaptionOf(button));
    }
    // The field spans -600 to 340 from the middle and the send button 370 to 600, so together they
    // match the 1200 wide background with a gap of 30.
    InputField* field = DefaultControls::CreateInputField("UserInputField", f, {940, 70});
    Place(RectOf(field), {0.5f, 0}, {-130, 50});
    if (Text* text = field->TextComponent()) text->SetFontSize(28);
    panel->UserInputField = field;
    // The empty field's prompt, in the player's language: a sent line leaves the field empty.
    if (auto* hint = dynamic_cast<Text*>(field->Placeholder())) {
        // Reached only if the placeholder exists and is a Text; any other kind is left as it is.
        hint->SetFontSize(28);
        GuiLocalize::Bind(hint, "ID_EnterTextHere");
    }
    // Selecting the field takes the prompt text away before the player types.
    field->GetGameObject()->AddComponent<EventTrigger>()->AddListener(
        EventTrigger::EventTriggerType::Select, [panel](BaseEventData&) { panel->OnInputSelected(); });
    KorvelButton* send = MakeButton(f, "SendButton", "ID_Send", {230, 70}, true, 28);
    Place(RectOf(send), {0.5f, 0}, {485, 50});
    panel->SendOrCustomButton = send;
    FrameCloseButton(panel, f, [panel] { panel->OnCloseButtonClicked(); });
    return panel;
}

} // namespace Quendra
