/*
 * Paints item pictures pixel by pixel and builds the inventory, chest, reward and payment panels
 * in code. The shape functions fill a texture and return it through Whole as a sprite; ItemPicture
 * chooses a shape by the item's name and keeps it in a cache shared by its callers. The builders
 * create widgets, store them in the panel's fields and leave item data and many click handlers to
 * the panel. SetLobbySprites supplies the lobby with bar, stat, charge and rarity sprites. From
 * the main panel, a press on a page button goes through OpenShopPage to LobbyManager::GoToPanel.
 */
#include "content/lobby/shop_screens.h"

#include "frame/tools/other_extensions.h"
#include "frame/widgets/gui_collider.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/lobby/lobby_widgets.h"
#include "frame/widgets/ui_animation.h"
#include "content/visuals/cue_styles.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "inventory/inventory_item_cell.h"
#include "inventory/inventory_panel.h"
#include "inventory/chest_item_scroll_adapter.h"
#include "inventory/open_chest_panel.h"
#include "inventory/payment_panel.h"
#include "inventory/reward_popup_panel.h"
#include "lobby/lobby_manager.h"
#include "lobby/main_panel.h"
#include "platform/render/texture.h"
#include "platform/engine/transform.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;
using QuendraService::ItemClassType;

namespace {

// Channels are clamped first, because converting a float outside the byte's range is undefined.
// The product is cut, not rounded: 0.5 gives 127 and 1 gives 255.
Color32 C32(Color c) {
    const auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255); };
    return Color32{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// The painters return through here, so Apply runs after their last SetPixel and before the sprite
// is made. A new shape has to end the same way.
SpritePtr Whole(const TexturePtr& t) {
    t->Apply();
    return OtherExtensions::CreateSpriteFromTexture2D(t);
}

SpritePtr Solid(int w, int h, Color c) { return Whole(Texture::Create(w, h, C32(c))); }

// Pixels beyond the radius keep the transparent colour the texture was created with. The ring
// takes the outer fifth of the radius: at size 96 the radius is 48 and the ring starts past 38.4.
SpritePtr Disc(int size, Color fill, Color ring) {
    TexturePtr t = Texture::Create(size, size, Color32{0, 0, 0, 0});
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric:
            // at size 96, columns 0 and 95 lie at -47.5 and 47.5.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            if (d <= r) t->SetPixel(x, y, C32(d > r * 0.8f ? ring : fill));
        }
    return Whole(t);
}

// A five-pointed star; `ring` colours its outer rim.
SpritePtr StarShape(int size, Color fill, Color ring) {
    TexturePtr t = Texture::Create(size, size, Color32{0, 0, 0, 0});
    const float c = size / 2.0f, outer = size * 0.48f, inner = outer * 0.45f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - c, dy = c - (y + 0.5f);
            const float r = std::hypot(dx, dy);
            // The star's radius at this angle: between the points it falls linearly to the inner radius.
            const float a = std::atan2(dx, dy);
            // Folds the angle into one of five 72 degree sectors. atan2 can be negative and fmod
            // keeps the sign, so ten whole sectors are added first, which shifts the angle without
            // changing its place in the sector. f is 1 on a sector border, where a point is, and 0
            // in the middle: 0 degrees gives 1, 18 gives 0.5, 36 gives 0.
            const float sector = 2.0f * 3.14159265f / 5.0f;
            const float f = std::fabs(std::fmod(a + 10 * sector, sector) - sector / 2) / (sector / 2);
            const float edge = inner + (outer - inner) * f;
            if (r <= edge) t->SetPixel(x, y, C32(r > edge - size * 0.05f ? ring : fill));
        }
    return Whole(t);
}

// A cube of chalk from the front and a little above: its top face lighter with the cup a tip wears into it,
// its right side in shade. Whole-pixel arithmetic, so the content host's copy matches pixel for pixel.
SpritePtr ChalkShape(int size, Color front, Color top, Color side, Color cup) {
    TexturePtr t = Texture::Create(size, size, Color32{0, 0, 0, 0});
    // At size 80 the top face takes rows 56 to 79, and the shaded side takes columns 64 to 79 of
    // the rows before it. Multiplying before dividing matters with whole numbers: 7 / 10 alone
    // would be 0.
    const int faceTop = size * 7 / 10, sideStart = size * 4 / 5, cupRadius = size * 2 / 5;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color c = front;
            if (y >= faceTop) {
                // Distances from the face's centre are doubled so that the half pixel stays a
                // whole number. The factor 4 flattens the cup: at size 80 cupRadius is 32 in
                // doubled units, so the ellipse reaches 16 pixels to each side and 8 up and down
                // in a face 24 rows high.
                const int dx = 2 * x + 1 - size, dy = 2 * (y - faceTop) + 1 - (size - faceTop);
                c = dx * dx + 4 * dy * dy <= cupRadius * cupRadius ? cup : top;
            } else if (x >= sideStart) {
                c = side;
            }
            t->SetPixel(x, y, C32(c));
        }
    return Whole(t);
}

