#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class ILobbyPanelHost;
class LanguageDropdown;
namespace UI {
class RawImage;
class Text;
class Toggle;
class ToggleGroup;
} // namespace UI

// One entry of the language list: the language's name in its own language, its flag, and a toggle
// of the list's group; switching it on switches the language.
class LanguageToggleGroupItem : public KorvelBehaviour {
public:
    LanguageToggleGroupItem() = default;
    LanguageToggleGroupItem(const LanguageToggleGroupItem& other)
        : KorvelBehaviour(other), Flag(other.Flag), Name(other.Name), Toggle(other.Toggle) {}
    ~LanguageToggleGroupItem() override;

    Ref<UI::RawImage> Flag;
    Ref<UI::Text> Name;
    Ref<UI::Toggle> Toggle;
    // The LanguageSetting value (Object::Id names the object itself).
    int LanguageId = 0;
    LanguageDropdown* DropDownLanguage = nullptr;

    // Sets the language, joins the group, fills the name and listens to the toggle and to language changes.
    void Init(int id, UI::ToggleGroup* group, ILobbyPanelHost* lobbyManager);
    // Name = "ID_<member name>" in that language's own file.
    void OnLocalizeChanged();
    void OnDropDownValueChanged(bool isOn);

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    ILobbyPanelHost* mLobbyManager = nullptr;
    EventToken mToggleToken = 0;
    EventToken mLocalizeToken = 0;
};

} // namespace Quendra
