/*
 * Builds the whole in-match interface from code: it creates the objects, gives them their
 * components, and stores references to them in the components and in the IngameUIManager passed
 * in. Build is the one entry; each helper makes one part under a given parent, wires its fields
 * and, in most cases, returns the component for Build to store. Three canvases layer the result:
 * the HUD at 10, the open menu at 15 and the modal panels at 20. Within a canvas, parts made later
 * draw over earlier ones, so the order of calls is the layering. Some parts read what earlier ones
 * stored: the turn banners need the player panels, and the carom panel needs the scoreboards.
 */
#include "content/match/match_hud_builder.h"

#include "content/visuals/ui_layout.h"
#include "content/match/challenge_panels_builder.h"
#include "content/match/notification_banner_builder.h"
#include "content/match/tutorial_hints_builder.h"

#include "modes/challenge_game_stats_panel.h"
#include "modes/ingame_challenge_panel.h"
#include "content/settings/settings_panel_builder.h"
#include "frame/localization/gui_localize.h"
#include "frame/panels/scene_transition_panel.h"
#include "frame/panels/show_hide_animation.h"
#include "frame/settings/settings_panel.h"
#include "match_interface/panels/ingame_payment_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "content/visuals/challenge_pictures.h"
#include "content/visuals/division_emblems.h"
#include "content/visuals/game_sounds.h"
#include "frame/localization/localization.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/chat_minimize.h"
#include "match_interface/ingame_input_field.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/in_game_detailed_player_info.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "match_interface/panels/player_details_panel.h"
#include "match_interface/panels/player_progress_information.h"
#include "platform/ui/slider.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "match_interface/scoreboards/scoreboard_ball.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/v2_center_message.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "frame/panels/overlay_controller.h"
#include "match_interface/turn_indicator.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_input_manager.h"
#include "frame/widgets/ui_animation.h"
#include "match_interface/match_gamepad_control.h"

namespace Quendra {

using namespace UI;

namespace {

// The HUD palette: dark slate controls, a gold accent, the turn banner's green.
constexpr Color kControl{0.12f, 0.15f, 0.20f, 0.92f};
// Slightly see-through. The modal boxes, the shops and the carom views take its r, g and b with an
// alpha of 1 instead, so the table does not show through their text.
constexpr Color kPanel{0.09f, 0.11f, 0.15f, 0.97f};
constexpr Color kAccent{0.96f, 0.77f, 0.26f, 1};
// Darkens what lies behind: the full-screen backing of several panels, and also small parts such
// as the timer's track and the empty item slots.
constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kTurnGreen{0.18f, 0.62f, 0.33f, 0.95f};
constexpr Color kConcedeRed{0.70f, 0.20f, 0.18f, 0.95f};
constexpr Color kBall{0.96f, 0.95f, 0.90f, 1};
constexpr Color kSpinDot{0.85f, 0.16f, 0.16f, 1};
constexpr Color kCueWood{0.80f, 0.62f, 0.38f, 1};
// The power bar's frame: its width and its gap from the right edge; the buttons on that side stand
// left of it, so the bar never takes their presses.
constexpr float kBarWidth = 120, kBarInset = 24;
// Comes to -(24 + 120 + 16) = -160. Buttons that use it are anchored and pivoted on the right
// edge, so their right side stands 160 units in from the screen's edge, 16 units clear of the bar.
// It follows the two values above, so a wider bar moves the buttons with it.
constexpr float kBesideBar = -(kBarInset + kBarWidth + 16);

// Uses one point for both anchors and for the pivot, so the position is the offset from that point
// of the parent to the same point of the element. With {1, 0.5} and {-24, 60}, the middle of the
// element's right side lies 24 in from the parent's right side and 60 above its middle. The
// position is written last so that it is measured from the new anchors and pivot. Equal anchors
// also mean the element does not stretch with its parent. Returns its argument so calls can be
// nested.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A level number with its caption before it ("LV 1"), a word space apart whatever their widths; the
// number's text is returned for the level to be written into.
Text* LevelLine(RectTransform* parent, Vector2 anchor, Vector2 at, TextAnchor align, int fontSize) {
    RectTransform* row = Place(DefaultControls::CreateElement("LevelRow", parent, {200, 36}), anchor, at);
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(align);
    // The layout group sizes each label to its text and hands out no spare width. That keeps the
    // caption and the number 6 units apart and leaves the alignment to place the pair; the label
    // widths of 44 given below are only a start.
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(false);
    // The caption is made first because the group lays its children out in that order. It is two
    // points smaller than the number, so a font size of 22 gives a caption of 20.
    UiLayout::Label(row, "ID_LevelShort", {44, 36}, fontSize - 2, kAccent);
    return UiLayout::Label(row, "", {44, 36}, fontSize, kAccent);
}

// Makes a square-cornered plate with a button on it and places nothing: the caller positions it
// through the button's Image. The type parameter lets a class derived from the plain button sit on
// the same plate, as the camera button does. An empty caption makes no label at all, which the
// spin ball, the menu's shade and the carom offers rely on.
template <class ButtonType = IngameButton>
ButtonType* HudButton(const std::string& name, RectTransform* parent, const std::string& caption, Vector2 size,
                      Color colour) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(colour);
    auto* button = image->GetGameObject()->AddComponent<ButtonType>();
    button->SetTargetGraphic(image);
    if (!caption.empty()) UiLayout::Label(image->GetRectTransform(), caption, size, 26, Color::White());
    return button;
}

// A white disc with a soft edge, tinted by each image that shows it (balls, initials).
SpritePtr DiscSprite() {
    // Built on the first call and kept for the rest of the program, so all discs share one 64 by
    // 64 texture and differ only in the tint and size of their image.
    static const SpritePtr sprite = [] {
        constexpr int n = 64;
        auto texture = Texture::Create(n, n, Color32{255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Measures from the pixel's centre to the disc's centre; the edge value is how far
                // inside the rim the pixel lies. Pixel (32, 32) is about 31.3 inside and gets full
                // alpha. Pixel (0, 32) is 31.504 from the centre, so 0.496 inside, and gets an
                // alpha of 126. Corner (0, 0) is about 12.5 outside and stays clear. The one-pixel
                // ramp is what softens the rim.
                const float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
                const float edge = n / 2.0f - std::sqrt(dx * dx + dy * dy);
                const float a = edge >= 1 ? 1.0f : (edge <= 0 ? 0.0f : edge);
                // The colour stays white even where the alpha is 0, so the image's tint gives the
                // disc its whole colour and filtering at the rim mixes in no dark fringe.
                texture->SetPixel(x, y, Color32{255, 255, 255, static_cast<uint8_t>(a * 255)});
            }
        texture->Apply();
        return Sprite::FromTexture(texture);
    }();
    return sprite;
}

// A rounded rectangle drawn sliced, so panels of any size keep 16-pixel corners.
SpritePtr RoundedSprite() {
    // Made once on first use and shared, like the disc.
    static const SpritePtr sprite = [] {
        constexpr int n = 48, r = 16;
        auto texture = Texture::Create(n, n, Color32{255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Finds the nearest point of the inner square from 16 to 32; the distance to it
                // decides the alpha. Inside that square the distance is 0 and the pixel is solid.
                // At (0, 24) the distance is 15.5, so the alpha is 0.5 and the straight sides get
                // a soft edge too. At (0, 0) it is about 21.9, more than the radius, so the corner
                // is clear.
                const float cx = std::clamp(x + 0.5f, float(r), float(n - r)),
                            cy = std::clamp(y + 0.5f, float(r), float(n - r));
                const float d = std::sqrt((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy));
                const float a = std::clamp(r - d, 0.0f, 1.0f);
                texture->SetPixel(x, y, Color32{255, 255, 255, static_cast<uint8_t>(a * 255)});
            }
        texture->Apply();
        // The borders equal the radius, so slicing keeps the four 16-pixel corners at their size
        // and stretches only the middle 16 pixels (48 - 2 * 16) of each side. If the radius
        // changes, the borders have to follow or the corners will be cut or stretched.
        return Sprite::Create(texture, Rect{0, 0, float(n), float(n)}, {0.5f, 0.5f},
                              SpriteBorder{float(r), float(r), float(r), float(r)});
    }();
    return sprite;
}

// The sliced type and the bordered sprite belong together: drawn as a simple image, the corners
// would stretch with the panel. The raycast setting is left as created, so plates can serve as
// buttons; callers that only want a backing turn it off themselves.
Image* Rounded(const char* name, RectTransform* parent, Vector2 size, Color colour) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetSprite(RoundedSprite());
    image->SetType(Image::Type::Sliced);
    image->SetColor(colour);
    return image;
}

// The turn banner under a player panel; the left one on the left edge, the right one on the right.
TurnIndicator* Banner(const char* name, RectTransform* root, TurnIndicator::PlayerSideType side, V2PlayerInfo* panel) {
    // This flag picks every mirrored value below: the anchor, the sign and size of the inset, and
    // the edge the banner opens from.
    const bool left = side == TurnIndicator::PlayerSideType::LeftPlayer;
    // Uses the player panel's insets, 160 from the left or 200 from the right. The panel reaches
    // from 20 to 120 below the top, so the banner at 134 leaves a gap of 14. It ends at 190, and
    // the chat bubble starts at 200; a change to one height has to be carried through all three.
    RectTransform* holder = Place(DefaultControls::CreateElement(name, root, {360, 56}), {left ? 0.0f : 1.0f, 1},
                                  {left ? 160.0f : -200.0f, -134});
    auto* indicator = holder->GetGameObject()->AddComponent<TurnIndicator>();
    indicator->PlayerSide = side;
    // Starts with a width of 0, so nothing of the banner shows until it is widened.
    Image* banner = Rounded("IndicatorMessageBox", holder, {0, 56}, kTurnGreen);
    banner->SetRaycastTarget(false);
    // The pivot lies on the outer side, so widening the banner makes it grow towards the middle of
    // the screen while its outer end stays put.
    Place(banner->GetRectTransform(), {left ? 0.0f : 1.0f, 0.5f}, {0, 0});
    // The text sits on the banner, held at the side it opens from, and shows only over the banner: it is
    // uncovered as the banner opens and covered as it closes.
    banner->GetGameObject()->AddComponent<RectMask2D>();
    Text* text = UiLayout::Label(banner->GetRectTransform(), "", {360, 84}, 28, Color::White());
    Place(text->GetRectTransform(), {left ? 0.0f : 1.0f, 0.5f}, {0, 0});
    indicator->IndicatorMessageBox = Ref<RectTransform>(banner->GetRectTransform());
    indicator->IndicatorText = Ref<Text>(text);
    indicator->TurnPassFx = GameSounds::Get("TurnPass");
    holder->GetGameObject()->AddComponent<AudioSource>();
    // The indicator takes the panel's own turn timer and that timer's bar picture, so both work on
    // one countdown instead of keeping two. The panel therefore has to be built before its banner.
    // With no panel, or a panel that holds no timer, the fields stay empty.
    if (panel) {
        indicator->TurnTimer = panel->TurnTimer;
        if (V2TurnTimer* timer = panel->TurnTimer.Get()) indicator->ProgressBarImage = timer->TimerFrame;
    }
    return indicator;
}

// For pictures that are only looked at: they take no presses, so a press on one goes on to
// whatever lies under it. The anchor becomes the pivot as well, through Place, so a picture that
// grows or turns does so about that point.
Image* Picture(const char* name, RectTransform* parent, Vector2 size, Color colour, Vector2 anchor, Vector2 position) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    Place(image->GetRectTransform(), anchor, position);
    return image;
}

// The power bar on the right edge: the fill grows down from the top as the player drags, the cue
// picture slides down beside it and the marker shows the stat's limit.
V2PowerController* PowerBar(RectTransform* hudRect) {
    // The track is 520 tall and the frame 40 taller, which leaves 20 above and below it. The frame
    // is centred 60 above the screen's middle, so it reaches from 340 down to -220. The spin ball
    // above (from 366) and the camera button below (down from -260) are placed by hand to clear
    // these ends.
    constexpr float kBarHeight = 520;
    Image* frame = DefaultControls::CreateImage("PowerBar", hudRect, {kBarWidth, kBarHeight + 40});
    frame->SetColor(kControl);
    Place(frame->GetRectTransform(), {1, 0.5f}, {-kBarInset, 60});
    auto* bar = frame->GetGameObject()->AddComponent<V2PowerController>();
    RectTransform* track = Place(DefaultControls::CreateElement("Track", frame->GetRectTransform(), {120, kBarHeight}),
                                 {0.5f, 1}, {0, -20});

    // The background and the fill share size and place; the fill is made second so it draws over
    // the background, which shows wherever the fill has not reached.
    Picture("FillBackground", track, {36, kBarHeight}, kShade, {0.5f, 1}, {16, 0});
    Image* fill = Picture("ColorTexture", track, {36, kBarHeight}, kAccent, {0.5f, 1}, {16, 0});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Vertical);
    // Filling from the end makes a vertical fill start at the top, so it grows in the direction
    // the cue is pulled. At 0 the bar starts empty.
    fill->SetFillFromEnd(true);
    fill->SetFillAmount(0);
    bar->ColorTexture = Ref<Image>(fill);