// A crown: a band under three points, each point tipped with a ball.
SpritePtr CrownShape(int w, int h, Color fill, Color band) {
    TexturePtr t = Texture::Create(w, h, Color32{0, 0, 0, 0});
    // These heights leave room for the balls: at height 64 the peaks end at 51.2, a ball has
    // radius 6.4 and its centre lies at 56.32, so its top at 62.72 is still inside the texture.
    const float bandTop = h * 0.3f, ball = h * 0.1f, peak = h - 2 * ball;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, py = y + 0.5f;
            // Between the points the top edge falls to the valleys at a quarter and three quarters.
            const float toPoint = std::min({std::fabs(u - 0.06f), std::fabs(u - 0.5f), std::fabs(u - 0.94f)});
            // Neighbouring points are 0.44 of the width apart, so 0.22 is half way and the deepest
            // place. At height 64 the edge falls from 51.2 at a point to 32 there, and min keeps
            // it from going lower.
            const float edge = peak - (peak - h * 0.5f) * std::min(toPoint / 0.22f, 1.0f);
            bool tip = false;
            for (const float px : {0.06f, 0.5f, 0.94f})
                tip = tip || std::hypot(x + 0.5f - px * w, py - (peak + ball * 0.8f)) <= ball;
            // Trims both borders, which also cuts the outer balls: at width 96, two columns on
            // each side stay transparent.
            if (u < 0.02f || u > 0.98f) continue;
            if (py <= bandTop) t->SetPixel(x, y, C32(band));
            else if (py <= edge || tip) t->SetPixel(x, y, C32(fill));
        }
    return Whole(t);
}

// A ticket: a band with a notch on each short side.
SpritePtr TicketShape(int w, int h, Color fill) {
    TexturePtr t = Texture::Create(w, h, Color32{0, 0, 0, 0});
    // The notches are half circles centred on the middle of the two short edges; at height 80
    // their radius is 17.6.
    const float notch = h * 0.22f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dy = y + 0.5f - h / 2.0f;
            const bool cut = std::hypot(x + 0.5f, dy) < notch || std::hypot(w - x - 0.5f, dy) < notch;
            // A dashed line three columns wide at two thirds of the width: at width 160 it covers
            // columns 105 to 107, six rows on and six off. Its pixels replace the fill with white
            // at 0.7 alpha, so what lies behind the ticket shows through a little.
            const bool perforation = std::abs(x - w * 2 / 3) < 2 && (y / 6) % 2 == 0;
            if (!cut) t->SetPixel(x, y, C32(perforation ? Color(1, 1, 1, 0.7f) : fill));
        }
    return Whole(t);
}

// A cue lying flat, tip to the right, in its model's colours.
SpritePtr CuePicture(const std::string& model) {
    const CueStyle s = CueStyles::For(model);
    const int w = 256, h = 48;
    TexturePtr t = Texture::Create(w, h, Color32{0, 0, 0, 0});
    for (int x = 8; x < w - 8; ++x) {
        // k stops just short of 1, at 239 / 240, because x ends at 247. The half width shrinks
        // from 10 to about 3.5, so the cue is 20 rows thick at the bumper and 8 at the tip.
        const float k = static_cast<float>(x - 8) / (w - 16); // 0 at the bumper, 1 at the tip
        const float half = 10.0f - 6.5f * k;
        // The tests run from the tip backwards, so a threshold only has to name the lower bound of
        // its part: columns 245 to 247 are tip, 129 to 244 shaft, 121 to 128 joint, and the rest
        // butt.
        const Color c = k > 0.985f ? s.Tip : k > 0.5f ? s.Shaft : k > 0.47f ? s.Joint : s.Butt;
        for (int y = 0; y < h; ++y) {
            const float dy = std::fabs(y + 0.5f - h / 2.0f);
            if (dy <= half) t->SetPixel(x, y, C32(Color::Lerp(c, Color(1, 1, 1, 1), dy < half * 0.3f ? 0.2f : 0.0f)));
        }
    }
    return Whole(t);
}

KorvelButton* PlacedButton(RectTransform* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 at,
                           bool yellow, int font = 24) {
    KorvelButton* b = MakeButton(parent, name, "", size, yellow, font);
    Place(RectOf(b), anchor, at);
    return b;
}

// Raycasts are turned off so that a picture does not take presses meant for a button. A caller
// that wants taps to stop at the image turns them on again, as the reward popup's frame does.
// Without a sprite, the image waits for one to be set later.
Image* ImageAt(RectTransform* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 at,
               SpritePtr sprite = nullptr) {
    Image* i = DefaultControls::CreateImage(name, parent, size);
    Place(i->GetRectTransform(), anchor, at);
    i->SetSprite(std::move(sprite));
    i->SetRaycastTarget(false);
    return i;
}

// The order is shared: index i labels StatImages[i] in the cells and the reward popup, and the
// i-th list of bars in the inventory, where the helper stat carries the ID_Aim caption. Reordering
// one means reordering the others.
const char* const kStatKeys[] = {"ID_Power", "ID_Spin", "ID_Aim", "ID_Time"};

