/*
 * Builds the settings page as a widget tree and wires each control to a field or handler of
 * SettingsPanel. Build lays out the frame, a scrolling tab of setting rows, an account tab, the
 * tab bar, the close button and the language list on top, and returns the page inactive. The small
 * helpers each make one kind of control, and the row helpers combine them with a title.
 * BuildForMatch takes the finished page and adapts it to a match, finding some buttons by object
 * name, so those names have to agree between the two methods. SharedSettings supplies a settings
 * manager that callers can share.
 */
#include "content/settings/settings_panel_builder.h"

#include <string>

#include "content/visuals/palette.h"
#include "content/visuals/ui_layout.h"
#include "frame/input/korvel_button.h"
#include "frame/input/korvel_slider.h"
#include "frame/localization/gui_localize.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/panel_animator_controller.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/language_toggle_group_item.h"
#include "frame/settings/settings_item_tag.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "frame/widgets/layout_group_scroller.h"
#include "frame/widgets/scroll_bar_fader.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/vertical_layout_group.h"

namespace Quendra {

using namespace UI;

namespace {

// Height left free above the page when it is not built full screen.
constexpr float kTopBarHeight = 110;
// Just the size a row is created with: the layout group in Column controls the width of its
// children and sets the final one.
constexpr float kRowWidth = 1240;
// Column computes the height of the scrolled content from this and kRowSpacing, so changing either
// one carries through to both the rows and the scroll range.
constexpr float kRowHeight = 76;
constexpr float kRowSpacing = 10;
constexpr Color kRow{0.14f, 0.18f, 0.24f, 1};
constexpr Color kRowFocus{0.22f, 0.30f, 0.40f, 1};

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    return UiLayout::Place(rt, anchor, position);
}

// A focused control shows gold, so a pad or keyboard player sees where the selection is.
void FocusColours(Selectable* control) {
    // Only the selected and highlighted colours are set; the other states keep the defaults of
    // ColorBlock.
    ColorBlock colours;
    colours.selectedColor = Palette::Gold;
    colours.highlightedColor = Color(1, 0.93f, 0.7f, 1);
    control->SetColors(colours);
}

// A non-empty key adds a GuiLocalize that supplies the words. With an empty key there is no such
// component, so text written by code is not tied to a translation.
Text* KeyLabel(RectTransform* parent, const std::string& name, const std::string& key, Vector2 size, int fontSize,
               Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* t = DefaultControls::CreateText(name, parent, "", size);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(alignment);
    if (!key.empty()) t->GetGameObject()->AddComponent<GuiLocalize>()->SetKey(key);
    return t;
}

// The caption child is made whether or not there is a key, so callers can fetch it with
// GetComponentInChildren and write to it. Its object name, Caption, is looked up by Tabs. The
// caption is stretched over the button, so it follows when a layout resizes the button.
KorvelButton* MakeButton(RectTransform* parent, const std::string& name, const std::string& key, Vector2 size,
                         Color top, Color bottom) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetSprite(UiLayout::ButtonSprite(top, bottom));
    image->SetType(Image::Type::Sliced);
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    FocusColours(button);
    Text* caption = KeyLabel(image->GetRectTransform(), "Caption", key, size, 28, Color::White());
    caption->GetRectTransform()->Stretch();
    return button;
}

// Without a key the toggle's label is left as CreateToggle made it, and the caller may style and
// fill it, as LanguageList does for its entry template.
Toggle* Switch(RectTransform* parent, const std::string& name, Vector2 size, const std::string& key = {}) {
    Toggle* toggle = DefaultControls::CreateToggle(name, parent, "", size);
    FocusColours(toggle);
    if (!key.empty()) {
        Text* label = toggle->GetGameObject()->GetComponentInChildren<Text>();
        label->SetFontSize(24);
        label->SetColor(Palette::Soft);
        label->GetGameObject()->AddComponent<GuiLocalize>()->SetKey(key);
    }
    return toggle;
}

