#pragma once
#include "frame/panels/message_box_panel.h"

namespace Quendra {

class LoadingManager;

// The start-up screen's message box: every button first closes the box, then runs its own action.
// It opens and closes at once (the screen has no page stack).
class LoadingMessageBoxPanel : public MessageBoxPanel {
public:
    using MessageBoxPanel::Initialize;
    using MessageBoxPanel::ShowMessageBox;
    void Initialize(LoadingManager* loadingManager, Quendra::PanelType panelType);
    void ShowMessageBox(const std::string& title, const std::string& description,
                        const ButtonList& buttonData) override;
    void ShowMessageBox(const std::string& title, const std::string& description, const ButtonList& buttonData,
                        std::function<void()> closeButtonAction) override;
    void HidePanel() override;
    void OnCloseButtonClicked() override { HidePanel(); }
    bool IsOpen() const;
    // The buttons shown now, for tests and the keyboard: their captions in order.
    std::vector<std::string> ButtonCaptions() const { return mCaptions; }
    // Presses the shown button of that caption; false when there is none.
    bool Press(const std::string& caption);
    bool PressClose();

private:
    std::vector<std::string> mCaptions;
    std::vector<std::function<void()>> mActions;
    std::function<void()> mCloseAction;
};

} // namespace Quendra
