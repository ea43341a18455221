/*
 * Builds two popups that share one paged frame: the rules of each game type and the equipment
 * information. PagedFrame makes the title, arrows, indicators and close button and wires them to
 * the panel, then returns the frame under which the builders put their pages. Pages are created
 * hidden and stored in the panel's lists, whose order is the page order. Turning a page is the
 * panel's work; the widgets here only report which arrow or indicator was used.
 */
#include "content/lobby/info_popup_views.h"

#include <string>
#include <vector>

#include "content/lobby/equipment_slot_views.h"
#include "content/lobby/lobby_widgets.h"
#include "content/lobby/shop_screens.h"
#include "content/visuals/palette.h"
#include "frame/input/game_pad_adapter.h"
#include "inventory/equipment_info_panel.h"
#include "lobby/game_mode_rules_info_panel.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/toggle.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

constexpr Vector2 kFrame{1400, 860};
// Narrower than the frame by 240, which leaves 120 on each side for the arrows.
constexpr Vector2 kPage{1160, 620};
constexpr int kPageTextSize = 26;

// The frame of a paged popup: its title, the arrows at its sides, one indicator per page at its foot and
// the close button; the pages go under the returned frame.
template <class P>
RectTransform* PagedFrame(P* panel, int pageCount) {
    // The panel type must offer TitleText, PageStrip, GamePad and the click handlers named below;
    // a type without one of them fails to compile.
    RectTransform* f = PopupFrame(panel, kFrame);
    Text* title = TextAt(f, "TitleText", {0.5f, 1}, {0, -45}, {kFrame.x - 240, 70}, 44, Palette::Gold);
    FitToWidth(title, 28);
    panel->TitleText = Ref<Text>(title);
    KorvelButton* left = ButtonAt(f, "LeftButton", "<", {0, 0.5f}, {60, -10}, {70, 110}, false, 44);
    left->OnClick.Add(panel, [panel] { panel->OnNavigateToLeftButtonClicked(); });
    KorvelButton* right = ButtonAt(f, "RightButton", ">", {1, 0.5f}, {-60, -10}, {70, 110}, false, 44);
    right->OnClick.Add(panel, [panel] { panel->OnNavigateToRightButtonClicked(); });
    // The strip gets the arrows as objects, so that an arrow can be hidden as a whole, for example
    // where there is no further page.
    panel->PageStrip.LeftButtonObject = Ref<GameObject>(left->GetGameObject());
    panel->PageStrip.RightButtonObject = Ref<GameObject>(right->GetGameObject());
    RectTransform* dots =
        Place(DefaultControls::CreateElement("Toggles", f, {48.0f * pageCount, 40}), {0.5f, 0}, {0, 40});
    // Sized by page count: two pages give a strip of 96, and two toggles of 32 with a gap of 12
    // need 76.
    dots->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(12);
    for (int i = 0; i < pageCount; ++i) {
        Toggle* toggle = DefaultControls::CreateToggle("Toggle" + std::to_string(i), dots, "", {32, 32});
        // `i` is captured by value, as the loop variable is gone when the toggle changes. Turning
        // from page 0 to page 1 can raise two events, off for one toggle and on for the other; the
        // test lets only the second turn the page.
        toggle->OnValueChanged.Add(panel, [panel, i](bool on) {
            if (on) panel->OnToggleButtonClicked(i);
        });
        // Pushed in page order, so a toggle's place in the list equals the index it reports.
        panel->PageStrip.Toggles.push_back(Ref<Toggle>(toggle));
    }
    FrameCloseButton(panel, f, [panel] { panel->OnCloseButtonClicked(); });
    // `template` is required because the type of the panel, and so of this expression, depends on
    // the template parameter.
    auto* pad = panel->GetGameObject()->template AddComponent<GamePadAdapter>();
    panel->GamePad = Ref<GamePadAdapter>(pad);
    return f;
}

// A page of the popup: an element centred in the frame, hidden until it is turned to.
RectTransform* Page(RectTransform* frame, const std::string& name) {
    RectTransform* page = Place(DefaultControls::CreateElement(name, frame, kPage), {0.5f, 0.5f}, {0, -20});
    // All pages share this one place, so they would be drawn over each other if they started
    // visible.
    page->GetGameObject()->SetActive(false);
    return page;
}