// Puts the slider together from a track, a fill and a handle, each drawn over the one before. The
// fill and handle rects are given to the KorvelSlider, which moves them with its value.
KorvelSlider* MakeSlider(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* root = DefaultControls::CreateElement(name, parent, size);
    Image* track = DefaultControls::CreateImage("Background", root);
    track->GetRectTransform()->Stretch();
    // On a stretched element the size delta is added to the parent's size, so this makes the track
    // half as high as the slider: 34 - 17 = 17 units for a size of 34.
    track->GetRectTransform()->SetSizeDelta({0, -size.y * 0.5f});
    track->SetColor(Color(0.06f, 0.08f, 0.1f, 1));
    RectTransform* fillArea = DefaultControls::CreateElement("Fill Area", root);
    fillArea->Stretch();
    Image* fill = DefaultControls::CreateImage("Fill", fillArea);
    fill->SetColor(Palette::Blue);
    fill->GetRectTransform()->SetSizeDelta({0, -size.y * 0.5f});
    RectTransform* handleArea = DefaultControls::CreateElement("Handle Slide Area", root);
    handleArea->Stretch();
    // Narrows the handle's travel by one handle width, so that at both ends the handle stays
    // inside the slider. For a slider of 460 by 34 the area is 460 - 34 = 426 wide, leaving 17
    // units on each side for half a handle.
    handleArea->SetSizeDelta({-size.y, 0});
    Image* handle = DefaultControls::CreateImage("Handle", handleArea, {size.y, 0});
    auto* slider = root->GetGameObject()->AddComponent<KorvelSlider>();
    slider->SetTargetGraphic(handle);
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetHandleRect(handle->GetRectTransform());
    handle->GetRectTransform()->SetSizeDelta({size.y, 0});
    FocusColours(slider);
    return slider;
}

// A row of the settings list: its picture (highlighted with the focus), its title on the left.
RectTransform* Row(SettingsPanel* panel, RectTransform* content, const std::string& name, const std::string& key) {
    Image* image = DefaultControls::CreateImage(name, content, {kRowWidth, kRowHeight});
    // Copies the panel's sprite at this moment, so NormalSprite must be set before the first row
    // is built.
    image->SetSprite(panel->NormalSprite);
    image->SetType(Image::Type::Sliced);
    auto* element = image->GetGameObject()->AddComponent<LayoutElement>();
    // Minimum and preferred height are the same, which keeps the layout group from squeezing the
    // row when the content is shorter than its rows.
    element->SetPreferredHeight(kRowHeight);
    element->SetMinHeight(kRowHeight);
    auto* tag = image->GetGameObject()->AddComponent<SettingsItemTag>();
    tag->Tags = {SettingsTag::Android, SettingsTag::Ios, SettingsTag::Web};
    // Registers the row with the panel. Every row built here carries the same three platform tags;
    // a row meant for fewer platforms needs its own list.
    panel->TaggedSettingsItems.emplace_back(tag);
    RectTransform* rt = image->GetRectTransform();
    Place(KeyLabel(rt, "Title", key, {520, kRowHeight}, 28, Color::White(), TextAnchor::MiddleLeft)->GetRectTransform(),
          {0, 0.5f}, {28, 0});
    return rt;
}

// The reading at the right end of a slider row. It is right-aligned, so numbers of different
// length end at the same place.
Text* Value(RectTransform* row) {
    Text* value = KeyLabel(row, "Value", "", {90, kRowHeight}, 28, Palette::Gold, TextAnchor::MiddleRight);
    Place(value->GetRectTransform(), {1, 0.5f}, {-24, 0});
    return value;
}

// Returns the slider and stores the reading through value, which callers bind directly to a field
// of the panel. The row object is called name + "Row", so the name itself stays free for the
// slider.
KorvelSlider* SliderRow(SettingsPanel* panel, RectTransform* content, const std::string& name, const std::string& key,
                        Ref<Text>& value) {
    RectTransform* row = Row(panel, content, name + "Row", key);
    KorvelSlider* slider = MakeSlider(row, name, {460, 34});
    Place(UiLayout::RectOf(slider), {1, 0.5f}, {-130, 0});
    value = Ref<Text>(Value(row));
    return slider;
}