// Builds parts for different kinds of item into one cell, and alternatives share the same space.
// RemainingTimeInfo and ChargeInfo overlap below the picture, and the equip and open buttons have
// identical places, so the cell has to switch between them.
InventoryItemCell* BuildCell(RectTransform* parent, int index) {
    Image* frame = DefaultControls::CreateImage("Cell" + std::to_string(index), parent, {300, 600});
    frame->SetColor(Color(0.13f, 0.17f, 0.23f, 1));
    RectTransform* f = frame->GetRectTransform();
    auto* cell = frame->GetGameObject()->AddComponent<InventoryItemCell>();
    cell->RarityImage = ImageAt(f, "Image_Rarity", {300, 10}, {0.5f, 1}, {0, 0});
    cell->ItemTitle = TextAt(f, "Text_ItemTitle", {0.5f, 1}, {0, -16}, {310, 44}, 26, Color::White());
    cell->ItemImage = ImageAt(f, "Image_Item", {300, 110}, {0.5f, 1}, {0, -66});
    cell->ItemSprite = ShopScreens::ItemPicture;
    // A tap on a cue's picture opens its 3D inspection; the mark says so.
    RectTransform* tap = Place(DefaultControls::CreateElement("ItemButton", f, {300, 110}), {0.5f, 1}, {0, -66});
    // The picture ignores raycasts, so the button gets a GuiCollider of the picture's size as its
    // target for taps.
    auto* tapGraphic = tap->GetGameObject()->AddComponent<GuiCollider>();
    auto* tapButton = tap->GetGameObject()->AddComponent<KorvelButton>();
    tapButton->SetTargetGraphic(tapGraphic);
    cell->ItemButton = tapButton;
    cell->CueViewImage =
        TextAt(f, "Image_CueView", {1, 1}, {-10, -150}, {70, 30}, 20, Palette::Gold, "3D")->GetGameObject();
    cell->EquippedImage =
        TextAt(f, "Image_Container", {0.5f, 1}, {0, -180}, {200, 30}, 22, Palette::Gold, "ID_Equipped")
            ->GetGameObject();
    RectTransform* remaining =
        Place(DefaultControls::CreateElement("RemainingTimeInfo", f, {310, 60}), {0.5f, 1}, {0, -214});
    cell->RemainingTimeInfoContainer = remaining->GetGameObject();
    cell->OwnedInfoTitle = TextAt(remaining, "Text_InfoTitle", {0.5f, 1}, {0, 0}, {310, 26}, 18, Palette::Soft);
    cell->OwnedInfo = TextAt(remaining, "Text_Info", {0.5f, 0}, {0, 0}, {310, 30}, 22, Color::White());
    RectTransform* charge = Place(DefaultControls::CreateElement("ChargeInfo", f, {200, 40}), {0.5f, 1}, {-50, -226});
    cell->ChargeInfoContainer = charge->GetGameObject();
    cell->ChargeImage = ImageAt(charge, "ChargeImage", {40, 24}, {0, 0.5f}, {0, 0});
    cell->ChargeText = TextAt(charge, "ChargeText", {0, 0.5f}, {50, 0}, {100, 36}, 24, Color::White());
    cell->AutoRechargeButton = PlacedButton(f, "AutoRecharge", {110, 40}, {0.5f, 1}, {95, -226}, false, 16);
    cell->AutoRechargeImage =
        ImageAt(RectOf(cell->AutoRechargeButton.Get()), "Image_AutoRecharge", {22, 22}, {0, 0.5f}, {8, 0});
    if (Text* caption = cell->AutoRechargeButton.Get()->GetGameObject()->GetComponentInChildren<Text>(true)) {
        Keyed(caption, "ID_Auto");
        // The caption takes the room right of the knob, shrinking for the longer words ("Otomatis", Thai).
        caption->GetRectTransform()->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 34, 70);
        FitToWidth(caption, 10);
    }
    RectTransform* stats = Place(DefaultControls::CreateElement("ItemStats", f, {310, 130}), {0.5f, 1}, {0, -290});
    cell->StatsContainer = stats->GetGameObject();
    // The first label begins at 6 and is 28 high, its bar begins at 13 and is 14 high, so both are
    // centred on 20; later rows move both by 30. The last label ends at 124 of the 130 high
    // holder.
    for (int i = 0; i < 4; ++i) {
        TextAt(stats, std::string("Stat") + kStatKeys[i], {0, 1}, {0, -6.0f - 30 * i}, {90, 28}, 18, Palette::Soft,
               kStatKeys[i]);
        cell->StatImages[static_cast<std::size_t>(i)] =
            ImageAt(stats, "Image_StatLevel" + std::to_string(i), {187, 14}, {0, 1}, {100, -13.0f - 30 * i});
    }
    RectTransform* price = Place(DefaultControls::CreateElement("Price_Container", f, {290, 60}), {0.5f, 0}, {0, 146});
    cell->PriceContainer = price->GetGameObject();
    cell->PriceText = TextAt(price, "Text_Price", {0.5f, 0.5f}, {0, 0}, {290, 60}, 20, Palette::Gold);
    cell->PayActionButton = PlacedButton(f, "Button_PayAction", {280, 56}, {0.5f, 0}, {0, 84}, true);
    cell->EquipActionButton = PlacedButton(f, "Button_EquipAction", {280, 56}, {0.5f, 0}, {0, 18}, false);
    cell->OpenActionButton = PlacedButton(f, "Button_OpenAction", {280, 56}, {0.5f, 0}, {0, 18}, true);
    cell->InventoryNewItemMark =
        TextAt(f, "InventoryNewItem_Mark", {0, 1}, {8, -10}, {90, 30}, 18, Color(1, 0.35f, 0.3f, 1), "ID_New")
            ->GetGameObject();
    return cell;
}

