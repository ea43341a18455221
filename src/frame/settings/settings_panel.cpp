/*
 * Connects the controls of the settings page to the stored settings and keeps the page usable with
 * a pad or keys. On each showing it copies the stored values into the controls without notifying,
 * works out the navigation between the visible rows, and only then subscribes to changes; hiding
 * removes those subscriptions again. Most changes are stored as they happen and sliders when
 * released, while the flag choice is held back until the page goes away. Account, link and flag
 * actions run through callbacks or data set from outside, many of them optional. The same page
 * works in the lobby and in a match, where there is no lobby host.
 */
#include "frame/settings/settings_panel.h"

#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_button.h"
#include "frame/input/korvel_event_handler.h"
#include "frame/input/korvel_slider.h"
#include "frame/input/navigation_extension.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/message_box_panel.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "frame/widgets/korvel_tab_manager.h"
#include "frame/tools/helper_manager.h"
#include "frame/widgets/layout_group_scroller.h"
#include "platform/engine/game_object.h"
#include "platform/render/clipboard.h"
#include "platform/services/link_opener.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "records/web/objective_type.h"

namespace Quendra {

using UI::RectTransform;

namespace {
// Slider texts show the value times 100, truncated.
void ShowPercent(const Ref<UI::Text>& text, float value) {
    if (UI::Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(value * 100.0f)));
}

// Adds the handler and records the matching removal in the same step, so RemoveListeners needs no
// list of controls. The removal holds a Ref, so a control destroyed in the meantime is skipped.
template <class Control, class Handler>
void Listen(std::vector<std::function<void()>>& unsubscribe, Control* control, Handler handler) {
    if (!control) return;
    const EventToken token = control->OnValueChanged.Add(control, std::move(handler));
    unsubscribe.push_back([ref = Ref<Control>(control), token] {
        if (Control* c = ref.Get()) c->OnValueChanged.Remove(token);
    });
}
} // namespace

void SettingsPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // A tab manager that is already set is kept; the search among the children is only a fallback.
    if (!TabManager)
        if (auto* tabs = GetGameObject()->GetComponentInChildren<KorvelTabManager>(true))
            TabManager = Ref<KorvelTabManager>(tabs);
    if (KorvelTabManager* tabs = TabManager.Get()) tabs->Initialize(lobbyManager);
}

void SettingsPanel::InitializeInMatch() {
    // The cast picks the overload for a match host, as a bare nullptr does not say which host is
    // meant. That overload is not given a panel type, so it is set by hand on the next line.
    KorvelPanel::Initialize(static_cast<IIngamePanelHost*>(nullptr));
    PanelType = PanelType::SettingsPanel;
    if (!TabManager)
        if (auto* tabs = GetGameObject()->GetComponentInChildren<KorvelTabManager>(true))
            TabManager = Ref<KorvelTabManager>(tabs);
    if (KorvelTabManager* tabs = TabManager.Get()) tabs->Initialize(nullptr);
}

void SettingsPanel::Sound(SoundType sound) {
    // In a match there is no lobby host, and the page's clicks are then silent.
    if (ILobbyPanelHost* lobby = Lobby()) lobby->PlaySound(sound, true);
}

void SettingsPanel::UpdateAccountRows() {
    // Without the callback the rows and captions stay as they were set up.
    if (!AccountState) return;
    const AccountRows rows = AccountState();
    const auto show = [](const Ref<GameObject>& row, const Ref<UI::Text>& caption, const char* key) {
        if (GameObject* r = row.Get()) r->SetActive(true);
        if (UI::Text* t = caption.Get()) t->SetText(Localization::Localize(key));
    };
    // A Facebook login wins over guest: with both set the button offers to log out. With neither
    // set the row is left untouched, since this method shows rows but never hides one.
    if (rows.FacebookLoggedIn) show(FacebookRow, FacebookButtonText, "ID_LogOut");
    else if (rows.Guest) show(FacebookRow, FacebookButtonText, "ID_LinkAccountButton");
    if (rows.GoogleSignedIn) show(GoogleRow, GoogleButtonText, "ID_LogOut");
}

