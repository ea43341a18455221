/*
 * Builds the steps page and connects it to its panel and its horizontal step list. MakeStepCell is
 * given to the list as the prefab function, so cells are made by the list and not here, while the
 * header, slider, corner pictures and buttons are made once. The panel receives references to the
 * parts it fills later, and the picture sets of the challenge types are loaded up front. Clicks go
 * back to the panel, which first plays its sound and then acts.
 */
#include "content/lobby/challenge_steps_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/challenge_pictures.h"
#include "content/visuals/palette.h"
#include "modes/challenge_panels/challange_steps_panel.h"
#include "modes/challenge_panels/challenge_scroll_item_adapter.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Used for the cell itself and for the list's item size. The two must agree, or the cells would
// overlap or drift apart.
constexpr float kCellWidth = 250;
// Between the current step's card and the player's picture beside it.
constexpr float kProfileGap = 10;

// A step cell: the root button holds the content (the step's disc, moved up or down), whose children are
// in this order: icon, step text, ticket badge (ticket, "x1"), play icon, stars, left and right dots and
// the profile container.
RectTransform* MakeStepCell(RectTransform* content) {
    KorvelButton* cell = MakeButton(content, "StepCell", "", {kCellWidth, 500}, false);
    // The content must be the cell's first child.
    if (Text* caption = CaptionOf(cell)) Object::DestroyImmediate(caption->GetGameObject());
    // The root is all but invisible because the disc is what the player sees. Disc and icon take
    // no raycasts, which leaves the pointer to the button on this root.
    cell->GetGameObject()->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.01f));
    RectTransform* root = RectOf(cell);
    Image* disc = DefaultControls::CreateImage("Content", root, {200, 200});
    disc->SetSprite(ButtonSprite(Color(0.2f, 0.3f, 0.42f), Color(0.12f, 0.18f, 0.27f)));
    disc->SetType(Image::Type::Sliced);
    disc->SetRaycastTarget(false);
    RectTransform* d = disc->GetRectTransform();
    // The starting place, 150 below the cell's middle; the list moves this content for the zig-zag
    // while the root stays put.
    Place(d, {0.5f, 0.5f}, {0, -150});
    Image* icon = DefaultControls::CreateImage("Icon", d, {112, 112});
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    Place(icon->GetRectTransform(), {0.5f, 0.5f}, {0, 44});
    Text* step = Label(d, "StepText", "", {190, 44}, 26, Color::White());
    Place(step->GetRectTransform(), {0.5f, 0.5f}, {0, -40});
    Image* badge = DefaultControls::CreateImage("TicketBadge", d, {120, 44});
    badge->SetColor(Palette::Blue);
    Place(badge->GetRectTransform(), {0.5f, 0}, {0, -10});
    Image* ticket = DefaultControls::CreateImage("Ticket", badge->GetRectTransform(), {40, 40});
    ticket->SetSprite(ChallengePictures::Ticket());
    ticket->SetPreserveAspect(true);
    Place(ticket->GetRectTransform(), {0, 0.5f}, {10, 0});
    Text* amount = Label(badge->GetRectTransform(), "Amount", "", {60, 40}, 26, Color::White());
    Place(amount->GetRectTransform(), {1, 0.5f}, {-6, 0});
    Image* play = DefaultControls::CreateImage("PlayIcon", d, {56, 56});
    // The holder is clear and serves only to place the sign; the glyph inside it is what shows.
    play->SetColor(Color(0, 0, 0, 0));
    Place(play->GetRectTransform(), {1, 1}, {-30, -30});
    Label(play->GetRectTransform(), "Glyph", "\u25B6", {56, 56}, 40, Palette::Gold)->SetRaycastTarget(false);
    RectTransform* stars = Place(DefaultControls::CreateElement("Stars", d, {180, 50}), {0.5f, 1}, {0, 30});
    for (int i = 0; i < 3; ++i) {
        Image* star = DefaultControls::CreateImage("Star" + std::to_string(i), stars, {44, 44});
        star->SetSprite(ButtonSprite(Color(1, 0.9f, 0.4f), Color(0.95f, 0.65f, 0.1f)));
        // Centres the three stars on the container: x is -56, 0 and 56, and the middle one stands
        // 8 higher. Being 44 wide, they leave 12 between neighbours.
        Place(star->GetRectTransform(), {0.5f, 0.5f}, {(i - 1) * 56.0f, i == 1 ? 8.0f : 0.0f});
    }
    // The dots join an upper cell to its neighbours below.
    Text* leftDots = Label(d, "LeftDots", ". . .", {120, 44}, 36, Palette::Soft);
    Place(leftDots->GetRectTransform(), {0, 0}, {-40, -40});
    Text* rightDots = Label(d, "RightDots", ". . .", {120, 44}, 36, Palette::Soft);
    Place(rightDots->GetRectTransform(), {1, 0}, {40, -40});
    // The player's picture left of the current step, clear of its card: the neighbour's card on that side
    // stands in the other row.
    RectTransform* profile =
        Place(DefaultControls::CreateElement("Profile", d, {90, 90}), {0, 0.5f}, {-kProfileGap - 90, 40});
    // The profile container's offset of -100 is its own width of 90 plus the gap of 10. The frame
    // is 10 larger than the picture in it, which leaves a gold border of 5 on each side.
    Image* frame = DefaultControls::CreateImage("Frame", profile, {90, 90});
    frame->SetColor(Palette::Gold);
    RectTransform* picture = DefaultControls::CreateElement("Picture", frame->GetRectTransform(), {80, 80});
    picture->GetGameObject()->AddComponent<RawImage>()->SetColor(Color(0.8f, 0.85f, 0.9f, 1));
    Text* you = Label(picture, "You", "ID_You", {80, 40}, 20, Palette::Background);
    you->SetRaycastTarget(false);
    // The list gets the root button, not the disc, and reaches the content as the root's first
    // child.
    return root;
}

} // namespace

