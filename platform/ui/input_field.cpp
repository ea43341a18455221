/*
 * Edits one line of UTF-8 text held in mText, with mCaret as a byte offset into it and mFocused
 * telling whether typing is on. A click or submit turns focus on; while focused, OnUpdateSelected
 * applies the frame's keys, and submit or deselection ends the edit. Edits run through SetText,
 * which cuts the text, refreshes the visible components and then notifies listeners. LateUpdate
 * places and blinks the caret from the same state.
 */
#include "platform/ui/input_field.h"

#include "platform/core/utf8.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/event_system.h"

namespace Quendra::UI {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// For "aé" (3 bytes), going back from 3 skips the continuation byte at 2 and lands on 1;
// NextBoundary goes from 1 to 3.
int PrevBoundary(const std::string& s, int i) {
    if (i <= 0) return 0;
    --i;
    while (i > 0 && IsContinuation(s[static_cast<size_t>(i)])) --i;
    return i;
}

int NextBoundary(const std::string& s, int i) {
    const int n = static_cast<int>(s.size());
    if (i >= n) return n;
    ++i;
    while (i < n && IsContinuation(s[static_cast<size_t>(i)])) ++i;
    return i;
}

} // namespace

// Copies the settings and references but not the caret, focus, blink time or event listeners, so a
// copy starts unfocused. A new setting must be added to this list or copies lose it.
InputField::InputField(const InputField& o)
    : Selectable(o),
      mText(o.mText),
      mCharacterLimit(o.mCharacterLimit),
      mReadOnly(o.mReadOnly),
      mTextComponent(o.mTextComponent),
      mPlaceholder(o.mPlaceholder),
      mCaretRect(o.mCaretRect) {}

Event<InputField*>& InputField::KeyboardRequested() {
    static Event<InputField*> event;
    return event;
}

std::string InputField::Cut(const std::string& text) const {
    // Invalid UTF-8 becomes an empty string. Line breaks go before the limit is applied, so they
    // do not use it up; a limit of 0 means none.
    std::string valid = Utf8::IsValid(text) ? text : std::string();
    // Line breaks do not belong in a single-line field.
    std::erase_if(valid, [](char c) { return c == '\n' || c == '\r'; });
    if (mCharacterLimit > 0) valid = std::string(Utf8::Truncate(valid, static_cast<size_t>(mCharacterLimit)));
    return valid;
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    mText = Cut(text);
    // While focused the caret stays put unless the text became too short; otherwise it goes to the
    // end.
    if (mCaret > static_cast<int>(mText.size()) || !mFocused) mCaret = static_cast<int>(mText.size());
    ShowText();
}

void InputField::SetText(const std::string& text) {
    // The old text is compared with the text after cutting, so input that is cut back to the same
    // value raises no event.
    const std::string old = mText;
    SetTextWithoutNotify(text);
    if (mText != old) OnValueChanged.Invoke(mText);
}

void InputField::SetCaretPosition(int position) {
    position =
        position < 0 ? 0 : (position > static_cast<int>(mText.size()) ? static_cast<int>(mText.size()) : position);
    // An offset inside a multi-byte character moves back to its first byte.
    while (position > 0 && position < static_cast<int>(mText.size()) &&
           IsContinuation(mText[static_cast<size_t>(position)]))
        --position;
    mCaret = position;
}

void InputField::ShowText() {
    if (Text* t = mTextComponent.Get()) t->SetText(mText);
    if (Graphic* p = mPlaceholder.Get()) p->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || mReadOnly) return;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != GetGameObject()) Select();
    // Activating again keeps the caret and does not request the keyboard twice.
    if (mFocused) return;
    mFocused = true;
    mCaret = static_cast<int>(mText.size());
    KeyboardRequested().Invoke(this);
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the event, so submit followed by deselection raises OnEndEdit once.
    mFocused = false;
    if (RectTransform* c = mCaretRect.Get()) c->GetGameObject()->SetActive(false);
    OnEndEdit.Invoke(mText);
}

void InputField::Insert(const std::string& utf8) {
    // A stray byte must not turn the whole field invalid (and so empty).
    if (!Utf8::IsValid(utf8)) return;
    std::string next = mText;
    next.insert(static_cast<size_t>(mCaret), utf8);
    // Text that would pass the limit is refused whole, since cutting the result would drop
    // characters from the end of the existing text.
    if (mCharacterLimit > 0 && Utf8::Length(next) > static_cast<size_t>(mCharacterLimit)) return;
    const std::string cut = Cut(next);
    // Measured in bytes after cutting and before mText changes: "é" plus a line break put into
    // "ab" advances the caret by 2, not 3.
    const int advance = static_cast<int>(cut.size()) - static_cast<int>(mText.size());
    SetText(cut);
    SetCaretPosition(mCaret + advance);
}

void InputField::OnPointerDown(PointerEventData& e) { Selectable::OnPointerDown(e); }

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSubmit(BaseEventData&) {
    if (mFocused) DeactivateInputField();
    else ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!mFocused || !e.GetEventSystem()) return;
    const UIInputState& in = e.GetEventSystem()->CurrentInput();
    if (in.caretLeft) SetCaretPosition(PrevBoundary(mText, mCaret));
    if (in.caretRight) mCaret = NextBoundary(mText, mCaret);
    if (in.home) mCaret = 0;
    if (in.end) mCaret = static_cast<int>(mText.size());
    if (in.backspace && mCaret > 0) {
        const int from = PrevBoundary(mText, mCaret);
        std::string next = mText;
        next.erase(static_cast<size_t>(from), static_cast<size_t>(mCaret - from));
        // Set before SetText, whose clamp is not enough: deleting "b" from "abc" with the caret at
        // 2 leaves "ac", where 2 is still in range but wrong.
        mCaret = from;
        SetText(next);
    }
    if (in.deleteForward && mCaret < static_cast<int>(mText.size())) {
        std::string next = mText;
        next.erase(static_cast<size_t>(mCaret), static_cast<size_t>(NextBoundary(mText, mCaret) - mCaret));
        SetText(next);
    }
    if (!in.typed.empty()) Insert(in.typed);
    e.Use();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    RectTransform* caret = mCaretRect.Get();
    Text* text = mTextComponent.Get();
    if (!caret) return;
    mBlink += Time::UnscaledDeltaTime();
    // Shown in even half-seconds: 0.3 s gives 0 (shown), 0.7 s gives 1 (hidden). Unscaled time
    // keeps it blinking when game time is stopped.
    const bool show = mFocused && static_cast<int>(mBlink * 2.0f) % 2 == 0;
    caret->GetGameObject()->SetActive(show);
    if (!show || !text) return;
    const float x = text->PreferredWidthOf(mText.substr(0, static_cast<size_t>(mCaret))) / text->PixelsPerUnit();
    // Anchored to the parent's left edge over its full height, so the size delta means 2 units
    // wide and no extra height.
    caret->SetAnchors({0, 0}, {0, 1});
    caret->SetPivot({0, 0.5f});
    caret->SetSizeDelta({2, 0});
    caret->SetAnchoredPosition({x, 0});
}

} // namespace Quendra::UI