void SettingsPanel::OnShownForFirstTime() {
    // Tells the ShowPanel that follows that the values have just been read, so it does not read
    // them twice.
    mIsFirstTime = true;
    mTag = SettingsTag::Android;
    ReadSettings();
    // A row without the page's tag is hidden, and so is one with no tags at all, because ShownOn
    // then finds no match. SetNavigationSettings later leaves the hidden rows out.
    for (auto& ref : TaggedSettingsItems)
        if (SettingsItemTag* row = ref.Get()) row->GetGameObject()->SetActive(row->ShownOn(mTag));
    if (Quendra::LanguageDropdown* list = LanguageDropdown.Get()) {
        // The list must have its settings before CreateItems, which reads the stored language to
        // switch on the right entry; without them it would fall back to 0.
        if (!list->Settings) list->Settings = Settings;
        if (LanguageButton) list->LanguageButton = Ref<UI::Selectable>(LanguageButton.Get());
        // Both captions are localized texts set by hand, so they have to be looked up again after
        // a switch.
        list->LanguageChanged = [this](int id) {
            UpdateLanguageButton(id);
            UpdateAccountRows();
        };
        list->CreateItems(Lobby());
    }
    if (UI::Text* t = PlayerIDValueText.Get()) t->SetText(UserId ? UserId() : std::string());
    if (UI::Text* t = DeviceIDValueText.Get()) t->SetText(Tools::HelperManager::GetDeviceId());
    if (UI::Text* t = VersionText.Get()) t->SetText(Version);
    UpdateLanguageButton(Settings ? Settings->LanguageSetting() : 0);
    UpdateAccountRows();
    GamePadAdapter* adapter = GetGameObject()->GetComponent<GamePadAdapter>();
    // An adapter already on the object is reused, so a prepared one is not doubled.
    if (!adapter) adapter = GetGameObject()->AddComponent<GamePadAdapter>();
    mGamePadAdapter = Ref<GamePadAdapter>(adapter);
    adapter->Initialize(GamePadAdapter::AdapterType::Panel);
    adapter->AddGamepadAction(GamePadActionType::L1, [this] {
        if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenLeftTab();
    });
    adapter->AddGamepadAction(GamePadActionType::R1, [this] {
        if (KorvelTabManager* tabs = TabManager.Get()) tabs->OpenRightTab();
    });
    adapter->AddGamepadAction(GamePadActionType::L3, [this] {
        if (ILobbyPanelHost* lobby = Lobby()) lobby->GoToPanel(PanelType::Profile);
    });
}

void SettingsPanel::ShowPanel() {
    KorvelPanel::ShowPanel();
    mWasShown = true;
    // True means that no flag change is waiting; each click on the flag toggle flips it.
    mIsShowFlagChanged = true;
    if (mIsFirstTime) mIsFirstTime = false;
    else ReadSettings();
    // Comes before the top bar and focus steps below, because it chooses the control that both of
    // them lead to.
    SetNavigationSettings();
    if (KorvelTabManager* tabs = TabManager.Get()) tabs->ButtonPressed(0, false);
    if (ILobbyPanelHost* lobby = Lobby())
        lobby->HandleObjectiveProgress(static_cast<ObjectiveType>(QuendraService::ObjectiveType::VisitSettings));
    // Subscribes after the controls have been filled and the tab selected, so only later changes
    // reach the handlers.
    SubscribeListeners();
    // The top bar's button above the page leads down into it while it shows.
    if (UI::Selectable* top = TopBarDefaultSelectable.Get(); top && DefaultSelectableSettingsTab) {
        // Starts from the current links, so only the mode and the way down change. HidePanel sets
        // the mode back to automatic.
        UI::Navigation down = top->GetNavigation();
        down.mode = UI::Navigation::Mode::Explicit;
        down.selectOnDown = DefaultSelectableSettingsTab;
        top->SetNavigation(down);
    }
    // A page driven by a pad or keys needs a control in focus to move from.
    if (UI::EventSystem* events = UI::EventSystem::Current())
        if (UI::Selectable* first = DefaultSelectableSettingsTab.Get())
            events->SetSelectedGameObject(first->GetGameObject());
}

