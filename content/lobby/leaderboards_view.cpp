/*
 * Builds the leaderboards page with its four tabs: season, friends, country and global. Three of
 * them come from ServerTab, which adds a season header and a pinned line for the player, while the
 * friends tab is only a list and a notice. List gives each tab a scroll view and an adapter, and
 * the adapter receives MakeRow as the factory for its rows. Adapters talk back to their tab's
 * panel through callbacks stored in AdapterParams. Trend arrows are unseen images whose state a
 * TrendGlyph component turns into a text character on each update.
 */
#include "content/lobby/leaderboards_view.h"

#include "content/lobby/lobby_widgets.h"
#include "content/visuals/palette.h"
#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "social/friends_leaderboard_panel.h"
#include "social/leaderboards_panel.h"
#include "social/server_leaderboard_panel.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// The height a list reserves for each row; the row's image is 8 less, 78, which leaves a gap
// between neighbours.
constexpr float kRowHeight = 86;
constexpr Vector2 kListSize{1400, 560};

// The renderer draws no rotation, so the arrow's glyph follows the trend look instead: a turned image
// points down, the stable sprite shows a dash; the glyph takes the image's tint.
class TrendGlyph : public Behaviour {
public:
    Ref<Image> Arrow;
    Ref<Text> Glyph;

protected:
    void LateUpdate() override {
        Image* arrow = Arrow.Get();
        Text* glyph = Glyph.Get();
        if (!arrow || !glyph) return;
        const float z = arrow->GetTransform()->LocalEulerAngles().z;
        // Expects degrees from 0 to 360: 180 counts as down, while 0 and the limits 90 and 270
        // themselves count as up.
        const bool down = z > 90 && z < 270;
        // The override sprite is asked first, so a stable trend shows the dash whatever the
        // rotation is.
        glyph->SetText(arrow->OverrideSprite() ? "\u2013" : down ? "\u25BC" : "\u25B2");
        // The tint the row gave the image goes to the glyph; the image itself stays unseen.
        const Color tint = arrow->GetColor();
        // Alpha works as the signal for a new tint. If a row sets (0.2, 0.8, 0.2, 1), the glyph
        // takes that colour and the image keeps it with alpha 0; on the next update alpha is 0, so
        // the glyph is left alone until a visible colour is set again.
        if (tint.a > 0) {
            glyph->SetColor(tint);
            arrow->SetColor(Color(tint.r, tint.g, tint.b, 0));
        }
    }
};

// Fully transparent in both colours, so the image draws nothing of its own.
SpritePtr Clear() { return ButtonSprite(Color(0, 0, 0, 0), Color(0, 0, 0, 0)); }

// Returns the image and not the glyph: callers set sprite, rotation and colour on the image as
// usual, and TrendGlyph carries them over.
Image* TrendArrow(RectTransform* parent, Vector2 position) {
    Image* arrow = DefaultControls::CreateImage("Image_Trend", parent, {40, 40});
    arrow->SetSprite(Clear());
    arrow->SetRaycastTarget(false);
    Place(arrow->GetRectTransform(), {0, 0.5f}, position);
    // Alpha 0 from the start keeps TrendGlyph from copying this grey; the glyph stays white until
    // a row sets a visible tint.
    arrow->SetColor(Color(0.5f, 0.5f, 0.5f, 0));
    Text* glyph = Label(arrow->GetRectTransform(), "Glyph", "\u2013", {40, 40}, 30, Color::White());
    auto* follow = arrow->GetGameObject()->AddComponent<TrendGlyph>();
    follow->Arrow = Ref<Image>(arrow);
    follow->Glyph = Ref<Text>(glyph);
    return arrow;
}

