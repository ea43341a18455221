#pragma once

namespace Quendra {

class ChatFlowPanel;
namespace UI {
class RectTransform;
}

// The chat window: the transcript, quick-chat buttons and the text field with its send button.
ChatFlowPanel* BuildChatFlowView(UI::RectTransform* parent);

} // namespace Quendra