void SettingsPanel::ReadSettings() {
    if (UI::Toggle* t = ShowFlagToggle.Get()) {
        // The starting value is kept so that UpdateFlagShown can tell whether anything changed.
        // Without the getter, the toggle's own state serves as the starting value.
        mInitialShowFlagValue = GetFlagShown ? GetFlagShown() : t->IsOn();
        t->SetIsOnWithoutNotify(mInitialShowFlagValue);
    }
    const SettingsManager* s = Settings.Get();
    // The flag above does not depend on the settings manager, so it is filled even when there is
    // none.
    if (!s) return;
    auto slider = [](const Ref<KorvelSlider>& ref, const Ref<UI::Text>& text, float value) {
        if (KorvelSlider* sl = ref.Get()) sl->SetValueWithoutNotify(value);
        ShowPercent(text, value);
    };
    slider(CameraSensitivitySlider, CameraSensitivityText, s->CameraSensitivity());
    slider(PreciseAimSensitivitySlider, PreciseAimSensitivityText, s->AimSensitivity());
    slider(MusicVolumeSlider, MusicVolumeValue, s->MusicVolume());
    auto toggle = [](const Ref<UI::Toggle>& ref, bool on) {
        // Set without notifying, since an ordinary change would play clicks and store the values
        // just read whenever listeners are attached.
        if (UI::Toggle* t = ref.Get()) t->SetIsOnWithoutNotify(on);
    };
    toggle(PowerBarToggle, s->IsPowerBarIndicatorActive());
    toggle(AutoCloseSpinToggle, s->IsAutoCloseSpinActive());
    toggle(MasterSoundToggle, s->IsMasterSoundActive());
    toggle(SoundToggle, s->IsSfxActive());
    toggle(SpecialSoundEffectsToggle, s->IsSpecialSoundActive());
    // VideoSettings returns only 0, 1 or 2, so exactly one of the three toggles is switched on.
    const int video = s->VideoSettings();
    toggle(LowGraphicQualityToggle, video == 0);
    toggle(MediumGraphicQualityToggle, video == 1);
    toggle(HighGraphicQualityToggle, video == 2);
}

