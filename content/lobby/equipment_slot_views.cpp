/*
 * Lays out one card per equipment slot and records the card's widgets in the matching entry of the
 * caller's `views` array. Pictures, texts and bars start without an item's data; whoever owns the
 * array fills them later through those references. Each card has two stretched layers, one for an
 * equipped item and one for an empty slot, while the picture and the stat bars belong to the card
 * itself.
 */
#include "content/lobby/equipment_slot_views.h"

#include <string>

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Indexed by slot, so the order must follow that of `views`. Each slot needs an entry: a missing
// one would be a null pointer, which cannot be appended to the std::string that names the card.
constexpr const char* kSlotKeys[PlayerEquipments::SlotCount] = {"ID_CueStick", "ID_Glove", "ID_Glass", "ID_Chalk",
                                                                "ID_Watch"};
// Same order as the `bars` array in BuildEquipmentSlots, which pairs the two by index.
constexpr const char* kStatKeys[4] = {"ID_Power", "ID_Spin", "ID_Helper", "ID_Time"};

} // namespace

RectTransform* BuildEquipmentSlots(
    RectTransform* parent, std::array<ProfilePanelEquippedItem, PlayerEquipments::SlotCount>& views,
    const std::function<GameObject*(RectTransform* slot, RectTransform* empty, std::size_t index)>& makeButton) {
    RectTransform* row = DefaultControls::CreateElement("EquipmentArea", parent, {1000, 250});
    // Five cards of 190 and four gaps of 12 take 998 of the row's 1000.
    row->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(12);
    for (std::size_t i = 0; i < views.size(); ++i) {
        Image* back = DefaultControls::CreateImage(std::string("Slot_") + kSlotKeys[i], row, {190, 250});
        back->SetColor(Color(0.16f, 0.22f, 0.32f, 1));
        RectTransform* s = back->GetRectTransform();
        ProfilePanelEquippedItem& view = views[i];
        // Under the charge line and clear of the name and the bars below it.
        RawImage* image = Picture(s, "ItemImage", {88, 88});
        Place(image->GetRectTransform(), {0.5f, 1}, {0, -36});
        view.ItemImage = Ref<RawImage>(image);
        RectTransform* equipped = DefaultControls::CreateElement("EquippedContent", s);
        equipped->Stretch();
        view.EquippedContent = Ref<GameObject>(equipped->GetGameObject());
        Text* name = Label(equipped, "ItemName", "", {180, 30}, 18, Color::White());
        Place(name->GetRectTransform(), {0.5f, 0}, {0, 95});
        FitToWidth(name, 12);
        view.ItemName = Ref<Text>(name);
        Text* charge = Label(equipped, "Charge", "", {90, 26}, 18, Palette::Soft);
        Place(charge->GetRectTransform(), {1, 1}, {-50, -6});
        view.Charge = Ref<Text>(charge);
        Image* battery = DefaultControls::CreateImage("BatteryImage", equipped, {40, 24});
        Place(battery->GetRectTransform(), {0, 1}, {28, -6});
        view.BatteryImage = Ref<Image>(battery);
        // Pointers to the view's own references, so the loop below fills the four fields directly.
        Ref<Image>* bars[] = {&view.PowerBar, &view.SpinBar, &view.HelperBar, &view.TimeBar};
        for (int b = 0; b < 4; ++b) {
            Image* bar = DefaultControls::CreateImage(std::string(kStatKeys[b]) + "Bar", s, {160, 12});
            // The bars step down by 16 from 70: 70, 54, 38 and 22, which leaves 4 between bars 12
            // high.
            Place(bar->GetRectTransform(), {0.5f, 0}, {0, 70.0f - b * 16.0f});
            *bars[b] = Ref<Image>(bar);
        }
        RectTransform* empty = DefaultControls::CreateElement("NotEquippedContent", s);
        empty->Stretch();
        view.NotEquippedContent = Ref<GameObject>(empty->GetGameObject());
        Text* none = Label(empty, "Empty", kSlotKeys[i], {180, 30}, 20, Palette::Soft);
        // The same spot as ItemName, which works as long as one layer is shown at a time.
        Place(none->GetRectTransform(), {0.5f, 0}, {0, 95});
        // Called last, when the rest of the card exists; with an empty function ItemButton stays
        // unset.
        if (makeButton) view.ItemButton = Ref<GameObject>(makeButton(s, empty, i));
    }
    return row;
}

} // namespace Quendra
