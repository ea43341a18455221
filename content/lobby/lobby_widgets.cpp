/*
 * Builds the lobby's shared interface parts from the default controls: captions, two-colour
 * buttons, close buttons, scrolling row columns, stat bars and tab bars. Larger helpers are put
 * together from smaller ones, so a button, its caption and its language key come from MakeButton
 * whichever helper asked for it. Objects are found again by child name or through fields written
 * on the panel, which makes the names and the order of creation part of the contract. Apart from
 * the text fitter, which works each frame on its own object, the helpers run once and keep no
 * state.
 */
#include "content/lobby/lobby_widgets.h"

#include <algorithm>

#include "content/visuals/challenge_pictures.h"
#include "content/visuals/palette.h"
#include "frame/widgets/ui_animation.h"
#include "frame/localization/gui_localize.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/vertical_layout_group.h"

namespace Quendra::LobbyWidgets {

using namespace UI;

RectTransform* RectOf(Component* c) { return UiLayout::RectOf(c); }
// Hands back the placed rectangle, so a call can wrap the creation of an element and still yield
// it for further set-up.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    return UiLayout::Place(rt, anchor, position);
}

namespace {

// The font of its text, shrunk to fit the box's width whenever the text or the box changes.
class FitTextWidth : public Behaviour {
public:
    // Bounds of the font size; FitToWidth sets both right after adding the component and keeps
    // Smallest no greater than Largest.
    int Largest = 0;
    int Smallest = 0;

protected:
    // Runs late in the frame, after ordinary updates have had their chance to change the text or
    // the box.
    void LateUpdate() override {
        Text* text = GetGameObject()->GetComponent<Text>();
        if (!text) return;
        const float width = text->GetRectTransform()->GetRect().width;
        // Measuring is repeated only if the text, the width or the font size differs from the last
        // fit. A size set from outside also counts as a change and is replaced by a new fit.
        if (text->GetText() == mFitted && width == mWidth && text->FontSize() == mSize) return;
        int size = Largest;
        // Starting again from Largest lets a shorter text grow back. With bounds 44 and 20 the
        // loop tries 44, 43, 42 and so on; at 20 it stops even if the text is still wider than the
        // box.
        text->SetFontSize(size);
        while (size > Smallest && text->PreferredWidth() > width) text->SetFontSize(--size);
        mFitted = text->GetText();
        mWidth = width;
        mSize = size;
    }

private:
    std::string mFitted;
    // No real width is negative, so the first pass always measures, even for an empty text that
    // equals the initial mFitted.
    float mWidth = -1;
    int mSize = 0;
};

} // namespace

// The current font size becomes the upper bound, so set the size before calling this. If smallest
// is above it, say 24 for a text at 20, both bounds become 20 and the size stays fixed.
void FitToWidth(Text* text, int smallest) {
    auto* fit = text->GetGameObject()->AddComponent<FitTextWidth>();
    fit->Largest = text->FontSize();
    fit->Smallest = std::min(smallest, fit->Largest);
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// "ID_Mail" gets a localizer, while "X" or an empty caption stays as literal text that other code
// may write.
void Keyed(Text* text, const std::string& caption) {
    if (caption.rfind("ID_", 0) == 0) text->GetGameObject()->AddComponent<GuiLocalize>()->SetKey(caption);
}

Text* Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 size, int fontSize,
            Color color) {
    Text* t = DefaultControls::CreateText(name, parent, text, size);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    Keyed(t, text);
    return t;
}

SpritePtr ButtonSprite(Color top, Color bottom) { return UiLayout::ButtonSprite(top, bottom); }

// The sprites are given by position: the normal look first, then a lighter one, then a darker one,
// with the fourth left empty. YellowSprites keeps the same order.
ButtonSpriteData BlueSprites() {
    return {ButtonSprite(Color(0.45f, 0.7f, 1), Color(0.2f, 0.45f, 0.9f)),
            ButtonSprite(Color(0.6f, 0.82f, 1), Color(0.3f, 0.55f, 0.95f)),
            ButtonSprite(Color(0.15f, 0.35f, 0.75f), Color(0.1f, 0.25f, 0.6f)), nullptr};
}

ButtonSpriteData YellowSprites() {
    return {ButtonSprite(Color(1, 0.85f, 0.35f), Color(0.95f, 0.6f, 0.1f)),
            ButtonSprite(Color(1, 0.92f, 0.55f), Color(1, 0.7f, 0.2f)),
            ButtonSprite(Color(0.85f, 0.55f, 0.1f), Color(0.7f, 0.4f, 0.05f)), nullptr};
}

