#include "match_interface/ingame_message_box.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"

namespace Quendra {

namespace {
std::string Caption(const std::string& text, const char* fallbackKey) {
    return text.empty() ? Localization::Localize(fallbackKey) : text;
}
} // namespace

void IngameMessageBox::SetupInfoMessageBox(const std::string& title, const std::string& text, std::function<void()> callback,
                                           ButtonType colour, const std::string& buttonText, bool hide, bool wait, bool menu) {
    Content content{title, text, false, {}, hide, wait, menu};
    content.Buttons.emplace_back(Caption(buttonText, "ID_Ok"), nullptr, std::move(callback), colour);
    Show(std::move(content));
}

void IngameMessageBox::SetupConfirmMessageBox(bool closeButton, const std::string& title, const std::string& text,
                                              std::function<void()> confirm, std::function<void()> cancel, ButtonType confirmColour,
                                              ButtonType cancelColour, const std::string& confirmText,
                                              const std::string& cancelText, bool hide, bool wait) {
    Content content{title, text, closeButton, {}, hide, wait, false};
    content.Buttons.emplace_back(Caption(confirmText, "ID_Confirm"), nullptr, std::move(confirm), confirmColour);
    content.Buttons.emplace_back(Caption(cancelText, "ID_Cancel"), nullptr, std::move(cancel), cancelColour);
    Show(std::move(content));
}

void IngameMessageBox::Show(Content content) {
    mContent = std::move(content);
    mShown = true;
}

void IngameMessageBox::Press(int index) {
    if (!mShown || index < 0 || index >= static_cast<int>(mContent.Buttons.size())) {
        Logger::LogWarning("IngameMessageBox: no button " + std::to_string(index), Logger::LogLevel::Debug_5);
        return;
    }
    // The action may set up the next box; hide this one first.
    auto action = mContent.Buttons[index].ClickEvent;
    if (mContent.HideOnButton) mShown = false;
    if (action) action();
}

} // namespace Quendra
