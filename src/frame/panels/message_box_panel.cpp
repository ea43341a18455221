/*
 * Fills one reusable message box with texts, buttons, an optional picture line and an optional
 * name tag, then opens it through the lobby. The ShowMessageBox overloads all end up in the one
 * taking a title, a description and a button list, which clears the previous box before filling in
 * the new one. Extras such as the close action, second line, tag and blocker are applied after
 * that call, because it resets or hides them. Buttons are matched to the caller's entries by their
 * position in the row, which is grown from a template when it is too short.
 */
#include "frame/panels/message_box_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/input/navigation_extension.h"
#include "frame/log/logger.h"
#include "frame/panels/i_loading_panel_host.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/i_profile_tag.h"

namespace Quendra {

// The collected buttons and the close action are left out: a copy gathers buttons from its own row
// on Initialize and must not run the source's action.
MessageBoxPanel::MessageBoxPanel(const MessageBoxPanel& o)
    : KorvelPanel(o),
      Title(o.Title),
      Description(o.Description),
      ImageDescriptionLine(o.ImageDescriptionLine),
      ImageDescriptionLineText(o.ImageDescriptionLineText),
      ImageDescriptionLineImage(o.ImageDescriptionLineImage),
      ButtonContainer(o.ButtonContainer),
      ButtonTemplate(o.ButtonTemplate),
      CloseButton(o.CloseButton),
      ProfileTagPanel(o.ProfileTagPanel),
      GoldImage(o.GoldImage),
      BlueButtonSprites(o.BlueButtonSprites),
      YellowButtonSprites(o.YellowButtonSprites) {}

// Keeps the row's child order, which is what ties button i to entry i in SetButtons. Children
// without a KorvelButton are logged and skipped, so they shift the later indexes down.
void MessageBoxPanel::CollectButtons() {
    mButtons.clear();
    UI::RectTransform* container = ButtonContainer.Get();
    if (!container) return;
    for (Transform* child : container->Children()) {
        if (auto* button = child->GetGameObject()->GetComponent<KorvelButton>()) mButtons.push_back(button);
        else Logger::LogError(Name() + ": a button-row child without a KorvelButton: " + child->Name());
    }
}

void MessageBoxPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    // Has to follow the base call, which resets the option to HidePrevious.
    ShowOption = ShowPanelOption::Popup;
    CollectButtons();
}

void MessageBoxPanel::Initialize(ILoadingPanelHost* loadingManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(loadingManager, panelType);
    CollectButtons();
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description,
                                     const ButtonList& buttonData) {
    if (GameObject* line = ImageDescriptionLine.Get()) line->SetActive(false);
    ResetUI();
    // Otherwise closing this box would run the action of the one before it.
    mCloseAction = nullptr;
    // Navigation does nothing if the box is already the current panel, so a second message simply
    // replaces the contents in place.
    if (mLobbyManager) mLobbyManager->GoToPanel(Quendra::PanelType::MessageBox);
    if (UI::Text* t = Title.Get()) t->SetText(title);
    if (UI::Text* d = Description.Get()) d->SetText(description);
    SetButtons(buttonData);
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description, bool isBlock) {
    ShowMessageBox(title, description, ButtonList{});
    // Passing false switches off a blocker left on earlier; HidePanel and the close button also
    // switch it off.
    if (mLobbyManager)
        if (GameObject* blocker = mLobbyManager->GetBlocker()) blocker->SetActive(isBlock);
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description,
                                     const ButtonList& buttonData, std::function<void()> closeButtonAction) {
    ShowMessageBox(title, description, buttonData);
    // Stored after the call above, which clears the action. An empty function leaves the box with
    // no close action.
    if (closeButtonAction) mCloseAction = std::move(closeButtonAction);
}

