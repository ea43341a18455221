/*
 * Runs the match chat along two paths: typed lines go into one rich-text string, quick messages go
 * into timed bubbles. Typed input is cleaned, checked against the flood limit, logged and then
 * sent; incoming text is checked for size and cleaned before it reaches the log or a bubble.
 * InitPlayerNames has to run before named lines are posted, because the name prefixes and the
 * offsets used for recolouring come from it. Update counts the bubble timers and hides each bubble
 * when its time is up.
 */
#include "match_interface/panels/v2_chat_controller.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "match_interface/chat_minimize.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_input_field.h"
#include "match_interface/ingame_ui_manager.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Quendra {

namespace {
// Each colour tag is this long.
constexpr std::size_t kTagLength = 17;
// The length of "</color>". Both lengths feed the offset arithmetic in AddLine, so they must
// change together with the tags.
constexpr std::size_t kCloseTagLength = 8;
// A peer's line longer than this many bytes is refused (the sender cuts at 150 characters).
constexpr std::size_t kMaxPeerBytes = V2ChatController::MaxChatBuffer * 4;

void SetBubble(UI::CanvasGroup* group, float alpha) {
    if (group) group->SetAlpha(alpha);
}
// A panel shown takes touches; one hidden lets them through to the table.
void ShowGroup(UI::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}
} // namespace

// A replaced clock takes precedence, which lets the flood limit be driven without real waiting.
double V2ChatController::Now() const { return Clock ? Clock() : Time::RealtimeSinceStartupAsDouble(); }

std::string V2ChatController::CleanText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: bytes of multi-byte UTF-8 characters are 0x80 and above, and as
    // negative chars they would fall under the 0x20 test and be dropped. Removed bytes leave no
    // gap, so "a<b>c" becomes "abc".
    for (unsigned char c : text) {
        if (c == '<' || c == '>' || c < 0x20 || c == 0x7F) continue;
        out += static_cast<char>(c);
    }
    const auto first = out.find_first_not_of(' ');
    // Text of nothing but spaces or removed characters comes back empty, which callers treat as
    // nothing to post.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

void V2ChatController::InitPlayerNames(const std::string& playerName, const std::string& opponentName) {
    mPlayerRawName = CleanText(playerName);
    mOpponentRawName = CleanText(opponentName);
    // The prefix is colour tag, name, closing tag, white tag and separator. The white tag stays
    // open, and the posting methods close it after the message. The raw name is kept because its
    // byte length locates that white tag later.
    mPlayerName = std::string(Player1ChatColorCode) + mPlayerRawName + "</color>" + ActiveChatColorCode + " : ";
    mOpponentName = std::string(Player2ChatColorCode) + mOpponentRawName + "</color>" + ActiveChatColorCode + " : ";
}

void V2ChatController::Initialize(IngameUIManager* hub, bool active, bool freeText) {
    GetGameObject()->SetActive(active);
    if (IngameButton* button = ChatButton.Get()) button->GetGameObject()->SetActive(active);
    // An inactive chat stops here: the hub is not stored and no button gets its callback.
    if (!active) {
        IsInitialized = false;
        return;
    }
    mHub = hub;
    mOpenChatPanel = freeText;
    ShowGroup(ChatPanel.Get(), freeText);
    if (IngameInputField* field = InputField.Get()) {
        field->GetGameObject()->SetActive(freeText);
        if (freeText) field->Initialize(hub, this);
    }
    if (IngameButton* focus = MobileChatFocusButton.Get())
        focus->Initialize(
            hub, [this] { FocusInputField(); }, freeText);
    // The index is captured by value, so each button keeps its own position in QuickChatMessages.
    for (std::size_t i = 0; i < ChatButtons.size(); ++i)
        if (IngameButton* quick = ChatButtons[i].Get())
            quick->Initialize(
                hub, [this, i] { OnQuickChatItemClicked(static_cast<int>(i)); }, true);
    ShowGroup(QuickChatPanel.Get(), false);
    if (IngameButton* button = ChatButton.Get())
        button->Initialize(
            hub, [this] { OnQuickChatButtonClicked(); }, true);
    if (Quendra::ChatMinimize* slide = ChatMinimize.Get()) {
        slide->Initialize(hub);
        // The slide moves the log, which only free text has; without it the button would float alone.
        slide->GetGameObject()->SetActive(freeText);
    }
    SetBubble(ThisPlayerChatBubleCanvasGroup.Get(), 0.0f);
    SetBubble(OtherPlayerChatBubleCanvasGroup.Get(), 0.0f);
    IsInitialized = true;
}