// Used both to make a cell and as the list's ItemTemplateSize; the two must agree for the list to
// space its cells correctly.
constexpr Vector2 kChestCell{230, 300};
constexpr float kChestRowWidth = 900;

// A cell of the chest's contents; the list finds its parts by these names.
RectTransform* MakeChestCell(RectTransform* content) {
    KorvelButton* cell = MakeButton(content, "ChestItem", "", kChestCell, false);
    // MakeButton supplies a caption of its own. It is removed so that the cell's texts are just
    // Text_Info and Text_Name.
    if (Text* caption = CaptionOf(cell)) Object::Destroy(caption->GetGameObject());
    RectTransform* c = RectOf(cell);
    RectTransform* top =
        Place(DefaultControls::CreateElement("Top_Container", c, {kChestCell.x, 44}), {0.5f, 1}, {0, -28});
    Label(top, "Text_Info", "", {kChestCell.x - 20, 40}, 22, Palette::Gold);
    RawImage* picture = Picture(c, "Image", {150, 150});
    Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0, 8});
    RectTransform* bottom =
        Place(DefaultControls::CreateElement("Bottom_Container", c, {kChestCell.x, 50}), {0.5f, 0}, {0, 34});
    FitToWidth(Label(bottom, "Text_Name", "", {kChestCell.x - 20, 46}, 28, Color::White()), 16);
    return c;
}

} // namespace

// Looks for parts of the name, case sensitive, and the first match wins, so the order of the tests
// is a rule: a name with both Chest and Gold becomes a chest, and KorvelPass is tried before
// Ticket. A name that matches nothing is drawn as a cue, so an unknown item still gets a picture.
SpritePtr ShopScreens::ItemPicture(const std::string& imageName) {
    // Lives until the program ends and is not locked, so calls belong on one thread. The key is
    // the full name: Payment_Chip_Market_1 and Payment_Chip_Market_3 look the same but are painted
    // and kept separately.
    static std::map<std::string, SpritePtr> cache;
    if (auto it = cache.find(imageName); it != cache.end()) return it->second;
    SpritePtr sprite;
    const auto is = [&](const char* part) { return imageName.find(part) != std::string::npos; };
    if (is("Crown")) sprite = CrownShape(96, 64, Palette::Gold, Color(0.8f, 0.55f, 0.1f, 1));
    else if (is("Glove")) sprite = Disc(96, Color(0.25f, 0.45f, 0.85f, 1), Color(0.15f, 0.25f, 0.55f, 1));
    else if (is("Glasses")) sprite = Disc(96, Color(0.7f, 0.85f, 0.95f, 1), Color(0.1f, 0.1f, 0.12f, 1));
    else if (is("Chalk"))
        sprite = ChalkShape(80, Color(0.2f, 0.45f, 0.95f, 1), Color(0.45f, 0.65f, 1, 1), Color(0.13f, 0.3f, 0.7f, 1),
                            Color(0.1f, 0.25f, 0.6f, 1));
    else if (is("Time") || is("Watch")) sprite = Disc(96, Color(0.95f, 0.95f, 0.9f, 1), Color(0.75f, 0.6f, 0.2f, 1));
    else if (is("KorvelPass")) sprite = StarShape(128, Color(0.62f, 0.35f, 0.95f, 1), Palette::Gold);
    else if (is("Ticket")) sprite = TicketShape(160, 80, Color(0.95f, 0.45f, 0.25f, 1));
    else if (is("Chest")) sprite = Solid(120, 90, Color(0.55f, 0.33f, 0.15f, 1));
    else if (is("Gold")) sprite = Disc(96, Palette::Gold, Color(0.8f, 0.55f, 0.1f, 1));
    else if (is("Chip")) sprite = Disc(96, Color(0.85f, 0.2f, 0.2f, 1), Color(0.95f, 0.95f, 0.95f, 1));
    else if (is("Star")) sprite = Disc(96, Color(1, 0.9f, 0.3f, 1), Color(1, 0.75f, 0.1f, 1));
    else sprite = CuePicture(imageName);
    cache[imageName] = sprite;
    return sprite;
}