void MessageBoxPanel::ShowSecondLine(const std::string& text, const SpritePtr& sprite, bool nativeSize,
                                     std::function<void()> closeAction) {
    if (UI::Text* t = ImageDescriptionLineText.Get()) t->SetText(text);
    if (UI::Image* image = ImageDescriptionLineImage.Get()) {
        image->SetSprite(sprite);
        if (nativeSize) image->SetNativeSize();
    }
    // Switched on last, since the basic ShowMessageBox has just hidden this line.
    if (GameObject* line = ImageDescriptionLine.Get()) line->SetActive(true);
    if (closeAction) mCloseAction = std::move(closeAction);
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& descriptionFirstLine,
                                     const std::string& descriptionSecondLine, const TexturePtr& secondLineImage,
                                     const ButtonList& buttonData, std::function<void()> closeButtonAction) {
    ShowMessageBox(title, descriptionFirstLine, buttonData);
    // A texture is wrapped in a sprite and keeps the size laid out for the image, while the sprite
    // overload below takes the sprite's native size. A null texture gives a null sprite.
    ShowSecondLine(descriptionSecondLine, secondLineImage ? Sprite::FromTexture(secondLineImage) : nullptr, false,
                   std::move(closeButtonAction));
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& descriptionFirstLine,
                                     const std::string& descriptionSecondLine, const SpritePtr& secondLineImage,
                                     const ButtonList& buttonData, std::function<void()> closeButtonAction) {
    ShowMessageBox(title, descriptionFirstLine, buttonData);
    ShowSecondLine(descriptionSecondLine, secondLineImage, true, std::move(closeButtonAction));
}

void MessageBoxPanel::ShowMessageBoxWithGold(const std::string& title, const std::string& descriptionFirstLine,
                                             const std::string& descriptionSecondLine, const ButtonList& buttonData,
                                             std::function<void()> closeButtonAction) {
    ShowMessageBox(title, descriptionFirstLine, descriptionSecondLine, GoldImage, buttonData,
                   std::move(closeButtonAction));
}

void MessageBoxPanel::ShowErrorMessageBox() {
    IPanelHost* host = Host();
    // With no host to translate them, the localization keys themselves are shown.
    ShowMessageBox(host ? host->Localize("ID_Error") : "ID_Error",
                   host ? host->Localize("ID_SomethingWentWrong") : "ID_SomethingWentWrong", ButtonList{});
}

void MessageBoxPanel::ShowMessageBox(const std::string& title, const std::string& description,
                                     const ButtonList& buttonData, const std::string& name,
                                     const TexturePtr& profileImage) {
    ShowMessageBox(title, description, buttonData);
    GameObject* tag = ProfileTagPanel.Get();
    if (!tag) return;
    // ResetUI has switched the tag off during the call above, so boxes that do not use it never
    // show an old one.
    tag->SetActive(true);
    if (auto* view = tag->GetComponent<IProfileTag>()) view->SetField(name, profileImage);
}

void MessageBoxPanel::ResetUI() {
    if (UI::RectTransform* container = ButtonContainer.Get()) {
        // Detached before the deferred destroy, so the row counts only the buttons that stay.
        const std::vector<Transform*> children = container->Children();
        // Keeps the last two children: of five, indexes 0 to 2 go and 3 and 4 stay. Writing i + 2
        // instead of size() - 2 avoids unsigned wrap-around for rows of none or one. The list is a
        // copy, so detaching children does not disturb the loop.
        for (size_t i = 0; i + 2 < children.size(); ++i) {
            children[i]->SetParent(nullptr, false);
            Object::Destroy(children[i]->GetGameObject());
        }
    }
    // The surviving buttons are hidden too; SetButtons turns back on only as many as it fills.
    for (const Ref<KorvelButton>& b : mButtons)
        if (KorvelButton* button = b.Get()) button->GetGameObject()->SetActive(false);
    mButtons.clear();
    // Each box names its own first focus, if any.
    DefaultHighlightedButton = nullptr;
    if (GameObject* tag = ProfileTagPanel.Get()) tag->SetActive(false);
}

