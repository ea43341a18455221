/*
 * Assembles the widget trees of the in-match tutorial in code and hands their references to the
 * components that run them. Build makes the manager object, the gesture hints and the target line,
 * then calls Initialize once those references are in place. CameraHint and ShootHint are
 * templates: they share the title strip, panel and hand helpers and fill in the fields of
 * whichever overlay type they are given. BuildOverlay makes a separate tree for the module text
 * and its buttons and ties it to the match interface. The hints and the overlay leave here
 * inactive, so they stay hidden until something switches them on.
 */
#include "content/match/tutorial_hints_builder.h"

#include <functional>
#include <string>
#include <type_traits>
#include "content/visuals/palette.h"
#include "frame/localization/gui_localize.h"
#include "frame/widgets/information_closer.h"
#include "modes/tutorial_panel.h"
#include "platform/ui/button.h"
#include "match_interface/ingame_ui_manager.h"
#include "modes/camera_control_tutorial.h"
#include "modes/ingame_tutorial_manager.h"
#include "modes/move_camera_tutorial.h"
#include "modes/power_bar_tutorial.h"
#include "platform/engine/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

namespace {

// An upward pointing index finger drawn as text, so the hand needs no image and scales with the
// font size.
constexpr const char* kHandGlyph = "\u261D";
constexpr Color kHintPanel{0.07f, 0.10f, 0.14f, 0.88f};

// Anchors the element to a single point, so its size does not follow the parent's, and position is
// the distance from that point to the pivot. For example, anchor and pivot {1, 0.5} with position
// {-180, 230} put the right edge 180 units in from the parent's right edge and the middle 230
// above its centre line.
RectTransform* At(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    return rt;
}

// The text starts blank: a caller either adds a GuiLocalize with a key or leaves the words to be
// written at run time. Raycasts are off so that a label does not catch presses meant for what lies
// under it.
Text* HintText(RectTransform* parent, const char* name, Vector2 size, int fontSize, Color colour) {
    Text* text = DefaultControls::CreateText(name, parent, "", size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetFontSize(fontSize);
    text->SetColor(colour);
    text->SetRaycastTarget(false);
    return text;
}

// A panel that never takes a press: the hints show, the table and the controls below still work.
Image* HintPanel(RectTransform* parent, const char* name, Vector2 size) {
    Image* panel = DefaultControls::CreateImage(name, parent, size);
    panel->SetColor(kHintPanel);
    panel->SetRaycastTarget(false);
    return panel;
}

// The title strip at the top centre, between the menu button and the spin ball; with a line under it.
Text* TitleStrip(RectTransform* overlay, Text** line, const char* lineKey) {
    // 150 units tall when there is a second line, 80 for the title alone. CameraHint passes a line
    // pointer and so gets 150 even with a null key; ShootHint passes null for both and gets 80.
    Image* strip = HintPanel(overlay, "TitleStrip", {980, lineKey || line ? 150.0f : 80.0f});
    At(strip->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -24});
    Text* title = HintText(strip->GetRectTransform(), "TitleText", {940, 56}, 34, Palette::Gold);
    At(title->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -10});
    if (line) {
        Text* text = HintText(strip->GetRectTransform(), "DescriptionText", {940, 80}, 28, Palette::Soft);
        At(text->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 10});
        // With a key the line takes its words from the localization; without one it stays blank.
        // The caller receives the text through the out pointer in both cases.
        if (lineKey) text->GetGameObject()->AddComponent<GuiLocalize>()->SetKey(lineKey);
        *line = text;
    }
    return title;
}

// The pivot is fixed at the middle, so the rotation, in degrees about z, turns the hand on the
// spot and leaves position as its centre.
Text* Hand(RectTransform* parent, Vector2 anchor, Vector2 position, float rotation) {
    // The box leaves the glyph's line height room, or the text draws nothing.
    Text* hand = HintText(parent, "Hand", {170, 170}, 96, Color::White());
    At(hand->GetRectTransform(), anchor, {0.5f, 0.5f}, position);
    hand->SetText(kHandGlyph);
    hand->GetRectTransform()->SetLocalEulerAngles({0, 0, rotation});
    return hand;
}