// The lists filled with push_back are cleared first and the other members are assigned whole, so a
// second call replaces the sprites instead of adding to them.
void ShopScreens::SetLobbySprites(LobbyManager& lobby) {
    lobby.Bars.clear();
    lobby.PassiveBars.clear();
    // Runs to 10 inclusive, giving eleven sprites, so that the index equals the number passed to
    // CellBarSprite and 0 has its own entry.
    for (int n = 0; n <= 10; ++n) {
        lobby.Bars.push_back(UiLayout::CellBarSprite(n, Color(0.35f, 0.85f, 0.4f, 1)));
        lobby.PassiveBars.push_back(UiLayout::CellBarSprite(n, Color(0.45f, 0.5f, 0.6f, 1)));
    }
    lobby.StatSprites = {Solid(16, 14, Color(0.2f, 0.24f, 0.3f, 1)), Solid(16, 14, Color(0.35f, 0.85f, 0.4f, 1)),
                         Solid(16, 14, Color(0.45f, 0.5f, 0.6f, 1))};
    lobby.ChargeSprites = {Solid(40, 24, Color(0.9f, 0.25f, 0.2f, 1)), Solid(40, 24, Color(0.95f, 0.75f, 0.2f, 1)),
                           Solid(40, 24, Color(0.3f, 0.85f, 0.35f, 1))};
    // The position in this table becomes the index in RaritySprites, so inserting a colour in the
    // middle shifts the sprites of the ranks after it.
    const Color rarity[] = {Color(0.4f, 0.4f, 0.4f, 1), Color(0.75f, 0.75f, 0.75f, 1), Color(0.3f, 0.8f, 0.35f, 1),
                            Color(0.25f, 0.5f, 1, 1),   Color(0.7f, 0.3f, 0.95f, 1),   Color(1, 0.6f, 0.1f, 1)};
    lobby.RaritySprites.clear();
    for (const Color& c : rarity) lobby.RaritySprites.push_back(Solid(64, 8, c));
    lobby.AutoRechargeOn = Disc(24, Color(0.3f, 0.85f, 0.35f, 1), Color(0.2f, 0.6f, 0.25f, 1));
    lobby.AutoRechargeOff = Disc(24, Color(0.35f, 0.38f, 0.45f, 1), Color(0.25f, 0.27f, 0.32f, 1));
    lobby.ChipTexture = ItemPicture("Payment_Chip_Market_1")->GetTexture();
    lobby.GoldTexture = ItemPicture("Payment_Gold_Market_1")->GetTexture();
    lobby.StarTexture = ItemPicture("Star")->GetTexture();
}