void SettingsPanel::SubscribeListeners() {
    // Drops what an earlier showing subscribed; otherwise a second showing without a hide would
    // run each handler twice.
    RemoveListeners();
    // The handlers keep this raw pointer, so the settings manager has to live at least until
    // RemoveListeners has run.
    SettingsManager* s = Settings.Get();
    if (!s) return;
    auto& u = mUnsubscribe;
    // Stores the value the slider has when the pointer is released. Every store also saves, so a
    // whole drag costs one save instead of one per step.
    auto storeOnRelease = [&u](KorvelSlider* slider, std::function<void(float)> store) {
        if (!slider) return;
        const EventToken token = slider->onPointerUp.Add(slider, [ref = Ref<KorvelSlider>(slider), store] {
            if (KorvelSlider* sl = ref.Get()) store(sl->Value());
        });
        u.push_back([ref = Ref<KorvelSlider>(slider), token] {
            if (KorvelSlider* sl = ref.Get()) sl->onPointerUp.Remove(token);
        });
    };
    Listen(u, CameraSensitivitySlider.Get(), [this](float v) { ShowPercent(CameraSensitivityText, v); });
    storeOnRelease(CameraSensitivitySlider.Get(), [s](float v) { s->ApplyCameraSensitivity(v); });
    Listen(u, PreciseAimSensitivitySlider.Get(), [this](float v) { ShowPercent(PreciseAimSensitivityText, v); });
    storeOnRelease(PreciseAimSensitivitySlider.Get(), [s](float v) { s->ApplyAimSensitivity(v); });
    // The music follows the slider at once; the volume is stored when it is let go.
    Listen(u, MusicVolumeSlider.Get(), [this, s](float v) {
        ShowPercent(MusicVolumeValue, v);
        // Raises the event directly, without ApplyMusicVolume, so listeners hear the change but
        // nothing is written during the drag.
        s->MusicValueChanged.Invoke(v);
    });
    storeOnRelease(MusicVolumeSlider.Get(), [s](float v) { s->ApplyMusicVolume(v); });
    Listen(u, MasterSoundToggle.Get(), [this, s](bool on) {
        Sound(SoundType::ButtonClick);
        // Stores all the sound settings first. The controls are then moved to match, and whatever
        // their own handlers store repeats the same values.
        s->ApplyMasterSoundActive(on);
        if (KorvelSlider* music = MusicVolumeSlider.Get()) music->SetValue(on ? 1.0f : 0.0f);
        if (UI::Toggle* t = SoundToggle.Get()) t->SetIsOn(on);
        if (UI::Toggle* t = SpecialSoundEffectsToggle.Get()) t->SetIsOn(on);
    });
    Listen(u, SoundToggle.Get(), [this, s](bool on) {
        Sound(SoundType::ButtonClick);
        s->ApplySFXActive(on);
    });
    Listen(u, SpecialSoundEffectsToggle.Get(), [this, s](bool on) {
        Sound(SoundType::ButtonClick);
        s->ApplySpecialSoundEffectsActive(on);
    });
    Listen(u, AutoCloseSpinToggle.Get(), [this, s](bool on) {
        Sound(SoundType::ButtonClick);
        s->ApplyAutoSpinActive(on);
    });
    Listen(u, PowerBarToggle.Get(), [this, s](bool on) {
        Sound(SoundType::ButtonClick);
        s->ApplyPowerBarIndicatorActive(on);
    });
    const std::pair<Ref<UI::Toggle>*, int> qualities[] = {
        {&LowGraphicQualityToggle, 0}, {&MediumGraphicQualityToggle, 1}, {&HighGraphicQualityToggle, 2}};
    for (const auto& [toggle, level] : qualities)
        Listen(u, toggle->Get(), [this, s, level = level](bool on) {
            Sound(SoundType::MenuClick);
            // Going from low to high changes two toggles, one off and one on; only the one
            // switched on applies its level.
            if (!on) return;
            // The first call stores the level; the second brings the attached match's switches
            // into line and raises VideoSettingsChanged.
            s->SaveAndApplyVideoSetting(level);
            s->ApplyVideoSettings(level);
        });
    Listen(u, ShowFlagToggle.Get(), [this](bool) {
        Sound(SoundType::ButtonClick);
        // Works as an odd or even count: one click makes it false, a change to send, and a second
        // click makes it true again, since the toggle is back where it started.
        mIsShowFlagChanged = !mIsShowFlagChanged;
    });
}

void SettingsPanel::RemoveListeners() {
    // Each entry removes one subscription. With the list cleared afterwards, a repeated call, as
    // when the page is hidden and then destroyed, does nothing.
    for (auto& remove : mUnsubscribe) remove();
    mUnsubscribe.clear();
}