// Overlay is the hint's component type and must have the fields filled in below. A null lineKey
// leaves the description for the overlay to write. handAt is measured from the bottom centre of
// the screen area: {-620, 300} is 620 units left of the middle and 300 above the lower edge.
template <class Overlay>
Overlay* CameraHint(RectTransform* hudRoot, const char* name, const char* lineKey, Vector2 handAt, float handTurn) {
    RectTransform* rt = DefaultControls::CreateElement(name, hudRoot);
    rt->Stretch();
    auto* hint = rt->GetGameObject()->AddComponent<Overlay>();
    RectTransform* animated = DefaultControls::CreateElement("PanelAnimated", rt);
    animated->Stretch();
    hint->PanelAnimated = Ref<GameObject>(animated->GetGameObject());
    Text* line = nullptr;
    hint->TitleText = Ref<Text>(TitleStrip(animated, &line, lineKey));
    // Handed over when no key was given. A keyed line belongs to its GuiLocalize, so the overlay
    // gets a null reference and must cope with having no description text.
    hint->DescriptionText = Ref<Text>(lineKey ? nullptr : line);
    // The hand sways over the lower cloth, clear of the balls the player aims at.
    RectTransform* handRoot = DefaultControls::CreateElement("HandRoot", animated, {110, 110});
    At(handRoot, {0.5f, 0}, {0.5f, 0.5f}, handAt);
    // Has to be added before the sway component is wired, because HandGroup is fetched from this
    // object with GetComponent below.
    handRoot->GetGameObject()->AddComponent<CanvasGroup>();
    Text* hand = Hand(handRoot, {0.5f, 0.5f}, {0, 0}, handTurn);
    hint->HandImage = Ref<Graphic>(hand);
    using HandType = std::conditional_t<std::is_same_v<Overlay, FocusCameraControlTutorial>, FocusCameraTouchControl,
                                        CameraControlTutorial>;
    // The focus hint gets FocusCameraTouchControl, other overlays CameraControlTutorial.
    // HandControl stores either as a CameraControlTutorial, so a further hand type must convert to
    // that.
    auto* sway = handRoot->GetGameObject()->AddComponent<HandType>();
    sway->Hand = Ref<RectTransform>(hand->GetRectTransform());
    sway->HandGroup = Ref<CanvasGroup>(handRoot->GetGameObject()->GetComponent<CanvasGroup>());
    hint->HandControl = Ref<CameraControlTutorial>(sway);
    rt->GetGameObject()->SetActive(false);
    return hint;
}

// The shoot hint beside the power bar: the hand at the bar's top, the text to its left and a light
// mask over the bar's fill that shows the pull.
template <class Overlay>
Overlay* ShootHint(RectTransform* hudRoot, const char* name, const char* textKey) {
    RectTransform* rt = DefaultControls::CreateElement(name, hudRoot);
    rt->Stretch();
    auto* hint = rt->GetGameObject()->AddComponent<Overlay>();
    RectTransform* panel = DefaultControls::CreateElement("PanelContainer", rt);
    panel->Stretch();
    hint->PanelContainer = Ref<GameObject>(panel->GetGameObject());
    hint->TitleText = Ref<Text>(TitleStrip(panel, nullptr, nullptr));
    // The bar's fill runs 520 units down from 320 above the centre, 68 in from the right edge.
    Image* mask = DefaultControls::CreateImage("MaskContainer", panel, {36, 0});
    mask->SetColor(Color(1, 1, 1, 0.45f));
    mask->SetRaycastTarget(false);
    // The pivot is on the top edge, so a growing height moves just the lower edge: from 0 to 520
    // it goes from 320 above the centre to 200 below it. At 36 wide around -68, the mask covers 50
    // to 86 units from the right edge.
    At(mask->GetRectTransform(), {1, 0.5f}, {0.5f, 1}, {-68, 320});
    hint->MaskContainer = Ref<RectTransform>(mask->GetRectTransform());
    hint->InitialContainerHeight = 0;
    hint->FinalContainerHeight = 520;
    Image* textPanel = HintPanel(panel, "TextPanel", {560, 150});
    At(textPanel->GetRectTransform(), {1, 0.5f}, {1, 0.5f}, {-180, 230});
    Text* text = HintText(textPanel->GetRectTransform(), "Text", {520, 130}, 28, Palette::Soft);
    text->GetGameObject()->AddComponent<GuiLocalize>()->SetKey(textKey);
    hint->TextContainer = Ref<GameObject>(text->GetGameObject());
    textPanel->GetGameObject()->SetActive(false);
    Text* hand = Hand(panel, {1, 0.5f}, {-150, 300}, -90);
    // Starts fully transparent, so the hand stays unseen when the hint is switched on until its
    // alpha is raised through HandImage.
    hand->SetColor(Color(1, 1, 1, 0));
    hint->HandImage = Ref<Graphic>(hand);
    rt->GetGameObject()->SetActive(false);
    return hint;
}