void V2ChatController::FocusInputField() {
    if (IngameInputField* field = InputField.Get()) {
        field->Select();
        field->ActivateInputField();
    }
}

void V2ChatController::ProcessChatInput(const std::string& text) {
    if (IsMuted) return;
    // Kept before the checks, so a line refused by the flood limit can still be read through
    // PendingInput; it is cleared only after a send.
    mPendingInput = text;
    IngameInputField* field = InputField.Get();
    const std::string clean = CleanText(text);
    if (clean.empty()) return;
    // Measured from the last message sent, typed or quick; a refusal does not restart the wait.
    // After a send at 10.0 s, a line at 10.4 s is refused and one at 10.5 s passes. The very low
    // starting value of mLastSentTime lets the first line through.
    if (Now() - mLastSentTime < MinFloodTime) {
        PostSystemMessage(Localization::Localize("ID_DontFlood"));
        return;
    }
    PostMessage(clean);
    SendChatMessage(clean, false);
    mPendingInput.clear();
    // The field is emptied without raising its change callback.
    if (field) field->SetTextWithoutNotify("");
}

void V2ChatController::AddLine(const std::string& line, std::size_t rawNameLength, bool player) {
    if (!mFirstMessage) {
        // The previous newest line turns grey.
        const std::size_t at = mColorIndex + mColorIndexIncrease;
        // mColorIndex is where the newest line starts and the increase leads to its white tag: for
        // the name "Ann" that is 17 + 3 + 8 = 28 bytes in. A system line has offset 0 and its own
        // colour there, so the comparison fails and it keeps that colour. The tags have equal
        // length, so the swap does not shift the text.
        if (at + kTagLength <= mBuilder.size() && mBuilder.compare(at, kTagLength, ActiveChatColorCode) == 0)
            mBuilder.replace(at, kTagLength, InactiveChatColorCode);
        mBuilder += '\n';
    }
    mFirstMessage = false;
    // Taken after the line break is added, so it points at the first byte of the new line.
    mColorIndex = mBuilder.size();
    mColorIndexIncrease = player ? kTagLength + rawNameLength + kCloseTagLength : 0;
    mBuilder += line;
    mChatList.push_back(line);
    if (UI::Text* t = ChatText.Get()) t->SetText(mBuilder);
    if (Quendra::ChatMinimize* slide = ChatMinimize.Get()) slide->UpdateFakeText(line);
    const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
    // The web player data gets its own copy of the line, which keeps the white tag when the log
    // turns grey.
    if (const WebApiConnection* web = gm ? gm->Web() : nullptr; web && web->PlayerData)
        web->PlayerData->ChatList.push_back(line);
}

void V2ChatController::PostMessage(const std::string& text) {
    // The text goes into the rich-text log as it is, so the caller cleans it first, as
    // ProcessChatInput does.
    AddLine(mPlayerName + text + "</color>", mPlayerRawName.size(), true);
}

void V2ChatController::PostSystemMessage(const std::string& text) {
    AddLine(std::string(SystemMessageChatColorCode) + CleanText(text) + "</color>", 0, false);
}

void V2ChatController::PostOpponentMessage(const std::string& text, bool isQuickChat) {
    if (IsMuted) return;
    // Checked before cleaning, so an oversized message is not copied. The limit is 150 * 4 = 600
    // bytes, as a UTF-8 character takes at most four.
    if (text.size() > kMaxPeerBytes) {
        Logger::LogWarning("V2ChatController: dropped an opponent's message of " + std::to_string(text.size()) +
                           " bytes");
        return;
    }
    const std::string clean = CleanText(text);
    if (clean.empty()) {
        Logger::LogWarning("V2ChatController: dropped an empty opponent's message");
        return;
    }
    if (isQuickChat) {
        // A quick message is a key of the quick list; anything else is not shown.
        bool known = QuickChatMessages.empty();
        for (const std::string& key : QuickChatMessages) known = known || key == clean;
        if (!known || !clean.starts_with("ID_")) {
            Logger::LogWarning("V2ChatController: dropped an unknown quick message");
            return;
        }
        ShowBubble(false, Localization::Localize(clean));
        return;
    }
    // The last argument tells AddLine that the line has a name prefix, so it is true for the
    // opponent as well.
    AddLine(mOpponentName + clean + "</color>", mOpponentRawName.size(), true);
}