    auto* cue = DefaultControls::CreateElement("CueTexture", track, {14, kBarHeight})
                    ->GetGameObject()
                    ->AddComponent<RawImage>();
    cue->SetColor(kCueWood);
    cue->SetRaycastTarget(false);
    // Hung from the top of the track, left of the fill (-26 against 16), so a lower y slides the
    // cue down along the bar.
    bar->CueTexture = Ref<RectTransform>(Place(cue->GetRectTransform(), {0.5f, 1}, {-26, 0}));

    Text* number = UiLayout::Label(track, "0", {110, 48}, 30, Color::White());
    Place(number->GetRectTransform(), {0.5f, 1}, {0, 44});
    // Starts hidden; the controller is handed the object rather than the text component.
    number->GetGameObject()->SetActive(false);
    bar->NumberObject = Ref<GameObject>(number->GetGameObject());

    bar->PowerArrow = Ref<RectTransform>(
        Picture("PowerArrow", track, {64, 8}, Color::White(), {0.5f, 1}, {16, -6})->GetRectTransform());
    // Covers the frame's full 560 and is made last, so it dims the track, the fill and the cue
    // together. As a Picture it takes no presses itself, so it only gives the look of a disabled
    // bar and does not block one.
    Image* cover =
        Picture("DisabledTexture", frame->GetRectTransform(), {120, kBarHeight + 40}, kShade, {0.5f, 0.5f}, {0, 0});
    bar->DisabledTexture = Ref<Image>(cover);
    return bar;
}