InventoryPanel* ShopScreens::BuildInventory(RectTransform* parent) {
    auto* panel = PanelObject<InventoryPanel>(parent, "InventoryPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    TextAt(rt, "Title", {0, 1}, {40, -20}, {500, 70}, 44, Palette::Gold, "ID_Inventory");
    // Tabs: cues, the other equipment, chests and boosters.
    panel->TabClasses = {{ItemClassType::CueStick},
                         {ItemClassType::Glove, ItemClassType::Glass, ItemClassType::Chalk, ItemClassType::Watch},
                         {ItemClassType::Chest, ItemClassType::Booster, ItemClassType::Ticket}};
    // Parallel to TabClasses: caption i names the item classes of entry i, and TabButtons receives
    // its buttons in the same order. A new tab needs an entry in both and a higher loop count.
    const char* tabKeys[] = {"ID_CueStick", "ID_Equipment", "ID_Chests"};
    for (int i = 0; i < 3; ++i) {
        KorvelButton* tab =
            PlacedButton(rt, std::string("Tab") + std::to_string(i), {240, 64}, {0, 1}, {560.0f + 260 * i, -22}, false);
        // Localize gives the caption its text now, and Keyed ties it to the key so that it follows
        // a language switch. The click action is null here, to be supplied later.
        tab->SetButtonProperties(Localization::Localize(tabKeys[i]), nullptr);
        Keyed(tab->NameText(), tabKeys[i]);
        panel->TabButtons.push_back(tab);
    }
    KorvelButton* info = PlacedButton(rt, "InfoButton", {64, 64}, {0, 1}, {1350, -22}, true, 36);
    info->SetButtonProperties("?", [panel] { panel->OnInfoButtonClicked(); });
    // Left: the four bars and the equipped items.
    Image* side = ImageAt(rt, "Equipment", {440, 760}, {0, 0.5f}, {30, -40});
    side->SetColor(Color(0.08f, 0.11f, 0.15f, 1));
    RectTransform* s = side->GetRectTransform();
    std::vector<Ref<Image>>* bars[] = {&panel->UserPowerStatBars, &panel->UserSpinStatBars, &panel->UserHelperStatBars,
                                       &panel->UserTimeStatBars};
    for (int i = 0; i < 4; ++i) {
        TextAt(s, std::string("Bar") + kStatKeys[i], {0, 1}, {16, -24.0f - 50 * i}, {120, 34}, 22, Palette::Soft,
               kStatKeys[i]);
        // Cells are added from left to right, so a list's index is the cell's position. At 27
        // apart and 22 wide, the tenth ends at 415 of the side panel's 440.
        for (int c = 0; c < 10; ++c)
            bars[i]->push_back(
                ImageAt(s, "Cell" + std::to_string(c), {22, 22}, {0, 1}, {150.0f + 27 * c, -30.0f - 50 * i}));
    }
    const std::pair<ItemClassType, const char*> slots[] = {{ItemClassType::CueStick, "ID_CueStick"},
                                                           {ItemClassType::Glove, "ID_Glove"},
                                                           {ItemClassType::Glass, "ID_Glass"},
                                                           {ItemClassType::Chalk, "ID_Chalk"},
                                                           {ItemClassType::Watch, "ID_Watch"}};
    for (int i = 0; i < 5; ++i) {
        const float y = -250.0f - 90 * i;
        Image* mark = ImageAt(s, "Logo" + std::to_string(i), {18, 18}, {0, 1}, {20, y - 20},
                              Disc(18, Palette::Gold, Palette::Gold));
        panel->EquippedLogos[slots[i].first] = mark->GetGameObject();
        TextAt(s, "Slot" + std::to_string(i), {0, 1}, {50, y}, {360, 28}, 18, Palette::Soft, slots[i].second);
        // The dash stands until an item's name is written. Both maps are keyed by item class, so a
        // slot can be found without knowing its row.
        Text* name =
            TextAt(s, "Equipped" + std::to_string(i), {0, 1}, {50, y - 30}, {360, 34}, 24, Color::White(), "-");
        name->SetAlignment(TextAnchor::MiddleLeft);
        panel->EquippedItemNames[slots[i].first] = name;
    }
    // Right: a page of cells with arrows.
    RectTransform* grid = Place(DefaultControls::CreateElement("Grid", rt, {1260, 620}), {0, 0.5f}, {565, -40});
    // Four cells of 300 with three gaps of 20 come to exactly the grid's 1260; changing one of
    // these numbers means adjusting the others.
    auto* layout = grid->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    for (int i = 0; i < 4; ++i) panel->Cells.push_back(BuildCell(grid, i));
    panel->PreviousPageButton = PlacedButton(rt, "PreviousPage", {70, 120}, {0, 0.5f}, {485, -40}, false, 40);
    panel->PreviousPageButton.Get()->SetButtonProperties("<", nullptr);
    panel->NextPageButton = PlacedButton(rt, "NextPage", {70, 120}, {1, 0.5f}, {-20, -40}, false, 40);
    panel->NextPageButton.Get()->SetButtonProperties(">", nullptr);
    Text* empty = TextAt(rt, "NoItems", {0.5f, 0.5f}, {240, -40}, {1200, 60}, 30, Palette::Soft);
    panel->NoItemsGO = empty->GetGameObject();
    panel->NoItemsText = empty;
    empty->GetGameObject()->SetActive(false);
    CloseButton(panel);
    return panel;
}

OpenChestPanel* ShopScreens::BuildOpenChest(RectTransform* parent) {
    auto* panel = PanelObject<OpenChestPanel>(parent, "OpenChestPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->ChestTitle = TextAt(rt, "ChestTitle", {0.5f, 1}, {0, -30}, {1000, 70}, 48, Palette::Gold);
    panel->ChestImage = ImageAt(rt, "ChestImage", {240, 180}, {0.5f, 0.5f}, {-420, 40}, ItemPicture("Chest"));
    TextAt(rt, "RemainingTitle", {0.5f, 0.5f}, {-420, -90}, {300, 40}, 24, Palette::Soft, "ID_Remaining");
    panel->RemainingText = TextAt(rt, "RemainingText", {0.5f, 0.5f}, {-420, -135}, {300, 50}, 36, Color::White());
    panel->ImagePriceType = ImageAt(rt, "ImagePriceType", {36, 36}, {0.5f, 0.5f}, {-470, -190});
    panel->TextPrice = TextAt(rt, "TextPrice", {0.5f, 0.5f}, {-390, -190}, {200, 40}, 26, Palette::Gold);
    TextAt(rt, "ContentsTitle", {0.5f, 0.5f}, {250, 200}, {700, 44}, 30, Palette::Gold, "ID_ChestContents");
    // The rewards in a row that scrolls sideways; the padding lets the first and the last cell reach the middle.
    ScrollRect* scroll = DefaultControls::CreateScrollView("ChestItemList", rt, {kChestRowWidth, kChestCell.y + 20});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0.2f));
    Place(RectOf(scroll), {0.5f, 0.5f}, {250, 0});
    if (Transform* bar = scroll->GetTransform()->Find("Scrollbar Vertical")) bar->GetGameObject()->SetActive(false);
    // The row is as tall as the view; the cells stretch to it.
    scroll->Content()->SetSizeDelta({0, 0});
    auto* list = scroll->GetGameObject()->AddComponent<ChestItemScrollAdapter>();
    auto& params = list->AdapterParams;
    params.scrollRect = Ref<ScrollRect>(scroll);
    params.orientation = ListViewParams::Orientation::Horizontal;
    params.Layout = KorvelBaseParams::LayoutType::Horizontal;
    params.ItemTemplateSize = kChestCell;
    params.contentSpacing = 16;
    // Half of what the row leaves beside one cell: (900 - 230) / 2 = 335. With 335 before it, the
    // 230 wide first cell has its centre at 450, the middle of the view.
    const int side = static_cast<int>((kChestRowWidth - kChestCell.x) / 2);
    params.contentPadding = {side, side, 10, 10};
    // The list receives the function rather than a finished cell, so MakeChestCell must build a
    // complete cell at each call.
    params.ItemPrefab = MakeChestCell;
    panel->ContentsList = Ref<ChestItemScrollAdapter>(list);
    panel->OpenButton = PlacedButton(rt, "OpenButton", {360, 90}, {0.5f, 0}, {0, 70}, true, 36);
    panel->OpenButton.Get()->SetButtonProperties(Localization::Localize("ID_Open"), nullptr);
    Keyed(panel->OpenButton.Get()->NameText(), "ID_Open");
    panel->OpenButton.Get()->GetGameObject()->SetActive(false);
    CloseButton(panel);
    return panel;
}