// Two counts run side by side: rects has every active row, while column and mRowImages have only
// rows with a usable control. With a slider row, a plain text row and a toggle row, the toggle row
// has scroll index 2 but row index 1. The handlers need both numbers.
void SettingsPanel::SetNavigationSettings() {
    std::vector<UI::Selectable*> column;
    std::vector<RectTransform*> rects;
    mRowImages.clear();
    mActiveSelectableItems = 0;
    for (auto& ref : TaggedSettingsItems) {
        SettingsItemTag* row = ref.Get();
        if (!row || !row->GetGameObject()->ActiveSelf()) continue;
        ++mActiveSelectableItems;
        rects.push_back(row->GetGameObject()->GetComponent<RectTransform>());
        std::vector<UI::Selectable*> controls;
        for (UI::Selectable* control : row->GetGameObject()->GetComponentsInChildren<UI::Selectable>())
            if (control->GetGameObject()->ActiveInHierarchy()) controls.push_back(control);
        if (controls.empty()) continue;
        const int rowIndex = static_cast<int>(column.size());
        // The first control stands for its row in the up and down chain; the others are reached
        // sideways.
        column.push_back(controls.front());
        // Added even when the row has no image, so the index into mRowImages stays equal to the
        // one into column.
        mRowImages.emplace_back(row->GetGameObject()->GetComponent<UI::Image>());
        if (controls.size() > 1)
            UI::NavigationExtension::SetHorizontalNavigation(controls, false, nullptr, nullptr, nullptr, nullptr);
        // Selecting any control of the row highlights the row and scrolls it into view.
        for (UI::Selectable* control : controls) {
            const int rectIndex = static_cast<int>(rects.size()) - 1;
            auto* relay = control->GetGameObject()->GetComponent<KorvelEventHandler>();
            // This method runs on every showing, so an existing relay is taken again and only
            // given new handlers with the current indexes.
            if (!relay) relay = control->GetGameObject()->AddComponent<KorvelEventHandler>();
            relay->Initialize([this, rectIndex, rowIndex] { OnSelectableSelected(rectIndex, rowIndex); },
                              [this, rowIndex] { OnSelectableDeSelected(rowIndex); });
        }
    }
    // Done before the early return below, so the scroller knows the rows even when none of them
    // has a control.
    if (LayoutGroupScroller* scroller = SettingsTabScroller.Get()) scroller->Initialize(rects);
    if (column.empty()) return;
    UI::NavigationExtension::SetVerticalNavigation(column, false, nullptr, nullptr, TopBarDefaultSelectable.Get(),
                                                   column.front());
    // Rows with several controls keep their left and right links; the column sets up and down.
    DefaultSelectableSettingsTab = Ref<UI::Selectable>(column.front());
    DefaultHighlightedButton = DefaultSelectableSettingsTab;
}

void SettingsPanel::OnSelectableSelected(int id, int realId) {
    if (LayoutGroupScroller* scroller = SettingsTabScroller.Get()) scroller->ScrollTo(id, false);
    // A stale index, from a relay set up when the page had more rows, still scrolls but changes no
    // highlight.
    if (realId < 0 || realId >= static_cast<int>(mRowImages.size())) return;
    if (UI::Image* image = mRowImages[realId].Get(); image && HighlightedSprite) image->SetSprite(HighlightedSprite);
    // Clears the previous row here too, without relying on its own deselect event. Going from row
    // 2 to row 4, this resets the active index to -1 and the next line sets 4; a later deselect of
    // row 2 then leaves the 4 alone.
    if (mActiveSelectable >= 0 && mActiveSelectable != realId) OnSelectableDeSelected(mActiveSelectable);
    mActiveSelectable = realId;
}

void SettingsPanel::OnSelectableDeSelected(int realId) {
    if (realId >= 0 && realId < static_cast<int>(mRowImages.size()))
        if (UI::Image* image = mRowImages[realId].Get(); image && NormalSprite) image->SetSprite(NormalSprite);
    // Only the active row clears the index, so a late call for another row does not lose track of
    // the current one.
    if (mActiveSelectable == realId) mActiveSelectable = -1;
}

void SettingsPanel::OnChangeLanguageButton() {
    Sound(SoundType::MenuClick);
    if (Quendra::LanguageDropdown* list = LanguageDropdown.Get()) {
        // Shown before the focus moves, so the selection lands on an entry of a visible list.
        list->GetGameObject()->SetActive(true);
        list->FocusOnSelected();
    }
}

void SettingsPanel::OnLogoutButtonClicked() {
    Sound(SoundType::MenuClick);
    if (LogOut) LogOut();
}

void SettingsPanel::OnPlayOfflineButtonClicked() {
    Sound(SoundType::Info);
    MessageBoxPanel* box = MessageBox.Get();
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    // Captions are looked up each time the box opens, so they follow the current language.
    buttons.emplace_back(
        Localization::ToUpper(Localization::Localize("ID_PlayOffline")), nullptr,
        [this] {
            if (GoOffline) GoOffline();
        },
        ButtonType::Blue);
    buttons.emplace_back(
        Localization::ToUpper(Localization::Localize("ID_StayOnline")), nullptr,
        [this] {
            // Staying online only steps back in the lobby; no other state has changed by then.
            if (ILobbyPanelHost* lobby = Lobby()) lobby->Back();
        },
        ButtonType::Yellow);
    Sound(SoundType::Info);
    box->ShowMessageBox(Localization::Localize("ID_PlayOffline") + "?",
                        Localization::Localize("ID_DoYouWantToGoOffline"), buttons);
}