// Like SliderRow but with a bare toggle: the row's title does the labelling, so the toggle gets no
// key of its own.
Toggle* SwitchRow(SettingsPanel* panel, RectTransform* content, const std::string& name, const std::string& key) {
    RectTransform* row = Row(panel, content, name + "Row", key);
    Toggle* toggle = Switch(row, name, {56, 56});
    Place(UiLayout::RectOf(toggle), {1, 0.5f}, {-40, 0});
    return toggle;
}

// A scroll view filling a tab, its content laid out as a column of rows.
ScrollRect* Column(RectTransform* parent, const std::string& name, Vector2 size, int rows) {
    ScrollRect* scroll = DefaultControls::CreateScrollView(name, parent, size);
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    RectTransform* content = scroll->Content();
    // Each row takes its height plus one gap, and one more spacing makes up the padding: 11 rows
    // give 11 * 86 + 10 = 956 units, the same as 11 * 76 + 10 gaps of 10 + 20 of padding. In a 700
    // unit view that leaves 256 to scroll. A row count that is too small cuts off the last rows.
    content->SetSizeDelta({0, rows * (kRowHeight + kRowSpacing) + kRowSpacing});
    auto* layout = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    layout->SetPadding(RectOffset{10, 10, kRowSpacing, kRowSpacing});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    // Spare height stays at the bottom instead of being shared out among the rows.
    layout->SetChildForceExpandHeight(false);
    if (Scrollbar* bar = scroll->VerticalScrollbar()) bar->GetGameObject()->AddComponent<ScrollBarFader>();
    return scroll;
}

// Builds one button per key, in the order given, and then the manager that gets both the bar and
// the parent of the tab pages. Build lists the keys in the order in which it creates the pages,
// and the two should be kept in step.
KorvelTabManager* Tabs(RectTransform* parent, RectTransform* containers, std::initializer_list<const char*> keys) {
    RectTransform* bar = Place(DefaultControls::CreateElement("TabBar", parent, {900, 70}), {0.5f, 1}, {0, -120});
    auto* layout = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(0);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    for (const char* key : keys) {
        KorvelButton* tab = MakeButton(bar, std::string("Tab_") + key, "", {300, 70}, Color(0.2f, 0.3f, 0.42f, 1),
                                       Color(0.12f, 0.2f, 0.3f, 1));
        tab->GetGameObject()->AddComponent<LayoutElement>();
        Text* title = KeyLabel(UiLayout::RectOf(tab), "Text_Title", key, {300, 70}, 30, Color::White());
        title->GetRectTransform()->Stretch();
        // The caption from Button is replaced by the tab's own title.
        tab->GetGameObject()->GetTransform()->Find("Caption")->GetGameObject()->SetActive(false);
        // A gold strip 6 units high along the tab's lower edge: the anchors span the full width,
        // so the zero width adds nothing to it. Raycasts are off to let a press through to the
        // tab.
        Image* front = DefaultControls::CreateImage("Image_MenuBoxFront", UiLayout::RectOf(tab), {0, 6});
        front->SetColor(Palette::Gold);
        front->GetRectTransform()->SetAnchors({0, 0}, {1, 0});
        front->GetRectTransform()->SetPivot({0.5f, 0});
        front->SetRaycastTarget(false);
    }
    // Added after the loop, so the bar already holds its tab buttons when the manager arrives.
    auto* tabs = bar->GetGameObject()->AddComponent<KorvelTabManager>();
    tabs->ButtonsContainerObj = Ref<Transform>(bar);
    tabs->TabContainerObj = Ref<Transform>(containers);
    tabs->SelectedTextColor = Palette::Gold;
    return tabs;
}

