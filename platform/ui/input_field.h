#pragma once
#include <string>

#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_submit_handler.h"
#include "platform/ui/i_update_selected_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Quendra::UI {

// A single-line text field. A press (or submit while selected) activates it for typing; typed text,
// backspace, delete and the caret keys edit it while it is selected; submit or losing the selection
// ends the edit and raises OnEndEdit with the text. When it activates, KeyboardRequested lets a
// platform on-screen keyboard open with the current text.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    InputField() = default;
    InputField(const InputField& other);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    // Raised with the field when typing starts: the hook for an on-screen keyboard.
    static Event<InputField*>& KeyboardRequested();

    const std::string& GetText() const { return mText; }
    // Sets the text (cut to the character limit) and raises OnValueChanged when it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int n) { mCharacterLimit = n < 0 ? 0 : n; }
    bool ReadOnly() const { return mReadOnly; }
    void SetReadOnly(bool v) { mReadOnly = v; }
    // Byte offset of the caret in the text (always on a character boundary).
    int CaretPosition() const { return mCaret; }
    void SetCaretPosition(int position);
    bool IsFocused() const { return mFocused; }
    Text* TextComponent() const { return mTextComponent.Get(); }
    void SetTextComponent(Text* t) {
        mTextComponent = t;
        ShowText();
    }
    Graphic* Placeholder() const { return mPlaceholder.Get(); }
    void SetPlaceholder(Graphic* g) {
        mPlaceholder = g;
        ShowText();
    }
    RectTransform* Caret() const { return mCaretRect.Get(); }
    void SetCaret(RectTransform* caret) { mCaretRect = caret; }

    // Starts typing (selects the field when it is not selected).
    void ActivateInputField();
    // Ends typing and raises OnEndEdit.
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    void ShowText();
    void Insert(const std::string& utf8);
    std::string Cut(const std::string& text) const;

    std::string mText;
    int mCharacterLimit = 0;
    bool mReadOnly = false;
    int mCaret = 0;
    bool mFocused = false;
    float mBlink = 0.0f;
    Ref<Text> mTextComponent;
    Ref<Graphic> mPlaceholder;
    Ref<RectTransform> mCaretRect;
};

} // namespace Quendra::UI
