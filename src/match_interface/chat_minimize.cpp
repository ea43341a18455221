#include "match_interface/chat_minimize.h"

#include "frame/panels/show_hide_animation.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

void ChatMinimize::Initialize(IngameUIManager* hub) {
    mIngameUIManager = hub;
    if (auto* button = GetComponent<IngameButton>()) {
        mChatSlideButton = Ref<IngameButton>(button);
        button->Initialize(
            hub, [this] { OnChatSlideButtonClicked(); }, true);
    }
    if (ShowHideAnimation* slide = ChatPanelAnimation.Get()) {
        slide->Initialize();
        slide->ShowAnimationCompleted.Add(this, &ChatMinimize::OnShowCompleted);
        slide->HideAnimationCompleted.Add(this, &ChatMinimize::OnHideCompleted);
    }
    if (UI::Text* line = FakeText.Get()) line->GetGameObject()->SetActive(false);
}

void ChatMinimize::UpdateFakeText(const std::string& text) {
    // The text is set even while the line is hidden, so it is current when the chat is minimised.
    if (UI::Text* line = FakeText.Get()) line->SetText(text);
}

void ChatMinimize::ShowPanel(bool shown) {
    if (UI::CanvasGroup* group = ChatPanelGroup.Get()) {
        // The group is made invisible and click-through but stays active, so input reaches
        // whatever lies behind it.
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
    }
}

void ChatMinimize::OnChatSlideButtonClicked() {
    mChatSlipingDown = !mChatSlipingDown;
    // The controller is fetched on each click, so the log that gets switched belongs to the one
    // current at that moment.
    const V2ChatController* chat = mIngameUIManager ? mIngameUIManager->CurrentChatController() : nullptr;
    UI::Text* log = chat ? chat->ChatText.Get() : nullptr;
    ShowHideAnimation* slide = ChatPanelAnimation.Get();
    const bool back = !mChatSlipingDown;
    if (back) {
        if (slide) slide->PlayShowAnimation(false);
        else OnShowCompleted();
    } else {
        if (slide) slide->PlayHideAnimation(false);
        else OnHideCompleted();
    }
    ShowPanel(back);
    if (UI::Text* line = FakeText.Get()) line->GetGameObject()->SetActive(!back);
    if (log) log->GetGameObject()->SetActive(back);
}

void ChatMinimize::OnShowCompleted() {
    // A missing sprite leaves the button's present image in place instead of blanking it.
    if (UI::Image* image = ChatButtonImage.Get(); image && ChatMinimizeSprite) image->SetSprite(ChatMinimizeSprite);
}

void ChatMinimize::OnHideCompleted() {
    if (UI::Image* image = ChatButtonImage.Get(); image && ChatMaximizeSprite) image->SetSprite(ChatMaximizeSprite);
}

} // namespace Quendra