// A shade over the whole parent with a framed, scrolling list in the middle. It builds a single
// entry as a template and passes it with the content, the toggle group and the settings to
// LanguageDropdown, which looks after the entries from there.
void LanguageList(SettingsPanel* panel, RectTransform* parent, SettingsManager* settings) {
    Image* shade = DefaultControls::CreateImage("LanguageDropdown", parent);
    shade->GetRectTransform()->Stretch();
    shade->SetColor(Color(0, 0, 0, 0.6f));
    Image* frame = DefaultControls::CreateImage("Frame", shade->GetRectTransform(), {640, 760});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    Place(KeyLabel(f, "Title", "ID_Language", {560, 70}, 36, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -20});
    // Between the title and the close button, clear of both: the last entry in view is never under the button.
    ScrollRect* scroll = DefaultControls::CreateScrollView("ScrollView", f, {560, 530});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    // Centred 5 units below the frame's middle: with 530 of the frame's 760 units, the view runs
    // from 120 below the top edge to 110 above the bottom edge.
    Place(UiLayout::RectOf(scroll), {0.5f, 0.5f}, {0, -5});
    RectTransform* content = scroll->Content();
    constexpr float kEntry = 64;
    // Room for 13 entries: 13 * 70 + 6 = 916 units, more than the 530 in view. It follows the same
    // sum as in Column, with 6 for both spacing and padding.
    content->SetSizeDelta({0, 13 * (kEntry + 6) + 6});
    auto* layout = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetPadding(RectOffset{6, 6, 6, 6});
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    auto* group = shade->GetGameObject()->AddComponent<ToggleGroup>();
    // The entry template: a toggle whose label is the language's name.
    Toggle* toggle = Switch(content, "EntryTemplate", {520, kEntry}, "");
    toggle->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(kEntry);
    Text* name = toggle->GetGameObject()->GetComponentInChildren<Text>();
    name->SetFontSize(30);
    name->SetColor(Color::White());
    auto* item = toggle->GetGameObject()->AddComponent<LanguageToggleGroupItem>();
    item->Toggle = Ref<Toggle>(toggle);
    item->Name = Ref<Text>(name);
    // The template is inactive so that it does not show up as an entry of its own; a copy of it
    // has to be activated before it can be seen.
    toggle->GetGameObject()->SetActive(false);
    auto* scroller = scroll->GetGameObject()->AddComponent<LayoutGroupScroller>();
    scroller->ScrollRect = Ref<ScrollRect>(scroll);
    KorvelButton* close =
        MakeButton(f, "CloseButton", "ID_Close", {300, 70}, Palette::Gold, Color(0.9f, 0.6f, 0.1f, 1));
    Place(UiLayout::RectOf(close), {0.5f, 0}, {0, 24});
    auto* list = shade->GetGameObject()->AddComponent<LanguageDropdown>();
    list->ToggleGroup = Ref<ToggleGroup>(group);
    list->EntryTemplate = Ref<LanguageToggleGroupItem>(item);
    list->Content = Ref<RectTransform>(content);
    list->ScrollBar = Ref<LayoutGroupScroller>(scroller);
    list->CloseButton = Ref<Selectable>(close);
    list->Settings = Ref<SettingsManager>(settings);
    // The handler belongs to the list, so this has to come after the LanguageDropdown has been
    // added.
    close->OnClick.Add(list, [list] { list->CloseDropdown(); });
    panel->LanguageDropdown = Ref<LanguageDropdown>(list);
    // The list stays closed until the panel opens it through its LanguageDropdown reference.
    shade->GetGameObject()->SetActive(false);
}

} // namespace