// Returns only the row's root and stores no references to its parts, so code that fills a row has
// to find them through the hierarchy. Treat the children's names and nesting as fixed when
// changing the layout.
RectTransform* MakeRow(RectTransform* parent) {
    Image* back = DefaultControls::CreateImage("LeaderboardRow", parent, {kListSize.x, kRowHeight - 8});
    back->SetColor(Color(0.14f, 0.19f, 0.27f, 1));
    // A row takes the focus and opens its player's card.
    back->GetGameObject()->AddComponent<KorvelButton>()->SetTargetGraphic(back);
    RectTransform* row = back->GetRectTransform();
    // Created before the other children, so it is drawn behind the texts and pictures; without a
    // raycast target it leaves presses to the row.
    Image* highlight = DefaultControls::CreateImage("Image_Highlight", row);
    highlight->GetRectTransform()->Stretch();
    highlight->SetColor(Color(1, 0.92f, 0.02f, 0.16f));
    highlight->SetRaycastTarget(false);
    Text* rank = Label(row, "Text_Rank", "", {110, 70}, 32, Color::White());
    Place(rank->GetRectTransform(), {0, 0.5f}, {20, 0});
    TrendArrow(row, {140, 0});
    Image* mask = DefaultControls::CreateImage("Mask_Profile", row, {66, 66});
    // Clips the profile picture, which is its child, to the shape of this image.
    mask->GetGameObject()->AddComponent<Mask>();
    Place(mask->GetRectTransform(), {0, 0.5f}, {200, 0});
    Picture(mask->GetRectTransform(), "RawImage_Profile", {66, 66});
    Text* name = Label(row, "Text_Name", "", {620, 70}, 30, Color::White());
    name->SetAlignment(TextAnchor::MiddleLeft);
    Place(name->GetRectTransform(), {0, 0.5f}, {290, 0});
    RawImage* flag = Picture(row, "RawImage_Flag", {60, 40});
    Place(flag->GetRectTransform(), {1, 0.5f}, {-300, 0});
    // Off until there is a flag to show, so that no blank rectangle appears.
    flag->SetEnabled(false);
    Text* elo = Label(row, "Text_Elo", "", {200, 70}, 30, Color::White());
    Place(elo->GetRectTransform(), {1, 0.5f}, {-40, 0});
    return row;
}

// The list of a tab: a scroll view and the list component that drives it.
LeaderboardScrollItemAdapter* List(RectTransform* tab, LeaderboardKind kind, float top, float height,
                                   SpritePtr stable) {
    ScrollRect* scroll = DefaultControls::CreateScrollView("ScrollView", tab, {kListSize.x, height});
    scroll->GetGameObject()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
    Place(RectOf(scroll), {0.5f, 1}, {0, top});
    // The adapter sits on the tab's object and not on the scroll view, so it is active together
    // with its tab.
    auto* list = tab->GetGameObject()->AddComponent<LeaderboardScrollItemAdapter>();
    list->Kind = kind;
    list->AdapterParams.scrollRect = Ref<ScrollRect>(scroll);
    list->AdapterParams.MakeRow = MakeRow;
    // Both sizes must agree with kRowHeight, from which ServerTab also works out the list's
    // height.
    list->AdapterParams.RowHeight = kRowHeight;
    list->AdapterParams.defaultItemSize = kRowHeight;
    list->AdapterParams.StableTrendImage = stable;
    list->AdapterParams.ExplicitNavigation = true;
    return list;
}