// The small spin ball above the power bar opens the zoom circle, a large copy drawn over the table.
V2SpinController* SpinSelector(IngameUIManager& ui, RectTransform* hudRect) {
    constexpr float kSmall = 68, kZoom = 392;
    // The button's own plate is the ball, so it gets no caption and its image is turned into a
    // disc below.
    auto* button = HudButton("SpinButton", hudRect, "", {kSmall, kSmall}, kBall);
    // The cue ball and its dots are round, the small one and the zoomed one.
    Image* smallBall = button->GetGameObject()->GetComponent<Image>();
    smallBall->SetSprite(DiscSprite());
    // The ball is 68 wide with its right side 50 from the edge, so its centre is 84 in. The bar's
    // centre is 24 + 60 = 84 in as well, which puts the ball exactly over the bar.
    RectTransform* small = Place(smallBall->GetRectTransform(), {1, 0.5f}, {-50, 400});
    Image* smallDot = Picture("SmallDot", small, {12, 12}, kSpinDot, {0.5f, 0.5f}, {0, 0});
    smallDot->SetSprite(DiscSprite());
    smallDot->GetRectTransform()->SetPivot({0.5f, 0.5f});

    RectTransform* overlayRect = DefaultControls::CreateElement("SpinOverlay", hudRect);
    overlayRect->Stretch();
    auto* group = overlayRect->GetGameObject()->AddComponent<CanvasGroup>();
    auto* overlay = overlayRect->GetGameObject()->AddComponent<OverlayController>();
    overlay->ParentCanvasGroup = Ref<CanvasGroup>(group);
    // The size of 100 by 100 is only a starting value; Stretch fits the shade to the whole parent.
    // The other full-screen shades here are made the same way.
    Image* shade = DefaultControls::CreateImage("Shade", overlayRect, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();

    Image* zoom = DefaultControls::CreateImage("ZoomCircle", overlayRect, {kZoom, kZoom});
    zoom->SetColor(kBall);
    zoom->SetSprite(DiscSprite());
    Place(zoom->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    auto* spin = zoom->GetGameObject()->AddComponent<V2SpinController>();
    Image* zoomDot = Picture("ZoomDot", zoom->GetRectTransform(), {48, 48}, kSpinDot, {0.5f, 0.5f}, {0, 0});
    zoomDot->SetSprite(DiscSprite());
    zoomDot->GetRectTransform()->SetPivot({0.5f, 0.5f});
    // Half the circle is 196, so the label's centre lies 246 above the middle. The label is 60
    // high and starts at 216, which leaves 20 between it and the circle.
    Place(UiLayout::Label(overlayRect, "ID_Spin", {300, 60}, 34, kAccent)->GetRectTransform(), {0.5f, 0.5f},
          {0, kZoom * 0.5f + 50});

    spin->IngameUIManager = Ref<IngameUIManager>(&ui);
    spin->SmallDot = Ref<RectTransform>(smallDot->GetRectTransform());
    spin->ZoomDot = Ref<RectTransform>(zoomDot->GetRectTransform());
    spin->SmallCircle = Ref<RectTransform>(small);
    spin->OverlayController = Ref<OverlayController>(overlay);
    spin->SpinButton = Ref<IngameButton>(button);
    // Hiding comes last, after the overlay has its canvas group and the spin controller its
    // references, so the zoom circle starts closed and fully wired.
    overlay->Hide();
    return spin;
}

// A player panel: the player's picture in a disc (the initials until it arrives), the name, the level, and
// the turn timer's bar along the bottom.
V2PlayerInfo* PlayerPanel(const char* name, RectTransform* root, bool left) {
    Image* frame = Rounded(name, root, {400, 100}, kPanel);
    // The left panel starts 160 in because the menu button stands in that corner: it begins at 28,
    // is 120 wide and so ends at 148, which leaves 12 between them.
    Place(frame->GetRectTransform(), {left ? 0.0f : 1.0f, 1}, {left ? 160.0f : -200.0f, -20});
    RectTransform* rt = frame->GetRectTransform();
    auto* timer = frame->GetGameObject()->AddComponent<V2TurnTimer>();
    // The fill lies exactly over its dark track and is made after it. It starts full, and lowering
    // its amount uncovers the track.
    Picture("TimerBack", rt, {372, 10}, kShade, {0.5f, 0}, {0, 10});
    Image* fill = Picture("TimerFill", rt, {372, 10}, kTurnGreen, {0.5f, 0}, {0, 10});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(1);
    // The turn banner of the same side later picks this picture up through the timer.
    timer->TimerFrame = Ref<Image>(fill);
    frame->GetGameObject()->AddComponent<AudioSource>();
    auto* panel = frame->GetGameObject()->AddComponent<V2PlayerInfo>();
    Image* disc = Picture("Photo", rt, {72, 72}, left ? Color{0.22f, 0.45f, 0.78f, 1} : Color{0.78f, 0.32f, 0.26f, 1},
                          {left ? 0.0f : 1.0f, 0.5f}, {left ? 14.0f : -14.0f, 6});
    disc->SetSprite(DiscSprite());
    // The initials and the photo are both children of the disc. The photo is made after the
    // initials so that it draws over them.
    Text* initials = UiLayout::Label(disc->GetRectTransform(), "", {72, 72}, 30, Color::White());
    // The picture covers the disc once it arrives.
    RectTransform* photoRect = DefaultControls::CreateElement("PlayerPhoto", disc->GetRectTransform(), {72, 72});
    Place(photoRect, {0.5f, 0.5f}, {0, 0});
    auto* photo = photoRect->GetGameObject()->AddComponent<RawImage>();
    photo->SetRaycastTarget(false);
    // Disabled until it has a picture: it lies over the initials, so drawing it empty would hide
    // them. The object itself stays active, so enabling the component is enough to show the photo.
    photo->SetEnabled(false);
    Text* player = UiLayout::Label(rt, "", {280, 44}, 30, Color::White());
    player->SetAlignment(left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
    // The disc starts 14 in and is 72 wide, so it ends at 86; the name and the level start at 100
    // and leave 14 between. The right panel mirrors these values, with the text running towards
    // the middle.
    Place(player->GetRectTransform(), {left ? 0.0f : 1.0f, 0.5f}, {left ? 100.0f : -100.0f, 18});
    // The row stands against the name's edge on either panel.
    Text* level = LevelLine(rt, {left ? 0.0f : 1.0f, 0.5f}, {left ? 100.0f : -100.0f, -14},
                            left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight, 22);
    panel->NameText = Ref<Text>(player);
    panel->InitialsText = Ref<Text>(initials);
    panel->PlayerPhoto = Ref<RawImage>(photo);
    panel->LevelText = Ref<Text>(level);
    panel->RunoutTimeSfx = GameSounds::Get("TimeRunOut");
    panel->AboutToExpireSfx = GameSounds::Get("TurnWarning");
    return panel;
}

// One ball picture of a board.
Ref<ScoreboardBall> BoardBall(RectTransform* parent, int number, Vector2 position, float size = 40) {
    // The disc is white at first. The number's font is half the ball's size, so the default of 40
    // gives 20 and a ball of another size keeps the same proportion.
    Image* disc = Picture("Ball", parent, {size, size}, Color::White(), {0.5f, 0.5f}, position);
    disc->SetSprite(DiscSprite());
    auto* ball = disc->GetGameObject()->AddComponent<ScoreboardBall>();
    ball->Picture = Ref<Image>(disc);
    ball->Label = Ref<Text>(
        UiLayout::Label(disc->GetRectTransform(), "", {size, size}, static_cast<int>(size * 0.5f), Color::White()));
    // Given the number only after the picture and the label are in place, so the ball has
    // something to show it on.
    ball->SetBall(number);
    return Ref<ScoreboardBall>(ball);
}

Text* BoardText(RectTransform* parent, const std::string& text, Vector2 size, int fontSize, Color colour,
                TextAnchor align, Vector2 at) {
    // The position is the centre of the text's box whatever the alignment, so left-aligned text
    // begins half a width to the left of it. A box of 290 centred at -112 starts its text at -257.
    // Keep this in mind when changing a width: the text's start moves too.
    Text* t = UiLayout::Label(parent, text, size, fontSize, colour);
    t->SetAlignment(align);
    Place(t->GetRectTransform(), {0.5f, 0.5f}, at);
    return t;
}

// The scoreboard bar at the top centre: one board per kind, the game type's shown.
ScoreboardController* Scoreboards(RectTransform* root) {
    constexpr float kWidth = 700, kHeight = 104;
    Image* bar = Rounded("Scoreboard", root, {kWidth, kHeight}, kPanel);
    Place(bar->GetRectTransform(), {0.5f, 1}, {0, -18});
    bar->SetRaycastTarget(false);
    // The bar's backing shows with a board: matches without one (practice, the guided match) keep the top clear.
    bar->SetEnabled(false);
    RectTransform* rt = bar->GetRectTransform();
    auto* controller = bar->GetGameObject()->AddComponent<ScoreboardController>();
    // Each board fills the whole bar and starts hidden. They lie on top of each other, so they are
    // meant to be shown one at a time.
    const auto board = [rt](const char* name) {
        RectTransform* b = DefaultControls::CreateElement(name, rt, {kWidth, kHeight});
        Place(b, {0.5f, 0.5f}, {0, 0});
        b->GetGameObject()->SetActive(false);
        return b;
    };
    // Fills the part the board kinds have in common, through their shared base. It also sets Root,
    // which the carom panel reads later to put its tap area on the carom board.
    const auto names = [](Scoreboard& s, RectTransform* b) {
        s.Root = Ref<GameObject>(b->GetGameObject());
        s.LeftPlayerName =
            Ref<Text>(BoardText(b, "", {290, 36}, 24, Color::White(), TextAnchor::MiddleLeft, {-160 + 48, 26}));
        s.RightPlayerName =
            Ref<Text>(BoardText(b, "", {290, 36}, 24, Color::White(), TextAnchor::MiddleRight, {160 - 48, 26}));
        // The country flags between the badges and the names.
        for (bool left : {true, false}) {
            RectTransform* at =
                DefaultControls::CreateElement(left ? "LeftPlayerFlag" : "RightPlayerFlag", b, {26, 26});
            // From the bar's left end at -350: the badge covers -342 to -314, the flag -307 to
            // -281, and the name starts at -257. The right side mirrors this. The flags and the
            // badges start disabled, so a player without one leaves a gap rather than a blank
            // picture.
            Place(at, {0.5f, 0.5f}, {left ? -294.0f : 294.0f, 26});
            auto* flag = at->GetGameObject()->AddComponent<RawImage>();
            flag->SetRaycastTarget(false);
            flag->SetEnabled(false);
            (left ? s.LeftPlayerFlag : s.RightPlayerFlag) = Ref<RawImage>(flag);
        }
        BoardText(b, "VS", {80, 36}, 22, kAccent, TextAnchor::MiddleCenter, {0, 26});
        // The division badges at the bar's ends, beside the names.
        for (bool left : {true, false}) {
            Image* badge = Picture(left ? "LeftPlayerDivision" : "RightPlayerDivision", b, {28, 28}, Color::White(),
                                   {0.5f, 0.5f}, {left ? -328.0f : 328.0f, 26});
            badge->SetEnabled(false);
            (left ? s.LeftPlayerDivision : s.RightPlayerDivision) = Ref<Image>(badge);
        }
    };

    // Eight-ball: the two groups (this player's on the left), or the open table's potted row.
    RectTransform* eight = board("EightballScoreboard");
    // A reference to the controller's own board, so the assignments below fill the controller and
    // not a copy.
    EightballScoreboard& e = controller->Eightball;
    names(e, eight);
    RectTransform* leftRow = DefaultControls::CreateElement("LeftPlayerBalls", eight, {320, 44});
    Place(leftRow, {0.5f, 0.5f}, {-170, -22});
    RectTransform* rightRow = DefaultControls::CreateElement("RightPlayerBalls", eight, {320, 44});
    Place(rightRow, {0.5f, 0.5f}, {170, -22});
    // Seven balls 46 apart run from -138 to 138, centred in the row. The left row holds 1 to 7 and
    // the right 9 to 15; the eight is in neither. In the list the left row takes places 0 to 6 and
    // the right 7 to 13, so a place is not a ball number: ball 9 is at place 7.
    for (int i = 0; i < 7; ++i) e.Balls.push_back(BoardBall(leftRow, i + 1, {-138 + i * 46.0f, 0}));
    for (int i = 0; i < 7; ++i) e.Balls.push_back(BoardBall(rightRow, i + 9, {-138 + i * 46.0f, 0}));
    e.LeftPlayerBalls = Ref<GameObject>(leftRow->GetGameObject());
    e.RightPlayerBalls = Ref<GameObject>(rightRow->GetGameObject());
    RectTransform* open = DefaultControls::CreateElement("UnselectedBallsParent", eight, {kWidth - 40, 44});
    Place(open, {0.5f, 0.5f}, {0, -22});
    // All fifteen balls, the eight included, at 46 apart from -322 to 322. With 20 on each side
    // for the ball itself they reach 342, still inside the bar's half width of 350. The row lies
    // at the same height as the two groups, so it takes their place rather than joining them.
    for (int n = 1; n <= 15; ++n) e.UnselectedBalls.push_back(BoardBall(open, n, {-322 + (n - 1) * 46.0f, 0}));
    e.UnselectedBallsParent = Ref<GameObject>(open->GetGameObject());

    // Nine-ball: balls 1..9 with the marker over the lowest.
    RectTransform* nine = board("NineballScoreboard");
    NineballScoreboard& nb = controller->Nineball;
    names(nb, nine);
    // Here ball n is at place n - 1, and the nine balls run from -184 to 184.
    for (int n = 1; n <= 9; ++n) nb.Balls.push_back(BoardBall(nine, n, {-184 + (n - 1) * 46.0f, -22}));
    // A translucent disc, 8 units larger than a ball and made after the balls so that it draws
    // over them. It starts hidden at the board's centre and has to be moved onto a ball before it
    // is shown.
    Image* marker = Picture("Indicator", nine, {48, 48}, Color{1, 1, 1, 0.35f}, {0.5f, 0.5f}, {0, 0});
    marker->SetSprite(DiscSprite());
    marker->GetGameObject()->SetActive(false);
    nb.Indicator = Ref<GameObject>(marker->GetGameObject());

    // Snooker and carom: scores in the middle, runs beside them.
    const auto numeric = [&](NumericScoreboard& n, RectTransform* b) {
        names(n, b);
        // The two scores mirror each other and are aligned inwards: the left box ends at -15 and
        // the right one starts at 15, so a growing number spreads outwards and the gap in the
        // middle stays. The runs' boxes begin where the scores' boxes end, at 105 on either side.
        n.LeftPlayerScore = Ref<Text>(BoardText(b, "0", {90, 44}, 36, kAccent, TextAnchor::MiddleRight, {-60, -22}));
        n.RightPlayerScore = Ref<Text>(BoardText(b, "0", {90, 44}, 36, kAccent, TextAnchor::MiddleLeft, {60, -22}));
        n.LeftPlayerStreak =
            Ref<Text>(BoardText(b, "", {90, 40}, 24, Color::White(), TextAnchor::MiddleRight, {-150, -22}));
        n.RightPlayerStreak =
            Ref<Text>(BoardText(b, "", {90, 40}, 24, Color::White(), TextAnchor::MiddleLeft, {150, -22}));
    };
    RectTransform* carom = board("CaromScoreboard");
    numeric(controller->Carom, carom);
    // The averages stand outside the runs: this box covers -330 to -210 and the left run starts at
    // -195.
    controller->Carom.LeftAverage =
        Ref<Text>(BoardText(carom, "", {120, 40}, 22, Color::White(), TextAnchor::MiddleLeft, {-270, -22}));
    controller->Carom.RightAverage =
        Ref<Text>(BoardText(carom, "", {120, 40}, 22, Color::White(), TextAnchor::MiddleRight, {270, -22}));
    RectTransform* snooker = board("SnookerScoreboard");
    numeric(controller->Snooker, snooker);
    // One colour for each kind of ball in the order of its points: red, yellow, green, brown,
    // blue, pink, black. The place in this table is also the place of the matching count within a
    // side.
    static constexpr Color kSnooker[7] = {{0.8f, 0.1f, 0.1f, 1},   {0.95f, 0.85f, 0.1f, 1}, {0.1f, 0.55f, 0.2f, 1},
                                          {0.45f, 0.27f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1},   {0.95f, 0.5f, 0.65f, 1},
                                          {0.08f, 0.08f, 0.08f, 1}};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 7; ++i) {
            // The dots are 22 apart. The left side runs from -330 to -198; the right starts at 330
            // - 132 = 198 and ends at 330, so the colours go left to right on both sides and are
            // not mirrored.
            const float x = (side == 0 ? -330.0f : 330.0f - 6 * 22.0f) + i * 22.0f;
            // The dots and their counts above them within the board's lower half (it ends at -kHeight / 2).
            Image* dot = Picture("SnookerBall", snooker, {20, 20}, kSnooker[i], {0.5f, 0.5f}, {x, -38});
            dot->SetSprite(DiscSprite());
            // The counts are added side by side, left first, so a count's place is side * 7 +
            // colour: the right player's blue is 7 + 4 = 11.
            controller->Snooker.BallCounts.push_back(
                Ref<Text>(BoardText(snooker, "0", {22, 18}, 14, Color::White(), TextAnchor::MiddleCenter, {x, -19})));
        }
    return controller;
}

// The centre message over the table: a header, a line and a dark band behind them.
V2CenterMessage* CentreMessage(IngameUIManager& ui, RectTransform* root) {
    // This part gets no component of its own: the message component already belongs to the
    // manager, and this only builds the view for it. Without one, nothing is made.
    V2CenterMessage* centre = ui.CenterMessage.Get();
    if (!centre) return nullptr;
    // The band is made before the two texts because all three are children of the same root, and
    // the order alone puts the band behind. It reaches from 95 to 245 above the middle and holds
    // the header (164 to 228) and the line (122 to 170).
    Image* band = Rounded("CenterMessageBackground", root, {980, 150}, Color{0.05f, 0.07f, 0.10f, 0.78f});
    Place(band->GetRectTransform(), {0.5f, 0.5f}, {0, 170});
    band->SetRaycastTarget(false);
    Text* header = UiLayout::Label(root, "", {1200, 64}, 46, Color::White());
    Place(header->GetRectTransform(), {0.5f, 0.5f}, {0, 196});
    Text* line = UiLayout::Label(root, "", {1200, 48}, 32, Color::White());
    Place(line->GetRectTransform(), {0.5f, 0.5f}, {0, 146});
    centre->HeaderText = Ref<Text>(header);
    centre->MessageText = Ref<Text>(line);
    centre->BackgroundImage = Ref<Image>(band);
    return centre;
}

// A rounded button that is placed at once, unlike HudButton. It carries an empty label the size of
// the button, handed back through the last argument for the caller to write or bind to a key. Pass
// null when the label is not needed; the close crosses do so and add their own "X".
IngameButton* PanelButton(const char* name, RectTransform* parent, Vector2 size, Color colour, Vector2 anchor,
                          Vector2 at, Text** caption) {
    Image* image = Rounded(name, parent, size, colour);
    Place(image->GetRectTransform(), anchor, at);
    auto* button = image->GetGameObject()->AddComponent<IngameButton>();
    button->SetTargetGraphic(image);
    Text* text = UiLayout::Label(image->GetRectTransform(), "", size, 28, Color::White());
    if (caption) *caption = text;
    return button;
}

// The chat at the bottom left: the quick-message button and its list, the text entry and the log
// (free text only) with its slide button and one-line view, and a speech bubble under each player panel.
V2ChatController* Chat(IngameUIManager& ui, RectTransform* root) {
    RectTransform* holder =
        Place(DefaultControls::CreateElement("MobileChatController", root, {640, 300}), {0, 0}, {24, 24});
    auto* chat = holder->GetGameObject()->AddComponent<V2ChatController>();
    chat->ChatGroup = Ref<CanvasGroup>(holder->GetGameObject()->AddComponent<CanvasGroup>());
    // These keys also decide how many quick buttons are made further down, in this order.
    chat->QuickChatMessages = {"ID_GoodLuck", "ID_NiceShot", "ID_WellPlayed", "ID_Thanks"};

    Image* log = Rounded("ChatPanel", holder, {640, 200}, Color{0.05f, 0.07f, 0.10f, 0.7f});
    Place(log->GetRectTransform(), {0, 0}, {0, 84});
    log->SetRaycastTarget(false);
    chat->ChatPanel = Ref<CanvasGroup>(log->GetGameObject()->AddComponent<CanvasGroup>());
    Text* text = UiLayout::Label(log->GetRectTransform(), "", {600, 180}, 22, Color::White());
    text->SetAlignment(TextAnchor::LowerLeft);
    chat->ChatText = Ref<Text>(text);

    // The slide button on the log's corner; while the log is away one line shows the newest message.
    auto* slide = HudButton("ChatSlideButton", holder, "_", {56, 48}, kControl);
    // Reaches 584 + 56 = 640 across and 236 + 48 = 284 up, which is the log's upper right corner.
    // It hangs on the holder and not on the log, so it stays usable when the log's canvas group is
    // faded out.
    Place(slide->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0, 0}, {584, 236});
    auto* minimize = slide->GetGameObject()->AddComponent<ChatMinimize>();
    // The same canvas group the controller holds as its chat panel, so both act on one log.
    minimize->ChatPanelGroup = chat->ChatPanel;
    minimize->ChatButtonImage = Ref<Image>(slide->GetGameObject()->GetComponent<Image>());
    Text* fake = UiLayout::Label(holder, "", {560, 40}, 22, Color::White());
    fake->SetAlignment(TextAnchor::MiddleLeft);
    Place(fake->GetRectTransform(), {0, 0}, {12, 88});
    minimize->FakeText = Ref<Text>(fake);
    chat->ChatMinimize = Ref<ChatMinimize>(minimize);

    IngameButton* quick = HudButton("ChatButton", holder, "ID_Chat", {150, 64}, kControl);
    Place(quick->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0, 0}, {0, 0});
    chat->ChatButton = Ref<IngameButton>(quick);

    // The text entry beside it; Enter sends.
    Image* entry = Rounded("InputField", holder, {474, 64}, Color{0.93f, 0.93f, 0.95f, 1});
    // The quick button is 150 wide and 16 is left as a gap, so the entry starts at 166. Its 474
    // bring it to 640, level with the log's right side.
    Place(entry->GetRectTransform(), {0, 0}, {166, 0});
    auto* field = entry->GetGameObject()->AddComponent<IngameInputField>();
    field->SetTargetGraphic(entry);
    Text* hint =
        UiLayout::Label(entry->GetRectTransform(), "ID_EnterTextHere", {440, 56}, 24, Color{0.45f, 0.45f, 0.50f, 1});
    hint->SetAlignment(TextAnchor::MiddleLeft);
    Text* typed = UiLayout::Label(entry->GetRectTransform(), "", {440, 56}, 24, Color{0.08f, 0.08f, 0.10f, 1});
    typed->SetAlignment(TextAnchor::MiddleLeft);
    // Typed text is shown as it was typed; with rich text on, tags in it would be read as
    // formatting.
    typed->SetSupportRichText(false);
    Image* caret = DefaultControls::CreateImage("Caret", typed->GetRectTransform(), {2, 0});
    caret->SetColor(Color{0.08f, 0.08f, 0.10f, 1});
    caret->SetRaycastTarget(false);
    caret->GetGameObject()->SetActive(false);
    field->SetTextComponent(typed);
    field->SetPlaceholder(hint);
    field->SetCaret(caret->GetRectTransform());
    // Takes the limit from the chat controller, so the entry never accepts more characters than
    // the controller's own bound. Change it there and both follow.
    field->SetCharacterLimit(static_cast<int>(V2ChatController::MaxChatBuffer));
    chat->InputField = Ref<IngameInputField>(field);

    // The quick messages, in a list over the button.
    Image* list = Rounded("QuickChatPanel", holder, {300, 4 * 68 + 12}, Color{kPanel.r, kPanel.g, kPanel.b, 0.96f});
    Place(list->GetRectTransform(), {0, 0}, {0, 72});
    chat->QuickChatPanel = Ref<CanvasGroup>(list->GetGameObject()->AddComponent<CanvasGroup>());
    for (std::size_t i = 0; i < chat->QuickChatMessages.size(); ++i) {
        IngameButton* line = HudButton("QuickChat" + std::to_string(i), list->GetRectTransform(),
                                       chat->QuickChatMessages[i], {280, 60}, kControl);
        // Each button is 60 high in a step of 68. The first starts 8 below the top, and the fourth
        // starts at 8 + 204 = 212 and ends at 272, which leaves 12 below it.
        Place(line->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0.5f, 1},
              {0, -8.0f - 68.0f * static_cast<float>(i)});
        // Added in the order of the messages, so a button's place is the place of its message.
        chat->ChatButtons.emplace_back(line);
    }

    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        RectTransform* bubble =
            DefaultControls::CreateElement(left ? "ThisPlayerChatBuble" : "OtherPlayerChatBuble", root, {360, 60});
        // Starts 200 below the top, 10 under the turn banner, with the same side insets as the
        // player panel.
        Place(bubble, {left ? 0.0f : 1.0f, 1}, {left ? 160.0f : -200.0f, -200});
        auto* group = bubble->GetGameObject()->AddComponent<CanvasGroup>();
        // Invisible through its group and not by being inactive, so raising the alpha shows the
        // backing and the text together. It takes no presses at any time, so it cannot block what
        // lies under it.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        Image* back = Rounded("Bubble", bubble, {360, 60}, Color{0.96f, 0.95f, 0.90f, 0.95f});
        back->SetRaycastTarget(false);
        Text* line = UiLayout::Label(bubble, "", {340, 60}, 24, Color{0.1f, 0.1f, 0.12f, 1});
        (left ? chat->ThisPlayerChatBubleCanvasGroup : chat->OtherPlayerChatBubleCanvasGroup) = Ref<CanvasGroup>(group);
        (left ? chat->ThisPlayerChatBubleText : chat->OtherPlayerChatBubleText) = Ref<Text>(line);
    }
    // The button, the log and the entry start hidden together through their holder. The bubbles
    // hang on the root instead, so they can still show while the chat itself is away.
    holder->GetGameObject()->SetActive(false);
    ui.MobileChatController = Ref<V2ChatController>(chat);
    return chat;
}