void MessageBoxPanel::SetButtons(const ButtonList& data) {
    if (KorvelButton* close = CloseButton.Get(); close && close->GetGameObject()->ActiveInHierarchy())
        close->SetButtonProperties([this] { OnCloseButtonClicked(); });
    UI::RectTransform* container = ButtonContainer.Get();
    if (!container) return;
    // A missing list hides the whole row and leaves mButtons empty, so GetButton then returns null
    // for every index.
    if (!data) {
        for (Transform* child : container->Children()) child->GetGameObject()->SetActive(false);
        return;
    }
    container->GetGameObject()->SetActive(true);
    while (container->ChildCount() < static_cast<int>(data->size())) {
        GameObject* templateObject = ButtonTemplate.Get();
        if (!templateObject) {
            Logger::LogError(Name() + ": more buttons asked for than the row holds, and no button template");
            break;
        }
        GameObject* made = Object::Instantiate(*templateObject, container, false);
        if (!made) break;
        // The new button goes just before the last one, which keeps its place at the end. Growing
        // a row A, B to four entries gives A, new, B and then A, new, new, B, with the new buttons
        // placed at indexes 1 and 2.
        made->GetTransform()->SetSiblingIndex(container->ChildCount() - 2);
    }
    // Collected again because ResetUI emptied the list and the row may have grown.
    CollectButtons();
    std::vector<UI::Selectable*> used;
    // Both bounds matter: one entry in a row of two leaves the second button hidden, and entries
    // beyond the buttons available are dropped.
    for (size_t i = 0; i < data->size() && i < mButtons.size(); ++i) {
        KorvelButton* button = mButtons[i].Get();
        if (!button) continue;
        const MessageBoxButtonData& entry = (*data)[i];
        button->GetGameObject()->SetActive(true);
        SetButtonProperties(button, entry.Name, entry.Image, entry.ClickEvent, entry.ColorType);
        used.push_back(button);
    }
    // Only the filled buttons are linked, so gamepad navigation does not land on a hidden one.
    UI::NavigationExtension::SetHorizontalNavigation(used, true, nullptr, nullptr, nullptr, nullptr);
}

void MessageBoxPanel::SetButtonProperties(KorvelButton* btn, const std::string& name, const TexturePtr& image,
                                          std::function<void()> clickEvent, ButtonType type) {
    if (!btn) return;
    std::function<void()> action = clickEvent;
    if (ILobbyPanelHost* lobby = mLobbyManager) {
        // In the lobby the click sound plays before the caller's action, and a button without an
        // action still makes the sound. The lambda holds the host, which outlives the panel, and
        // its own copy of the action. Under another owner the action runs without a sound.
        action = [lobby, clickEvent] {
            lobby->PlaySound(SoundType::MenuClick, true);
            if (clickEvent) clickEvent();
        };
    }
    btn->SetButtonProperties(name, image, std::move(action));
    // Any type other than Yellow gets the blue sprites.
    btn->SetButtonSprites(type == ButtonType::Yellow ? YellowButtonSprites : BlueButtonSprites);
}

// Indexes follow the row order and include buttons that are currently hidden; an index out of
// range gives null.
KorvelButton* MessageBoxPanel::GetButton(int index) const {
    return index >= 0 && index < static_cast<int>(mButtons.size()) ? mButtons[static_cast<size_t>(index)].Get()
                                                                   : nullptr;
}

void MessageBoxPanel::OnShown(bool) {
    KorvelPanel::OnShown(false);
    IsMessageBoxClosed = false;
}

void MessageBoxPanel::OnHide() { KorvelPanel::OnHide(); }

void MessageBoxPanel::HidePanel() {
    KorvelPanel::HidePanel();
    // The blocker and the sound belong to the lobby, so under another owner only the hide
    // animation starts.
    if (!mLobbyManager) return;
    if (GameObject* blocker = mLobbyManager->GetBlocker()) blocker->SetActive(false);
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
}

void MessageBoxPanel::OnCloseButtonClicked() {
    // Runs before the box goes back a page, and also when there is no lobby, where it is all that
    // a click does. The base version is not called, as it would play the sound and go back a
    // second time.
    if (mCloseAction) mCloseAction();
    if (!mLobbyManager) return;
    if (GameObject* blocker = mLobbyManager->GetBlocker()) blocker->SetActive(false);
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

} // namespace Quendra
