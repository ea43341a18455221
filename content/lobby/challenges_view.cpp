/*
 * Builds the page with one card for each challenge set and registers the cards with the panel. A
 * local table drives the loop: each entry becomes a container in a horizontal row, with a button,
 * title, picture, tip and resume hint inside. The cards start hidden, and the panel reaches them
 * through SetButtons to show and fill them. A click passes the card's set type back to the panel.
 */
#include "content/lobby/challenges_view.h"

#include "content/challenges/built_in_challenges.h"
#include "content/lobby/lobby_widgets.h"
#include "content/visuals/challenge_pictures.h"
#include "content/visuals/palette.h"
#include "frame/localization/localization.h"
#include "modes/challenge_panels/challenges_panel.h"
#include "platform/ui/horizontal_layout_group.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;
using QuendraService::ChallengeItemType;

ChallengesPanel* BuildChallengesView(RectTransform* parent) {
    auto* panel = PanelObject<ChallengesPanel>(parent, "ChallengesPanel", false, Palette::Panel);
    panel->DefaultChallengeData = BuiltInChallenges::DefaultChallengeData();
    // Only the address is handed over; nothing is worked out here.
    panel->BallFits = &BuiltInChallenges::FitsTable;
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_Challenges", {1200, 80}, 52, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -50});
    RectTransform* row = Place(DefaultControls::CreateElement("Sets", rt, {1750, 520}), {0.5f, 0.5f}, {0, -30});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // With stretching and width control both off, the cards keep their own width of 320. Five
    // visible cards take 5 * 320 + 4 * 24 = 1696 of the row's 1750.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildControlWidth(false);
    // The order of the entries is both the order of the cards from left to right and the order in
    // SetButtons.
    const struct {
        ChallengeItemType Set;
        const char* Name;
    } sets[] = {{ChallengeItemType::Zuhmel, "ZuhmelButton"}, {ChallengeItemType::Quorlin, "QuorlinButton"},
                {ChallengeItemType::Korvel, "KorvelButton"}, {ChallengeItemType::Snooker, "SnookerButton"},
                {ChallengeItemType::Carom, "CaromButton"},   {ChallengeItemType::ThreeCushion, "CushionButton"}};
    for (const auto& set : sets) {
        // The numeric value of the type goes into the title's language key: a value of 2 gives
        // "ID_Challenge2_Title". Renumbering the enum would therefore change the titles.
        const std::string number = std::to_string(static_cast<int>(set.Set));
        RectTransform* container = DefaultControls::CreateElement(std::string(set.Name) + "Container", row, {320, 500});
        KorvelButton* button = MakeButton(container, set.Name, "", {320, 500}, false);
        RectTransform* b = RectOf(button);
        Place(Label(b, "Title", Localization::Format("ID_Challenge{0}_Title", {number}), {300, 90}, 34, Color::White())
                  ->GetRectTransform(),
              {0.5f, 1}, {0, -60});
        // The set's picture under its title; a set without one shows none.
        const std::vector<SpritePtr> pictures = ChallengePictures::SetPictures(set.Set);
        Image* picture = DefaultControls::CreateImage("Picture", b, {140, 140});
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        // An empty list and a null first entry are treated alike. The emptiness test has to come
        // first, since reading element 0 of an empty vector is undefined.
        if (pictures.empty() || !pictures[0]) picture->SetEnabled(false);
        else picture->SetSprite(pictures[0]);
        Place(picture->GetRectTransform(), {0.5f, 1}, {0, -132});
        // Four lines: the longer languages take them all.
        Text* tip = Label(b, "Tip", "", {290, 116}, 22, Palette::Soft);
        Place(tip->GetRectTransform(), {0.5f, 0.5f}, {0, -80});
        RectTransform* resume = Place(DefaultControls::CreateElement("Resume", b, {300, 80}), {0.5f, 0}, {0, 60});
        Text* resumeTitle = Label(resume, "ResumeTitle", "", {140, 50}, 24, Palette::Gold);
        Place(resumeTitle->GetRectTransform(), {0, 0.5f}, {75, 0});
        Text* resumeStep = Label(resume, "ResumeStep", "", {160, 50}, 26, Palette::Gold);
        Place(resumeStep->GetRectTransform(), {1, 0.5f}, {-80, 0});
        // Hidden until there is a game to resume; the two texts inside it are empty as well.
        resume->GetGameObject()->SetActive(false);
        // The click handler outlives this function and its local table, so it captures a copy of
        // the type and not the loop's reference.
        const ChallengeItemType type = set.Set;
        button->OnClick.Add(panel, [panel, type] { panel->OnChallengeSetButton(type); });
        ChallengesPanel::SetButton entry;
        entry.Set = type;
        entry.Button = Ref<KorvelButton>(button);
        entry.Container = Ref<GameObject>(container->GetGameObject());
        entry.ResumeContainer = Ref<GameObject>(resume->GetGameObject());
        entry.ResumeText = Ref<Text>(resumeTitle);
        entry.InfoText = Ref<Text>(resumeStep);
        entry.TipText = Ref<Text>(tip);
        panel->SetButtons.push_back(entry);
        // The whole container is switched off, not just the button, so that the row closes up and
        // leaves no gap for a hidden card.
        container->GetGameObject()->SetActive(false);
    }
    KorvelButton* info = MakeButton(rt, "TicketInfoButton", "ID_ChallengeTickets", {320, 70}, true, 26);
    Place(RectOf(info), {0.5f, 0}, {0, 50});
    info->OnClick.Add(panel, [panel] { panel->OnChallangesInfoButtonClick(); });
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