// The carom end score over the table: the agreed score with the button to offer more, the list of
// offers, the wait for the answer, and the opponent's offer to accept or reject. A tap on the carom
// scoreboard opens it.
void CaromPanel(IngameUIManager& ui, RectTransform* root) {
    RectTransform* holder = DefaultControls::CreateElement("CaromMatchPanel", root);
    holder->Stretch();
    auto* panel = holder->GetGameObject()->AddComponent<CaromMatchPanel>();
    // Makes a full-screen shade with its own canvas group and controller. The group is set before
    // Hide, and the overlay is returned closed.
    const auto overlay = [&](const char* name) {
        Image* shade = DefaultControls::CreateImage(name, holder, {100, 100});
        shade->SetColor(Color{0, 0, 0, 0.35f});
        shade->GetRectTransform()->Stretch();
        auto* controller = shade->GetGameObject()->AddComponent<OverlayController>();
        controller->ParentCanvasGroup = Ref<CanvasGroup>(shade->GetGameObject()->AddComponent<CanvasGroup>());
        controller->Hide();
        return controller;
    };
    OverlayController* mainOverlay = overlay("MainOverlay");
    panel->MainOverlay = Ref<OverlayController>(mainOverlay);
    // The views show while the main overlay does.
    RectTransform* views = DefaultControls::CreateElement("Views", holder);
    views->Stretch();
    // The overlay was already hidden before the handlers below were added, so its first hiding
    // does not reach the views and they are switched off by hand here.
    views->GetGameObject()->SetActive(false);
    GameObject* viewsObject = views->GetGameObject();
    // The views are siblings of the overlay and not its children, so they do not follow it by
    // themselves; these two handlers keep them in step.
    mainOverlay->OnShown.Add(viewsObject, [viewsObject] { viewsObject->SetActive(true); });
    mainOverlay->OnHide.Add(viewsObject, [viewsObject] { viewsObject->SetActive(false); });
    const auto view = [&](const char* name, Vector2 size) {
        // The views share one centre, 60 above the middle, and start hidden, so they are meant to
        // replace each other. The panel decides which one shows.
        Image* back = Rounded(name, views, size, Color{kPanel.r, kPanel.g, kPanel.b, 1});
        Place(back->GetRectTransform(), {0.5f, 0.5f}, {0, 60});
        back->GetGameObject()->SetActive(false);
        return back;
    };
    const auto line = [&](Image* in, const std::string& text, Vector2 at, int size, Color colour) {
        // The box is 24 taller than the font, so a score in size 72 gets 96 and is not cut at the
        // top or bottom.
        Text* t = UiLayout::Label(in->GetRectTransform(), text, {600, static_cast<float>(size) + 24.0f}, size, colour);
        Place(t->GetRectTransform(), {0.5f, 0.5f}, at);
        return Ref<Text>(t);
    };
    const auto button = [&](RectTransform* in, const char* name, const std::string& caption, Vector2 size, Vector2 at,
                            Color colour) {
        IngameButton* b = HudButton(name, in, caption, size, colour);
        Place(b->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0.5f, 0.5f}, at);
        return Ref<IngameButton>(b);
    };

    Image* main = view("MainPanel", {640, 320});
    panel->MainPanel = Ref<GameObject>(main->GetGameObject());
    panel->MainPanelCanvasGroup = Ref<CanvasGroup>(main->GetGameObject()->AddComponent<CanvasGroup>());
    line(main, "ID_MatchEndScore", {0, 110}, 32, kAccent);
    panel->MainPanelEndScore = line(main, "10", {0, 30}, 72, Color::White());
    panel->UpdateEndScoreButton =
        button(main->GetRectTransform(), "UpdateEndScoreButton", "ID_UpdateEndScore", {300, 72}, {0, -92}, kAccent);

    Image* pending = view("MatchEndScorePanel", {640, 320});
    panel->MatchEndScorePanel = Ref<GameObject>(pending->GetGameObject());
    line(pending, "ID_MatchEndScore", {0, 110}, 32, kAccent);
    panel->MatchEndScorePanelText = line(pending, "10", {0, 50}, 48, Color::White());
    // A child of the waiting view, so it disappears with it; the controller gets the object as
    // well and can switch it separately.
    Image* offered = Rounded("NewEndScoreOfferedPanel", pending->GetRectTransform(), {600, 130}, kControl);
    Place(offered->GetRectTransform(), {0.5f, 0.5f}, {0, -70});
    panel->NewEndScoreOfferedPanel = Ref<GameObject>(offered->GetGameObject());
    panel->NewEndScoreOfferedScoreText = line(offered, "", {0, 28}, 44, kAccent);
    panel->NewEndScoreOfferedStatusText = line(offered, "", {0, -30}, 26, Color::White());

    Image* theirs = view("OpponentOfferedNewScorePanel", {640, 360});
    panel->OpponentOfferedNewScorePanel = Ref<GameObject>(theirs->GetGameObject());
    panel->OpponentOfferedText = line(theirs, "", {0, 130}, 28, kAccent);
    panel->OpponentOfferedScore = line(theirs, "", {0, 60}, 72, Color::White());
    panel->CurrentMatchEndScore = line(theirs, "", {0, -14}, 26, Color::White());
    panel->AcceptButton =
        button(theirs->GetRectTransform(), "AcceptButton", "ID_Accept", {240, 72}, {-140, -116}, kAccent);
    panel->RejectButton =
        button(theirs->GetRectTransform(), "RejectButton", "ID_Reject", {240, 72}, {140, -116}, kControl);
    // Hangs on the common parent, so the one cross serves each of the views. It covers 320 to 376
    // across and so begins just where a view of 640 ends, at its upper right corner.
    panel->CaromPanelCloseButton = button(views, "CaromPanelCloseButton", "X", {56, 56}, {348, 262}, kControl);

    // The offers over their own overlay; each offer's label is its button's first child.
    panel->ScoreOverlay = Ref<OverlayController>(overlay("ScoreOverlay"));
    Image* offers = Rounded("ScoreOfferPanel", holder, {640, 220}, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    Place(offers->GetRectTransform(), {0.5f, 0.5f}, {0, -210});
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: the remainder by 3 gives the column and the first three offers take
        // the upper row. Offer 4 has column 1 and lands at (0, -50).
        const Vector2 at{-200.0f + 200.0f * static_cast<float>(i % 3), i < 3 ? 50.0f : -50.0f};
        // The caption is empty so that HudButton adds no label. The label made next is then the
        // button's first child, which is where the offer's text is looked for; it is also larger,
        // 34 against 26.
        Ref<IngameButton> offer = button(offers->GetRectTransform(), "Offer", "", {180, 80}, at, kControl);
        UiLayout::Label(offer->GetGameObject()->GetComponent<Image>()->GetRectTransform(), "", {180, 80}, 34,
                        Color::White());
    }
    panel->ScoreOfferPanel = Ref<GameObject>(offers->GetGameObject());
    offers->GetGameObject()->SetActive(false);
    ui.CaromPanel = Ref<CaromMatchPanel>(panel);

    // The carom scoreboard, tapped, opens the panel.
    ScoreboardController* boards = ui.Scoreboards.Get();
    // Reads the board that Scoreboards stored, so that has to run first. Without a carom board the
    // panel still works but gets no tap area.
    GameObject* caromBoard = boards ? boards->Carom.Root.Get() : nullptr;
    if (!caromBoard) return;
    auto* boardRect = dynamic_cast<RectTransform*>(caromBoard->GetTransform());
    // An image over the whole board with an alpha of 0: it draws nothing yet still takes the
    // press. As a child of the carom board it works only while that board is shown.
    Image* tap = DefaultControls::CreateImage("EndScoreButton", boardRect, boardRect->SizeDelta());
    tap->SetColor(Color{0, 0, 0, 0});
    auto* tapButton = tap->GetGameObject()->AddComponent<IngameButton>();
    tapButton->SetTargetGraphic(tap);
    ui.CaromScoreboardButton = Ref<IngameButton>(tapButton);
}

