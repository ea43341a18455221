/*
 * Builds the challenge info popup and message box as inactive UI trees under an overlay and hands
 * their parts to the panel components as references. Most texts start empty, to be filled through
 * those references; layout, sprites, colours and the initial on/off states are fixed here. Build
 * runs the two large builders in turn, then adds the host picture to the frame that the message
 * box builder stored, so that order matters. Parts that replace each other, such as the cancel,
 * ticket and video buttons, are stacked in one place with the alternatives switched off.
 */
#include "content/match/challenge_panels_builder.h"

#include "content/visuals/challenge_pictures.h"
#include "content/visuals/ui_layout.h"
#include "frame/localization/gui_localize.h"
#include "frame/localization/localization.h"
#include "frame/panels/show_hide_animation.h"
#include "frame/widgets/ui_animation.h"
#include "match_interface/ingame_button.h"
#include "modes/challenge_info_popup_panel.h"
#include "modes/challenge_message_box.h"
#include "modes/ingame_challenge_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

namespace {

constexpr Color kPanel{0.09f, 0.11f, 0.15f, 1};
constexpr Color kRow{0.14f, 0.17f, 0.23f, 1};
constexpr Color kAccent{0.96f, 0.77f, 0.26f, 1};
constexpr Color kSoft{0.80f, 0.83f, 0.88f, 1};
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kBlue{0.16f, 0.42f, 0.78f, 1};
constexpr Color kYellow{0.93f, 0.72f, 0.20f, 1};
constexpr Color kVideo{0.55f, 0.25f, 0.75f, 1};

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 at) { return UiLayout::Place(rt, anchor, at); }

// Shared look of the coloured buttons. Sliced drawing keeps the sprite's border from stretching,
// so one sprite serves sizes as different as 60 by 60 and 320 by 90.
Image* Face(const std::string& name, RectTransform* parent, Vector2 size, Color colour) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    // A white face: the image's colour tints it, so the box can recolour its buttons.
    image->SetSprite(UiLayout::ButtonSprite(Color::White(), Color{0.82f, 0.82f, 0.82f, 1}));
    image->SetType(Image::Type::Sliced);
    image->SetColor(colour);
    return image;
}

// Puts the button component on the face image's own object and makes that image its target
// graphic. The caption starts empty and covers the whole button; its pointer goes out through
// `caption`, which may be null when the caller doesn't need it.
IngameButton* HudButton(const std::string& name, RectTransform* parent, Vector2 size, Color colour, Vector2 anchor,
                        Vector2 at, Text** caption, int fontSize = 28) {
    Image* image = Face(name, parent, size, colour);
    Place(image->GetRectTransform(), anchor, at);
    auto* button = image->GetGameObject()->AddComponent<IngameButton>();
    button->SetTargetGraphic(image);
    Text* text = UiLayout::Label(image->GetRectTransform(), "", size, fontSize, Color::White());
    if (caption) *caption = text;
    return button;
}

// For display, not for clicking: raycasts are off, so a picture lying on a button, like the ticket
// mark, doesn't take its clicks. The host picture passes a null sprite and stays off until it has
// one.
Image* Picture(const std::string& name, RectTransform* parent, Vector2 size, const SpritePtr& sprite, Vector2 anchor,
               Vector2 at) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    Place(image->GetRectTransform(), anchor, at);
    return image;
}