// Serves items and currencies alike: ItemTitleText and CurrencyTitleText lie on the same spot, and
// so do the equip button and the further video, so only one of each pair can be shown legibly.
RewardPopupPanel* ShopScreens::BuildRewardPopup(RectTransform* parent) {
    auto* panel = PanelObject<RewardPopupPanel>(parent, "RewardPopupPanel", true, Color(0, 0, 0, 0.7f));
    Image* frame = ImageAt(RectOf(panel), "Frame", {760, 700}, {0.5f, 0.5f}, {0, 0});
    frame->SetColor(Palette::Panel);
    // ImageAt turned this off. The frame needs it on so that a tap on the popup's body stops there
    // and does not reach what lies behind.
    frame->SetRaycastTarget(true);
    RectTransform* f = frame->GetRectTransform();
    panel->TitleText = TextAt(f, "TitleText", {0.5f, 1}, {0, -24}, {700, 60}, 40, Palette::Gold);
    panel->ItemImage = ImageAt(f, "ItemImage", {420, 150}, {0.5f, 1}, {0, -100});
    panel->ItemSprite = ItemPicture;
    panel->ItemTitleText = TextAt(f, "ItemTitleText", {0.5f, 1}, {0, -262}, {700, 50}, 34, Color::White());
    panel->CurrencyTitleText = TextAt(f, "CurrencyTitleText", {0.5f, 1}, {0, -262}, {700, 60}, 40, Color::White());
    panel->ItemInfoText = TextAt(f, "ItemInfoText", {0.5f, 1}, {20, -312}, {400, 40}, 26, Palette::Soft);
    panel->ChargeImage =
        ImageAt(f, "ChargeImage", {36, 22}, {0.5f, 1}, {-150, -322}, Solid(36, 22, Color(0.3f, 0.85f, 0.35f, 1)))
            ->GetGameObject();
    RectTransform* stats =
        Place(DefaultControls::CreateElement("ItemStatsContainer", f, {420, 130}), {0.5f, 1}, {0, -356});
    panel->ItemStatsContainer = stats->GetGameObject();
    for (int i = 0; i < 4; ++i) {
        TextAt(stats, std::string("Stat") + kStatKeys[i], {0, 1}, {0, -2.0f - 30 * i}, {110, 28}, 20, Palette::Soft,
               kStatKeys[i]);
        panel->StatImages[static_cast<std::size_t>(i)] =
            ImageAt(stats, "Stat" + std::to_string(i), {187, 14}, {0, 1}, {140, -9.0f - 30 * i});
    }
    panel->EquipButton = PlacedButton(f, "EquipButton", {300, 64}, {0.5f, 0}, {0, 112}, false);
    panel->EquipButtonText = panel->EquipButton.Get()->GetGameObject()->GetComponentInChildren<Text>(true);
    panel->ContinueButton = PlacedButton(f, "ContinueButton", {300, 70}, {0.5f, 0}, {0, 30}, true);
    panel->ContinueButtonText = panel->ContinueButton.Get()->GetGameObject()->GetComponentInChildren<Text>(true);
    panel->CloseButton = PlacedButton(f, "CloseButton", {60, 60}, {1, 1}, {-12, -12}, true);
    panel->CloseButton.Get()->SetButtonProperties("X", nullptr);
    // The further video, offered by the callers that pass a placement.
    RectTransform* videos =
        Place(DefaultControls::CreateElement("RewardedVideoButton", f, {420, 76}), {0.5f, 0}, {0, 112});
    UIAnimation* shine = nullptr;
    KorvelButton* video = VideoButton(videos, "WatchVideoButton", "ID_WatchForMore", {420, 76}, 26, &shine);
    Place(RectOf(video), {0.5f, 0.5f}, {0, 0});
    panel->RewardedVideoButton = videos->GetGameObject();
    panel->VideoShineRotateAnimation = Ref<UIAnimation>(shine);
    videos->GetGameObject()->SetActive(false);
    return panel;
}

