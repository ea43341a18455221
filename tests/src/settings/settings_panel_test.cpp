/*
 * Drives the built settings page through its controls and compares the panel, the SettingsManager
 * and the settings store after each step. A control's change goes from the widget to the manager,
 * which raises its events, and on to the store; showing the page goes the other way. Callbacks
 * such as PostLanguage, SetFlagShown and AccountAction stand in for the server and the lobby. A
 * test that needs stored values, callbacks or links in place at opening sets them before it calls
 * Show.
 */
#include <gtest/gtest.h>

#include "frame/input/korvel_button.h"
#include "frame/input/korvel_slider.h"
#include "frame/settings/language_dropdown.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "frame/widgets/layout_group_scroller.h"
#include "platform/engine/quality_settings.h"
#include "platform/render/font.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "settings_page_fixture.h"

namespace Quendra {
namespace {

using Testing::SettingsPageFixture;
using UI::Toggle;

// Unlike the links fixture it does not show the page, which leaves each test room to fill the
// store or the callbacks first.
class SettingsPanelTest : public SettingsPageFixture {};

// Setting the controls from the stored values must not count as a change by the player. If it did,
// opening the page would write defaults for keys that were never set, which the loop at the end
// looks for.
TEST_F(SettingsPanelTest, ShowingThePageReadsTheSettingsAndStoresNothing) {
    SettingsStore::Shared().SetFloat("CameraSensitivity", 0.25f);
    SettingsStore::Shared().SetInt("VideoSettings", 2);
    Show();
    EXPECT_FLOAT_EQ(panel->CameraSensitivitySlider->Value(), 0.25f);
    // The label shows the value as a percentage: 0.25 reads "25".
    EXPECT_EQ(panel->CameraSensitivityText->GetText(), "25");
    // Level 2 is the high quality toggle; level 0, used further down, is the low one.
    EXPECT_TRUE(panel->HighGraphicQualityToggle->IsOn());
    EXPECT_FALSE(panel->LowGraphicQualityToggle->IsOn());
    for (const char* key : {"MasterSound", "SfxVolume", "MusicVolume", "PowerShowNumberSettings", "SpinSettings",
                            "PreciseAimSensitivity"})
        EXPECT_FALSE(Stored(key)) << key;
}

// Each switch of the page lands under its own stored key.
TEST_F(SettingsPanelTest, EverySwitchIsStoredUnderItsKey) {
    Show();
    const struct {
        // A pointer to member lets the table name a toggle of the panel without holding one; the
        // loop applies it to the fixture's panel.
        Ref<Toggle> SettingsPanel::*toggle;
        const char* key;
    } rows[] = {
        {&SettingsPanel::SoundToggle, "SfxVolume"},
        {&SettingsPanel::SpecialSoundEffectsToggle, "SpecialSoundEffects"},
        {&SettingsPanel::PowerBarToggle, "PowerShowNumberSettings"},
        {&SettingsPanel::AutoCloseSpinToggle, "SpinSettings"},
    };
    for (const auto& row : rows) {
        Toggle* toggle = (panel->*row.toggle).Get();
        // The new state is the opposite of whatever the page shows, so the test does not depend on
        // the defaults and SetIsOn is a real change each time.
        const bool flipped = !toggle->IsOn();
        toggle->SetIsOn(flipped);
        ASSERT_TRUE(Stored(row.key)) << row.key;
        // The fallback passed to GetBool is the opposite of the expected value, so a value that
        // cannot be read does not pass by luck.
        EXPECT_EQ(SettingsStore::Shared().GetBool(row.key, !flipped), flipped) << row.key;
    }
}

TEST_F(SettingsPanelTest, AQualityToggleStoresAndAppliesItsLevel) {
    Show();
    int applied = -1;
    // The listener reads the setting from inside the event, so the new level has to be in place
    // before the event is raised.
    const EventConnection videoSettingsChangedListener =
        settings->VideoSettingsChanged.Add([&] { applied = settings->VideoSettings(); });
    panel->LowGraphicQualityToggle->SetIsOn(true);
    // Level 0 is a real value, so the fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(SettingsStore::Shared().GetInt("VideoSettings", -1), 0);
    EXPECT_EQ(QualitySettings::QualityLevel(), 0);
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(panel->HighGraphicQualityToggle->IsOn());
}

// A drag changes the value many times, so the page splits the work: each change reaches the
// listeners and the label, and only the release of the pointer writes to the store.
TEST_F(SettingsPanelTest, ASliderFollowsAtOnceAndIsStoredWhenLetGo) {
    Show();
    // -1 lies outside the volume range, so an event that never comes is noticed.
    float music = -1;
    const EventConnection musicValueChangedListener = settings->MusicValueChanged.Add([&](float v) { music = v; });
    panel->MusicVolumeSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(music, 0.4f) << "the music follows the slider at once";
    EXPECT_EQ(panel->MusicVolumeValue->GetText(), "40");
    EXPECT_FALSE(Stored("MusicVolume")) << "stored only when the pointer lets go";
    // Invoked by hand, as SetValue moves the slider without any pointer.
    panel->MusicVolumeSlider->onPointerUp.Invoke();
    EXPECT_FLOAT_EQ(SettingsStore::Shared().GetFloat("MusicVolume", -1), 0.4f);
    // The second slider is checked through the manager's getter instead of the store, after the
    // same change and release.
    panel->PreciseAimSensitivitySlider->SetValue(0.9f);
    panel->PreciseAimSensitivitySlider->onPointerUp.Invoke();
    EXPECT_FLOAT_EQ(settings->AimSensitivity(), 0.9f);
}

// Switching off takes the music to 0 and both effect switches to off, in the settings and on the
// page's controls. Switching on again, with nothing stored before, ends at full volume, 1.0, and
// both effects on.
TEST_F(SettingsPanelTest, TheMasterSwitchCarriesMusicAndBothEffectSwitches) {
    Show();
    panel->MasterSoundToggle->SetIsOn(false);
    EXPECT_FALSE(settings->IsMasterSoundActive());
    EXPECT_FALSE(settings->IsSfxActive());
    EXPECT_FALSE(settings->IsSpecialSoundActive());
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(panel->MusicVolumeSlider->Value(), 0.0f);
    EXPECT_FALSE(panel->SoundToggle->IsOn());
    panel->MasterSoundToggle->SetIsOn(true);
    EXPECT_TRUE(settings->IsSfxActive());
    EXPECT_TRUE(panel->SpecialSoundEffectsToggle->IsOn());
    EXPECT_FLOAT_EQ(settings->MusicVolume(), 1.0f);
}

// The flag starts as not shown. Two clicks go on and off and end where they began, so nothing is
// posted; three end on, so one post carries true. The decision falls when the page hides, not at
// the click.
TEST_F(SettingsPanelTest, TheFlagSwitchPostsOnlyWhenItEndsChanged) {
    int posts = 0;
    bool posted = false;
    panel->GetFlagShown = [] { return false; };
    panel->SetFlagShown = [&](bool shown) {
        ++posts;
        posted = shown;
    };
    // The first round posts nothing and GetFlagShown keeps answering false, so the second round
    // starts from the same state.
    for (int clicks : {2, 3}) {
        Show();
        for (int i = 0; i < clicks; ++i) panel->ShowFlagToggle->SetIsOn(!panel->ShowFlagToggle->IsOn());
        panel->HidePanel();
        // No frames run after HidePanel here, so the test calls OnHide itself.
        panel->OnHide();
    }
    EXPECT_EQ(posts, 1) << "two clicks post nothing, three post once";
    EXPECT_TRUE(posted);
}

TEST_F(SettingsPanelTest, HiddenPagesStopListening) {
    Show();
    panel->HidePanel();
    // The toggle still changes its own state, but with the page hidden the change no longer
    // reaches the store.
    panel->PowerBarToggle->SetIsOn(!panel->PowerBarToggle->IsOn());
    EXPECT_FALSE(Stored("PowerShowNumberSettings"));
}

// The rows form one column that wraps from the last to the first and starts below the top bar; a row
// with several controls links them left and right.
TEST_F(SettingsPanelTest, RowsAreLinkedForThePad) {
    KorvelButton* topBar =
        UI::DefaultControls::CreateButton("TopBarButton", ui.root, "")->GetGameObject()->AddComponent<KorvelButton>();
    // Must be set before Show, because the links are read straight after it.
    panel->TopBarDefaultSelectable = Ref<UI::Selectable>(topBar);
    Show();
    ASSERT_EQ(panel->ActiveSelectableItems(), 11);
    UI::Selectable* first = panel->DefaultSelectableSettingsTab.Get();
    ASSERT_EQ(first, panel->LowGraphicQualityToggle.Get());
    // The first row's up link leaves the column for the top bar, although the last row's down link
    // comes back to the first row.
    EXPECT_EQ(first->GetNavigation().selectOnUp.Get(), topBar);
    EXPECT_EQ(first->GetNavigation().selectOnDown.Get(), panel->MasterSoundToggle.Get());
    // The three quality toggles share one row: right goes from low to medium, and left from high
    // back to medium.
    EXPECT_EQ(first->GetNavigation().selectOnRight.Get(), panel->MediumGraphicQualityToggle.Get());
    EXPECT_EQ(panel->HighGraphicQualityToggle->GetNavigation().selectOnLeft.Get(),
              panel->MediumGraphicQualityToggle.Get());
    EXPECT_EQ(panel->LanguageButton->GetNavigation().selectOnDown.Get(), first) << "the column wraps";
    EXPECT_EQ(UI::EventSystem::Current()->CurrentSelectedGameObject(), first->GetGameObject())
        << "the page opens with a control in focus";
}

TEST_F(SettingsPanelTest, RowsOfOtherPlatformsStayHiddenAndOutOfTheColumn) {
    // The last row is the language row. Tagged for consoles it drops out, the count goes from 11
    // to 10, and the flag row becomes the one that wraps to the top.
    panel->TaggedSettingsItems.back()->Tags = {SettingsTag::Console};
    Show();
    EXPECT_FALSE(panel->TaggedSettingsItems.back()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->ActiveSelectableItems(), 10);
    EXPECT_EQ(panel->ShowFlagToggle->GetNavigation().selectOnDown.Get(), panel->LowGraphicQualityToggle.Get());
}

// The language list: the stored language is on; choosing it again changes and posts nothing; choosing
// another switches every label of the page and the list, and posts once.
TEST_F(SettingsPanelTest, TheLanguageListSwitchesEveryTextAndPostsOncePerChange) {
    std::vector<int> posts;
    panel->LanguageDropdown->PostLanguage = [&](int id) { posts.push_back(id); };
    Show();
    panel->OnChangeLanguageButton();
    LanguageDropdown& list = *panel->LanguageDropdown;
    ASSERT_TRUE(list.IsOpen());
    // An entry's position in the list is its language id: 0 is English, 3 Spanish, 4 Thai. The
    // checks below index by that.
    ASSERT_EQ(list.Toggles().size(), 13u);
    EXPECT_TRUE(list.Toggles()[0]->IsOn());
    EXPECT_EQ(UI::EventSystem::Current()->CurrentSelectedGameObject(), list.Toggles()[0]->GetGameObject());
    // The id equals the current language, so this must end without a post.
    list.OnLanguageIDChanged(0);
    EXPECT_TRUE(posts.empty());
    // The close button stands below the entries in view, not over the last of them.
    const Rect entries = list.ScrollBar->ScrollRect->Viewport()->CanvasRect();
    // Both rectangles are in canvas coordinates; local ones could not be compared, as the two
    // objects have different parents.
    const Rect close = list.CloseButton->GetGameObject()->GetComponent<UI::RectTransform>()->CanvasRect();
    EXPECT_TRUE(Rect::Intersect(entries, close).IsEmpty());

    // Looks the label up anew at each call, so it reads the text as it stands after a switch.
    auto title = [&] {
        return panel->GetGameObject()
            ->GetTransform()
            ->Find("Title")
            ->GetGameObject()
            ->GetComponent<UI::Text>()
            ->GetText();
    };
    // Every entry names its language in that language (a player who cannot read the current one finds
    // theirs), in a font that draws every letter of it; a switch keeps the names.
    static constexpr const char* kOwnNames[] = {"English",    "Türkçe",  "Português", "Español", "ไทย",
                                                "한국어",     "Deutsch", "Français",  "Română",  "Indonesia",
                                                "Nederlands", "Polski",  "Italiano"};
    // Run after several switches: the names must not be translated, and each entry needs a font
    // for its own script, whatever the current language is.
    auto expectOwnNames = [&](const char* current) {
        for (int i = 0; i < 13; ++i) {
            const UI::Text* name = list.Toggles()[i]->GetGameObject()->GetComponentInChildren<UI::Text>();
            EXPECT_EQ(name->GetText(), kOwnNames[i]) << "entry " << i << " in " << current;
            // A failed ASSERT leaves only this lambda, not the test; it guards the font used in
            // the loop below.
            ASSERT_TRUE(name->GetFont()) << "entry " << i;
            for (char32_t c : Font::DecodeUtf8(name->GetText()))
                EXPECT_TRUE(name->GetFont()->CanDraw(c))
                    << "entry " << i << " lacks U+" << std::hex << static_cast<unsigned>(c);
        }
    };
    EXPECT_EQ(title(), "Settings");
    expectOwnNames("English");
    // Turning an entry on is how a player picks it: it changes the current language, the stored
    // id, the post and the labels together.
    list.Toggles()[3]->SetIsOn(true);
    EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
    EXPECT_EQ(SettingsStore::Shared().GetInt("LanguageSettings", -1), 3);
    EXPECT_EQ(posts, std::vector<int>{3});
    EXPECT_EQ(title(), "Ajustes");
    expectOwnNames("Spanish");
    list.Toggles()[4]->SetIsOn(true);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    expectOwnNames("Thai");
    // Spanish was posted before, but Thai is current now, so this is a change and is posted a
    // third time; only the current language is ignored.
    list.Toggles()[3]->SetIsOn(true);
    EXPECT_EQ(posts, (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(panel->LanguageButtonText->GetText(), "Español");
    // The row's caption is a sibling of the toggle, so the search goes up to the row and down to
    // its title.
    EXPECT_EQ(panel->MasterSoundToggle->GetGameObject()
                  ->GetTransform()
                  ->Parent()
                  ->Find("Title")
                  ->GetGameObject()
                  ->GetComponent<UI::Text>()
                  ->GetText(),
              "Sonido");
    EXPECT_FALSE(list.Toggles()[0]->IsOn());
    list.CloseDropdown();
    EXPECT_FALSE(list.IsOpen());
    // Closing hands the focus back to the button that opened the list, so a pad player does not
    // lose their place.
    EXPECT_EQ(UI::EventSystem::Current()->CurrentSelectedGameObject(), panel->LanguageButton->GetGameObject());
}

// The account tab: a signed-in provider gets its log-out, a guest the social network's link; the buttons
// hand the provider to the lobby.
TEST_F(SettingsPanelTest, TheAccountRowsOfferLogOutOrLink) {
    using Rows = SettingsPanel::AccountRows;
    // AccountState captures this by reference, so assigning a new case below changes what the
    // panel reads at its next update. As declared, it stands for nobody signed in.
    Rows state;
    std::vector<bool> actions;
    panel->AccountState = [&state] { return state; };
    panel->AccountAction = [&actions](bool gamesService) { actions.push_back(gamesService); };
    Show();
    EXPECT_FALSE(panel->GoogleRow->ActiveSelf()) << "nobody signed in: no row";
    EXPECT_FALSE(panel->FacebookRow->ActiveSelf());
    const struct {
        const char* what;
        // The three flags stand for the games service, the social network and a guest, in that
        // order. A guest gets the social network's row too, with LINK as the caption in place of
        // LOG OUT.
        Rows rows;
        bool google, facebook;
        const char* facebookCaption;
    } cases[] = {{"games service", {true, false, false}, true, false, ""},
                 {"social network", {false, true, false}, false, true, "LOG OUT"},
                 {"guest", {false, false, true}, false, true, "LINK"}};
    for (const auto& c : cases) {
        // Rows and caption are put back before each case; otherwise a row shown by the case before
        // could pass for this one. The empty caption also shows that the games service case leaves
        // it alone.
        panel->GoogleRow->SetActive(false);
        panel->FacebookRow->SetActive(false);
        panel->FacebookButtonText->SetText("");
        state = c.rows;
        panel->UpdateAccountRows();
        EXPECT_EQ(panel->GoogleRow->ActiveSelf(), c.google) << c.what;
        EXPECT_EQ(panel->FacebookRow->ActiveSelf(), c.facebook) << c.what;
        EXPECT_EQ(panel->FacebookButtonText->GetText(), c.facebookCaption) << c.what;
    }
    // The caption set by the first case remains, as the loop clears only the other one.
    EXPECT_EQ(panel->GoogleButtonText->GetText(), "LOG OUT");
    // The tab is not on screen here: the buttons are reached through their captions.
    const auto press = [](const Ref<UI::Text>& caption) {
        // A caption is the child of its button, so one step up reaches the object that takes the
        // click.
        caption->GetTransform()->Parent()->GetGameObject()->GetComponent<KorvelButton>()->OnClick.Invoke();
    };
    press(panel->GoogleButtonText);
    press(panel->FacebookButtonText);
    // The action's flag names the provider: true for the games service, false for the social
    // network.
    EXPECT_EQ(actions, (std::vector<bool>{true, false}));
}

TEST_F(SettingsPanelTest, TheShouldersStepThroughTheTabs) {
    Show();
    KorvelTabManager& tabs = *panel->TabManager;
    // Later lines index both tabs, so the test ends here if their number differs.
    ASSERT_EQ(tabs.Buttons.size(), 2u);
    EXPECT_TRUE(tabs.TabContainers[0]->ActiveSelf());
    EXPECT_FALSE(tabs.TabContainers[1]->ActiveSelf());
    // The container of the new tab is switched on and that of the old one off, so one tab's
    // content is on screen at a time.
    tabs.OpenRightTab();
    EXPECT_EQ(tabs.SelectedIndex, 1);
    EXPECT_TRUE(tabs.TabContainers[1]->ActiveSelf());
    EXPECT_FALSE(tabs.TabContainers[0]->ActiveSelf());
    EXPECT_FALSE(tabs.Buttons[1]->Interactable()) << "the selected tab takes no taps";
}

} // namespace
} // namespace Quendra