SettingsPanel* SettingsPanelBuilder::BuildForMatch(RectTransform* parent, SettingsManager* settings) {
    // Returns a page that is still inactive, which is why the button search below asks for
    // inactive children too.
    SettingsPanel* panel = Build(parent, settings, true);
    panel->InitializeInMatch();
    // Leaving the session is the lobby's: in a match the page offers neither log-out nor offline play.
    for (KorvelButton* button : panel->GetGameObject()->GetComponentsInChildren<KorvelButton>(true))
        if (button->GetGameObject()->Name() == "LogOutButton" || button->GetGameObject()->Name() == "PlayOfflineButton")
            button->GetGameObject()->SetActive(false);
    // Build stores this reference; both the object and its button are checked, and if either is
    // missing the close handling is left as it is.
    if (GameObject* close = panel->CloseButtonObject.Get())
        if (auto* button = close->GetComponent<KorvelButton>()) {
            // Removes the handler that Build attached. Without this, one press would run
            // OnCloseButtonClicked as well as HidePanel.
            button->OnClick.Clear();
            button->OnClick.Add(panel, [panel] { panel->HidePanel(); });
        }
    // Relies on Build having put a PanelAnimationManager on the page; the result is used without a
    // check.
    auto* animation = panel->GetGameObject()->GetComponent<PanelAnimationManager>();
    animation->ShowAnimationCompleted.Add(panel, [panel] { panel->OnShown(false); });
    // OnHide runs while the page is still active, and the object is switched off after it. Waiting
    // for the end of the hide animation lets that animation play to its end.
    animation->HideAnimationCompleted.Add(panel, [panel] {
        panel->OnHide();
        panel->GetGameObject()->SetActive(false);
    });
    return panel;
}

// Finds the settings object by name and creates it when there is none, then returns its component,
// adding one if the object lacks it. A later call that finds the object gets the same component
// back, so callers work on one set of settings.
SettingsManager* SettingsPanelBuilder::SharedSettings() {
    GameObject* object = GameObject::Find("SettingsManager");
    if (!object) object = GameObject::Create("SettingsManager");
    auto* settings = object->GetComponent<SettingsManager>();
    return settings ? settings : object->AddComponent<SettingsManager>();
}