void V2ChatController::SendChatMessage(const std::string& text, bool isQuickChat) {
    if (SendToMatch) SendToMatch(text, isQuickChat);
    mLastSentTime = Now();
    // The key itself is sent and the bubble shows its localized text, so each side reads it in its
    // own language. Typed text gets no bubble; ProcessChatInput has already logged it.
    if (isQuickChat) ShowBubble(true, Localization::Localize(text));
}

void V2ChatController::OnQuickChatButtonClicked() {
    if (IsShowingQuickChat) return CloseQuickChat();
    OpenQuickChat();
}

void V2ChatController::OpenQuickChat() {
    IsShowingQuickChat = true;
    ShowGroup(QuickChatPanel.Get(), true);
    if (mHub) {
        // Aiming and placement are off while the list is open, so a tap on a message does not also
        // act on the table; CloseQuickChat turns both on again.
        mHub->SetEnableMouseAim(false);
        mHub->RepositionActive = false;
    }
}

void V2ChatController::CloseQuickChat() {
    IsShowingQuickChat = false;
    ShowGroup(QuickChatPanel.Get(), false);
    if (mHub) {
        mHub->SetEnableMouseAim(true);
        mHub->RepositionActive = true;
    }
}

void V2ChatController::OnQuickChatItemClicked(int id) {
    // Buttons and messages are separate lists, so a button without a matching key does nothing.
    if (id < 0 || id >= static_cast<int>(QuickChatMessages.size())) return;
    // The objective is reported once in this controller's lifetime; Initialize does not reset the
    // flag.
    if (!mUsedQuickChatThisGame) {
        mUsedQuickChatThisGame = true;
        const V2MatchView* gm = mHub ? mHub->GameManager.Get() : nullptr;
        if (WebApiConnection* web = gm ? gm->Web() : nullptr)
            web->HandleObjectiveProgress(std::nullopt, QuendraService::ObjectiveType::UseQuickChatInMatch);
    }
    SendChatMessage(QuickChatMessages[static_cast<std::size_t>(id)], true);
    CloseQuickChat();
}

void V2ChatController::MenuButtonClicked(bool menuOpen) {
    if (IsShowingQuickChat) CloseQuickChat();
    ShowGroup(ChatGroup.Get(), !menuOpen);
    if (!menuOpen) return;
    // Only a focused field is deactivated, and only when the menu opens.
    if (IngameInputField* field = InputField.Get(); field && field->IsFocused()) field->DeactivateInputField();
}

void V2ChatController::ShowBubble(bool thisPlayer, const std::string& text) {
    UI::Text* line = (thisPlayer ? ThisPlayerChatBubleText : OtherPlayerChatBubleText).Get();
    if (line) line->SetText(text);
    SetBubble((thisPlayer ? ThisPlayerChatBubleCanvasGroup : OtherPlayerChatBubleCanvasGroup).Get(), 1.0f);
    // The bubble stays for BubbleSeconds after its latest message; the tick keeps it above 0 while shown.
    (thisPlayer ? mThisPlayerShowTime : mOtherPlayerShowTime) = 1e-6f;
}

void V2ChatController::Update() {
    const float dt = Time::DeltaTime();
    for (bool thisPlayer : {true, false}) {
        float& shown = thisPlayer ? mThisPlayerShowTime : mOtherPlayerShowTime;
        // Zero means hidden. ShowBubble sets a tiny positive value to start the count, and a new
        // message restarts it: with messages at 0 s and 2 s the bubble goes at about 5 s.
        if (shown <= 0.0f) continue;
        shown += dt;
        if (shown < BubbleSeconds) continue;
        shown = 0.0f;
        SetBubble((thisPlayer ? ThisPlayerChatBubleCanvasGroup : OtherPlayerChatBubleCanvasGroup).Get(), 0.0f);
    }
}

} // namespace Quendra