template <class P>
P* ServerTab(RectTransform* containers, const char* objectName, LeaderboardKind kind, SpritePtr stable) {
    // The panel type must derive from ServerLeaderboardPanel, since the callbacks below hold it as
    // a reference to that base.
    RectTransform* tab = DefaultControls::CreateElement(objectName, containers);
    tab->Stretch();
    auto* panel = tab->GetGameObject()->AddComponent<P>();
    RectTransform* header =
        Place(DefaultControls::CreateElement("Header", tab, {kListSize.x, 50}), {0.5f, 1}, {0, -30});
    Text* season = Label(header, "SeasonText", "", {600, 50}, 30, Palette::Gold);
    season->SetAlignment(TextAnchor::MiddleLeft);
    Place(season->GetRectTransform(), {0, 0.5f}, {20, 0});
    Text* countdown = Label(header, "CountdownText", "", {700, 50}, 26, Palette::Soft);
    countdown->SetAlignment(TextAnchor::MiddleRight);
    Place(countdown->GetRectTransform(), {1, 0.5f}, {-20, 0});
    // Starts hidden, so the empty season and countdown texts leave no blank header.
    header->GetGameObject()->SetActive(false);
    panel->SeasonText = Ref<Text>(season);
    panel->CountdownText = Ref<Text>(countdown);
    // 560 less the 70 above the list, the pinned line's 86 and a gap of 10 leaves 394. A change to
    // the top offset has to be made in both arguments.
    LeaderboardScrollItemAdapter* list = List(tab, kind, -70, kListSize.y - 70 - kRowHeight - 10, stable);
    panel->Adapter = Ref<LeaderboardScrollItemAdapter>(list);
    // The pinned own line, under the list.
    Image* own = DefaultControls::CreateImage("UserStatsContainer", tab, {kListSize.x, kRowHeight});
    own->SetColor(Color(0.24f, 0.2f, 0.08f, 1));
    Place(own->GetRectTransform(), {0.5f, 0}, {0, 0});
    auto* ownButton = own->GetGameObject()->AddComponent<KorvelButton>();
    ownButton->SetTargetGraphic(own);
    // Lets a pad user move down from the end of the list to the pinned line.
    list->AdapterParams.DefaultDownNavigation = Ref<Selectable>(ownButton);
    RectTransform* line = own->GetRectTransform();
    // The columns repeat the offsets of MakeRow (20, 140, 200 and 290 from the left, -300 and -40
    // from the right), so the pinned line stays aligned with the rows above; change both together.
    Text* order = Label(line, "OrderText", "", {110, 70}, 32, Palette::Gold);
    Place(order->GetRectTransform(), {0, 0.5f}, {20, 0});
    Image* trend = TrendArrow(line, {140, 0});
    Image* mask = DefaultControls::CreateImage("Mask_Profile", line, {66, 66});
    mask->GetGameObject()->AddComponent<Mask>();
    Place(mask->GetRectTransform(), {0, 0.5f}, {200, 0});
    RawImage* picture = Picture(mask->GetRectTransform(), "ProfileImage", {66, 66});
    Text* name = Label(line, "PlayerNameText", "", {620, 70}, 30, Palette::Gold);
    name->SetAlignment(TextAnchor::MiddleLeft);
    Place(name->GetRectTransform(), {0, 0.5f}, {290, 0});
    RawImage* flag = Picture(line, "FlagImage", {60, 40});
    Place(flag->GetRectTransform(), {1, 0.5f}, {-300, 0});
    flag->SetEnabled(false);
    Text* rank = Label(line, "RankText", "", {200, 70}, 30, Palette::Gold);
    Place(rank->GetRectTransform(), {1, 0.5f}, {-40, 0});
    // Hidden until the list or the panel switches it on through ActivateUserStatsContainer.
    own->GetGameObject()->SetActive(false);
    panel->UserStatsContainer = Ref<GameObject>(own->GetGameObject());
    panel->OrderText = Ref<Text>(order);
    panel->PlayerNameText = Ref<Text>(name);
    panel->RankText = Ref<Text>(rank);
    panel->TrendImage = Ref<Image>(trend);
    panel->ProfileImage = Ref<RawImage>(picture);
    panel->FlagImage = Ref<RawImage>(flag);
    // The same sprite the list uses, so the pinned line marks a stable trend just as the rows do.
    panel->StableTrendImage = stable;
    // The callbacks hold a Ref instead of a bare pointer and test it on each call, so once it
    // yields null they return null or do nothing.
    const Ref<ServerLeaderboardPanel> self(panel);
    list->AdapterParams.UserStatsContainer = [self]() -> GameObject* {
        ServerLeaderboardPanel* p = self.Get();
        return p ? p->UserStatsContainer.Get() : nullptr;
    };
    list->AdapterParams.ActivateUserStatsContainer = [self](bool active) {
        if (ServerLeaderboardPanel* p = self.Get()) p->ActivateUserStatsContainer(active);
    };
    // Ties the list to the panel by its instance ID; the friends tab does the same below.
    list->AdapterParams.OwnerId = panel->GetInstanceID();
    ownButton->OnClick.Add(self.Get(), [self] {
        if (ServerLeaderboardPanel* p = self.Get()) p->OnUserStatsClicked();
    });
    return panel;
}

} // namespace