// A page that is one block of text.
Ref<GameObject> TextPage(RectTransform* frame, const std::string& name, const char* key) {
    RectTransform* page = Page(frame, name);
    Text* text = TextAt(page, "Text", {0.5f, 0.5f}, {0, 0}, kPage, kPageTextSize, Color::White(), key);
    // Long texts start at the top left corner and run down the page.
    text->SetAlignment(TextAnchor::UpperLeft);
    return Ref<GameObject>(page->GetGameObject());
}

} // namespace

GameModeRulesInfoPanel* BuildGameModeRulesInfoView(RectTransform* parent) {
    auto* panel = PanelObject<GameModeRulesInfoPanel>(parent, "GameModeRulesInfoPanel", true, Color(0, 0, 0, 0.65f));
    // Snooker has the most pages; the others show as many indicators as they have pages.
    RectTransform* f = PagedFrame(panel, 2);
    // Each game type has its own list with one entry per page, so a new page is added to its list.
    // The count passed to PagedFrame above must cover the longest list, now the two pages of
    // snooker.
    panel->EightBallContainers = {TextPage(f, "EightBallRules", "ID_EightBallRules")};
    panel->NineBallContainers = {TextPage(f, "NineBallRules", "ID_NineBallRules")};
    panel->SnookerContainers = {TextPage(f, "SnookerRules0", "ID_SnookerRules1"),
                                TextPage(f, "SnookerRules1", "ID_SnookerRules2")};
    panel->CaromContainers = {TextPage(f, "CaromRules", "ID_CaromRules")};
    panel->CushionContainers = {TextPage(f, "CushionRules", "ID_CushionRules")};
    return panel;
}

EquipmentInfoPanel* BuildEquipmentInfoView(RectTransform* parent) {
    auto* panel = PanelObject<EquipmentInfoPanel>(parent, "EquipmentInfoPanel", true, Color(0, 0, 0, 0.65f));
    RectTransform* f = PagedFrame(panel, 2);
    // The first page: what the equipment gives, over the player's own five slots.
    RectTransform* equipment = Page(f, "EquipmentPage");
    Text* about = TextAt(equipment, "Text", {0.5f, 1}, {0, -10}, {kPage.x, 300}, kPageTextSize, Color::White(),
                         "ID_EquipmentInformation");
    about->SetAlignment(TextAnchor::UpperLeft);
    // Added before the slots are built, because BuildEquipmentSlots writes the widgets straight
    // into this component's EquippedItems.
    auto* strip = equipment->GetGameObject()->AddComponent<PlayerEquipments>();
    Place(BuildEquipmentSlots(
              equipment, strip->EquippedItems,
              [](RectTransform* slot, RectTransform*, std::size_t) {
                  // The whole slot is the button; its mark shows on an empty slot.
                  KorvelButton* button = MakeButton(slot, "ItemButton", "", {190, 250}, false);
                  // The slot already shows the item's name or its class, so the button needs no
                  // caption.
                  if (Text* caption = CaptionOf(button)) Object::Destroy(caption->GetGameObject());
                  // Nearly transparent, since the button covers the slot and is made after the
                  // slot's contents, which must show through it.
                  button->GetGameObject()->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.06f));
                  Image* mark = BoxAt(RectOf(button), "AddMark", {0.5f, 1}, {0, -60}, {60, 60}, Palette::Gold);
                  // Lets a press on the mark's image reach the button beneath it.
                  mark->SetRaycastTarget(false);
                  Label(mark->GetRectTransform(), "Plus", "+", {60, 60}, 40, Palette::Panel);
                  return button->GetGameObject();
              }),
          {0.5f, 0}, {0, 10});
    // In slot order, the same as the slot keys of BuildEquipmentSlots; each name must be one for
    // which ItemPicture returns a picture, as its texture is taken at once.
    const char* placeholders[PlayerEquipments::SlotCount] = {"Cue", "Glove", "Glasses", "Chalk", "Watch"};
    for (std::size_t i = 0; i < PlayerEquipments::SlotCount; ++i)
        strip->DefaultEquipmentImages[i] = ShopScreens::ItemPicture(placeholders[i])->GetTexture();
    panel->Equipments = Ref<PlayerEquipments>(strip);
    // Page 0 is the equipment page and page 1 the charge text, matching the two indicators made by
    // PagedFrame.
    panel->Panels = {Ref<GameObject>(equipment->GetGameObject()), TextPage(f, "ChargePage", "ID_ChargeInformation")};
    return panel;
}

} // namespace Quendra