// The challenge line under the top edge (time, shots and score of the step), shown in challenge matches only.
IngameChallengePanel* ChallengeStats(RectTransform* root) {
    RectTransform* holder =
        Place(DefaultControls::CreateElement("IngameChallengePanel", root, {900, 56}), {0.5f, 1}, {0, -110});
    auto* panel = holder->GetGameObject()->AddComponent<IngameChallengePanel>();
    Image* back = Rounded("View", holder, {900, 56}, kShade);
    back->SetRaycastTarget(false);
    // The panel's component sits on the holder, which stays active; only this view below it is
    // switched. Build also hands the view's rectangle to the challenge panels.
    panel->View = Ref<GameObject>(back->GetGameObject());
    // One block per kind of step: time; time and shots; time, shots and score.
    auto block = [back](const char* name, bool shots, bool score) {
        RectTransform* rt = DefaultControls::CreateElement(name, back->GetRectTransform(), {880, 50});
        auto* stats = rt->GetGameObject()->AddComponent<ChallengeGameStatsPanel>();
        // The 880 units are split evenly. With time and shots there are two columns of 440,
        // centred at -220 and 220; time alone takes the full width, and three columns get about
        // 293 each.
        const float columns = 1.0f + (shots ? 1.0f : 0.0f) + (score ? 1.0f : 0.0f);
        const float width = 880.0f / columns;
        float x = -440.0f + width / 2;
        // Writes one column and then moves x to the next, so the order of the calls is the order
        // on screen. The title takes 70% of the width, aligned right, and the value the other 30%,
        // aligned left, so the two meet. In the first of two columns the title covers -440 to -132
        // and the value -132 to 0.
        auto pair = [&](Ref<Text>& title, Ref<Text>& value, const std::string& caption) {
            Text* t = UiLayout::Label(rt, caption, {width * 0.7f, 50}, 26, kAccent);
            t->SetAlignment(TextAnchor::MiddleRight);
            Place(t->GetRectTransform(), {0.5f, 0.5f}, {x - width * 0.15f, 0});
            Text* v = UiLayout::Label(rt, "", {width * 0.3f, 50}, 28, Color::White());
            v->SetAlignment(TextAnchor::MiddleLeft);
            Place(v->GetRectTransform(), {0.5f, 0.5f}, {x + width * 0.35f, 0});
            if (title.Get() == nullptr) title = Ref<Text>(t);
            value = Ref<Text>(v);
            x += width;
        };
        pair(stats->TimeLeftTitleText, stats->TimeLeftText, "");
        if (shots) pair(stats->ShotsLeftTitleText, stats->ShotsLeftText, "");
        // The stats panel has no field for the score's title, so this local takes it and is
        // dropped. That is also why its caption is written here in words, while the other titles
        // start empty and are filled through their fields.
        Ref<Text> scoreTitle;
        if (score) pair(scoreTitle, stats->CurrentScoreText, Localization::Localize("ID_Score") + " : ");
        rt->GetGameObject()->SetActive(false);
        return Ref<ChallengeGameStatsPanel>(stats);
    };
    // All three blocks lie in the same place and start hidden, as does the view around them, so
    // both the view and the fitting block have to be switched on.
    panel->GameStatsNoShotLimit = block("GameStatsNoShotLimit", false, false);
    panel->GameStatsWithShotLimit = block("GameStatsWithShotLimit", true, false);
    panel->GameStatsSnooker = block("GameStatsSnooker", true, true);
    back->GetGameObject()->SetActive(false);
    return panel;
}