// Creates the page under the parent and returns its panel with the references set. Header, footer
// and star counter are still empty, and the list has no steps yet.
ChallangeStepsPanel* BuildChallengeStepsView(RectTransform* parent) {
    auto* panel = PanelObject<ChallangeStepsPanel>(parent, "ChallangeStepsPanel", false, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    Text* header = Label(rt, "Header", "", {1200, 80}, 50, Palette::Gold);
    Place(header->GetRectTransform(), {0.5f, 1}, {0, -50});
    panel->HeaderText = Ref<Text>(header);
    Text* footer = Label(rt, "Footer", "", {1300, 60}, 26, Palette::Soft);
    Place(footer->GetRectTransform(), {0.5f, 1}, {0, -115});
    panel->FooterText = Ref<Text>(footer);
    Slider* slider = DefaultControls::CreateSlider("ProgressSlider", rt, {900, 24});
    // The slider only displays progress; the player must not be able to drag it.
    slider->SetInteractable(false);
    Place(RectOf(slider), {0.5f, 1}, {-120, -175});
    panel->ProgressSlider = Ref<Slider>(slider);
    // The set's two pictures in the upper corners.
    for (bool right : {false, true}) {
        // The loop runs once for each side, and the flag picks the object name, the anchor, the
        // offset and the panel field together, so a change to one side belongs in the same
        // conditional.
        Image* corner =
            DefaultControls::CreateImage(right ? "UpRightCornerImage" : "UpLeftCornerImage", rt, {150, 150});
        corner->SetPreserveAspect(true);
        corner->SetRaycastTarget(false);
        // The right one stands clear of the close button.
        Place(corner->GetRectTransform(), {right ? 1.0f : 0.0f, 1}, {right ? -130.0f : 40.0f, -36});
        // The picture has no sprite yet, and an enabled image without one would show as a plain
        // box. Only the component is off, the object stays active.
        corner->SetEnabled(false);
        (right ? panel->ChallengeImageOnUpRightCorner : panel->ChallengeImageOnUpLeftCorner) = Ref<Image>(corner);
    }
    using QuendraService::ChallengeItemType;
    // The pictures of all six types are stored now, so the panel can change from one set to
    // another without rebuilding the page.
    panel->ZuhmelChallengeIcons = ChallengePictures::SetPictures(ChallengeItemType::Zuhmel);
    panel->QuorlinChallengeIcons = ChallengePictures::SetPictures(ChallengeItemType::Quorlin);
    panel->KorvelChallengeIcons = ChallengePictures::SetPictures(ChallengeItemType::Korvel);
    panel->SnookerChallengeIcons = ChallengePictures::SetPictures(ChallengeItemType::Snooker);
    panel->CaromChallengeicons = ChallengePictures::SetPictures(ChallengeItemType::Carom);
    panel->CushionChallengeIcons = ChallengePictures::SetPictures(ChallengeItemType::ThreeCushion);
    panel->LockIcon = ChallengePictures::Lock();
    panel->StarSprites = ChallengePictures::Stars();
    Text* counter = Label(rt, "StarCounter", "", {220, 50}, 32, Palette::Gold);
    Place(counter->GetRectTransform(), {0.5f, 1}, {470, -175});
    panel->StarCounter = Ref<Text>(counter);

    ScrollRect* scroll = DefaultControls::CreateScrollView("StepList", rt, {1700, 560});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0.2f));
    Place(RectOf(scroll), {0.5f, 0.5f}, {0, -60});
    // The list runs sideways, so the vertical bar that comes with a scroll view is switched off.
    // The lookup is by name and a missing bar is simply passed over.
    if (Transform* bar = scroll->GetTransform()->Find("Scrollbar Vertical")) bar->GetGameObject()->SetActive(false);
    auto* list = scroll->GetGameObject()->AddComponent<ChallengeScrollItemAdapter>();
    // A reference, not a copy: the settings below are written straight into the adapter.
    ChallengeScrollItemAdapter::MyParams& params = list->Params;
    params.scrollRect = Ref<ScrollRect>(scroll);
    params.orientation = ListViewParams::Orientation::Horizontal;
    params.Layout = KorvelBaseParams::LayoutType::Horizontal;
    // In a horizontal list the item size runs along the width, hence the cell's 250 and not its
    // height of 500.
    params.ItemTemplateSize = kCellWidth;
    // The first step's picture needs the room left of its card.
    params.contentPadding = {100, 20, 0, 0};
    params.ItemPrefab = MakeStepCell;
    // Makes the two edge buttons over the ends of the list. They are children of the scroll view
    // itself and not of its content, so they keep their place while the steps move, and they stay
    // hidden until the list needs them.
    for (bool right : {false, true}) {
        KorvelButton* edge =
            MakeButton(RectOf(scroll), right ? "RightProfileImageContainer" : "LeftProfileImageContainer",
                       right ? ">" : "<", {80, 110}, true, 40);
        Place(RectOf(edge), {right ? 1.0f : 0.0f, 0.5f}, {right ? -50.0f : 50.0f, -150});
        edge->GetGameObject()->SetActive(false);
        (right ? params.RightProfileImageContainer : params.LeftProfileImageContainer) =
            Ref<GameObject>(edge->GetGameObject());
    }
    panel->ScrollAdapter = Ref<ChallengeScrollItemAdapter>(list);

    // The canvas group lets the panel fade or block the rewards and ticket pack buttons as one.
    // Anything added under this container follows the same switch.
    RectTransform* buttons = Place(DefaultControls::CreateElement("Rewards", rt, {1000, 80}), {0.5f, 0}, {0, 60});
    buttons->GetGameObject()->AddComponent<CanvasGroup>();
    panel->ChallengeRewardsContainer = Ref<CanvasGroup>(buttons->GetGameObject()->GetComponent<CanvasGroup>());
    KorvelButton* rewards = MakeButton(buttons, "RewardsButton", "ID_Rewards", {300, 76}, true, 28);
    Place(RectOf(rewards), {0.5f, 0.5f}, {-330, 0});
    rewards->OnClick.Add(panel, [panel] {
        panel->PlayChallengeClickedSound();
        panel->OnRewardsButtonClicked();
    });
    KorvelButton* buy = MakeButton(buttons, "BuyTicketsButton", "ID_BuyTickets", {300, 76}, false, 28);
    Place(RectOf(buy), {0.5f, 0.5f}, {0, 0});
    buy->OnClick.Add(panel, [panel] {
        panel->PlayChallengeClickedSound();
        panel->SendBuyTicketRequest();
    });
    // Lines up with the two buttons above, 300 wide at -330, 0 and 330 with 30 between them, but
    // hangs on the page and not in the group, so it stays usable when the group is blocked.
    KorvelButton* info = MakeButton(rt, "TicketInfoButton", "ID_ChallengeTickets", {300, 76}, false, 26);
    Place(RectOf(info), {0.5f, 0}, {330, 60});
    info->OnClick.Add(panel, [panel] {
        panel->PlayChallengeClickedSound();
        panel->OnInfoButtonClicked();
    });
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
