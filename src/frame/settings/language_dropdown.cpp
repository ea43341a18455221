/*
 * Builds a list of toggles, one per language id, and turns a choice in it into a language switch.
 * CreateItems copies the entry template and ties each copy back to this list; a toggle switched on
 * then calls OnLanguageIDChanged, which applies and stores the language before it runs the two
 * callbacks. FocusOnSelected and CloseDropdown move the event system's selection into the list and
 * back out to the language button. The position in mToggleList doubles as the language id and as
 * the scroll index, so CreateItems has to run before anything is focused.
 */
#include "frame/settings/language_dropdown.h"

#include "frame/input/navigation_extension.h"
#include "frame/localization/localization.h"
#include "frame/settings/language_toggle_group_item.h"
#include "frame/settings/settings_manager.h"
#include "frame/widgets/layout_group_scroller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "records/web/language_setting.h"

namespace Quendra {

using UI::RectTransform;

void LanguageDropdown::CreateItems(ILobbyPanelHost* lobbymanager) {
    mLobbyManager = lobbymanager;
    LanguageToggleGroupItem* entryTemplate = EntryTemplate.Get();
    RectTransform* content = Content.Get();
    // Without a template or a content parent no entry is built, and FocusOnSelected later finds
    // nothing to select.
    if (!entryTemplate || !content) return;
    const SettingsManager* settings = Settings.Get();
    const int stored = settings ? settings->LanguageSetting() : 0;
    mToggleList.clear();
    std::vector<UI::Selectable*> chain;
    std::vector<RectTransform*> rects;
    // LanguageSettingMax is the end marker, not a language: with thirteen languages the loop runs
    // over ids 0 to 12.
    constexpr int kLanguages = static_cast<int>(QuendraService::LanguageSetting::LanguageSettingMax);
    for (int id = 0; id < kLanguages; ++id) {
        GameObject* copy = Object::Instantiate(*entryTemplate->GetGameObject(), content->GetTransform());
        copy->SetName("Language_" + SettingsManager::LanguageName(id));
        copy->SetActive(true);
        auto* item = copy->GetComponent<LanguageToggleGroupItem>();
        UI::Toggle* toggle = item->Toggle.Get();
        // Switched on before anything listens, so building the list applies nothing.
        if (toggle) toggle->SetIsOnWithoutNotify(id == stored);
        item->Init(id, ToggleGroup.Get(), lobbymanager);
        item->DropDownLanguage = this;
        // A missing toggle is still added, as an empty reference, so index and language id stay
        // equal; only the navigation chain leaves it out.
        mToggleList.emplace_back(toggle);
        if (toggle) chain.push_back(toggle);
        rects.push_back(copy->GetComponent<RectTransform>());
    }
    if (!chain.empty())
        UI::NavigationExtension::SetVerticalNavigation(chain, true, nullptr, nullptr, nullptr, chain.front());
    if (LayoutGroupScroller* scroller = ScrollBar.Get()) scroller->Initialize(rects);
}

void LanguageDropdown::OnLanguageIDChanged(int id) {
    mID = id;
    // Choosing the language already in use stops here, so nothing is stored again and neither
    // callback runs.
    if (Localization::CurrentLanguage() == SettingsManager::LanguageName(id)) return;
    if (SettingsManager* settings = Settings.Get()) settings->ApplyLanguage(id);
    // Runs after ApplyLanguage, because the page's handler looks up its captions in the language
    // that is current by then.
    if (LanguageChanged) LanguageChanged(id);
    if (PostLanguage) PostLanguage(id);
}

void LanguageDropdown::FocusOnSelected() {
    UI::EventSystem* events = UI::EventSystem::Current();
    for (size_t i = 0; i < mToggleList.size(); ++i)
        if (UI::Toggle* toggle = mToggleList[i].Get(); toggle && toggle->IsOn()) {
            if (events) events->SetSelectedGameObject(toggle->GetGameObject());
            // The index is passed on as the scroll position; CreateItems added one rectangle per
            // entry in the same order.
            OnToggleSelected(static_cast<int>(i));
            return;
        }
}

void LanguageDropdown::CloseDropdown() {
    // Hides the list first, then moves the selection to the language button, so it does not stay
    // on an entry that is no longer shown.
    GetGameObject()->SetActive(false);
    if (UI::EventSystem* events = UI::EventSystem::Current())
        if (UI::Selectable* button = LanguageButton.Get()) events->SetSelectedGameObject(button->GetGameObject());
}

void LanguageDropdown::OnToggleSelected(int id) {
    if (LayoutGroupScroller* scroller = ScrollBar.Get()) scroller->ScrollTo(id, false);
}

// Reads the object's own active flag, so a list left open under a hidden parent still counts as
// open.
bool LanguageDropdown::IsOpen() const { return GetGameObject()->ActiveSelf(); }

} // namespace Quendra
