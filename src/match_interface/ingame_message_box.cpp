/*
 * Shows one box from a stored content: the setup methods build it, Show stores it and blocks
 * gameplay input, Apply copies it to the scene objects, and Hide takes it down again. A count
 * shared by all boxes tracks how many are shown, so showing and hiding must stay paired.
 */
#include "match_interface/ingame_message_box.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "table/cross_platform_input.h"

namespace Quendra {

namespace {
std::string Caption(const std::string& text, const char* fallbackKey) {
    return text.empty() ? Localization::Localize(fallbackKey) : text;
}
} // namespace

void IngameMessageBox::SetupInfoMessageBox(const std::string& title, const std::string& text,
                                           std::function<void()> callback, ButtonType colour,
                                           const std::string& buttonText, bool hide, bool wait, bool menu) {
    Content content{title, text, false, {}, hide, wait, menu};
    content.Buttons.emplace_back(Caption(buttonText, "ID_Ok"), nullptr, std::move(callback), colour);
    Show(std::move(content));
}

void IngameMessageBox::SetupConfirmMessageBox(bool closeButton, const std::string& title, const std::string& text,
                                              std::function<void()> confirm, std::function<void()> cancel,
                                              ButtonType confirmColour, ButtonType cancelColour,
                                              const std::string& confirmText, const std::string& cancelText, bool hide,
                                              bool wait) {
    Content content{title, text, closeButton, {}, hide, wait, false};
    content.Buttons.emplace_back(Caption(confirmText, "ID_Confirm"), nullptr, std::move(confirm), confirmColour);
    // Order matters: confirm must be entry 0 and cancel entry 1, as Initialize and Apply address
    // them by index.
    content.Buttons.emplace_back(Caption(cancelText, "ID_Cancel"), nullptr, std::move(cancel), cancelColour);
    Show(std::move(content));
}

void IngameMessageBox::ShowBlockingMessageBox(const std::string& title, const std::string& text) {
    Show(Content{title, text, false, {}, false, false, false});
    // Set after Show, which clears the flag for each new box.
    BlockBackInput = true;
}

// Only title, text and buttons change; the close cross, HideOnButton and the back-input block stay
// from the last setup.
void IngameMessageBox::UpdateMessageBox(const std::string& title, const std::string& text) {
    mContent.Title = title;
    mContent.Text = text;
    mContent.Buttons.clear();
    Apply();
}

// After ShowBlockingMessageBox, HideOnButton is still false, so pressing this button runs its
// action and leaves the box up.
void IngameMessageBox::UpdateMessageBox(const std::string& title, const std::string& text, std::function<void()> ok,
                                        const std::string& okText) {
    mContent.Title = title;
    mContent.Text = text;
    mContent.Buttons.clear();
    mContent.Buttons.emplace_back(Caption(okText, "ID_Ok"), nullptr, std::move(ok), ButtonType::Yellow);
    Apply();
}

void IngameMessageBox::Initialize(IngameUIManager* hub) {
    mHub = hub;
    if (IngameButton* b = ConfirmButton.Get())
        b->Initialize(
            hub, [this] { Press(0); }, true);
    if (IngameButton* b = CancelButton.Get())
        b->Initialize(
            hub, [this] { Press(1); }, true);
    if (IngameButton* b = CloseButton.Get())
        b->Initialize(
            hub, [this] { Hide(); }, true);
    // Puts the scene in step with the state, so a panel left active in the scene is switched off
    // while the box is not shown.
    Apply();
}

void IngameMessageBox::Show(Content content) {
    mContent = std::move(content);
    BlockBackInput = false;
    const bool wasShown = mShown;
    mShown = true;
    // A box that is set up again while shown only swaps its content; counting it twice would keep
    // IsAnyShown true after the single Hide.
    if (!wasShown) {
        ++sShownCount;
        CrossPlatformInput::SetGameplayInput(false);
    }
    if (mHub) mHub->SetEnableMouseAim(false);
    Apply();
}

void IngameMessageBox::Hide() {
    // A second call must not lower the shared count or turn input back on again.
    if (!mShown) return;
    mShown = false;
    --sShownCount;
    Apply();
    CrossPlatformInput::SetGameplayInput(true);
    if (mHub) mHub->SetEnableMouseAim(true);
}

void IngameMessageBox::OnDestroy() {
    // A box destroyed while shown leaves the count here; clearing mShown keeps a later Hide from
    // lowering it again.
    if (mShown) --sShownCount;
    mShown = false;
}

void IngameMessageBox::Apply() {
    if (GameObject* panel = Panel.Get()) panel->SetActive(mShown);
    if (UI::Text* t = TitleText.Get()) t->SetText(mContent.Title);
    if (UI::Text* t = DescriptionText.Get()) t->SetText(mContent.Text);
    const auto button = [this](const Ref<IngameButton>& ref, const Ref<UI::Text>& caption, std::size_t index) {
        IngameButton* b = ref.Get();
        if (!b) return;
        // With one button, index 0 is shown and index 1 switched off; with none, both are off.
        const bool has = index < mContent.Buttons.size();
        b->GetGameObject()->SetActive(has);
        if (!has) return;
        if (UI::Text* t = caption.Get()) t->SetText(mContent.Buttons[index].Name);
        if (UI::Image* image = b->GetGameObject()->GetComponent<UI::Image>())
            image->SetColor(mContent.Buttons[index].ColorType == ButtonType::Yellow ? YellowButton : BlueButton);
    };
    button(ConfirmButton, ConfirmButtonText, 0);
    button(CancelButton, CancelButtonText, 1);
    if (IngameButton* close = CloseButton.Get()) close->GetGameObject()->SetActive(mContent.CloseButton);
}

void IngameMessageBox::Press(int index) {
    if (!mShown || index < 0 || index >= static_cast<int>(mContent.Buttons.size())) {
        Logger::LogWarning("IngameMessageBox: no button " + std::to_string(index), Logger::LogLevel::Debug_5);
        return;
    }
    // The action may set up the next box; hide this one first.
    auto action = mContent.Buttons[index].ClickEvent;
    // The action was copied first because hiding or running it may replace mContent, and the
    // button with it. Hiding first also lets the action show this box again: the count goes 1, 0,
    // 1 and the new box stays up.
    if (mContent.HideOnButton) Hide();
    if (action) action();
    if (mHub) mHub->PlaySound(SoundType::ButtonClick, true);
}

} // namespace Quendra