// One builder for both shops: `gold` selects the object name, the price type, the title and the
// pictures, while the layout stays the same.
PaymentPanel* ShopScreens::BuildPayment(RectTransform* parent, bool gold) {
    auto* panel = PanelObject<PaymentPanel>(parent, gold ? "BuyGoldPanel" : "BuyChipPanel", false, Palette::Panel);
    panel->PaymentItemType = gold ? QuendraService::PriceType::Gold : QuendraService::PriceType::Chip;
    RectTransform* rt = RectOf(panel);
    panel->TitleText = TextAt(rt, "TitleText", {0.5f, 1}, {0, -24}, {1000, 70}, 48, Palette::Gold,
                              gold ? "ID_BuyGold" : "ID_BuyChips");
    panel->InformationText = TextAt(rt, "InformationText", {0.5f, 1}, {0, -100}, {1400, 60}, 26, Color::White());
    RectTransform* row = Place(DefaultControls::CreateElement("Rows", rt, {1600, 520}), {0.5f, 0.5f}, {0, -60});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    const char* pictures[] = {"Payment_Chip_Market_1", "Payment_Chip_Market_3", "Payment_Chip_Market_3",
                              "Payment_Chip_Market_4"};
    for (int i = 0; i < 4; ++i) {
        Image* frame = DefaultControls::CreateImage("PaymentItem" + std::to_string(i), row, {360, 500});
        frame->SetColor(Color(0.13f, 0.17f, 0.23f, 1));
        RectTransform* f = frame->GetRectTransform();
        // The row is gathered in a local and copied into PaymentItems at the end, so its fields
        // must be set before push_back; later changes to r would not reach the panel.
        PaymentPanel::Row r;
        r.Root = frame->GetGameObject();
        r.ItemSprite = ImageAt(f, "ItemSprite", {150, 150}, {0.5f, 1}, {0, -30},
                               ItemPicture(gold ? "Payment_Gold_Market_1" : pictures[i]));
        r.AmountText = TextAt(f, "AmountText", {0.5f, 1}, {0, -200}, {340, 60}, 44, Palette::Gold);
        r.DescriptionText = TextAt(f, "DescriptionText", {0.5f, 1}, {0, -266}, {340, 44}, 24, Palette::Soft);
        r.PriceText = TextAt(f, "PriceText", {0.5f, 0}, {0, 120}, {340, 44}, 28, Color::White());
        r.BuyButton = PlacedButton(f, "BuyButton", {300, 80}, {0.5f, 0}, {0, 24}, true, 30);
        r.BuyButton.Get()->SetButtonProperties(Localization::Localize("ID_Buy"), nullptr);
        Keyed(r.BuyButton.Get()->NameText(), "ID_Buy");
        panel->PaymentItems.push_back(r);
    }
    CloseButton(panel);
    return panel;
}

void ShopScreens::OpenShopPage(LobbyManager& lobby, PanelType page) {
    // The cast gives null for a page that is not a payment panel, such as the inventory, and for a
    // null panel, so those skip the option. It is set before GoToPanel so that it is already in
    // place when the page opens.
    if (auto* payment = dynamic_cast<PaymentPanel*>(lobby.GetPanel(page)))
        payment->SetShowOption(ShowPanelOption::HidePrevious, "");
    lobby.GoToPanel(page);
}

void ShopScreens::AddMainPanelButtons(LobbyManager& lobby, MainPanel& main) {
    const struct {
        const char* name;
        const char* caption;
        PanelType panel;
        float x;
    } buttons[] = {{"InventoryButton", "ID_Inventory", PanelType::Inventory, 40},
                   {"BuyChipsButton", "ID_BuyChips", PanelType::BuyChipPanel, 360},
                   {"BuyGoldButton", "ID_BuyGold", PanelType::BuyGoldPanel, 680}};
    // The handlers hold a Ref and test it at each press, so a press that finds no lobby does
    // nothing.
    Ref<LobbyManager> lobbyRef(&lobby);
    // Key captions follow the language switch.
    const auto place = [&main](const char* name, const char* caption, float x) {
        KorvelButton* button = MakeButton(RectOf(&main), name, caption, {300, 90}, false, 30);
        Place(RectOf(button), {0, 0}, {x, 40});
        return button;
    };
    for (const auto& b : buttons) {
        KorvelButton* button = place(b.name, b.caption, b.x);
        // Copied so that the handler owns its value; the table and b no longer exist when a press
        // runs it.
        const PanelType target = b.panel;
        button->SetButtonProperties([lobbyRef, target] {
            LobbyManager* l = lobbyRef.Get();
            if (!l) return;
            l->PlaySound(SoundType::MenuClick, true);
            OpenShopPage(*l, target);
        });
    }
    // The shop button tells that the daily market opens with a later season.
    KorvelButton* shop = place("ShopButton", "ID_Shop", 1000);
    Ref<MainPanel> mainRef(&main);
    shop->SetButtonProperties([mainRef] {
        if (MainPanel* panel = mainRef.Get()) panel->OnShopButtonClicked();
    });
}

} // namespace Quendra
