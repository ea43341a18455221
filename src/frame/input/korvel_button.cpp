/*
 * Fills in a button for its user: the overloads of SetButtonProperties build on one another, from
 * icon and caption down to the click action. The parts are looked up on first use and kept in a
 * Ref, so repeated calls skip the search.
 */
#include "frame/input/korvel_button.h"

#include "platform/engine/game_object.h"

namespace Quendra {

// With children, the part is searched on the button and below it (inactive included); without, only
// on the button itself.
template <class T>
T* KorvelButton::Find(Ref<T>& slot) {
    // A part not found leaves the slot empty, so the next call searches again and picks up one
    // added later.
    if (T* kept = slot.Get()) return kept;
    T* found = GetTransform()->ChildCount() > 0 ? GetGameObject()->GetComponentInChildren<T>(true) : GetComponent<T>();
    slot = found;
    return found;
}

UI::Text* KorvelButton::NameText() {
    if (UI::Text* kept = mNameText.Get()) return kept;
    // A childless button has no caption; without this check Find would look for one on the button
    // itself.
    if (GetTransform()->ChildCount() == 0) return nullptr;
    return Find(mNameText);
}

UI::RawImage* KorvelButton::ButtonRawImage() { return Find(mButtonRawImage); }

UI::Image* KorvelButton::ButtonImage() { return Find(mButtonImage); }

void KorvelButton::SetButtonProperties(std::function<void()> clickEvent) {
    // Without this, a reused button would run its old action and the new one.
    OnClick.Clear();
    if (clickEvent) OnClick.Add(this, std::move(clickEvent));
}

void KorvelButton::SetButtonProperties(const std::string& name, std::function<void()> clickEvent) {
    if (UI::Text* text = NameText()) text->SetText(name);
    SetButtonProperties(std::move(clickEvent));
}

void KorvelButton::SetButtonProperties(const std::string& name, const TexturePtr& texture,
                                       std::function<void()> clickEvent) {
    SetButtonProperties(name, std::move(clickEvent));
    if (UI::RawImage* icon = ButtonRawImage()) {
        icon->GetGameObject()->SetActive(texture != nullptr);
        icon->SetTexture(texture);
    }
}

void KorvelButton::SetButtonSprites(const ButtonSpriteData& sprites) {
    if (UI::Image* image = GetImage()) image->SetSprite(sprites.DefaultSprite);
    UI::SpriteState state;
    state.highlightedSprite = sprites.HighlightedSprite;
    state.pressedSprite = sprites.PressedSprite;
    state.disabledSprite = sprites.DisabledSprite;
    SetSpriteState(state);
}

} // namespace Quendra
