#include "content/lobby/lobby_widgets.h"

#include "content/visuals/ui_layout.h"
#include "frame/input/korvel_button.h"
#include "frame/localization/localize_text.h"
#include "frame/panels/korvel_panel.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

// A caption given as an "ID_" key follows the language.
void LobbyWidgets::Keyed(Text* text, const std::string& caption) {
    if (caption.rfind("ID_", 0) == 0) text->GetGameObject()->AddComponent<LocalizeText>()->SetKey(caption);
}

Text* LobbyWidgets::Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 size,
                          int fontSize, Color color) {
    Text* t = DefaultControls::CreateText(name, parent, text, size);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    Keyed(t, text);
    return t;
}

ButtonSpriteData LobbyWidgets::BlueSprites() {
    return {UiLayout::ButtonSprite(Color(0.45f, 0.7f, 1), Color(0.2f, 0.45f, 0.9f)),
            UiLayout::ButtonSprite(Color(0.6f, 0.82f, 1), Color(0.3f, 0.55f, 0.95f)),
            UiLayout::ButtonSprite(Color(0.15f, 0.35f, 0.75f), Color(0.1f, 0.25f, 0.6f)), nullptr};
}

ButtonSpriteData LobbyWidgets::YellowSprites() {
    return {UiLayout::ButtonSprite(Color(1, 0.85f, 0.35f), Color(0.95f, 0.6f, 0.1f)),
            UiLayout::ButtonSprite(Color(1, 0.92f, 0.55f), Color(1, 0.7f, 0.2f)),
            UiLayout::ButtonSprite(Color(0.85f, 0.55f, 0.1f), Color(0.7f, 0.4f, 0.05f)), nullptr};
}

KorvelButton* LobbyWidgets::MakeButton(RectTransform* parent, const std::string& name, const std::string& caption,
                                       Vector2 size, bool yellow, int fontSize) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetSprite(yellow ? YellowSprites().DefaultSprite : BlueSprites().DefaultSprite);
    image->SetType(Image::Type::Sliced);
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    Text* text = DefaultControls::CreateText("Caption", image->GetRectTransform(), caption);
    text->GetRectTransform()->Stretch();
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    text->SetFontSize(fontSize);
    Keyed(text, caption);
    return button;
}

void LobbyWidgets::CloseButton(KorvelPanel* panel) {
    KorvelButton* close = MakeButton(UiLayout::RectOf(panel), "Close", "X", {64, 64}, true);
    UiLayout::Place(UiLayout::RectOf(close), {1, 1}, {-24, -24});
    close->OnClick.Add([panel] { panel->OnCloseButtonClicked(); });
    panel->CloseButtonObject = close->GetGameObject();
}

} // namespace Quendra
