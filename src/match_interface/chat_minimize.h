#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"

namespace Quendra {

namespace UI {
class CanvasGroup;
class Image;
class Text;
} // namespace UI
class IngameButton;
class IngameUIManager;
class ShowHideAnimation;

// The button that slides the in-match chat away and back; while the chat is away one line shows its
// newest message. Main thread.
class ChatMinimize : public KorvelBehaviour {
public:
    SpritePtr ChatMinimizeSprite, ChatMaximizeSprite;
    // The slide of the chat panel, and the panel's group that the slide fades (scene; each may be absent).
    Ref<ShowHideAnimation> ChatPanelAnimation;
    Ref<UI::CanvasGroup> ChatPanelGroup;
    Ref<UI::Text> FakeText;
    Ref<UI::Image> ChatButtonImage;

    void Initialize(IngameUIManager* hub);
    void UpdateFakeText(const std::string& text);
    void OnChatSlideButtonClicked();
    bool IsChatSlidDown() const { return mChatSlipingDown; }

private:
    void OnShowCompleted();
    void OnHideCompleted();
    void ShowPanel(bool shown);

    IngameUIManager* mIngameUIManager = nullptr;
    Ref<IngameButton> mChatSlideButton;
    bool mChatSlipingDown = false;
};

} // namespace Quendra
