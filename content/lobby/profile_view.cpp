/*
 * Builds the player's profile page, another player's details card, and the name tag both of them
 * use. The builders create plain elements, position them by anchor and offset, and store
 * references in the component that will fill them, so most texts start empty. Trophy cells and
 * statistics rows are not built up front: the page hands its components the functions
 * MakeTrophyCell and MakeStatsRow, which create one entry per call. Several results depend on
 * order, such as the stat rows, the tab pages and the children of a stat bar.
 */
#include "content/lobby/profile_view.h"

#include "content/lobby/equipment_slot_views.h"
#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/input/korvel_button.h"
#include "frame/widgets/info_tip_box.h"
#include "frame/input/game_pad_adapter.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/vertical_layout_group.h"
#include "social/detailed_player_info.h"
#include "social/profile_panel.h"
#include "social/profile_tag_panel.h"
#include "progression/trophy_item.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// The order is a contract: BuildProfileView assigns rows 0 to 3 to power, spin, helper and time by
// index. The keys serve both as label texts and as parts of object names, so changing one renames
// the objects too.
constexpr const char* kStatKeys[4] = {"ID_Power", "ID_Spin", "ID_Helper", "ID_Time"};

// A slider used as a display bar: with interaction off, the player can't drag the value that code
// sets.
Slider* Progress(RectTransform* parent, const char* name, Vector2 size) {
    Slider* slider = DefaultControls::CreateSlider(name, parent, size);
    slider->SetInteractable(false);
    return slider;
}

} // namespace

// Rows step down by 36. From position {40, -440} the labels sit at y -440, -476, -512 and -548,
// and the cell strips start 160 further right and 4 lower.
std::array<RectTransform*, 4> StatCellRows(RectTransform* parent, Vector2 position) {
    std::array<RectTransform*, 4> rows{};
    for (int s = 0; s < 4; ++s) {
        Text* label = Label(parent, std::string(kStatKeys[s]) + "Label", kStatKeys[s], {150, 30}, 20, Palette::Soft);
        label->SetAlignment(TextAnchor::MiddleLeft);
        Place(label->GetRectTransform(), {0, 1}, {position.x, position.y - s * 36.0f});
        RectTransform* cells =
            Place(DefaultControls::CreateElement(std::string(kStatKeys[s]) + "Cells", parent, {300, 22}), {0, 1},
                  {position.x + 160, position.y - 4 - s * 36.0f});
        // The layout group spaces the cells, so they get no position of their own. Ten cells of 26
        // with nine gaps of 4 take 296 of the strip's 300; a wider cell or gap would overflow it.
        cells->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
        for (int c = 0; c < 10; ++c)
            DefaultControls::CreateImage("Cell" + std::to_string(c), cells, {26, 22})->SetColor(Color::White());
        // The strip's children are the ten cells and nothing else, so a child's index is its cell
        // number. The label stays outside the strip for that reason.
        rows[static_cast<size_t>(s)] = cells;
    }
    return rows;
}

// Offsets grow with the picture, so one builder serves both sizes used here. At 160 the root is
// 620 by 160, the flag sits at x 180 and the name at x 260; the name's offset of 100 plus its
// width of 360 is the 460 added to the root.
ProfileTagPanel* BuildProfileTag(RectTransform* parent, float pictureSize) {
    RectTransform* root = DefaultControls::CreateElement("ProfileTagPanel", parent, {pictureSize + 460, pictureSize});
    auto* tag = root->GetGameObject()->AddComponent<ProfileTagPanel>();
    RawImage* picture = Picture(root, "ProfileTexture", {pictureSize, pictureSize});
    Place(picture->GetRectTransform(), {0, 0.5f}, {0, 0});
    tag->ProfileTexture = Ref<RawImage>(picture);
    RawImage* flag = Picture(root, "FlagTexture", {60, 40});
    Place(flag->GetRectTransform(), {0, 0.5f}, {pictureSize + 20, pictureSize / 4});
    // The image component is disabled, not its object, so showing the flag means enabling the
    // component again.
    flag->SetEnabled(false);
    tag->FlagTexture = Ref<RawImage>(flag);
    Text* name = Label(root, "NameText", "", {360, 50}, 32, Color::White());
    name->SetAlignment(TextAnchor::MiddleLeft);
    // A long name is fitted to its box instead of running out of the tag.
    FitToWidth(name, 20);
    Place(name->GetRectTransform(), {0, 0.5f}, {pictureSize + 100, pictureSize / 4});
    tag->NameText = Ref<Text>(name);
    Image* levelBack = DefaultControls::CreateImage("LevelTexture", root, {90, 44});
    levelBack->SetColor(Palette::Blue);
    Place(levelBack->GetRectTransform(), {0, 0.5f}, {pictureSize + 20, -pictureSize / 4});
    tag->LevelTexture = Ref<Image>(levelBack);
    // A child of the level background and of the same size, so the number moves and hides with it.
    Text* level = Label(levelBack->GetRectTransform(), "LevelText", "", {90, 44}, 26, Color::White());
    tag->LevelText = Ref<Text>(level);
    return tag;
}

