#pragma once
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class GamePadAdapter;
class ILobbyPanelHost;
class KorvelButton;
class Transform;

// A row of tab buttons, one content container per tab: the selected button is disabled and coloured,
// its container shown and the others hidden; shoulder buttons step left and right.
class ButtonTabManager : public KorvelBehaviour {
public:
    ButtonTabManager() = default;
    ButtonTabManager(const ButtonTabManager& other)
        : KorvelBehaviour(other),
          ButtonsContainerObj(other.ButtonsContainerObj),
          TabContainerObj(other.TabContainerObj),
          SelectedTextColor(other.SelectedTextColor),
          UnselectedTextColor(other.UnselectedTextColor) {}
    ~ButtonTabManager() override;

    std::vector<Ref<KorvelButton>> Buttons;
    // Its child count is the number of tabs.
    Ref<Transform> ButtonsContainerObj;
    // Its children are the tabs' content containers, in tab order.
    Ref<Transform> TabContainerObj;
    std::vector<Ref<GameObject>> TabContainers;
    int SelectedIndex = 0;
    Event<int> OnButtonPressed;
    Color SelectedTextColor = Color::White();
    Color UnselectedTextColor{0.5f, 0.5f, 0.5f, 1};

    virtual void SetSelectedIndex(int index);
    virtual void Initialize(ILobbyPanelHost* lobbyManager);
    // Plays the click when asked, selects the tab and raises OnButtonPressed.
    void ButtonPressed(int id, bool playSound);
    // The previous or next tab, wrapping around.
    void OpenLeftTab();
    void OpenRightTab();
    // Runs the tab button's click as if it had been tapped.
    void SetSelectedIndexWithButton(int index);

protected:
    ILobbyPanelHost* mPLobbyManager = nullptr;
    Ref<GamePadAdapter> mGamePadAdapter;
};

} // namespace Quendra