KorvelButton* MakeButton(RectTransform* parent, const std::string& name, const std::string& caption, Vector2 size,
                         bool yellow, int fontSize) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    // Only the default sprite of the set is used here; the button component itself is given no
    // other sprites.
    image->SetSprite(yellow ? YellowSprites().DefaultSprite : BlueSprites().DefaultSprite);
    image->SetType(Image::Type::Sliced);
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    // CaptionOf looks this child up by the name "Caption", so renaming it here would make that
    // lookup return null.
    Text* text = DefaultControls::CreateText("Caption", image->GetRectTransform(), caption);
    text->GetRectTransform()->Stretch();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    text->SetFontSize(fontSize);
    Keyed(text, caption);
    return button;
}

// The star sits in a holder that carries the animation, while the animation turns the star itself,
// so the holder keeps its place. Pass null for shine when the animation isn't needed.
KorvelButton* VideoButton(RectTransform* parent, const std::string& name, const std::string& captionKey, Vector2 size,
                          int fontSize, UIAnimation** shine) {
    KorvelButton* button = MakeButton(parent, name, captionKey, size, true, fontSize);
    // The star is 16 smaller than the button's height: a button 80 high gets a star of 64.
    const float mark = size.y - 16;
    RectTransform* holder =
        Place(DefaultControls::CreateElement("Shine", RectOf(button), {mark, mark}), {0, 0.5f}, {mark / 2 + 8, 0});
    Image* star = DefaultControls::CreateImage("ShineImage", holder, {mark, mark});
    star->SetSprite(ChallengePictures::Stars()[1]);
    star->SetPreserveAspect(true);
    // The star lies over the button, so it is kept from taking pointer hits itself.
    star->SetRaycastTarget(false);
    auto* rotate = holder->GetGameObject()->AddComponent<UIAnimation>();
    rotate->AnimatedObject = Ref<Transform>(star->GetRectTransform());
    rotate->Speed = 2.0f;
    // The caption keeps clear of the star.
    if (Text* caption = CaptionOf(button)) {
        // The caption is stretched over the button, so its size delta is negative padding and its
        // position shifts the remainder. For a star of 64, left is 76 and right is 8: the width
        // shrinks by 84 and the centre moves 34 to the right, giving insets of 42 + 34 = 76 and 42
        // - 34 = 8.
        const float left = mark + 12, right = 8;
        RectTransform* rt = caption->GetRectTransform();
        rt->SetSizeDelta({-(left + right), 0});
        rt->SetAnchoredPosition({(left - right) / 2, 0});
    }
    if (shine) *shine = rotate;
    return button;
}

// Returns null for a null button and for one without a "Caption" child, so callers have to check
// the result if the button may not come from MakeButton.
Text* CaptionOf(KorvelButton* button) {
    Transform* caption = button ? button->GetGameObject()->GetTransform()->Find("Caption") : nullptr;
    return caption ? caption->GetComponent<Text>() : nullptr;
}

// The click runs the panel's own close handler. The button's object is also stored on the panel,
// which the overload with a position relies on.
void CloseButton(KorvelPanel* panel) {
    KorvelButton* close = MakeButton(RectOf(panel), "Close", "X", {64, 64}, true);
    Place(RectOf(close), {1, 1}, {-24, -24});
    close->OnClick.Add(panel, [panel] { panel->OnCloseButtonClicked(); });
    panel->CloseButtonObject = close->GetGameObject();
}

// Builds the corner button first, then fetches it through CloseButtonObject and moves it, so the
// click wiring exists in one place only.
void CloseButton(KorvelPanel* panel, Vector2 position) {
    CloseButton(panel);
    Place(RectOf(panel->CloseButtonObject.Get()->GetComponent<KorvelButton>()), {0.5f, 0.5f}, position);
}

RectTransform* PopupFrame(KorvelPanel* panel, Vector2 size) {
    Image* frame = DefaultControls::CreateImage("Frame", RectOf(panel), size);
    frame->SetColor(Palette::Panel);
    return frame->GetRectTransform();
}

// Unlike CloseButton, the button is a child of the frame and runs the given function instead of
// the panel's handler. The panel still receives it as its CloseButtonObject.
void FrameCloseButton(KorvelPanel* panel, RectTransform* frame, std::function<void()> close) {
    KorvelButton* button = MakeButton(frame, "Close", "X", {60, 60}, true);
    Place(RectOf(button), {1, 1}, {-12, -12});
    button->OnClick.Add(panel, std::move(close));
    panel->CloseButtonObject = button->GetGameObject();
}