// The two pages become children of the containers element in the order profile, statistics, and
// the tab bar made at the end lists its captions in that same order. A new page has to be added at
// the same place in both.
ProfilePanel* BuildProfileView(RectTransform* parent) {
    auto* panel = PanelObject<ProfilePanel>(parent, "ProfilePanel", false, Palette::Panel);
    panel->GetGameObject()->AddComponent<GamePadAdapter>();
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_Profile", {1200, 70}, 48, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -25});
    RectTransform* containers =
        Place(DefaultControls::CreateElement("TabContainers", rt, {1700, 720}), {0.5f, 1}, {0, -190});
    RectTransform* profile = DefaultControls::CreateElement("ProfileTab", containers);
    profile->Stretch();
    auto* tab = profile->GetGameObject()->AddComponent<ProfileTab>();
    panel->ProfileTab = Ref<ProfileTab>(tab);
    ProfileTagPanel* tag = BuildProfileTag(profile, 160);
    Place(RectOf(tag), {0, 1}, {40, -10});
    tab->ProfileTag = Ref<ProfileTagPanel>(tag);
    // Shared shape for the tab's texts: left-aligned, 420 by 40, placed from the upper left corner
    // and empty until the tab writes to them.
    const auto text = [profile](const char* name, Vector2 at, int size, Color color) {
        Text* t = Label(profile, name, "", {420, 40}, size, color);
        t->SetAlignment(TextAnchor::MiddleLeft);
        Place(t->GetRectTransform(), {0, 1}, at);
        return Ref<Text>(t);
    };
    tab->LevelText = text("LevelText", {40, -190}, 28, Palette::Gold);
    tab->LevelNumberText = text("LevelNumberText", {470, -190}, 28, Palette::Gold);
    tab->XPText = text("XPText", {40, -262}, 22, Palette::Soft);
    Slider* level = Progress(profile, "LevelSlider", {400, 20});
    Place(RectOf(level), {0, 1}, {40, -236});
    tab->LevelSlider = Ref<Slider>(level);
    // The league block repeats the level block 120 lower: heading -190 and -310, bar -236 and
    // -356, figures -262 and -382. Move matching lines together to keep the two alike.
    tab->LeagueText = text("LeagueText", {40, -310}, 28, Palette::Gold);
    tab->RatingText = text("RatingText", {40, -382}, 22, Palette::Soft);
    Slider* league = Progress(profile, "LeagueSlider", {400, 20});
    Place(RectOf(league), {0, 1}, {40, -356});
    tab->LeagueSlider = Ref<Slider>(league);
    Image* emblem = DefaultControls::CreateImage("DivisionIcon", profile, {70, 70});
    Place(emblem->GetRectTransform(), {0, 1}, {470, -300});
    tab->DivisionIcon = Ref<Image>(emblem);
    const auto rows = StatCellRows(profile, {40, -440});
    // Indexes follow kStatKeys. The tab gets the strips themselves, so it can reach the cells as
    // their children.
    tab->ItemPowerStatsParentTransform = Ref<Transform>(rows[0]->GetTransform());
    tab->ItemSpinStatsParentTransform = Ref<Transform>(rows[1]->GetTransform());
    tab->ItemHelperStatsParentTransform = Ref<Transform>(rows[2]->GetTransform());
    tab->ItemTimeStatsParentTransform = Ref<Transform>(rows[3]->GetTransform());
    // The five equipment slots, cue stick to watch; an empty one leads to the inventory.
    Place(BuildEquipmentSlots(profile, tab->EquippedItems,
                              [](RectTransform*, RectTransform* empty, std::size_t) {
                                  // Built inside the empty-slot element it is given. The slot's
                                  // transform and index are ignored, so the five slots get
                                  // identical buttons that all lead to the inventory.
                                  KorvelButton* shop = MakeButton(empty, "ItemButton", "+", {60, 60}, true, 30);
                                  Place(RectOf(shop), {0.5f, 1}, {0, -50});
                                  // Captures nothing and finds the lobby when pressed, so it
                                  // doesn't depend on this panel's lifetime. Without a lobby the
                                  // press has no effect.
                                  shop->OnClick.AddStatic([] {
                                      GameObject* canvas = GameObject::Find("LobbyCanvas");
                                      if (auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr)
                                          lobby->GoToPanel(PanelType::Inventory);
                                  });
                                  return shop->GetGameObject();
                              }),
          {1, 1}, {-40, -10});
    // Trophies: a grid of three columns under its caption; the grid's first child is a fixed spacer cell,
    // the trophy cells follow it.
    Text* caption = Label(profile, "TrophiesTitle", "ID_Trophies", {1000, 40}, 28, Palette::Gold);
    Place(caption->GetRectTransform(), {1, 1}, {-40, -280});
    RectTransform* grid =
        Place(DefaultControls::CreateElement("TrophyGridLayout", profile, {1000, 340}), {1, 1}, {-40, -325});
    auto* layout = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    // Three cells of 326 with two gaps of 11 fill the grid's width of 1000 exactly. Six rows take
    // 6 * 50 + 5 * 6 = 330 of its 340 height, so 18 trophies fit and a seventh row would run past
    // the bottom.
    layout->SetCellSize({326, 50});
    layout->SetSpacing({11, 6});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    // Inactive, so it isn't drawn, but it still counts as a child: the first trophy cell has index
    // 1. Code that clears or walks the grid must leave index 0 alone.
    DefaultControls::CreateElement("TrophyGridStart", grid, {0, 0})->GetGameObject()->SetActive(false);
    tab->TrophyGridLayout = Ref<Transform>(grid->GetTransform());
    // The trophy tip: a titled box over the tab, with its pointer under it.
    Image* tipBox = DefaultControls::CreateImage("TrophyTipBox", profile, {520, 150});
    tipBox->SetColor(Color(0.08f, 0.1f, 0.14f, 0.96f));
    // The box is kept out of pointer hits, so it doesn't block the cells it covers.
    tipBox->SetRaycastTarget(false);
    auto* tip = tipBox->GetGameObject()->AddComponent<InfoTipBox>();
    Text* tipTitle = Label(tipBox->GetRectTransform(), "TipTitle", "", {490, 40}, 24, Palette::Gold);
    Place(tipTitle->GetRectTransform(), {0.5f, 1}, {0, -12});
    tip->TitleText = Ref<Text>(tipTitle);
    Text* tipText = Label(tipBox->GetRectTransform(), "TipText", "", {490, 80}, 20, Color::White());
    Place(tipText->GetRectTransform(), {0.5f, 0}, {0, 12});
    tip->InfoText = Ref<Text>(tipText);
    Image* pointer = DefaultControls::CreateImage("TipTriangle", tipBox->GetRectTransform(), {24, 24});
    pointer->SetColor(Color(0.08f, 0.1f, 0.14f, 0.96f));
    Place(pointer->GetRectTransform(), {0.5f, 0}, {0, -10});
    // The pointer is a square turned by 45 degrees in the box's own colour. Its upper part blends
    // into the box and the lower corner shows as a triangle.
    pointer->GetRectTransform()->SetLocalEulerAngles({0, 0, 45});
    tip->TriangleTransform = Ref<RectTransform>(pointer->GetRectTransform());
    tipBox->GetGameObject()->SetActive(false);
    tab->TipBoxObject = Ref<InfoTipBox>(tip);
    // The tab owns this function, and the function refers back to the tab through a Ref that is
    // checked on use. A cell pressed after the tab is gone therefore does nothing.
    tab->MakeTrophyCell = [owner = Ref<ProfileTab>(tab)](RectTransform* into,
                                                         const QuendraService::TrophyItemData& trophy) {
        Image* cell = DefaultControls::CreateImage("TrophyItem", into, {326, 50});
        cell->SetColor(Color(0.2f, 0.18f, 0.1f, 1));
        auto* button = cell->GetGameObject()->AddComponent<KorvelButton>();
        // The cell's own image is the button's graphic, so the whole cell reacts and not a
        // separate child.
        button->SetTargetGraphic(cell);
        auto* item = cell->GetGameObject()->AddComponent<TrophyItem>();
        item->ItemButton = Ref<KorvelButton>(button);
        RawImage* picture = Picture(cell->GetRectTransform(), "TrophyImage", {44, 44});
        Place(picture->GetRectTransform(), {0, 0.5f}, {6, 0});
        item->TrophyImage = Ref<RawImage>(picture);
        // Same size and spot as the trophy picture. The item receives both, and showing them
        // together would draw one over the other.
        Text* mark = Label(cell->GetRectTransform(), "QuestionMarkImage", "?", {44, 44}, 30, Palette::Soft);
        Place(mark->GetRectTransform(), {0, 0.5f}, {6, 0});
        item->QuestionMarkImage = Ref<GameObject>(mark->GetGameObject());
        Text* title = Label(cell->GetRectTransform(), "TrophyText", "", {264, 46}, 18, Palette::Gold);
        title->SetAlignment(TextAnchor::MiddleLeft);
        Place(title->GetRectTransform(), {0, 0.5f}, {58, 0});
        item->TrophyText = Ref<Text>(title);
        GameObject* canvas = GameObject::Find("LobbyCanvas");
        auto* lobby = canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
        // Without a lobby the cell is still created, and InitData receives a null connection. The
        // instance ID passed along is that of this particular item.
        item->InitData(lobby ? lobby->GetWebConnection() : nullptr, item->GetInstanceID(), trophy, nullptr,
                       [owner](const QuendraService::TrophyItemData& shown, Vector3 at) {
                           if (ProfileTab* t = owner.Get()) t->ShowTrophyInfo(shown, at.x, at.y);
                       });
    };
    // The statistics tab: a column of rows.
    RectTransform* stats = DefaultControls::CreateElement("ProfileStatsScrollView", containers);
    stats->Stretch();
    panel->StatsRoot = Ref<RectTransform>(RowColumn(stats, {1000, 700}, 0));
    // Makes one row for either a heading or a key with its value. Headings are 64 high, others 54,
    // and the function keeps no state between calls.
    panel->MakeStatsRow = [](RectTransform* into, const std::string& key, const std::string& value, bool isTitle) {
        Image* row = DefaultControls::CreateImage(isTitle ? "TitleContent" : "KeyContent", into,
                                                  {1000, isTitle ? 64.0f : 54.0f});
        row->SetColor(isTitle ? Color(0.2f, 0.18f, 0.1f, 1) : Color(0.16f, 0.22f, 0.32f, 1));
        Text* left = Label(row->GetRectTransform(), isTitle ? "Title" : "Key", key, {700, 50}, isTitle ? 30 : 26,
                           isTitle ? Palette::Gold : Color::White());
        left->SetAlignment(TextAnchor::MiddleLeft);
        Place(left->GetRectTransform(), {0, 0.5f}, {20, 0});
        // A heading ends here, so the value passed with it is ignored.
        if (isTitle) return;
        Text* right = Label(row->GetRectTransform(), "Value", value, {240, 50}, 26, Palette::Gold);
        right->SetAlignment(TextAnchor::MiddleRight);
        Place(right->GetRectTransform(), {1, 0.5f}, {-20, 0});
    };
    // Comes after both pages exist, because the bar is given the element that contains them.
    panel->TabManager = Ref<KorvelTabManager>(TabBar(rt, containers, {"ID_Profile", "ID_Statistics"}, {700, 64}, -110));
    CloseButton(panel);
    return panel;
}