// The box: a glow behind the frame, the stars above the title, the text, the base buttons, the ticket
// button (with its mark) and the video button in the cancel button's place.
void BuildMessageBox(ChallengeMessageBox& box, RectTransform* overlay) {
    // The visible tree hangs from this holder, while the box component sits on a separate object.
    // Switching the holder off hides the box without deactivating the component.
    RectTransform* holder = DefaultControls::CreateElement("ChallengeMessageBoxPanel", overlay);
    holder->Stretch();
    holder->GetGameObject()->AddComponent<CanvasGroup>();
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();
    RectTransform* frame = Place(DefaultControls::CreateElement("Frame", holder, {860, 460}), {0.5f, 0.5f}, {0, -20});
    // Created before the box image so that it draws behind it, and larger than the 860 by 460
    // frame: it shows 160 units at each side and 150 above and below.
    Image* glow = DefaultControls::CreateImage("Glow", frame, {1180, 760});
    glow->SetSprite(ChallengePictures::Glow());
    glow->SetRaycastTarget(false);
    Place(glow->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    box.GlowImage = Ref<Image>(glow);
    box.RedGlowSprite = box.GreenGlowSprite = ChallengePictures::Glow();
    Image* back = DefaultControls::CreateImage("Box", frame, {860, 460});
    back->SetSprite(UiLayout::ButtonSprite(Color{0.13f, 0.16f, 0.22f, 1}, kPanel));
    back->SetType(Image::Type::Sliced);
    Place(back->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    RectTransform* rt = back->GetRectTransform();
    box.BoxFrame = Ref<RectTransform>(frame);

    RectTransform* top = Place(DefaultControls::CreateElement("TopContainer", rt, {860, 150}), {0.5f, 1}, {0, 0});
    box.TopContainer = Ref<RectTransform>(top);
    RectTransform* stars = Place(DefaultControls::CreateElement("Stars", top, {420, 130}), {0.5f, 1}, {0, 70});
    box.StarsContainer = Ref<GameObject>(stars->GetGameObject());
    for (int i = 0; i < 3; ++i) {
        // Every star sits on its empty slot, so a step with fewer stars shows what was missed.
        const float size = i == 1 ? 130.0f : 104.0f;
        // The centre star is 130 wide at x 0; the outer two are 104 wide at x -128 and 128, 14
        // lower. That leaves 128 - 65 - 52 = 11 units between neighbours.
        const Vector2 at{(i - 1) * 128.0f, i == 1 ? 0.0f : -14.0f};
        Picture("Slot" + std::to_string(i), stars, {size, size}, ChallengePictures::Stars()[0], {0.5f, 0.5f}, at);
        Image* star =
            Picture("Star" + std::to_string(i), stars, {size, size}, ChallengePictures::Stars()[1], {0.5f, 0.5f}, at);
        // Only the filled stars are registered, from left to right, so hiding or animating them
        // leaves the slots beneath in place. The list is appended to: building twice on one box
        // would add three more entries.
        box.Stars.emplace_back(star->GetRectTransform());
    }
    Text* title = UiLayout::Label(top, "", {800, 64}, 44, kAccent);
    Place(title->GetRectTransform(), {0.5f, 1}, {0, -62});
    // Right of the set's host, who stands over the box's left part.
    Text* text = UiLayout::Label(rt, "", {640, 170}, 30, Color::White());
    // The text starts 430 + 70 - 320 = 180 units from the box's left edge. The host reaches 240 -
    // 70 = 170, so moving or widening either one can make them overlap.
    Place(text->GetRectTransform(), {0.5f, 0.5f}, {70, 10});
    box.Panel = Ref<GameObject>(holder->GetGameObject());
    box.TitleText = Ref<Text>(title);
    box.DescriptionText = Ref<Text>(text);
    box.BlueButton = kBlue;
    box.YellowButton = kYellow;

    Text* confirmCaption = nullptr;
    Text* cancelCaption = nullptr;
    box.ConfirmButton =
        Ref<IngameButton>(HudButton("ConfirmButton", rt, {300, 84}, kYellow, {0.5f, 0}, {-170, 34}, &confirmCaption));
    // Shares position and size with the ticket and video buttons below; those are built later and
    // cover it, so just one of the three should be active at a time.
    box.CancelButton =
        Ref<IngameButton>(HudButton("CancelButton", rt, {300, 84}, kBlue, {0.5f, 0}, {170, 34}, &cancelCaption));
    box.ConfirmButtonText = Ref<Text>(confirmCaption);
    box.CancelButtonText = Ref<Text>(cancelCaption);
    IngameButton* close = HudButton("CloseButton", rt, {60, 60}, kRow, {1, 1}, {-14, -14}, nullptr);
    UiLayout::Label(UiLayout::RectOf(close), "X", {60, 60}, 28, Color::White());
    box.CloseButton = Ref<IngameButton>(close);

    Text* ticketCaption = nullptr;
    IngameButton* ticket = HudButton("TicketOkButton", rt, {300, 84}, kYellow, {0.5f, 0}, {170, 34}, &ticketCaption);
    ticketCaption->GetRectTransform()->SetSizeDelta({220, 84});
    ticketCaption->GetRectTransform()->SetAnchoredPosition({-30, 0});
    Image* mark =
        Picture("TicketObject", UiLayout::RectOf(ticket), {72, 72}, ChallengePictures::Ticket(), {1, 0.5f}, {-10, 0});
    // A child of the mark, so switching TicketObject off removes the picture and its number
    // together.
    UiLayout::Label(mark->GetRectTransform(), "-1", {72, 72}, 24, Color{0.35f, 0.2f, 0.02f, 1});
    box.TicketOkButton = Ref<IngameButton>(ticket);
    box.LeftTicketText = Ref<Text>(ticketCaption);
    box.TicketObject = Ref<GameObject>(mark->GetGameObject());
    ticket->GetGameObject()->SetActive(false);

    Text* videoCaption = nullptr;
    IngameButton* video = HudButton("RewardedVideoButton", rt, {300, 84}, kVideo, {0.5f, 0}, {170, 34}, &videoCaption);
    RectTransform* shineHolder =
        Place(DefaultControls::CreateElement("Shine", UiLayout::RectOf(video), {70, 70}), {0, 0.5f}, {6, 0});
    Image* shine = Picture("ShineImage", shineHolder, {70, 70}, ChallengePictures::Stars()[1], {0.5f, 0.5f}, {0, 0});
    shine->SetColor(Color{1, 1, 1, 0.6f});
    // The component sits on the holder but animates the child image, so the holder keeps its place
    // on the button while the star moves.
    auto* rotate = shineHolder->GetGameObject()->AddComponent<UIAnimation>();
    rotate->AnimatedObject = Ref<Transform>(shine->GetRectTransform());
    rotate->Speed = 2.0f;
    videoCaption->GetRectTransform()->SetAnchoredPosition({26, 0});
    videoCaption->GetRectTransform()->SetSizeDelta({230, 84});
    box.RewardedVideoButton = Ref<IngameButton>(video);
    box.RewardedVideoText = Ref<Text>(videoCaption);
    box.VideoShineRotateAnimation = Ref<UIAnimation>(rotate);
    video->GetGameObject()->SetActive(false);
    holder->GetGameObject()->SetActive(false);
}

// One column of the requirement table: the title, then one, two and three stars' values.
void Column(RectTransform* table, float x, Ref<Text>& title, Ref<Text>* values, RectTransform* row = nullptr) {
    // With a row, the labels become its children centred at 0 and `x` goes unused, because the row
    // carries the column's offset. Without one they sit in the table at `x`. `values` must have
    // room for three entries; their vertical offsets are -64, -118 and -172.
    RectTransform* parent = row ? row : table;
    Text* t = UiLayout::Label(parent, "", {220, 50}, 26, kAccent);
    Place(t->GetRectTransform(), {0.5f, 1}, {row ? 0 : x, -10});
    title = Ref<Text>(t);
    for (int i = 0; i < 3; ++i) {
        Text* v = UiLayout::Label(parent, "", {220, 50}, 30, Color::White());
        Place(v->GetRectTransform(), {0.5f, 1}, {row ? 0 : x, -64.0f - i * 54.0f});
        values[i] = Ref<Text>(v);
    }
}

// Offsets from the top follow from the heights above: header 22 + 70 = 92 for the description, and
// table 190 + 230 = 420, with the target score at 430. Changing one height means shifting what
// lies below.
void BuildInfoPopup(ChallengeInfoPopupPanel& popup, RectTransform* holder) {
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();
    Image* back = DefaultControls::CreateImage("Popup", holder, {900, 620});
    back->SetSprite(UiLayout::ButtonSprite(Color{0.13f, 0.16f, 0.22f, 1}, kPanel));
    back->SetType(Image::Type::Sliced);
    Place(back->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    RectTransform* rt = back->GetRectTransform();
    Text* header = UiLayout::Label(rt, "", {800, 70}, 48, kAccent);
    Place(header->GetRectTransform(), {0.5f, 1}, {0, -22});
    popup.HeaderText = Ref<Text>(header);
    Text* description = UiLayout::Label(rt, "", {800, 90}, 28, kSoft);
    Place(description->GetRectTransform(), {0.5f, 1}, {0, -92});
    popup.DescriptionText = Ref<Text>(description);

    Image* tableBack = DefaultControls::CreateImage("Requirements", rt, {780, 230});
    tableBack->SetColor(kRow);
    Place(tableBack->GetRectTransform(), {0.5f, 1}, {0, -190});
    RectTransform* table = tableBack->GetRectTransform();
    // The stars column: one, two and three stars drawn.
    Text* starsTitle = UiLayout::Label(table, "", {220, 50}, 26, kAccent);
    Place(starsTitle->GetRectTransform(), {0.5f, 1}, {-260, -10});
    popup.StarsText = Ref<Text>(starsTitle);
    // Row 0 draws one star and row 2 three, centred on -260: row 1 gives -281 and -239, row 2
    // gives -302, -260 and -218. The float division matters; with whole numbers row 1 would land
    // at -260 and -218, off centre.
    for (int row = 0; row < 3; ++row)
        for (int s = 0; s <= row; ++s)
            Picture("Star", table, {40, 40}, ChallengePictures::Stars()[1], {0.5f, 1},
                    {-260.0f + (s - row / 2.0f) * 42.0f, -68.0f - row * 54.0f});
    // The index is the star count less one, so entry 0 goes to the one star field.
    Ref<Text> seconds[3], shots[3];
    Column(table, 0, popup.TimeText, seconds);
    // The shots column gets its own container so that it can be hidden as a unit while the time
    // column stays.
    RectTransform* shotsRow =
        Place(DefaultControls::CreateElement("ShotsContainer", table, {220, 230}), {0.5f, 1}, {260, 0});
    Column(table, 260, popup.ShotsText, shots, shotsRow);
    popup.ShotsContainer = Ref<GameObject>(shotsRow->GetGameObject());
    popup.OneStarSecondsText = seconds[0];
    popup.TwoStarSecondsText = seconds[1];
    popup.ThreeStarSecondsText = seconds[2];
    popup.OneStarShotsText = shots[0];
    popup.TwoStarShotsText = shots[1];
    popup.ThreeStarShotsText = shots[2];

    RectTransform* target =
        Place(DefaultControls::CreateElement("TargetScoreContainer", rt, {780, 56}), {0.5f, 1}, {0, -430});
    Text* targetTitle = UiLayout::Label(target, "", {420, 56}, 28, kSoft, TextAnchor::MiddleRight);
    Place(targetTitle->GetRectTransform(), {0.5f, 0.5f}, {-110, 0});
    Text* targetValue = UiLayout::Label(target, "", {200, 56}, 36, kAccent, TextAnchor::MiddleLeft);
    Place(targetValue->GetRectTransform(), {0.5f, 0.5f}, {210, 0});
    popup.TargetScoreContainer = Ref<GameObject>(target->GetGameObject());
    popup.TargetScoreDescriptionText = Ref<Text>(targetTitle);
    popup.TargetScoreText = Ref<Text>(targetValue);
    target->GetGameObject()->SetActive(false);

    Text* startCaption = nullptr;
    IngameButton* start = HudButton("StartButton", rt, {320, 90}, kYellow, {0.5f, 0}, {0, 30}, &startCaption, 34);
    GuiLocalize::Bind(startCaption, "ID_Play");
    popup.StartButton = Ref<IngameButton>(start);
    Text* closeCaption = nullptr;
    IngameButton* close = HudButton("CloseButton", rt, {320, 90}, kBlue, {0.5f, 0}, {0, 30}, &closeCaption, 34);
    GuiLocalize::Bind(closeCaption, "ID_Close");
    popup.CloseButton = Ref<IngameButton>(close);
    // Start and close occupy the same spot; the popup begins with start showing and close off.
    close->GetGameObject()->SetActive(false);
}

} // namespace

// `panel` receives the references to the popup, the box and the host. `statsLine` may be null;
// then no info button is made and panel.InfoButton is left as it was.
void ChallengePanelsBuilder::Build(IngameChallengePanel& panel, RectTransform* overlay, RectTransform* statsLine) {
    RectTransform* popupHolder = DefaultControls::CreateElement("ChallengeInfoPopupPanel", overlay);
    popupHolder->Stretch();
    popupHolder->GetGameObject()->AddComponent<ShowHideAnimation>();
    auto* popup = popupHolder->GetGameObject()->AddComponent<ChallengeInfoPopupPanel>();
    BuildInfoPopup(*popup, popupHolder);
    // Here the component itself sits on the hidden holder, so that object must be activated before
    // the popup can show.
    popupHolder->GetGameObject()->SetActive(false);
    panel.InfoPopup = Ref<ChallengeInfoPopupPanel>(popup);

    GameObject* boxObject = GameObject::Create("ChallengeMessageBox");
    boxObject->GetTransform()->SetParent(overlay, false);
    auto* box = boxObject->AddComponent<ChallengeMessageBox>();
    BuildMessageBox(*box, overlay);
    panel.ChallengeMessage = Ref<ChallengeMessageBox>(box);
    // The set's host stands at the box's left edge and comes and goes with it.
    Image* host = Picture("CelebrityImage", box->BoxFrame.Get(), {240, 240}, nullptr, {0, 0.5f}, {-70, 40});
    // It has no sprite yet, so it stays off until it is given one, for which the panel gets
    // CelebritySprites.
    host->GetGameObject()->SetActive(false);
    panel.CelebrityImage = Ref<Image>(host);
    panel.CelebritySprites = ChallengePictures::Celebrities();

    if (statsLine) {
        Text* caption = nullptr;
        IngameButton* info = HudButton("InfoButton", statsLine, {64, 56}, kBlue, {1, 0.5f}, {70, 0}, &caption, 32);
        caption->SetText("i");
        panel.InfoButton = Ref<IngameButton>(info);
    }
}

} // namespace Quendra
