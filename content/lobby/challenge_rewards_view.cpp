/*
 * Builds the popup as a tree of UI objects and hands the parts that change later to the panel, the
 * progress bar and the list adapter. BuildChallengeRewardsView runs once per popup, while
 * MakeRewardRow and MakeGift are passed on as functions, so that rows and gift markers can be made
 * when they are needed. Texts start empty and optional parts start hidden; nothing here reads
 * challenge data. Object names matter in the rows, because the list looks its views up by name.
 */
#include "content/lobby/challenge_rewards_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "modes/challenge_panels/challenge_progress_bar.h"
#include "modes/challenge_panels/challenge_rewards_panel.h"
#include "modes/challenge_panels/challenge_rewards_scroll_item_adapter.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// Track, fill and gift container share this width, so a distance measured on one holds for the
// others.
constexpr float kBarWidth = 900;

// A milestone row; the list finds its views by these names.
RectTransform* MakeRewardRow(RectTransform* content) {
    KorvelButton* row = MakeButton(content, "RewardRow", "", {900, 110}, false);
    // The row has labels of its own, so the button's caption goes. The children are found by name,
    // so their order plays no part here.
    if (Text* caption = CaptionOf(row)) Object::Destroy(caption->GetGameObject());
    row->GetGameObject()->GetComponent<Image>()->SetColor(Color(0.6f, 0.7f, 0.85f, 0.35f));
    RectTransform* r = RectOf(row);
    Text* stars = Label(r, "Text_StarAmount", "", {180, 60}, 34, Palette::Gold);
    Place(stars->GetRectTransform(), {0, 0.5f}, {110, 0});
    Image* mask = DefaultControls::CreateImage("Mask_Item", r, {80, 80});
    mask->SetColor(Color(1, 1, 1, 0.15f));
    Place(mask->GetRectTransform(), {0, 0.5f}, {260, 0});
    Image* item = DefaultControls::CreateImage("Image_Item", mask->GetRectTransform(), {80, 80});
    // Alpha 0 keeps the picture unseen until it is given another colour, and the inactive mask
    // around it hides both.
    item->SetColor(Color(1, 1, 1, 0));
    mask->GetGameObject()->SetActive(false);
    Text* description = Label(r, "Text_ItemDescription", "", {420, 60}, 26, Color::White());
    Place(description->GetRectTransform(), {0.5f, 0.5f}, {60, 0});
    // The currency group takes the same spot as the description, 60 right of the middle, so the
    // two would overlap if both were shown with content. It therefore starts inactive.
    RectTransform* currency =
        Place(DefaultControls::CreateElement("Container_Currency", r, {360, 70}), {0.5f, 0.5f}, {60, 0});
    Image* icon = DefaultControls::CreateImage("Image_RewardTypeIcon", currency, {56, 56});
    Place(icon->GetRectTransform(), {0, 0.5f}, {40, 0});
    Text* amount = Label(currency, "Text_RewardAmount", "", {240, 60}, 32, Color::White());
    Place(amount->GetRectTransform(), {0, 0.5f}, {200, 0});
    currency->GetGameObject()->SetActive(false);
    Text* check = Label(r, "Image_Check", "\u2714", {70, 70}, 48, Color(0.4f, 0.9f, 0.45f, 1));
    Place(check->GetRectTransform(), {1, 0.5f}, {-60, 0});
    check->GetGameObject()->SetActive(false);
    Image* separator = DefaultControls::CreateImage("Container_Seperator", r, {860, 3});
    separator->SetColor(Color(1, 1, 1, 0.2f));
    Place(separator->GetRectTransform(), {0.5f, 0}, {0, 0});
    return r;
}

// A gift marker: a clear strip from the bar's start whose right end carries the gift.
RectTransform* MakeGift(RectTransform* parent) {
    // The strip starts with no width. Anchor and pivot lie on its left end, so widening it pushes
    // only the right end outwards, and the gift anchored there moves along: a width of 450 on the
    // 900 wide bar puts the gift at the middle.
    RectTransform* strip = DefaultControls::CreateElement("Gift", parent, {0, 60});
    strip->SetAnchors({0, 0.5f}, {0, 0.5f});
    strip->SetPivot({0, 0.5f});
    strip->SetAnchoredPosition({0, 0});
    Text* gift = Label(strip, "GiftIcon", "\u2605", {50, 50}, 40, Palette::Gold);
    Place(gift->GetRectTransform(), {1, 0.5f}, {0, 0});
    return strip;
}

} // namespace

ChallengeRewardsPanel* BuildChallengeRewardsView(RectTransform* parent) {
    auto* panel = PanelObject<ChallengeRewardsPanel>(parent, "ChallengeRewardsPanel", true, Color(0, 0, 0, 0.6f));
    RectTransform* f = PopupFrame(panel, {1100, 820});
    Text* title = Label(f, "Title", "", {900, 70}, 40, Palette::Gold);
    Place(title->GetRectTransform(), {0.5f, 1}, {0, -45});
    panel->TitleText = Ref<Text>(title);

    Image* track = DefaultControls::CreateImage("ProgressBar", f, {kBarWidth, 36});
    track->SetColor(Color(0.2f, 0.24f, 0.3f, 1));
    Place(track->GetRectTransform(), {0.5f, 1}, {0, -130});
    Image* fill = DefaultControls::CreateImage("Mask", track->GetRectTransform(), {kBarWidth, 36});
    fill->SetColor(Palette::Gold);
    RectTransform* fr = fill->GetRectTransform();
    // Held at the left end like the gift strips, so that a change of width moves only the right
    // end: 450 of 900 shows a half-filled bar.
    fr->SetAnchors({0, 0.5f}, {0, 0.5f});
    fr->SetPivot({0, 0.5f});
    fr->SetAnchoredPosition({0, 0});
    RectTransform* gifts = DefaultControls::CreateElement("GiftContainer", track->GetRectTransform(), {kBarWidth, 60});
    auto* bar = track->GetGameObject()->AddComponent<ChallengeProgressBar>();
    bar->MaskRect = Ref<RectTransform>(fr);
    bar->GiftContainer = Ref<RectTransform>(gifts);
    // A function, not an object: the bar can make as many markers as a challenge needs.
    bar->GiftTemplate = MakeGift;
    Text* progress = Label(f, "ProgressText", "", {300, 50}, 30, Color::White());
    Place(progress->GetRectTransform(), {0.5f, 1}, {0, -185});
    bar->ProgressText = Ref<Text>(progress);
    panel->ProgressBar = Ref<ChallengeProgressBar>(bar);

    ScrollRect* scroll = DefaultControls::CreateScrollView("RewardList", f, {960, 540});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0.2f));
    Place(RectOf(scroll), {0.5f, 0}, {0, 40});
    auto* list = scroll->GetGameObject()->AddComponent<ChallengeRewardsScrollItemAdapter>();
    auto& params = list->adapterParams;
    params.scrollRect = Ref<ScrollRect>(scroll);
    params.ItemPrefab = MakeRewardRow;
    // Must equal the row height set in MakeRewardRow. With the spacing of 8, one row starts 118
    // after the one before.
    params.ItemTemplateSize = 110;
    params.contentSpacing = 8;
    params.contentPadding = {10, 10, 10, 10};
    panel->ScrollAdapter = Ref<ChallengeRewardsScrollItemAdapter>(list);
    FrameCloseButton(panel, f, [panel] { panel->OnCloseButtonClicked(); });
    return panel;
}

} // namespace Quendra