LeaderboardsPanel* BuildLeaderboardsView(RectTransform* parent) {
    auto* panel = PanelObject<LeaderboardsPanel>(parent, "LeaderboardsPanel", false, Palette::Panel);
    panel->GetGameObject()->AddComponent<GamePadAdapter>();
    RectTransform* rt = RectOf(panel);
    Place(Label(rt, "Title", "ID_Leaderboards", {1200, 70}, 48, Palette::Gold)->GetRectTransform(), {0.5f, 1},
          {0, -25});
    RectTransform* containers =
        Place(DefaultControls::CreateElement("TabContainers", rt, kListSize), {0.5f, 1}, {0, -190});
    // Drawn invisibly, but its presence matters: TrendGlyph shows the dash when an image has any
    // override sprite. One sprite serves all three server tabs.
    const SpritePtr stable = ButtonSprite(Color(0, 0, 0, 0), Color(0, 0, 0, 0));
    // Despite the field's name, it holds the season tab.
    panel->WeeklyLeaderboardPanel = Ref<ServerLeaderboardPanel>(
        ServerTab<SeasonLeaderboardPanel>(containers, "SeasonLeaderboardPanel", LeaderboardKind::Season, stable));
    RectTransform* friendsTab = DefaultControls::CreateElement("FriendsLeaderboardPanel", containers);
    friendsTab->Stretch();
    auto* friends = friendsTab->GetGameObject()->AddComponent<FriendsLeaderboardPanel>();
    // With neither header nor pinned line, this list can be 520 high. It gets no stable sprite, so
    // nothing is supplied here for a dash.
    LeaderboardScrollItemAdapter* friendsList =
        List(friendsTab, LeaderboardKind::Friends, -20, kListSize.y - 40, nullptr);
    friendsList->AdapterParams.OwnerId = friends->GetInstanceID();
    friends->FriendsLeaderboardAdapter = Ref<LeaderboardScrollItemAdapter>(friendsList);
    Text* none = Label(friendsTab, "NoFriendsInfo", "ID_NoFriendsToRank", {1200, 80}, 30, Palette::Soft);
    none->GetGameObject()->SetActive(false);
    friends->NoFriendsInfo = Ref<GameObject>(none->GetGameObject());
    panel->FriendsLeaderboardPanel = Ref<FriendsLeaderboardPanel>(friends);
    panel->CountryLeaderboardPanel = Ref<ServerLeaderboardPanel>(
        ServerTab<CountryLeaderboardPanel>(containers, "CountryLeaderboardPanel", LeaderboardKind::Country, stable));
    panel->GlobalLeaderboardPanel = Ref<ServerLeaderboardPanel>(
        ServerTab<GlobalLeaderboardPanel>(containers, "GlobalLeaderboardPanel", LeaderboardKind::Global, stable));
    // The captions follow the order in which the tabs were created under `containers`: season,
    // friends, country, global. Adding or moving a tab means changing both places.
    panel->TabManager = Ref<KorvelTabManager>(
        TabBar(rt, containers, {"ID_Season", "ID_Friends", "ID_Country", "ID_Global"}, {1200, 70}, -110));
    // Made after the tabs, but the lists' upward navigation is set only below, once both the
    // button and all four adapters exist.
    KorvelButton* league = MakeButton(rt, "LeagueInformationButton", "ID_Leagues", {220, 64}, false, 26);
    Place(RectOf(league), {0, 1}, {40, -30});
    league->OnClick.Add(panel, [panel] { panel->OnLeagueInformationButtonClicked(); });
    // The shoulder buttons step the tabs; Up from a list's first row leads to the league button.
    for (LeaderboardScrollItemAdapter* list :
         {panel->WeeklyLeaderboardPanel.Get()->Adapter.Get(), friendsList,
          panel->CountryLeaderboardPanel.Get()->Adapter.Get(), panel->GlobalLeaderboardPanel.Get()->Adapter.Get()})
        list->AdapterParams.DefaultUpNavigation = Ref<Selectable>(league);
    CloseButton(panel);
    return panel;
}

} // namespace Quendra