RectTransform* RowColumn(RectTransform* parent, Vector2 size, float top) {
    // The rows scroll once they outgrow the area; the keys' and the pad's focus scrolls them too.
    ScrollRect* scroll = DefaultControls::CreateScrollView("RowsView", parent, size);
    // The view's background is made fully transparent so that whatever lies behind the rows shows
    // through.
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    Place(scroll->GetGameObject()->GetComponent<RectTransform>(), {0.5f, 1}, {0, top});
    RectTransform* rows = scroll->Content();
    rows->GetGameObject()->SetName("Rows");
    // The content grows with its rows, and that is what makes the view scroll. In a view 700 high,
    // five rows of 110 with gaps of 14 take 606 and fit; six take 730 and scroll.
    rows->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* layout = rows->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(14);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    // Both height settings are off so that each row keeps the height it was created with instead
    // of being stretched or resized by the layout.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    return rows;
}

Text* TextAt(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
             int fontSize, Color color, const std::string& text) {
    Text* t = Label(parent, name, text, size, fontSize, color);
    Place(t->GetRectTransform(), anchor, position);
    return t;
}

Image* BoxAt(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
             Color color) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(color);
    Place(image->GetRectTransform(), anchor, position);
    return image;
}

KorvelButton* ButtonAt(RectTransform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                       Vector2 position, Vector2 size, bool yellow, int fontSize) {
    KorvelButton* button = MakeButton(parent, name, caption, size, yellow, fontSize);
    Place(RectOf(button), anchor, position);
    return button;
}

// The array index follows the order of keys, so reordering the keys also changes which bar a
// caller gets at each index.
std::array<Image*, 4> StatBars(RectTransform* parent, Vector2 anchor, Vector2 position) {
    static const char* const keys[] = {"ID_Power", "ID_Spin", "ID_Aim", "ID_Time"};
    RectTransform* column = Place(DefaultControls::CreateElement("ItemStats", parent, {320, 130}), anchor, position);
    std::array<Image*, 4> bars{};
    for (int i = 0; i < 4; ++i) {
        // Rows are 30 apart, which leaves 2 between labels 28 high. The bar's offset is 7 further
        // down than the label's, half the difference between their heights of 28 and 14.
        TextAt(column, std::string("Stat") + keys[i], {0, 1}, {0, -6.0f - 30 * i}, {90, 28}, 18, Palette::Soft,
               keys[i]);
        Image* bar = BoxAt(column, "Image_StatLevel" + std::to_string(i), {0, 1}, {100, -13.0f - 30 * i}, {187, 14},
                           Color::White());
        bar->SetRaycastTarget(false);
        bars[static_cast<std::size_t>(i)] = bar;
    }
    return bars;
}

// The containers' children should stand in the same order as the keys, since the tabs are created
// in that order.
KorvelTabManager* TabBar(RectTransform* parent, RectTransform* containers, std::initializer_list<const char*> keys,
                         Vector2 size, float top) {
    RectTransform* bar = Place(DefaultControls::CreateElement("TabBar", parent, size), {0.5f, 1}, {0, top});
    auto* layout = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    for (const char* key : keys) {
        // The width is an even share, 350 each for two tabs in a bar of 700, before the layout,
        // which controls width and height, allows for the spacing of 8. An empty key list never
        // reaches the division.
        KorvelButton* tab = MakeButton(bar, std::string("Tab_") + key, key,
                                       {size.x / static_cast<float>(keys.size()), size.y}, false, 28);
        tab->GetGameObject()->AddComponent<LayoutElement>();
    }
    // The manager is added once all tab buttons exist under the bar, and it is given the bar
    // itself as the container of those buttons.
    auto* tabs = bar->GetGameObject()->AddComponent<KorvelTabManager>();
    tabs->ButtonsContainerObj = Ref<Transform>(bar);
    tabs->TabContainerObj = Ref<Transform>(containers);
    tabs->SelectedTextColor = Palette::Gold;
    tabs->UnselectedTextColor = Color::White();
    return tabs;
}

// The picture takes no pointer hits, so it can lie over a button or a scrolling row without
// blocking it.
RawImage* Picture(RectTransform* parent, const std::string& name, Vector2 size) {
    RectTransform* element = DefaultControls::CreateElement(name, parent, size);
    auto* picture = element->GetGameObject()->AddComponent<RawImage>();
    picture->SetRaycastTarget(false);
    return picture;
}

} // namespace Quendra::LobbyWidgets