void SettingsPanel::OpenLink(SoundType sound, const std::string& url) {
    Sound(sound);
    // A link that is not configured still plays its sound but opens nothing.
    if (!url.empty()) LinkOpener::Open(url);
}

void SettingsPanel::OnYoutubeButtonClicked() { OpenLink(SoundType::ButtonClick, Links.Youtube); }
void SettingsPanel::OnFacebookButtonClicked() { OpenLink(SoundType::MenuClick, Links.Facebook); }
void SettingsPanel::OnInstagramButtonClicked() { OpenLink(SoundType::MenuClick, Links.Instagram); }
void SettingsPanel::OnWebsiteButtonClicked() { OpenLink(SoundType::MenuClick, Links.Website); }
void SettingsPanel::OnContactButtonClicked() { OpenLink(SoundType::MenuClick, Links.Contact); }

void SettingsPanel::Copy(const std::string& text) {
    Sound(SoundType::ButtonClick);
    Clipboard::SetText(text);
}

// Without a user id callback, an empty text is put on the clipboard.
void SettingsPanel::CopyPlayerIDButton() { Copy(UserId ? UserId() : std::string()); }
void SettingsPanel::CopyVersionButton() { Copy(Version); }
void SettingsPanel::CopyDeviceIDButton() { Copy(Tools::HelperManager::GetDeviceId()); }

void SettingsPanel::UpdateLanguageButton(int languageSetting) {
    if (UI::Text* text = LanguageButtonText.Get())
        text->SetText(Localization::Localize("ID_" + SettingsManager::LanguageName(languageSetting)));
}

void SettingsPanel::UpdateFlagShown() {
    UI::Toggle* toggle = ShowFlagToggle.Get();
    // Sends only a real difference. Starting from shown, one click leaves the toggle off and the
    // value is sent; two clicks cancel out and nothing is.
    if (!toggle || mIsShowFlagChanged || toggle->IsOn() == mInitialShowFlagValue) return;
    // Makes the sent value the new starting point, so a hide followed by the destruction of the
    // page sends it only once.
    mInitialShowFlagValue = toggle->IsOn();
    mIsShowFlagChanged = true;
    if (SetFlagShown) SetFlagShown(toggle->IsOn());
}

void SettingsPanel::HidePanel() {
    // Closed first, while the page is still up, because closing moves the selection to the
    // language button.
    if (Quendra::LanguageDropdown* list = LanguageDropdown.Get(); list && list->IsOpen()) list->CloseDropdown();
    KorvelPanel::HidePanel();
    RemoveListeners();
    if (UI::Selectable* top = TopBarDefaultSelectable.Get()) {
        UI::Navigation automatic = top->GetNavigation();
        automatic.mode = UI::Navigation::Mode::Automatic;
        top->SetNavigation(automatic);
    }
}

void SettingsPanel::OnHide() {
    KorvelPanel::OnHide();
    // The flag is sent here and not on each click, so trying the toggle back and forth costs at
    // most one call.
    UpdateFlagShown();
    // Switched off directly instead of through CloseDropdown, so the selection is not pulled back
    // to a page that is going away.
    if (Quendra::LanguageDropdown* list = LanguageDropdown.Get()) list->GetGameObject()->SetActive(false);
}

void SettingsPanel::OnVisibilityChanged(bool visibility) {
    KorvelPanel::OnVisibilityChanged(visibility);
    // Runs for both directions of the change, so the list is closed whether the page appears or
    // disappears.
    if (Quendra::LanguageDropdown* list = LanguageDropdown.Get(); list && list->IsOpen()) list->CloseDropdown();
}

void SettingsPanel::OnDestroy() {
    RemoveListeners();
    // Catches a flag change still waiting when the page is destroyed without having been hidden.
    UpdateFlagShown();
}

} // namespace Quendra