// The corner is both anchor and pivot, so position is the gap between the button's corner and the
// same corner of the parent: {1, 0} with {-28, 28} leaves 28 units to the right and 28 below.
Button* OverlayButton(RectTransform* parent, const char* name, Vector2 size, Vector2 corner, Vector2 position,
                      std::function<void()> click) {
    Button* button = DefaultControls::CreateButton(name, parent, " ", size);
    At(button->GetGameObject()->GetComponent<RectTransform>(), corner, corner, position);
    if (auto* image = button->GetGameObject()->GetComponent<Image>()) image->SetColor(kHintPanel);
    button->OnClick.Add(button, std::move(click));
    Text* caption = button->GetGameObject()->GetComponentInChildren<Text>();
    if (caption) {
        caption->SetFontSize(24);
        caption->SetColor(Palette::Soft);
    }
    return button;
}

Text* CaptionOf(Button* button) { return button->GetGameObject()->GetComponentInChildren<Text>(); }

} // namespace

// The TutorialPanel component sits on the holder, which stays active, while the visible parts hang
// under the Overlay child. Hiding the overlay therefore does not disable the component that has to
// show it again.
void TutorialHintsBuilder::BuildOverlay(IngameUIManager& ui, RectTransform* root) {
    RectTransform* holder = DefaultControls::CreateElement("TutorialPanel", root);
    holder->Stretch();
    auto* panel = holder->GetGameObject()->AddComponent<TutorialPanel>();
    panel->MatchInterface = Ref<IngameUIManager>(&ui);
    RectTransform* overlay = DefaultControls::CreateElement("Overlay", holder);
    overlay->Stretch();
    // A tap anywhere clears the information text; the taps still reach the table.
    overlay->GetGameObject()->AddComponent<InformationCloser>();
    panel->Overlay = Ref<GameObject>(overlay->GetGameObject());
    ui.TutorialPanelObject = panel->Overlay;
    // Created before its siblings, so the box, the hand and the buttons draw over the dimming.
    Image* dim = DefaultControls::CreateImage("Background", overlay);
    dim->GetRectTransform()->Stretch();
    dim->SetColor(Color(0, 0, 0, 0.5f));
    dim->GetGameObject()->SetActive(false);
    panel->Background = Ref<GameObject>(dim->GetGameObject());
    // The text above, the next button inside the box's lower right corner.
    Image* box = HintPanel(overlay, "InformationBox", {1100, 210});
    At(box->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -399});
    panel->InformationBox = Ref<GameObject>(box->GetGameObject());
    Text* text = HintText(box->GetRectTransform(), "InformationText", {1040, 120}, 32, Palette::Soft);
    At(text->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -12});
    panel->InformationText = Ref<Text>(text);
    box->GetGameObject()->SetActive(false);
    // Parked 5000 units below the centre: the object is active but out of view until HelperHand is
    // moved.
    Text* hand = Hand(overlay, {0.5f, 0.5f}, {0, -5000}, 0);
    hand->SetColor(Palette::Gold);
    panel->HelperHand = Ref<RectTransform>(hand->GetRectTransform());
    // The buttons stand one above the other in the bottom-right corner, under the camera button and right of
    // the text box: the bottom-left corner is the chat's in a match with a friend.
    TutorialPanel* p = panel;
    panel->SkipCaption = Ref<Text>(
        CaptionOf(OverlayButton(overlay, "SkipButton", {300, 64}, {1, 0}, {-28, 28}, [p] { p->OnSkipInMatch(); })));
    // Starts 108 units up, above the skip button's top at 28 + 64 = 92, which leaves a gap of 16.
    panel->SkipAllCaption = Ref<Text>(CaptionOf(
        OverlayButton(overlay, "SkipAllButton", {300, 64}, {1, 0}, {-28, 108}, [p] { p->OnSkipAllInMatch(); })));
    // Measured from the box's lower left corner: 860 + 220 = 1080 ends 20 units short of the 1100
    // wide box. Its top at 14 + 64 = 78 just meets the text's lower edge at 210 - 12 - 120 = 78,
    // so making either one taller makes them overlap.
    Button* next = OverlayButton(box->GetRectTransform(), "NextButton", {220, 64}, {0, 0}, {860, 14},
                                 [p] { p->OnNextButtonClicked(); });
    panel->NextCaption = Ref<Text>(CaptionOf(next));
    panel->NextButton = Ref<GameObject>(next->GetGameObject());
    overlay->GetGameObject()->SetActive(false);
    // The callback is stored in the match interface, so it holds a Ref and looks the panel up when
    // called; if the panel is gone, it does nothing.
    const Ref<TutorialPanel> tour(panel);
    ui.TutorialOnReturnToLobby = [tour] {
        if (TutorialPanel* t = tour.Get()) t->OnMatchLeft();
    };
}