// The one modal box: a title, a text and up to two buttons with a close cross, over a shade.
void MessageBoxView(IngameMessageBox& box, RectTransform* root) {
    // The box's component exists already and is passed in; this gives it a view and fills its
    // fields. It is made once and reused, with the title, the text and the captions written for
    // each message.
    RectTransform* holder = DefaultControls::CreateElement("MessageBoxPanel", root);
    holder->Stretch();
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();
    Image* panel = Rounded("Box", holder, {820, 380}, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    Place(panel->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    RectTransform* rt = panel->GetRectTransform();
    Text* title = UiLayout::Label(rt, "", {760, 60}, 38, kAccent);
    Place(title->GetRectTransform(), {0.5f, 1}, {0, -26});
    Text* text = UiLayout::Label(rt, "", {740, 170}, 30, Color::White());
    Place(text->GetRectTransform(), {0.5f, 0.5f}, {0, 20});
    Text* confirmCaption = nullptr;
    Text* cancelCaption = nullptr;
    // The two buttons are 260 wide at 150 either side of the middle, which leaves 40 between them.
    // A box with one button keeps that button at its side unless it is moved.
    IngameButton* confirm =
        PanelButton("ConfirmButton", rt, {260, 76}, kAccent, {0.5f, 0}, {-150, 30}, &confirmCaption);
    IngameButton* cancel = PanelButton("CancelButton", rt, {260, 76}, kAccent, {0.5f, 0}, {150, 30}, &cancelCaption);
    IngameButton* close = PanelButton("CloseButton", rt, {56, 56}, kControl, {1, 1}, {-14, -14}, nullptr);
    UiLayout::Label(close->GetGameObject()->GetComponent<Image>()->GetRectTransform(), "X", {56, 56}, 28,
                    Color::White());
    box.Panel = Ref<GameObject>(holder->GetGameObject());
    box.TitleText = Ref<Text>(title);
    box.DescriptionText = Ref<Text>(text);
    box.ConfirmButton = Ref<IngameButton>(confirm);
    box.CancelButton = Ref<IngameButton>(cancel);
    box.CloseButton = Ref<IngameButton>(close);
    box.ConfirmButtonText = Ref<Text>(confirmCaption);
    box.CancelButtonText = Ref<Text>(cancelCaption);
    // Hidden through the holder, so the shade goes with the box and presses reach the match again.
    holder->GetGameObject()->SetActive(false);
}

// The result at game over: the outcome, both players, the series score, the rewards and the way out.
MatchResultPanel* ResultPanel(RectTransform* root) {
    RectTransform* holder = DefaultControls::CreateElement("MatchResultPanel", root);
    holder->Stretch();
    // Two components share the work: this one on the full-screen holder, and the rewards panel on
    // the box inside it, which gets most of the fields.
    auto* result = holder->GetGameObject()->AddComponent<MatchResultPanel>();
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(Color{0, 0, 0, 0.6f});
    shade->GetRectTransform()->Stretch();
    // Tall enough for the reward lines, the Elo and XP bars under them and the buttons below those.
    Image* panel = Rounded("MatchRewardsPanel", holder, {1040, 780}, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    Place(panel->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    RectTransform* rt = panel->GetRectTransform();
    auto* rewards = panel->GetGameObject()->AddComponent<MatchRewardsPanel>();
    result->MatchRewardPanel = Ref<MatchRewardsPanel>(rewards);

    Image* light = Rounded("HeaderLight", rt, {1040, 110}, kTurnGreen);
    Place(light->GetRectTransform(), {0.5f, 1}, {0, 0});
    rewards->HeaderLight = Ref<Image>(light);
    Text* header = UiLayout::Label(rt, "", {1000, 90}, 56, Color::White());
    Place(header->GetRectTransform(), {0.5f, 1}, {0, -10});
    rewards->HeaderText = Ref<Text>(header);

    // Left is this player and right the opponent, as the score fields show. From the top of the
    // box the disc covers 140 to 290, the name 300 to 348 and the outcome 344 to 384. The score is
    // a child of the disc, so it is centred on it and moves with it.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -300.0f : 300.0f;
        Image* glow = Picture("PPGlow", rt, {150, 150}, kTurnGreen, {0.5f, 1}, {x, -140});
        glow->SetSprite(DiscSprite());
        Text* name = UiLayout::Label(rt, "", {420, 48}, 34, Color::White());
        Place(name->GetRectTransform(), {0.5f, 1}, {x, -300});
        Text* outcome = UiLayout::Label(rt, "", {420, 40}, 28, kAccent);
        Place(outcome->GetRectTransform(), {0.5f, 1}, {x, -344});
        Text* score = UiLayout::Label(glow->GetRectTransform(), "0", {150, 150}, 64, Color::White());
        (side == 0 ? rewards->PPGlowLeft : rewards->PPGlowRight) = Ref<Image>(glow);
        (side == 0 ? rewards->LeftName : rewards->RightName) = Ref<Text>(name);
        (side == 0 ? rewards->LeftOutcome : rewards->RightOutcome) = Ref<Text>(outcome);
        (side == 0 ? rewards->ThisPlayerScore : rewards->OtherPlayerScore) = Ref<Text>(score);
    }
    // Each side's level, flag and division badge around its score; this player's bars under the progress.
    ProfileGeneralInformation* profiles[2] = {rt->GetGameObject()->AddComponent<PlayerProgressInformation>(),
                                              rt->GetGameObject()->AddComponent<ProfileGeneralInformation>()};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -300.0f : 300.0f;
        ProfileGeneralInformation* profile = profiles[side];
        auto* flag =
            DefaultControls::CreateElement("FlagImage", rt, {54, 36})->GetGameObject()->AddComponent<RawImage>();
        flag->SetRaycastTarget(false);
        Place(flag->GetRectTransform(), {0.5f, 1}, {x - 120, -150});
        profile->FlagImage = Ref<RawImage>(flag);
        Image* badge = Picture("DivisionImage", rt, {64, 64}, Color::White(), {0.5f, 1}, {x + 120, -140});
        badge->SetEnabled(false);
        flag->SetEnabled(false);
        profile->DivisionImage = Ref<Image>(badge);
        profile->LevelText = Ref<Text>(LevelLine(rt, {0.5f, 1}, {x + 120, -212}, TextAnchor::MiddleCenter, 26));
        auto* picture =
            DefaultControls::CreateElement("ProfilePicture", rt, {72, 72})->GetGameObject()->AddComponent<RawImage>();
        Place(picture->GetRectTransform(), {0.5f, 1}, {x - 120, -222});
        picture->SetRaycastTarget(false);
        picture->SetEnabled(false);
        profile->ProfilePicture = Ref<RawImage>(picture);
    }
    // The profiles point at the name texts the rewards panel already has, so a name exists once on
    // screen and either component writes the same text.
    profiles[0]->Name = rewards->LeftName;
    profiles[1]->Name = rewards->RightName;
    // The cast back is right only because place 0 was created as the progress type above; keep the
    // two lines in step.
    rewards->PlayerProgress = Ref<PlayerProgressInformation>(static_cast<PlayerProgressInformation*>(profiles[0]));
    rewards->OpponentInformation = Ref<ProfileGeneralInformation>(profiles[1]);
    Text* versus = UiLayout::Label(rt, ":", {80, 150}, 64, kAccent);
    Place(versus->GetRectTransform(), {0.5f, 1}, {0, -140});

    // Starts 400 below the top and is 230 tall, so it ends at 630. The buttons at the bottom reach
    // up to 780 - 30 - 80 = 670, which leaves 40 between.
    RectTransform* progress = DefaultControls::CreateElement("RewardsAndProgress", rt, {900, 230});
    Place(progress, {0.5f, 1}, {0, -400});
    for (int i = 0; i < 3; ++i) {
        MatchRewardDescription line;
        RectTransform* row = DefaultControls::CreateElement("Reward", progress, {600, 36});
        // Three rows of 36 in steps of 38 end at 112; the total follows at 116.
        Place(row, {0.5f, 1}, {0, -i * 38.0f});
        line.Line = Ref<GameObject>(row->GetGameObject());
        line.DescriptionText =
            Ref<Text>(BoardText(row, "", {400, 36}, 26, Color::White(), TextAnchor::MiddleLeft, {-100, 0}));
        line.AmountText = Ref<Text>(BoardText(row, "", {200, 36}, 26, kAccent, TextAnchor::MiddleRight, {200, 0}));
        rewards->RewardDescriptions.push_back(line);
    }
    RectTransform* totalRow = DefaultControls::CreateElement("TotalReward", progress, {600, 36});
    Place(totalRow, {0.5f, 1}, {0, -116});
    rewards->TotalReward.Line = Ref<GameObject>(totalRow->GetGameObject());
    rewards->TotalReward.DescriptionText =
        Ref<Text>(BoardText(totalRow, "", {400, 36}, 28, kAccent, TextAnchor::MiddleLeft, {-100, 0}));
    rewards->TotalReward.AmountText =
        Ref<Text>(BoardText(totalRow, "", {200, 36}, 28, kAccent, TextAnchor::MiddleRight, {200, 0}));
    // The Elo and XP figures, each over its bar, under the total.
    rewards->EloText = Ref<Text>(BoardText(progress, "", {300, 36}, 24, Color::White(), TextAnchor::MiddleLeft, {}));
    rewards->XPText = Ref<Text>(BoardText(progress, "", {300, 36}, 24, Color::White(), TextAnchor::MiddleRight, {}));
    // BoardText places by the centre, so the empty position above is only a stand-by and these
    // calls set the real one from the block's top. Each figure is centred over its bar, 300 to
    // either side.
    Place(rewards->EloText->GetRectTransform(), {0.5f, 1}, {-300, -168});
    Place(rewards->XPText->GetRectTransform(), {0.5f, 1}, {300, -168});
    PlayerProgressInformation* bars = rewards->PlayerProgress.Get();
    // The bars' component shares the figures' texts with the rewards panel instead of having its
    // own.
    bars->EloText = rewards->EloText;
    bars->XPText = rewards->XPText;
    for (int i = 0; i < 2; ++i) {
        Slider* slider = DefaultControls::CreateSlider(i == 0 ? "EloSlider" : "XPSlider", progress, {300, 14});
        Place(dynamic_cast<RectTransform*>(slider->GetTransform()), {0.5f, 1}, {i == 0 ? -300.0f : 300.0f, -210});
        // These sliders only show a value, so the player cannot drag them. The starting 0 is set
        // without notifying, so no change handler runs during the build.
        slider->SetInteractable(false);
        slider->SetValueWithoutNotify(0);
        // The track shows against the panel, so an empty bar still reads as a bar.
        if (Transform* track = slider->GetTransform()->Find("Background"))
            if (auto* back = track->GetGameObject()->GetComponent<Image>())
                back->SetColor(Color{0.30f, 0.34f, 0.42f, 1});
        (i == 0 ? bars->EloSlider : bars->XPSlider) = Ref<Slider>(slider);
        // A bar is 300 wide, so the Elo bar ends at -150 and the XP bar at 450. The bursts are
        // centred 20 past those ends, over the tips of the bars.
        Image* burst = Picture(i == 0 ? "EloAnimation" : "XPAnimation", progress, {90, 90}, Color{1, 0.9f, 0.4f, 0.8f},
                               {0.5f, 1}, {i == 0 ? -130.0f : 470.0f, -150});
        burst->SetSprite(DiscSprite());
        (i == 0 ? bars->EloAnimation : bars->XPAnimation) = Ref<GameObject>(burst->GetGameObject());
    }
    rewards->RewardsAndProgress = Ref<GameObject>(progress->GetGameObject());
    Text* notRanked = UiLayout::Label(rt, "ID_NotRanked", {900, 60}, 28, Color{0.8f, 0.82f, 0.86f, 1});
    Place(notRanked->GetRectTransform(), {0.5f, 1}, {0, -430});
    // Lies in the area of the rewards block, 430 to 490 below the top, so it takes that block's
    // place. Each has its own object so that they can be switched separately.
    rewards->NotRankedText = Ref<GameObject>(notRanked->GetGameObject());

    Text* lobbyCaption = nullptr;
    Text* rematchCaption = nullptr;
    IngameButton* lobby =
        PanelButton("LobbyButton", rt, {300, 80}, Color{0.16f, 0.42f, 0.78f, 1}, {0.5f, 0}, {-180, 30}, &lobbyCaption);
    IngameButton* rematch = PanelButton("RematchButton", rt, {300, 80}, kAccent, {0.5f, 0}, {180, 30}, &rematchCaption);
    GuiLocalize::Bind(lobbyCaption, "ID_ReturnToLobby");
    GuiLocalize::Bind(rematchCaption, "ID_Rematch");
    // The way out belongs to the outer result panel, the rematch to the rewards panel.
    result->LobbyButton = Ref<IngameButton>(lobby);
    rewards->RematchButton = Ref<IngameButton>(rematch);

    // The rewarded-video offer right of the reward column, centred on it and a gap clear of its amounts and
    // of the XP figure under it, its star shine turning behind it.
    Text* videoCaption = nullptr;
    // The button covers 310 to 510 from the box's middle, and the reward rows end at 300, so 10
    // are left between them. Downwards it covers 438 to 514, centred on 476, the middle of the
    // rows and the total (400 to 552). The XP figure starts at 568.
    IngameButton* video = PanelButton("FreeVideoButton", rt, {200, 76}, Color{0.55f, 0.25f, 0.75f, 1}, {1, 1},
                                      {-10, -438}, &videoCaption);
    RectTransform* shineHolder =
        Place(DefaultControls::CreateElement("Shine", UiLayout::RectOf(video), {56, 56}), {0, 0.5f}, {4, 0});
    // Centred in its holder with a central pivot, so it turns on the spot. The animation sits on
    // the holder but turns only this picture.
    Image* shine = Picture("ShineImage", shineHolder, {56, 56}, Color{1, 1, 1, 0.6f}, {0.5f, 0.5f}, {0, 0});
    shine->SetSprite(ChallengePictures::Stars()[1]);
    auto* rotate = shineHolder->GetGameObject()->AddComponent<UIAnimation>();
    rotate->AnimatedObject = Ref<Transform>(shine->GetRectTransform());
    rotate->Speed = 2.0f;
    // The caption right of the star, a margin clear of the button's edge (long ones wrap to two lines).
    videoCaption->GetRectTransform()->SetAnchoredPosition({28, 0});
    videoCaption->GetRectTransform()->SetSizeDelta({128, 64});
    videoCaption->SetFontSize(22);
    rewards->FreeVideoButtonObj = Ref<IngameButton>(video);
    rewards->FreeVideoButtonText = Ref<Text>(videoCaption);
    rewards->VideoShineRotateAnimation = Ref<UIAnimation>(rotate);
    video->GetGameObject()->SetActive(false);
    holder->GetGameObject()->SetActive(false);
    return result;
}

// An in-match shop: four rows of offers (what, how much, price, buy) and a close cross, over a shade.
IngamePaymentPanel* ShopPanel(const char* name, RectTransform* root, QuendraService::PriceType type,
                              const char* titleKey) {
    RectTransform* holder = DefaultControls::CreateElement(name, root);
    holder->Stretch();
    holder->GetGameObject()->AddComponent<ShowHideAnimation>();
    auto* shop = holder->GetGameObject()->AddComponent<IngamePaymentPanel>();
    // The type tells the two shops apart, chips and gold; both are built here and differ only in
    // it, in the title and in the colour of the coin.
    shop->PaymentItemType = type;
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();
    Image* panel = Rounded("Shop", holder, {920, 640}, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    Place(panel->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    RectTransform* rt = panel->GetRectTransform();
    Place(UiLayout::Label(rt, titleKey, {800, 70}, 40, kAccent)->GetRectTransform(), {0.5f, 1}, {0, -20});
    for (int i = 0; i < 4; ++i) {
        Image* back = Rounded("PaymentItem", rt, {840, 112}, kControl);
        // Rows of 112 in steps of 124, so 12 are left between them. The fourth starts at 110 + 372
        // = 482 and ends at 594, inside the 640 of the box; a fifth would not fit.
        Place(back->GetRectTransform(), {0.5f, 1}, {0, -110.0f - i * 124.0f});
        RectTransform* row = back->GetRectTransform();
        IngamePaymentPanel::Row line;
        line.Root = Ref<GameObject>(back->GetGameObject());
        Image* coin = Picture("ItemSprite", row, {72, 72},
                              type == QuendraService::PriceType::Gold ? kAccent : Color{0.85f, 0.2f, 0.2f, 1},
                              {0, 0.5f}, {22, 0});
        coin->SetSprite(DiscSprite());
        line.ItemSprite = Ref<Image>(coin);
        line.AmountText =
            Ref<Text>(BoardText(row, "", {220, 48}, 34, Color::White(), TextAnchor::MiddleLeft, {-200, 16}));
        line.DescriptionText = Ref<Text>(
            BoardText(row, "", {300, 36}, 22, Color{0.8f, 0.82f, 0.86f, 1}, TextAnchor::MiddleLeft, {-160, -26}));
        Text* price = nullptr;
        // The price is the buy button's own caption, so writing the price text labels the button.
        IngameButton* buy = PanelButton("BuyButton", row, {240, 80}, kTurnGreen, {1, 0.5f}, {-18, 0}, &price);
        line.PriceText = Ref<Text>(price);
        line.BuyButton = Ref<IngameButton>(buy);
        // A row shows once it holds an offer.
        back->GetGameObject()->SetActive(false);
        shop->PaymentItems.push_back(line);
    }
    IngameButton* close = PanelButton("CloseButton", rt, {56, 56}, kControl, {1, 1}, {-14, -14}, nullptr);
    UiLayout::Label(close->GetGameObject()->GetComponent<Image>()->GetRectTransform(), "X", {56, 56}, 28,
                    Color::White());
    shop->CloseButton = Ref<IngameButton>(close);
    // Takes the place of the rows when there is something to say instead of offers; it starts
    // hidden.
    shop->NoShopText = Ref<Text>(UiLayout::Label(rt, "", {760, 120}, 30, Color{0.8f, 0.82f, 0.86f, 1}));
    shop->NoShopText->GetGameObject()->SetActive(false);
    holder->GetGameObject()->SetActive(false);
    return shop;
}

// One player's block of the details popup: who, level and Elo, statistics, stat bars and the five slots.
InGameDetailedPlayerInfo* DetailBlock(RectTransform* parent, bool left) {
    // The blocks are 540 wide and centred 290 from the middle, so they cover 20 to 560 on either
    // side. That leaves 40 between them and 20 to the frame's edge at 580.
    const float x = left ? -290.0f : 290.0f;
    Image* back = Rounded(left ? "LeftPlayerInfo" : "RightPlayerInfo", parent, {540, 600}, kControl);
    Place(back->GetRectTransform(), {0.5f, 0.5f}, {x, -20});
    RectTransform* rt = back->GetRectTransform();
    auto* block = back->GetGameObject()->AddComponent<InGameDetailedPlayerInfo>();
    Image* photo = Picture("UserImage", rt, {96, 96},
                           left ? Color{0.22f, 0.45f, 0.78f, 1} : Color{0.78f, 0.32f, 0.26f, 1}, {0, 1}, {24, -24});
    photo->SetSprite(DiscSprite());
    // The player's picture covers the disc once it is there.
    auto* picture = DefaultControls::CreateElement("UserPicture", photo->GetRectTransform(), {96, 96})
                        ->GetGameObject()
                        ->AddComponent<RawImage>();
    Place(picture->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    picture->SetRaycastTarget(false);
    picture->SetEnabled(false);
    block->UserImage = Ref<RawImage>(picture);
    // Positions count from the block's centre. The photo ends at -150, and both the name and the
    // level start at -130, so they line up 20 to its right; the Elo follows at 20.
    block->NameText = Ref<Text>(BoardText(rt, "", {300, 44}, 32, Color::White(), TextAnchor::MiddleLeft, {20, 250}));
    block->LevelText = Ref<Text>(BoardText(rt, "", {140, 34}, 24, kAccent, TextAnchor::MiddleLeft, {-60, 206}));
    block->EloText = Ref<Text>(BoardText(rt, "", {140, 34}, 24, kAccent, TextAnchor::MiddleLeft, {90, 206}));
    auto* flag = DefaultControls::CreateElement("FlagImage", rt, {48, 32})->GetGameObject()->AddComponent<RawImage>();
    Place(flag->GetRectTransform(), {1, 1}, {-24, -28});
    block->FlagImage = Ref<RawImage>(flag);
    block->DivisionImage = Ref<Image>(Picture("DivisionImage", rt, {56, 56}, Color::White(), {1, 1}, {-84, -18}));
    block->DivisionImage->SetEnabled(false);
    flag->SetEnabled(false);
    RectTransform* stats =
        Place(DefaultControls::CreateElement("StatisticsParent", rt, {500, 160}), {0.5f, 1}, {0, -140});
    block->StatisticsParent = Ref<GameObject>(stats->GetGameObject());
    for (int i = 0; i < 4; ++i) {
        PlayerStatisticsDescription row;
        row.DescriptionText = Ref<Text>(
            BoardText(stats, "", {300, 36}, 24, Color::White(), TextAnchor::MiddleLeft, {-90, 60 - i * 40.0f}));
        row.AmountText =
            Ref<Text>(BoardText(stats, "", {180, 36}, 24, kAccent, TextAnchor::MiddleRight, {150, 60 - i * 40.0f}));
        block->Statistics.push_back(row);
    }
    // Stat bars: the opponent's four summary bars, this player's four rows of ten cells.
    RectTransform* bars =
        Place(DefaultControls::CreateElement("StatIconsParentObject", rt, {500, 120}), {0.5f, 1}, {0, -302});
    block->StatIconsParentObject = Ref<GameObject>(bars->GetGameObject());
    const char* captions[] = {"ID_Power", "ID_Spin", "ID_Aim", "ID_Time"};
    for (int i = 0; i < 4; ++i) {
        const float y = 42 - i * 28.0f;
        BoardText(bars, captions[i], {120, 28}, 20, Color{0.8f, 0.82f, 0.86f, 1}, TextAnchor::MiddleLeft, {-180, y});
        if (left) {
            // Chosen by reference, so the cells go straight into the block's own lists. The order
            // has to match the captions above: power, spin, aim (the helper cells) and time.
            auto& cells = i == 0   ? block->PowerCells
                          : i == 1 ? block->SpinCells
                          : i == 2 ? block->HelperCells
                                   : block->TimeCells;
            for (int c = 0; c < 10; ++c)
                cells.emplace_back(Picture("Cell", bars, {26, 18}, Color::White(), {0.5f, 0.5f}, {-80 + c * 30.0f, y}));
        } else {
            // The bar covers -93 to 203, the same stretch as the ten cells on the left (26 wide,
            // 30 apart), so both blocks look alike. The index follows the caption order.
            Image* bar = Picture("SummaryBar", bars, {296, 18}, Color::White(), {0.5f, 0.5f}, {55, y});
            block->SummaryBars[static_cast<std::size_t>(i)] = Ref<Image>(bar);
        }
    }
    RectTransform* slots = Place(DefaultControls::CreateElement("ItemSlots", rt, {500, 90}), {0.5f, 0}, {0, 80});
    block->ItemSlots = Ref<GameObject>(slots->GetGameObject());
    for (std::size_t i = 0; i < 5; ++i) {
        const float sx = -200 + static_cast<float>(i) * 100.0f;
        // The empty slot and the item button lie in the same place, 100 apart from slot to slot.
        // The block holds both as objects, so one is shown in place of the other.
        Image* empty = Rounded("NotEquippedContent", slots, {88, 88}, kShade);
        Place(empty->GetRectTransform(), {0.5f, 0.5f}, {sx, 0});
        Text* name = nullptr;
        IngameButton* item = PanelButton("ItemButton", slots, {88, 88}, kPanel, {0.5f, 0.5f}, {sx, 0}, &name);
        name->SetFontSize(14);
        // The item's picture over the button, under its name; the empty slot keeps its plain shade.
        auto* picture =
            DefaultControls::CreateElement("ItemImage", dynamic_cast<RectTransform*>(item->GetTransform()), {80, 80})
                ->GetGameObject()
                ->AddComponent<RawImage>();
        picture->SetRaycastTarget(false);
        picture->SetEnabled(false);
        // The button already has its name label as a child, and a new child draws on top. Moving
        // the picture to the front of the list puts it under the name.
        picture->GetTransform()->SetSiblingIndex(0);
        block->InGameItems[i].ItemImage = Ref<RawImage>(picture);
        block->InGameItems[i].NotEquippedContent = Ref<GameObject>(empty->GetGameObject());
        block->InGameItems[i].EquippedContent = Ref<GameObject>(item->GetGameObject());
        block->InGameItems[i].ItemButton = Ref<IngameButton>(item);
        block->InGameItems[i].ItemName = Ref<Text>(name);
    }
    // Only the opponent's block gets this button; in this player's block the field stays empty.
    if (!left) {
        Text* caption = nullptr;
        IngameButton* add = PanelButton("AddFriendButton", rt, {240, 56}, kTurnGreen, {0.5f, 0}, {0, 12}, &caption);
        GuiLocalize::Bind(caption, "ID_AddFriend");
        block->AddFriendButton = Ref<IngameButton>(add);
    }
    // The cell pictures (empty, active, passive) and the summary bar's eleven fills.
    for (Color32 c : {Color32{64, 72, 84, 255}, Color32{245, 196, 66, 255}, Color32{115, 115, 115, 255}})
        block->StatBarSprites.push_back(Sprite::FromTexture(Texture::Create(2, 2, c)));
    // One picture for each level from 0 to 10, ends included, so the list has eleven and the level
    // is the index. Level 7 colours pixels 0 to 6 gold and leaves three slate; level 0 leaves all
    // ten slate.
    for (int level = 0; level <= 10; ++level) {
        auto texture = Texture::Create(10, 1, Color32{64, 72, 84, 255});
        for (int px = 0; px < level; ++px) texture->SetPixel(px, 0, Color32{245, 196, 66, 255});
        texture->Apply();
        block->StatSprites.push_back(Sprite::FromTexture(texture));
    }
    return block;
}

// The please-wait overlay over everything while the lobby loads.
SceneTransitionPanel* TransitionPanel(RectTransform* root) {
    RectTransform* holder = DefaultControls::CreateElement("TransitionPanel", root);
    holder->Stretch();
    holder->GetGameObject()->AddComponent<ShowHideAnimation>();
    auto* panel = holder->GetGameObject()->AddComponent<SceneTransitionPanel>();
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(Color{0, 0, 0, 0.8f});
    shade->GetRectTransform()->Stretch();
    panel->Title = Ref<Text>(UiLayout::Label(holder, "", {900, 90}, 48, Color::White()));
    holder->GetGameObject()->SetActive(false);
    return panel;
}

// Both players' blocks side by side in one frame, with one cross for the two; it starts hidden
// like the other pages.
PlayerDetailsPanel* DetailsPanel(RectTransform* root) {
    RectTransform* holder = DefaultControls::CreateElement("PlayerDetailsPanel", root);
    holder->Stretch();
    holder->GetGameObject()->AddComponent<ShowHideAnimation>();
    auto* panel = holder->GetGameObject()->AddComponent<PlayerDetailsPanel>();
    Image* shade = DefaultControls::CreateImage("Shade", holder, {100, 100});
    shade->SetColor(kShade);
    shade->GetRectTransform()->Stretch();
    Image* frame = Rounded("Details", holder, {1160, 740}, Color{kPanel.r, kPanel.g, kPanel.b, 1});
    Place(frame->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    panel->LeftPlayerInfo = Ref<InGameDetailedPlayerInfo>(DetailBlock(frame->GetRectTransform(), true));
    panel->RightPlayerInfo = Ref<InGameDetailedPlayerInfo>(DetailBlock(frame->GetRectTransform(), false));
    IngameButton* close =
        PanelButton("CloseButton", frame->GetRectTransform(), {56, 56}, kControl, {1, 1}, {-10, -10}, nullptr);
    UiLayout::Label(close->GetGameObject()->GetComponent<Image>()->GetRectTransform(), "X", {56, 56}, 28,
                    Color::White());
    panel->CloseButton = Ref<IngameButton>(close);
    holder->GetGameObject()->SetActive(false);
    return panel;
}

} // namespace

// Call once for a manager: each call makes new canvases and overwrites the references. The centre
// message and the message box must already be set in the manager, because their views are built
// only for components that exist. The HUD is returned and is also stored in the manager near the
// end.
IngameHUD* MatchHudBuilder::Build(IngameUIManager& ui) {
    Canvas* canvas = DefaultControls::CreateCanvas("IngameHUD_Canvas", 10);
    auto* root = dynamic_cast<RectTransform*>(canvas->GetTransform());
    RectTransform* hudRect = DefaultControls::CreateElement("IngameHUD", root);
    hudRect->Stretch();
    auto* hud = hudRect->GetGameObject()->AddComponent<IngameHUD>();
    hud->IngameUIManager = Ref<IngameUIManager>(&ui);

    // Usable only once the room has loaded or the loading cool-down has passed.
    IngameButton* menu = HudButton("MenuButton", hudRect, "ID_Menu", {120, 72}, kControl);
    Place(menu->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0, 1}, {28, -28});
    menu->SetInteraction(false, false);
    hud->MenuButton = Ref<IngameButton>(menu);

    // The open menu and its shade draw over the centre messages and the player panels.
    Canvas* menuCanvas = DefaultControls::CreateCanvas("IngameMenu_Canvas", 15);
    RectTransform* menuRect =
        DefaultControls::CreateElement("IngameMenu", dynamic_cast<RectTransform*>(menuCanvas->GetTransform()));
    menuRect->Stretch();
    // A button over the whole screen, so a press beside the menu lands on it. It is made before
    // the panel and therefore lies under it.
    IngameButton* shade = HudButton("CloseMenuBackground", menuRect, "", {100, 100}, kShade);
    shade->GetGameObject()->GetComponent<Image>()->GetRectTransform()->Stretch();
    hud->CloseMenuBackground = Ref<IngameButton>(shade);

    Image* panel = DefaultControls::CreateImage("MenuPanel", menuRect, {560, 600});
    panel->SetColor(kPanel);
    Place(UiLayout::Label(panel->GetRectTransform(), "ID_Menu", {400, 60}, 36, kAccent)->GetRectTransform(), {0.5f, 1},
          {0, -24});
    Text* exitCaption = nullptr;
    IngameButton* exit = PanelButton("ExitButton", panel->GetRectTransform(), {400, 84}, Color{0.16f, 0.42f, 0.78f, 1},
                                     {0.5f, 0.5f}, {0, -30}, &exitCaption);
    GuiLocalize::Bind(exitCaption, "ID_ReturnToLobby");
    hud->ExitButton = Ref<IngameButton>(exit);
    Text* settingsCaption = nullptr;
    IngameButton* settingsButton = PanelButton("SettingsButton", panel->GetRectTransform(), {400, 84}, kControl,
                                               {0.5f, 0.5f}, {0, 70}, &settingsCaption);
    settingsCaption->GetGameObject()->AddComponent<GuiLocalize>()->SetKey("ID_Settings");
    // Two buttons in the same place, one for each state. The caption names what a press does, so
    // the button for muted sound reads "ID_Unmute".
    for (bool muted : {false, true}) {
        Text* caption = nullptr;
        IngameButton* sound = PanelButton(muted ? "SoundOffButton" : "SoundOnButton", panel->GetRectTransform(),
                                          {400, 84}, kControl, {0.5f, 0.5f}, {0, -130}, &caption);
        GuiLocalize::Bind(caption, muted ? "ID_Unmute" : "ID_Mute");
        (muted ? ui.SoundOffButton : ui.SoundOnButton) = Ref<IngameButton>(sound);
    }
    // The in-match shops, side by side under the menu's title.
    IngameButton* shopButtons[2] = {};
    for (int i = 0; i < 2; ++i) {
        Text* caption = nullptr;
        // Two widths of 195 with 10 between them cover -200 to 200, the same as the buttons of 400
        // below. What they do is set further down, after the shops are built.
        shopButtons[i] = PanelButton(i == 0 ? "BuyChipsButton" : "BuyGoldButton", panel->GetRectTransform(), {195, 72},
                                     kTurnGreen, {0.5f, 0.5f}, {i == 0 ? -102.5f : 102.5f, 165}, &caption);
        GuiLocalize::Bind(caption, i == 0 ? "ID_BuyChips" : "ID_BuyGold");
    }
    panel->GetGameObject()->SetActive(false);
    hud->MenuPanel = Ref<GameObject>(panel->GetGameObject());
    // Listed from top to bottom as they stand on screen. The focus fallback below takes the first
    // active entry, so this order also decides where a pad lands. The sound buttons are read back
    // from the manager, so the loop that makes them has to come first.
    for (IngameButton* entry :
         {shopButtons[0], shopButtons[1], settingsButton, exit, ui.SoundOnButton.Get(), ui.SoundOffButton.Get()}) {
        UiLayout::FocusFrame(entry);
        hud->MenuEntries.push_back(Ref<IngameButton>(entry));
    }

    IngameButton* close = HudButton("CloseMenuButton", menuRect, "X", {64, 64}, kControl);
    // Sits on the panel's upper right corner but hangs on the menu's root, so hiding the panel
    // alone does not hide it; the HUD holds it separately.
    Place(close->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {0.5f, 0.5f}, {250, 270});
    hud->CloseMenuButton = Ref<IngameButton>(close);

    IngameButton* fine = HudButton("EnablePreciseAimButton", hudRect, "ID_FineAim", {180, 72}, kControl);
    Place(fine->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -220});
    hud->EnablePreciseAimButton = Ref<IngameButton>(fine);
    // Lies exactly over the fine aim button; the two are a pair, of which one is to be seen at a
    // time.
    IngameButton* normal = HudButton("DisablePreciseAimButton", hudRect, "ID_NormalAim", {180, 72}, kAccent);
    Place(normal->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -220});
    hud->DisablePreciseAimButton = Ref<IngameButton>(normal);

    // Snooker's two turn buttons beside the power bar; the rules show them when they are allowed.
    IngameButton* concede = HudButton("ConcedeButton", hudRect, "ID_Concede", {180, 72}, kConcedeRed);
    Place(concede->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, -20});
    concede->GetGameObject()->SetActive(false);
    ui.ConcedeButton = Ref<IngameButton>(concede);
    IngameButton* skip = HudButton("SkipTurnButton", hudRect, "ID_SkipTurn", {180, 72}, kAccent);
    Place(skip->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {kBesideBar, 80});
    skip->GetGameObject()->SetActive(false);
    ui.SkipTurnButton = Ref<IngameButton>(skip);

    // Under the power bar, at the screen's edge: beside the bar it would stand over the table's side in
    // the top view and hide a ball there.
    auto* camera = HudButton<V2CameraUIManager>("CameraButton", hudRect, "ID_Camera", {150, 72}, kControl);
    // Shares the bar's inset of 24. It covers -260 to -332, and the bar ends at -220, so 40 are
    // left between.
    Place(camera->GetGameObject()->GetComponent<Image>()->GetRectTransform(), {1, 0.5f}, {-kBarInset, -296});
    ui.CameraUIMgr = Ref<V2CameraUIManager>(camera);

    ui.PowerController = Ref<V2PowerController>(PowerBar(hudRect));
    ui.SpinController = Ref<V2SpinController>(SpinSelector(ui, hudRect));
    TutorialHintsBuilder::Build(ui, hudRect);
    NotificationBannerBuilder::Build(root, true);

    // The panels come before the banners because each banner takes over its panel's timer.
    ui.LeftPlayerInfo = Ref<V2PlayerInfo>(PlayerPanel("LeftPlayerInfo", root, true));
    ui.RightPlayerInfo = Ref<V2PlayerInfo>(PlayerPanel("RightPlayerInfo", root, false));
    ui.LeftPlayerTurnIndicator = Ref<TurnIndicator>(
        Banner("LeftTurnIndicator", root, TurnIndicator::PlayerSideType::LeftPlayer, ui.LeftPlayerInfo.Get()));
    ui.RightPlayerTurnIndicator = Ref<TurnIndicator>(
        Banner("RightTurnIndicator", root, TurnIndicator::PlayerSideType::RightPlayer, ui.RightPlayerInfo.Get()));
    ui.Scoreboards = Ref<ScoreboardController>(Scoreboards(root));
    CentreMessage(ui, root);
    IngameChallengePanel* challenge = ChallengeStats(root);
    Chat(ui, root);
    TutorialHintsBuilder::BuildOverlay(ui, root);
    // Over everything else: the result panel, then the modal box.
    Canvas* top = DefaultControls::CreateCanvas("IngameOverlay_Canvas", 20);
    auto* topRoot = dynamic_cast<RectTransform*>(top->GetTransform());
    CaromPanel(ui, topRoot);
    ui.MatchResultPanel = Ref<MatchResultPanel>(ResultPanel(topRoot));
    // The settings page opens from the menu over the match; the menu stays open below it.
    SettingsPanel* settingsPage = SettingsPanelBuilder::BuildForMatch(topRoot, SettingsPanelBuilder::SharedSettings());
    // Set here and not where the button is made, because the page it opens does not exist before
    // this point.
    settingsButton->Initialize(
        &ui, [settingsPage] { settingsPage->ShowPanel(); }, true);
    ui.PlayerDetailsPanel = Ref<PlayerDetailsPanel>(DetailsPanel(topRoot));
    ui.TransitionPanel = Ref<SceneTransitionPanel>(TransitionPanel(topRoot));
    // A tap on either player panel opens the details.
    for (V2PlayerInfo* info : {ui.LeftPlayerInfo.Get(), ui.RightPlayerInfo.Get()}) {
        // The panel's frame becomes the button's target. The disc and the timer's pictures on it
        // take no presses, so a tap on them counts for the panel.
        auto* tap = info->GetGameObject()->AddComponent<IngameButton>();
        tap->SetTargetGraphic(info->GetGameObject()->GetComponent<Image>());
        tap->Initialize(
            &ui,
            [hub = Ref<IngameUIManager>(&ui)] {
                // The manager and the details panel are looked up at the moment of the tap, so the
                // tap does nothing if either is gone.
                if (PlayerDetailsPanel* details = hub.Get() ? hub->PlayerDetailsPanel.Get() : nullptr)
                    details->ShowOnPlayerTap();
            },
            true);
    }
    ui.IngameBuyChipPanel =
        Ref<GuiPanel>(ShopPanel("IngameBuyChipPanel", topRoot, QuendraService::PriceType::Chip, "ID_BuyChips"));
    ui.IngameBuyGoldPanel =
        Ref<GuiPanel>(ShopPanel("IngameBuyGoldPanel", topRoot, QuendraService::PriceType::Gold, "ID_BuyGold"));
    shopButtons[0]->Initialize(
        &ui,
        [hub = Ref<IngameUIManager>(&ui)] {
            if (IngameUIManager* h = hub.Get()) h->ShowPaymentPanelChip();
        },
        true);
    shopButtons[1]->Initialize(
        &ui,
        [hub = Ref<IngameUIManager>(&ui)] {
            if (IngameUIManager* h = hub.Get()) h->ShowPaymentPanelGold();
        },
        true);
    if (IngameMessageBox* box = ui.MessageBox.Get()) MessageBoxView(*box, topRoot);
    // Hands over the challenge line's component and the rectangle of its view, so ChallengeStats
    // has to run first.
    ChallengePanelsBuilder::Build(*challenge, topRoot, challenge->View->GetComponent<RectTransform>());
    // Over everything while a purchase is on its way: it takes every press.
    Image* blocker = DefaultControls::CreateImage("Blocker", topRoot, {100, 100});
    blocker->SetColor(Color{0, 0, 0, 0.25f});
    blocker->GetRectTransform()->Stretch();
    blocker->GetGameObject()->SetActive(false);
    ui.Blocker = Ref<GameObject>(blocker->GetGameObject());
    ui.IngameHUD = Ref<IngameHUD>(hud);
    // The badges the result, the details and the scoreboard show, the same as the lobby's.
    ui.DivisionSprite = [](std::string_view division) { return DivisionEmblems::ForDivision(division); };
    // Takes the first emblem in the list as the lowest division, so the list must not be empty and
    // must start with that one.
    ui.LowestDivisionName = DivisionEmblems::All().front().Name;
    // Pads and keys: the hub's button map, current while the match runs, and the sticks and keys at the table.
    GameObject* pad = GameObject::Create("KorvelInputManager");
    auto* padInput = pad->AddComponent<KorvelInputManager>();
    padInput->Initialize(static_cast<IPanelHost*>(&ui));
    // A direction or South with nothing in focus lands on the topmost open box or page, so a pad alone
    // answers the quit box and leaves the result panel.
    padInput->FocusFallback = [hub = Ref<IngameUIManager>(&ui),
                               settings = Ref<SettingsPanel>(settingsPage)]() -> Selectable* {
        IngameUIManager* h = hub.Get();
        if (!h) return nullptr;
        // Gives the first control under the root that can be used, in child order, or null if the
        // root is missing, hidden or holds none.
        const auto first = [](const Component* root) -> Selectable* {
            if (!root || !root->GetGameObject()->ActiveInHierarchy()) return nullptr;
            for (Selectable* control : root->GetGameObject()->GetComponentsInChildren<Selectable>())
                if (control->IsInteractable()) return control;
            return nullptr;
        };
        // Prefers confirm, then cancel, then the cross, and passes over those that are hidden or
        // disabled, so a box with only a cross gives the cross. If none can be used, the search
        // goes on with the pages below.
        if (IngameMessageBox* box = h->MessageBox.Get(); box && box->IsShown())
            for (const Ref<IngameButton>& b : {box->ConfirmButton, box->CancelButton, box->CloseButton})
                if (IngameButton* button = b.Get();
                    button && button->GetGameObject()->ActiveInHierarchy() && button->IsInteractable())
                    return button;
        if (SettingsPanel* page = settings.Get(); page && page->IsVisible) {
            // The page's own choice goes first; the first usable control stands in when it names
            // none.
            if (Selectable* preferred = page->DefaultHighlightedButton.Get()) return preferred;
            if (Selectable* control = first(page)) return control;
        }
        for (GuiPanel* panel : {h->IngameBuyChipPanel.Get(), h->IngameBuyGoldPanel.Get(),
                                static_cast<GuiPanel*>(h->PlayerDetailsPanel.Get())})
            if (panel && panel->IsVisible)
                if (Selectable* control = first(panel)) return control;
        // Returns here even when the result has no usable control, so the menu is not tried while
        // the result is shown.
        if (MatchResultPanel* result = h->MatchResultPanel.Get(); result && result->IsVisible()) return first(result);
        // The entries are tried in the order they were added, so with the shops hidden the focus
        // goes to the settings button.
        if (IngameHUD* shownHud = h->IngameHUD.Get(); shownHud && shownHud->IsMenuOpen())
            for (const Ref<IngameButton>& entry : shownHud->MenuEntries)
                if (IngameButton* b = entry.Get(); b && b->GetGameObject()->ActiveInHierarchy()) return b;
        return nullptr;
    };
    // The input manager, the table control and the adapter share one object outside the canvases,
    // so hiding any part of the interface does not stop them.
    auto* control = pad->AddComponent<MatchGamepadControl>();
    control->Hub = Ref<IngameUIManager>(&ui);
    control->InGamePadAdapter = Ref<GamePadAdapter>(pad->AddComponent<GamePadAdapter>());
    return hud;
}

} // namespace Quendra
