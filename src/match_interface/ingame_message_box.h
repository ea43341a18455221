#pragma once
#include <functional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/panels/message_box_button_data.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
class Text;
} // namespace UI
class GameObject;
class IngameButton;
class IngameUIManager;

// The in-match message box: a title, a text and one or two buttons over the match. A button runs its
// action and, when the box was set up to hide, hides the box. Main thread.
class IngameMessageBox : public KorvelBehaviour {
public:
    // What the box shows (read by the panel that draws it).
    struct Content {
        std::string Title;
        std::string Text;
        bool CloseButton = false;
        std::vector<MessageBoxButtonData> Buttons;
        bool HideOnButton = true;
        bool Wait = false;
        bool Menu = false;
    };

    // What draws the box (scene; each may be absent): the panel, its texts and its three buttons.
    Ref<GameObject> Panel;
    Ref<UI::Text> TitleText, DescriptionText, ConfirmButtonText, CancelButtonText;
    Ref<IngameButton> ConfirmButton, CancelButton, CloseButton;
    Color BlueButton{0.16f, 0.42f, 0.78f, 1}, YellowButton{0.93f, 0.72f, 0.20f, 1};

    // Binds the three buttons; while the box shows, gameplay input and touch aiming are off.
    void Initialize(IngameUIManager* hub);
    // One button; an empty button text shows "ID_Ok".
    void SetupInfoMessageBox(const std::string& title, const std::string& text, std::function<void()> callback,
                             ButtonType colour, const std::string& buttonText, bool hide, bool wait, bool menu);
    // Confirm and cancel buttons; empty texts show "ID_Confirm" and "ID_Cancel".
    void SetupConfirmMessageBox(bool closeButton, const std::string& title, const std::string& text,
                                std::function<void()> confirm, std::function<void()> cancel, ButtonType confirmColour,
                                ButtonType cancelColour, const std::string& confirmText, const std::string& cancelText,
                                bool hide, bool wait);
    // No buttons and no close cross: only code closes it; back input does nothing while it shows.
    void ShowBlockingMessageBox(const std::string& title, const std::string& text);
    // New texts in place, the buttons gone (the box stays as it is shown).
    void UpdateMessageBox(const std::string& title, const std::string& text);
    // New texts in place and one confirm button with its action.
    void UpdateMessageBox(const std::string& title, const std::string& text, std::function<void()> ok,
                          const std::string& okText);
    bool BlockBackInput = false;
    // Presses the button at `index` (out of range: nothing).
    void Press(int index);
    // Derived boxes animate the hide.
    virtual void Hide();
    bool IsShown() const { return mShown; }
    // Whether any in-match box shows now (the hub's own or a panel's); device back then does nothing.
    static bool IsAnyShown() { return sShownCount > 0; }
    const Content& Current() const { return mContent; }

protected:
    void OnDestroy() override;

private:
    static inline int sShownCount = 0;
    void Show(Content content);
    void Apply();
    IngameUIManager* mHub = nullptr;

    Content mContent;
    bool mShown = false;
};

} // namespace Quendra