// The order matters in several places: row sprites before rows, both tab pages before the tab
// manager, and the language list after everything it has to cover.
SettingsPanel* SettingsPanelBuilder::Build(RectTransform* parent, SettingsManager* settings, bool fullScreen) {
    Image* image = DefaultControls::CreateImage("SettingsPanel", parent);
    RectTransform* rt = image->GetRectTransform();
    rt->Stretch();
    if (!fullScreen) {
        // The page is stretched, so this takes 110 units off its height, and moving the centre
        // down by half of that, 55, leaves the bottom edge where it was. The top edge alone drops,
        // by 110.
        rt->SetSizeDelta({0, -kTopBarHeight});
        rt->SetAnchoredPosition({0, -kTopBarHeight / 2});
    }
    image->SetColor(Palette::Panel);
    GameObject* go = image->GetGameObject();
    go->AddComponent<CanvasGroup>();
    go->AddComponent<Animator>()->SetController(PanelAnimatorController::Build(0.2f, fullScreen));
    go->AddComponent<PanelAnimationManager>();
    auto* panel = go->AddComponent<SettingsPanel>();
    panel->Settings = Ref<SettingsManager>(settings);
    // Both colours of each sprite are the same, which gives plain rows without a gradient. Set
    // before the first call to Row, which reads NormalSprite.
    panel->NormalSprite = UiLayout::ButtonSprite(kRow, kRow);
    panel->HighlightedSprite = UiLayout::ButtonSprite(kRowFocus, kRowFocus);
    Place(KeyLabel(rt, "Title", "ID_Settings", {1200, 80}, 48, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -40});

    RectTransform* containers = DefaultControls::CreateElement("TabContainers", rt, {1300, 700});
    Place(containers, {0.5f, 1}, {0, -220});
    // Must match the number of rows added to content below: graphics quality, six switches, three
    // sliders and language make 11. It sets the content height, so a new row needs a higher count.
    constexpr int kRows = 11;
    ScrollRect* general = Column(containers, "SettingsTab", {1300, 700}, kRows);
    general->GetGameObject()->AddComponent<CanvasGroup>();
    RectTransform* content = general->Content();

    RectTransform* quality = Row(panel, content, "GraphicsQualityRow", "ID_GraphicsQuality");
    auto* qualityGroup = quality->GetGameObject()->AddComponent<ToggleGroup>();
    // Pairs each title key with the panel field that receives its toggle, so a further level needs
    // an entry here and a field in SettingsPanel.
    const std::pair<const char*, Ref<Toggle> SettingsPanel::*> levels[] = {
        {"ID_Low", &SettingsPanel::LowGraphicQualityToggle},
        {"ID_Medium", &SettingsPanel::MediumGraphicQualityToggle},
        {"ID_High", &SettingsPanel::HighGraphicQualityToggle}};
    float x = -520;
    for (const auto& [key, field] : levels) {
        // key + 3 skips the "ID_" prefix: "ID_Low" names the object LowQualityToggle. A key
        // without a three-character prefix would lose the start of its name.
        Toggle* level = Switch(quality, std::string(key + 3) + "QualityToggle", {200, 50}, key);
        // Sharing one group makes the three levels exclude each other.
        level->SetGroup(qualityGroup);
        Place(UiLayout::RectOf(level), {1, 0.5f}, {x, 0});
        // The toggles are 200 wide and 230 apart, at -520, -290 and -60 from the row's right edge,
        // with 30 units between neighbours.
        x += 230;
        panel->*field = Ref<Toggle>(level);
    }
    panel->MasterSoundToggle = Ref<Toggle>(SwitchRow(panel, content, "MasterSoundToggle", "ID_MasterSound"));
    panel->SoundToggle = Ref<Toggle>(SwitchRow(panel, content, "SoundToggle", "ID_SoundEffects"));
    panel->SpecialSoundEffectsToggle =
        Ref<Toggle>(SwitchRow(panel, content, "SpecialSoundEffectsToggle", "ID_SpecialSoundEffects"));
    // The last argument is an output: SliderRow stores the reading in MusicVolumeValue while the
    // slider itself is returned. The two sensitivity rows work the same way.
    panel->MusicVolumeSlider =
        Ref<KorvelSlider>(SliderRow(panel, content, "MusicVolumeSlider", "ID_MusicVolume", panel->MusicVolumeValue));
    panel->CameraSensitivitySlider = Ref<KorvelSlider>(
        SliderRow(panel, content, "CameraSensitivitySlider", "ID_CameraSensitivity", panel->CameraSensitivityText));
    panel->PreciseAimSensitivitySlider = Ref<KorvelSlider>(SliderRow(
        panel, content, "PreciseAimSensitivitySlider", "ID_PreciseAimSensitivity", panel->PreciseAimSensitivityText));
    panel->PowerBarToggle = Ref<Toggle>(SwitchRow(panel, content, "PowerBarToggle", "ID_PowerBarIndicator"));
    panel->AutoCloseSpinToggle = Ref<Toggle>(SwitchRow(panel, content, "AutoCloseSpinToggle", "ID_AutoCloseSpin"));
    panel->ShowFlagToggle = Ref<Toggle>(SwitchRow(panel, content, "ShowFlagToggle", "ID_ShowFlag"));
    RectTransform* language = Row(panel, content, "LanguageRow", "ID_Language");
    KorvelButton* languageButton =
        MakeButton(language, "LanguageButton", "", {360, 60}, Palette::Blue, Color(0.15f, 0.32f, 0.7f, 1));
    Place(UiLayout::RectOf(languageButton), {1, 0.5f}, {-24, 0});
    languageButton->OnClick.Add(panel, [panel] { panel->OnChangeLanguageButton(); });
    panel->LanguageButton = Ref<KorvelButton>(languageButton);
    // This is the caption child from MakeButton, kept so that the panel can write on the button.
    panel->LanguageButtonText = Ref<Text>(languageButton->GetGameObject()->GetComponentInChildren<Text>());
    auto* scroller = general->GetGameObject()->AddComponent<LayoutGroupScroller>();
    scroller->ScrollRect = Ref<ScrollRect>(general);
    panel->SettingsTabScroller = Ref<LayoutGroupScroller>(scroller);

    // The second tab: who is playing, on what, with which build.
    Image* account = DefaultControls::CreateImage("AccountTab", containers, {1300, 700});
    account->SetColor(Color(0, 0, 0, 0));
    account->GetGameObject()->AddComponent<CanvasGroup>();
    RectTransform* a = account->GetRectTransform();
    // One entry per fact, with its title key, the field that gets the value text and the handler
    // that copies it. Pointers to members let one loop serve all three.
    const struct {
        const char* key;
        Ref<Text> SettingsPanel::*field;
        void (SettingsPanel::*copy)();
    } facts[] = {{"ID_PlayerID", &SettingsPanel::PlayerIDValueText, &SettingsPanel::CopyPlayerIDButton},
                 {"ID_DeviceID", &SettingsPanel::DeviceIDValueText, &SettingsPanel::CopyDeviceIDButton},
                 {"ID_Version", &SettingsPanel::VersionText, &SettingsPanel::CopyVersionButton}};
    // Runs down through the whole tab: the facts stand at -60, -150 and -240, the account rows at
    // -330 and -420, the session buttons at -510 and the links at -600. An entry added to one of
    // the tables for facts or accounts moves what follows down by 90.
    float y = -60;
    for (const auto& fact : facts) {
        const std::string name = fact.key + 3;
        Place(KeyLabel(a, name + "Title", fact.key, {400, 60}, 30, Palette::Soft, TextAnchor::MiddleLeft)
                  ->GetRectTransform(),
              {0.5f, 1}, {-350, y});
        // The ids are long: a smaller face keeps them clear of the copy button.
        Text* value = KeyLabel(a, name + "Value", "", {600, 60}, 24, Color::White(), TextAnchor::MiddleLeft);
        Place(value->GetRectTransform(), {0.5f, 1}, {120, y});
        panel->*fact.field = Ref<Text>(value);
        KorvelButton* copy =
            MakeButton(a, "Copy" + name + "Button", "ID_Copy", {150, 56}, Palette::Blue, Color(0.15f, 0.32f, 0.7f, 1));
        Place(UiLayout::RectOf(copy), {0.5f, 1}, {560, y});
        // The handler is copied into the lambda because the facts table is local to Build and no
        // longer exists when the button is pressed.
        copy->OnClick.Add(panel, [panel, handler = fact.copy] { (panel->*handler)(); });
        y -= 90;
    }
    // The account rows, hidden until the page knows who is signed in.
    const struct {
        const char* name;
        const char* key;
        Ref<GameObject> SettingsPanel::*row;
        Ref<Text> SettingsPanel::*caption;
        bool gamesService;
    } accounts[] = {
        {"GoogleRow", "ID_GamesService", &SettingsPanel::GoogleRow, &SettingsPanel::GoogleButtonText, true},
        {"FacebookRow", "ID_Facebook", &SettingsPanel::FacebookRow, &SettingsPanel::FacebookButtonText, false}};
    for (const auto& account : accounts) {
        RectTransform* row = DefaultControls::CreateElement(account.name, a, {1100, 80});
        Place(row, {0.5f, 1}, {0, y});
        Place(KeyLabel(row, "Title", account.key, {400, 60}, 30, Palette::Soft, TextAnchor::MiddleLeft)
                  ->GetRectTransform(),
              {0.5f, 0.5f}, {-350, 0});
        KorvelButton* button = MakeButton(row, std::string(account.name) + "Button", "", {300, 64}, Palette::Blue,
                                          Color(0.15f, 0.32f, 0.7f, 1));
        Place(UiLayout::RectOf(button), {0.5f, 0.5f}, {100, 0});
        // Copied out of the table entry so that the lambda keeps a plain bool and no reference to
        // a local array.
        const bool gamesService = account.gamesService;
        button->OnClick.Add(panel, [panel, gamesService] {
            // AccountAction may be unset, in which case the press does nothing. The argument tells
            // the rows apart: true for GoogleRow, false for FacebookRow.
            if (panel->AccountAction) panel->AccountAction(gamesService);
        });
        panel->*account.row = Ref<GameObject>(row->GetGameObject());
        panel->*account.caption = Ref<Text>(button->GetGameObject()->GetComponentInChildren<Text>());
        row->GetGameObject()->SetActive(false);
        // A hidden row still takes up its 90 units, so showing it later moves nothing else.
        y -= 90;
    }
    // Leaving the session: log out to the login screen, or play offline (asked first).
    const struct {
        const char* name;
        const char* key;
        void (SettingsPanel::*handler)();
        float x;
    } actions[] = {{"LogOutButton", "ID_LogOut", &SettingsPanel::OnLogoutButtonClicked, -200},
                   {"PlayOfflineButton", "ID_PlayOffline", &SettingsPanel::OnPlayOfflineButtonClicked, 200}};
    // Centred at -200 and 200 with a width of 380, the two buttons leave 40 - 20 = 20 units
    // between them. BuildForMatch hides them by the object names in this table, so a rename has to
    // be made there too.
    for (const auto& action : actions) {
        KorvelButton* button =
            MakeButton(a, action.name, action.key, {380, 64}, Palette::Gold, Color(0.9f, 0.6f, 0.1f, 1));
        Place(UiLayout::RectOf(button), {0.5f, 1}, {action.x, y});
        button->OnClick.Add(panel, [panel, handler = action.handler] { (panel->*handler)(); });
    }
    y -= 90;
    // The product's pages outside the game.
    const struct {
        const char* name;
        const char* key;
        void (SettingsPanel::*handler)();
    } links[] = {{"YoutubeButton", "ID_Youtube", &SettingsPanel::OnYoutubeButtonClicked},
                 {"FacebookButton", "ID_Facebook", &SettingsPanel::OnFacebookButtonClicked},
                 {"InstagramButton", "ID_Instagram", &SettingsPanel::OnInstagramButtonClicked},
                 {"WebsiteButton", "ID_Website", &SettingsPanel::OnWebsiteButtonClicked},
                 {"ContactButton", "ID_Contact", &SettingsPanel::OnContactButtonClicked}};
    // Five buttons of 240 at steps of 250 stand at -500, -250, 0, 250 and 500, evenly about the
    // centre with gaps of 10.
    float linkX = -500;
    for (const auto& link : links) {
        KorvelButton* button =
            MakeButton(a, link.name, link.key, {240, 60}, Color(0.2f, 0.3f, 0.42f, 1), Color(0.12f, 0.2f, 0.3f, 1));
        // Five to a row: the longer page names of some languages need the smaller caption.
        button->GetGameObject()->GetComponentInChildren<Text>()->SetFontSize(22);
        Place(UiLayout::RectOf(button), {0.5f, 1}, {linkX, y});
        button->OnClick.Add(panel, [panel, handler = link.handler] { (panel->*handler)(); });
        linkX += 250;
    }
    // Comes after both pages have been created under containers, so the manager is given a
    // complete set.
    panel->TabManager = Ref<KorvelTabManager>(Tabs(rt, containers, {"ID_GameSettings", "ID_Account"}));

    KorvelButton* close = MakeButton(rt, "Close", "", {64, 64}, Palette::Gold, Color(0.9f, 0.6f, 0.1f, 1));
    close->GetGameObject()->GetComponentInChildren<Text>()->SetText("X");
    Place(UiLayout::RectOf(close), {1, 1}, {-24, -24});
    close->OnClick.Add(panel, [panel] { panel->OnCloseButtonClicked(); });
    // BuildForMatch uses this reference to swap the button's handler for one that hides the page.
    panel->CloseButtonObject = Ref<GameObject>(close->GetGameObject());

    // Built as the page's last child, so the open list draws over the tabs and the close button.
    LanguageList(panel, rt, settings);
    // The page is returned inactive, and the caller has to activate it to show it.
    go->SetActive(false);
    return panel;
}

} // namespace Quendra
