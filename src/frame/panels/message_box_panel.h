#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/button_sprite_data.h"
#include "frame/panels/korvel_panel.h"
#include "frame/panels/message_box_button_data.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

class IProfileTag;
class KorvelButton;

// The lobby's one generic message box, opened as a popup: a title, a description, an optional second
// line with a picture, an optional name tag, and a row of buttons. Each ShowMessageBox call refills
// it (and opens it unless it is already the current panel). A missing button list (nullopt) hides
// every button; an empty one shows an empty row. Buttons never close the box themselves.
class MessageBoxPanel : public KorvelPanel {
public:
    using ButtonList = std::optional<std::vector<MessageBoxButtonData>>;

    MessageBoxPanel() = default;
    MessageBoxPanel(const MessageBoxPanel& other);

    bool IsMessageBoxClosed = true;
    Ref<UI::Text> Title;
    Ref<UI::Text> Description;
    Ref<GameObject> ImageDescriptionLine;
    Ref<UI::Text> ImageDescriptionLineText;
    Ref<UI::Image> ImageDescriptionLineImage;
    Ref<UI::RectTransform> ButtonContainer;
    // Copied for buttons beyond those the row holds; a KorvelButton at its root (usually inactive).
    Ref<GameObject> ButtonTemplate;
    Ref<KorvelButton> CloseButton;
    Ref<GameObject> ProfileTagPanel; // carries an IProfileTag
    SpritePtr GoldImage;
    ButtonSpriteData BlueButtonSprites;
    ButtonSpriteData YellowButtonSprites;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void Initialize(ILoadingPanelHost* loadingManager, Quendra::PanelType panelType) override;
    void HidePanel() override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;

    virtual void ShowMessageBox(const std::string& title, const std::string& description, const ButtonList& buttonData);
    // The box that says a request is being processed; `isBlock` switches the lobby's input blocker.
    virtual void ShowMessageBox(const std::string& title, const std::string& description, bool isBlock);
    virtual void ShowMessageBox(const std::string& title, const std::string& description, const ButtonList& buttonData,
                                std::function<void()> closeButtonAction);
    virtual void ShowMessageBox(const std::string& title, const std::string& descriptionFirstLine,
                                const std::string& descriptionSecondLine, const TexturePtr& secondLineImage,
                                const ButtonList& buttonData, std::function<void()> closeButtonAction);
    virtual void ShowMessageBox(const std::string& title, const std::string& descriptionFirstLine,
                                const std::string& descriptionSecondLine, const SpritePtr& secondLineImage,
                                const ButtonList& buttonData, std::function<void()> closeButtonAction);
    virtual void ResetUI();
    // The box's own close: its extra action, the blocker off, a click sound, then back.
    void OnCloseButtonClicked() override;

    void ShowMessageBoxWithGold(const std::string& title, const std::string& descriptionFirstLine,
                                const std::string& descriptionSecondLine, const ButtonList& buttonData,
                                std::function<void()> closeButtonAction);
    void ShowErrorMessageBox();
    // With a player's name tag and picture.
    void ShowMessageBox(const std::string& title, const std::string& description, const ButtonList& buttonData,
                        const std::string& name, const TexturePtr& profileImage);
    void SetButtons(const ButtonList& buttonData);
    void SetButtonProperties(KorvelButton* btn, const std::string& name, const TexturePtr& image,
                             std::function<void()> clickEvent, ButtonType type);
    // The row's button at `index`, or nullptr.
    KorvelButton* GetButton(int index) const;

private:
    void CollectButtons();
    void ShowSecondLine(const std::string& text, const SpritePtr& sprite, bool nativeSize,
                        std::function<void()> closeAction);

    std::vector<Ref<KorvelButton>> mButtons;
    std::function<void()> mCloseAction;
};

} // namespace Quendra
