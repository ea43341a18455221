#pragma once
#include <functional>
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class CanvasGroup;
class Text;
} // namespace UI
class ChatMinimize;
class IngameButton;
class IngameInputField;
class IngameUIManager;
class V2MatchView;

// The in-match chat: quick messages shown as bubbles over the players, and typed lines in a log whose
// newest line is white and older ones grey. Own text is cleaned and refused when sent within 0.5 s of the
// last; the opponent's text is length-checked and cleaned before it enters the rich-text log. Main thread.
class V2ChatController : public KorvelBehaviour {
public:
    static constexpr std::size_t MaxChatBuffer = 150;
    static constexpr double MinFloodTime = 0.5;
    static constexpr const char* InactiveChatColorCode = "<color=#716E6EFF>";
    static constexpr const char* ActiveChatColorCode = "<color=#FFFFFFFF>";
    static constexpr const char* SystemMessageChatColorCode = "<color=#04B404FF>";
    static constexpr const char* Player1ChatColorCode = "<color=#5882FAFF>";
    static constexpr const char* Player2ChatColorCode = "<color=#FFE370FF>";
    // Seconds a bubble stays after its latest message.
    static constexpr float BubbleSeconds = 3.0f;

    // The log, the two bubbles (scene; each may be absent).
    Ref<UI::Text> ChatText;
    Ref<UI::CanvasGroup> ThisPlayerChatBubleCanvasGroup, OtherPlayerChatBubleCanvasGroup;
    Ref<UI::Text> ThisPlayerChatBubleText, OtherPlayerChatBubleText;
    // The log panel (shown only with free text), the quick-message list, the button that opens it, the
    // quick-message buttons, the text entry and its focus button, and the slide control (scene; each may be
    // absent).
    Ref<UI::CanvasGroup> ChatPanel, QuickChatPanel;
    Ref<IngameButton> ChatButton, MobileChatFocusButton;
    std::vector<Ref<IngameButton>> ChatButtons;
    Ref<IngameInputField> InputField;
    Ref<Quendra::ChatMinimize> ChatMinimize;
    // The group over the whole chat block (scene; may be absent), hidden while the menu is open.
    Ref<UI::CanvasGroup> ChatGroup;
    // The quick messages' keys, one per quick button.
    std::vector<std::string> QuickChatMessages;
    // Where this player's messages go (the match sends them to the game server); unset: nowhere.
    std::function<void(const std::string& text, bool isQuickChat)> SendToMatch;
    // The clock of the flood limit in seconds; real time since start-up unless replaced (tests).
    std::function<double()> Clock;

    bool IsMuted = false;
    bool IsInitialized = false;
    bool IsShowingQuickChat = false;

    void InitPlayerNames(const std::string& playerName, const std::string& opponentName);
    // Shows or hides the chat; free text only in a match from a friend duel.
    void Initialize(IngameUIManager* hub, bool active, bool freeText);
    // The input field's text at the end of editing.
    void ProcessChatInput(const std::string& text);
    void PostSystemMessage(const std::string& text);
    void PostMessage(const std::string& text);
    // A message from the opponent; a bad one (too long, empty once cleaned) is dropped with a log line.
    void PostOpponentMessage(const std::string& text, bool isQuickChat);
    void SendChatMessage(const std::string& text, bool isQuickChat);
    void OnQuickChatButtonClicked();
    void OnQuickChatItemClicked(int id);
    // Selects the text entry and opens it for typing.
    void FocusInputField();
    void SetIsMuted(bool muted) { IsMuted = muted; }
    // The menu opened (menuOpen) or closed: the quick list closes, and the whole chat (log, entry and buttons)
    // steps out from under the menu's shade until it closes; a focused entry lets go of its keys.
    void MenuButtonClicked(bool menuOpen = false);

    // Removes markup brackets, line breaks and other control characters, then trims.
    static std::string CleanText(const std::string& text);
    const std::vector<std::string>& ChatList() const { return mChatList; }
    const std::string& Log() const { return mBuilder; }
    // What the input field holds (kept when a send was refused).
    const std::string& PendingInput() const { return mPendingInput; }
    bool FreeText() const { return mOpenChatPanel; }
    float BubbleTime(bool thisPlayer) const { return thisPlayer ? mThisPlayerShowTime : mOtherPlayerShowTime; }

protected:
    void Update() override;

private:
    void AddLine(const std::string& line, std::size_t rawNameLength, bool player);
    void ShowBubble(bool thisPlayer, const std::string& text);
    void OpenQuickChat();
    void CloseQuickChat();
    double Now() const;
    bool mUsedQuickChatThisGame = false;

    IngameUIManager* mHub = nullptr;
    std::string mPlayerName, mOpponentName, mPlayerRawName, mOpponentRawName;
    std::string mBuilder, mPendingInput;
    std::vector<std::string> mChatList;
    bool mFirstMessage = true;
    bool mOpenChatPanel = false;
    std::size_t mColorIndex = 0, mColorIndexIncrease = 0;
    double mLastSentTime = -1e9;
    float mThisPlayerShowTime = 0.0f, mOtherPlayerShowTime = 0.0f;
};

} // namespace Quendra