// Puts the manager on a stretched root and the hints under it as children, each built by a
// template call whose result goes straight into the manager's field.
void TutorialHintsBuilder::Build(IngameUIManager& ui, RectTransform* hudRoot) {
    RectTransform* root = DefaultControls::CreateElement("IngameTutorialManager", hudRoot);
    root->Stretch();
    auto* manager = root->GetGameObject()->AddComponent<IngameTutorialManager>();
    manager->IngameUI = Ref<IngameUIManager>(&ui);
    manager->MoveTutorial =
        Ref<MoveCameraTutorial>(CameraHint<MoveCameraTutorial>(root, "MoveCameraTutorial", nullptr, {0, 150}, 0));
    manager->FocusCameraTutorial = Ref<FocusCameraControlTutorial>(CameraHint<FocusCameraControlTutorial>(
        root, "FocusCameraTutorial", "ID_TutorialFocusCameraInfo", {-620, 300}, 0));
    manager->PowerTutorial =
        Ref<PowerBarTutorial>(ShootHint<PowerBarTutorial>(root, "PowerBarTutorial", "ID_TutorialPowerBarInfo"));
    manager->SnookerPowerTutorial = Ref<SnookerPowerBarTutorial>(
        ShootHint<SnookerPowerBarTutorial>(root, "SnookerPowerBarTutorial", "ID_TutorialSnookerSecondShotInfo"));
    // Created without a HUD parent, since the line belongs to the scene and not to the canvas. The
    // renderer starts disabled, so no line is drawn yet.
    GameObject* lineObject = GameObject::Create("TutorialTargetLine");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->StartColor = line->EndColor = Color(Palette::Gold.r, Palette::Gold.g, Palette::Gold.b, 0.8f);
    line->SetEnabled(false);
    manager->TargetLineRenderer = Ref<LineRenderer>(line);
    // Kept last, so the manager already has its hints and its target line when it initializes.
    manager->Initialize(&ui);
}

} // namespace Quendra