// Horizontal sizes derive from `width`, while heights are fixed to the card's 620. Slots and
// statistics are created in index order, and the card's lists must keep that order.
DetailedPlayerInfo* BuildPlayerDetailsCard(RectTransform* parent, float width) {
    RectTransform* root = DefaultControls::CreateElement("RightPlayer", parent, {width, 620});
    auto* card = root->GetGameObject()->AddComponent<DetailedPlayerInfo>();
    ProfileTagPanel* tag = BuildProfileTag(root, 110);
    Place(RectOf(tag), {0.5f, 1}, {0, -10});
    card->ProfileTagPanel = Ref<ProfileTagPanel>(tag);
    Text* elo = Label(root, "EloText", "", {200, 40}, 28, Palette::Gold);
    Place(elo->GetRectTransform(), {0.5f, 1}, {-60, -135});
    card->EloText = Ref<Text>(elo);
    Image* emblem = DefaultControls::CreateImage("DivisionImage", root, {50, 50});
    Place(emblem->GetRectTransform(), {0.5f, 1}, {80, -130});
    card->DivisionImage = Ref<Image>(emblem);
    RectTransform* slots = Place(DefaultControls::CreateElement("Slots", root, {width, 190}), {0.5f, 1}, {0, -190});
    slots->GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(8);
    // Five slots and four gaps of 8 have to fit. At width 600 a slot is 112 wide, and 5 * 112 + 32
    // = 592. The divisor is a literal 5, so it must change together with SLOT_COUNT.
    const float slotWidth = (width - 40) / 5;
    for (int i = 0; i < DetailedPlayerInfo::SLOT_COUNT; ++i) {
        Image* back = DefaultControls::CreateImage("Slot" + std::to_string(i), slots, {slotWidth, 190});
        back->SetColor(Color(0.16f, 0.22f, 0.32f, 1));
        // Above the slot's four bars, not over them.
        RawImage* image = Picture(back->GetRectTransform(), "ItemImage", {80, 80});
        Place(image->GetRectTransform(), {0.5f, 1}, {0, -10});
        card->ItemImages.emplace_back(image);
        RectTransform* stats =
            Place(DefaultControls::CreateElement("Stats", back->GetRectTransform(), {slotWidth - 10, 80}), {0.5f, 0},
                  {0, 10});
        for (int s = 0; s < 4; ++s) {
            // The bars step down by 20, at -10, -30, -50 and -70, which keeps four of them inside
            // the 80 high area.
            RectTransform* stat = Place(DefaultControls::CreateElement(kStatKeys[s], stats, {slotWidth - 10, 16}),
                                        {0.5f, 1}, {0, -10.0f - s * 20.0f});
            // An empty element that keeps the bar at child index 1 of its stat. Removing it would
            // move the bar to index 0.
            DefaultControls::CreateElement("Label", stat, {1, 1});
            Image* bar = DefaultControls::CreateImage("Bar", stat, {slotWidth - 20, 14});
            bar->SetColor(Color::White());
            (void)bar;
        }
        card->Stats.emplace_back(stats->GetTransform());
        // This card has no icon for an empty slot, but a null entry is still added so that the
        // list stays as long as ItemImages and Stats and shares their index.
        card->EmptyItemIcons.push_back(nullptr);
    }
    // Four rows of 44 with three gaps of 4 make exactly 188. A fifth row needs a taller container.
    RectTransform* rows = Place(DefaultControls::CreateElement("Statistics", root, {width, 188}), {0.5f, 0}, {0, 20});
    rows->GetGameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    for (int i = 0; i < 4; ++i) {
        RectTransform* row =
            DefaultControls::CreateElement("PlayerStatisticElement" + std::to_string(i), rows, {width, 44});
        // The description takes 60 percent of the width, the amount 30, and the side margins 20
        // each. These add up to the full width at 400, so a narrower card would make the two boxes
        // overlap.
        Text* description = Label(row, "Description", "", {width * 0.6f, 40}, 22, Palette::Soft);
        description->SetAlignment(TextAnchor::MiddleLeft);
        Place(description->GetRectTransform(), {0, 0.5f}, {20, 0});
        Text* amount = Label(row, "Amount", "", {width * 0.3f, 40}, 22, Color::White());
        amount->SetAlignment(TextAnchor::MiddleRight);
        Place(amount->GetRectTransform(), {1, 0.5f}, {-20, 0});
        card->Statistics.push_back({Ref<Text>(description), Ref<Text>(amount)});
    }
    return card;
}

} // namespace Quendra
