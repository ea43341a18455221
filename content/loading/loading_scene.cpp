/*
 * Builds the loading screen and a simple lobby in code and connects them to the web client.
 * Register stores the two scene builders; Build loads the language first, because labels are
 * localized as they are made, then creates the views, hands them to a LoadingManager and adds the
 * web client with its services. Login buttons call the manager, whose LoginButtonPressed callback
 * reports the choice to the analytics services. The object name "WebConnection" is the link
 * between the parts: the callback and the lobby both find the client by it.
 */
#include "content/loading/loading_scene.h"
#include "frame/input/korvel_input_module.h"
#include "services/interstitial_ad_manager.h"
#include "services/permission_manager.h"
#include "services/quendra_adjust.h"
#include "services/quendra_custom_analytics.h"
#include "services/quendra_engine_analytics.h"
#include "services/quendra_google_analytics.h"
#include "services/video_ad_manager.h"

#include "content/languages/built_in_languages.h"

#include <fstream>
#include <sstream>
#include "frame/assets/korvel_asset_manager.h"
#include "frame/input/korvel_button.h"
#include "frame/loading/loading_manager.h"
#include "frame/loading/loading_message_box_panel.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "content/visuals/palette.h"
#include "content/visuals/player_pictures.h"
#include "web/player_data.h"
#include "records/web/language_setting.h"
#include "records/web/user_data.h"
#include "services/korvel_url_manager.h"
#include "services/one_signal_connection.h"
#include "social/chat_flow_controller.h"
#include "web/web_api_connection.h"

namespace Quendra {

using namespace UI;

namespace {

// Gives null for a component whose transform is not a RectTransform. Callers use the result
// untested, so pass only interface components.
RectTransform* RectOf(Component* c) { return dynamic_cast<RectTransform*>(c->GetTransform()); }

// Uses one point for both anchors and the pivot, so the position is the offset between that point
// of the parent and the same point of the element. The version text with {1, 0} and {-20, 16} has
// its lower right corner 20 units left of and 16 above the parent's.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(RectTransform* parent, const std::string& name, const std::string& text, Vector2 size, int fontSize,
            Color color) {
    Text* t = DefaultControls::CreateText(name, parent, text, size);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

// Returns the felt so that callers can place their titles on it. Call it before adding other
// views, so that both pictures lie behind them. Neither takes pointer hits.
Image* Backdrop(RectTransform* root) {
    Image* background = DefaultControls::CreateImage("Background", root);
    background->GetRectTransform()->Stretch();
    background->SetColor(Palette::Background);
    background->SetRaycastTarget(false);
    Image* felt = DefaultControls::CreateImage("Felt", root, {1100, 520});
    Place(felt->GetRectTransform(), {0.5f, 0.5f}, {0, 20});
    felt->SetColor(Palette::Felt);
    felt->SetRaycastTarget(false);
    return felt;
}

// The caption starts empty and is written later through NameText(), as the close button's "X" is.
// The image is both the button's picture and its target graphic, so it must be on the same object.
KorvelButton* BoxButton(RectTransform* parent, const std::string& name, Vector2 size) {
    Image* image = DefaultControls::CreateImage(name, parent, size);
    image->SetColor(Palette::Blue);
    auto* button = image->GetGameObject()->AddComponent<KorvelButton>();
    button->SetTargetGraphic(image);
    Text* caption = DefaultControls::CreateText("Caption", image->GetRectTransform(), "");
    caption->GetRectTransform()->Stretch();
    caption->SetAlignment(TextAnchor::MiddleCenter);
    caption->SetColor(Color::White());
    caption->SetFontSize(22);
    return button;
}

// The panel component sits on the full-screen shade, not on the frame, so switching this one
// object on or off shows or hides the dimming and the box together. It is returned switched off.
LoadingMessageBoxPanel* BuildMessageBox(RectTransform* root) {
    Image* shade = DefaultControls::CreateImage("MessageBox", root);
    shade->GetRectTransform()->Stretch();
    shade->SetColor(Color(0, 0, 0, 0.6f));
    GameObject* boxObject = shade->GetGameObject();
    boxObject->AddComponent<CanvasGroup>();
    Image* frame = DefaultControls::CreateImage("Frame", shade->GetRectTransform(), {780, 400});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    auto* box = boxObject->AddComponent<LoadingMessageBoxPanel>();
    // Place returns the transform, so the label is fetched again from its object to keep the
    // statement in one piece.
    box->Title = Place(Label(f, "Title", "", {700, 50}, 30, Palette::Gold)->GetRectTransform(), {0.5f, 1}, {0, -30})
                     ->GetGameObject()
                     ->GetComponent<Text>();
    Text* description = Label(f, "Description", "", {700, 170}, 22, Color::White());
    Place(description->GetRectTransform(), {0.5f, 0.5f}, {0, 20});
    box->Description = description;
    RectTransform* row = Place(DefaultControls::CreateElement("ButtonContainer", f, {660, 64}), {0.5f, 0}, {0, 34});
    auto* layout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // Two buttons of 300 and a gap of 24 take 624 of the row's 660 units. A wider button or gap
    // must stay within that.
    layout->SetSpacing(24);
    BoxButton(row, "First", {300, 64});
    BoxButton(row, "Second", {300, 64});
    // A child of the frame and not of the row, so the layout leaves it in its corner and it is not
    // among the buttons in ButtonContainer.
    KorvelButton* close = BoxButton(f, "Close", {56, 56});
    Place(close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-12, -12});
    close->NameText()->SetText("X");
    box->ButtonContainer = row;
    box->CloseButton = close;
    boxObject->SetActive(false);
    return box;
}

// Reads the whole file as raw bytes, with line ends left as they are. A file that can't be opened
// gives an empty string, not an error, so callers must treat empty text as missing.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void LoadingScene::LoadBuiltInLanguage() {
    const std::string text = ReadText(WebApiConnection::ResourcesFolder() + "/Localization/English.txt");
    auto entries = LoadingManager::ReadLanguageFile(text);
    // A missing or empty file yields no entries, and then the dictionary already in place is kept
    // instead of being replaced with nothing.
    if (!entries.empty()) Localization::SetDictionary(std::move(entries));
    // The shipped translations; the stored language replaces the English read above.
    BuiltInLanguages::Install();
}

// The builder runs later, when the scene is loaded, so it keeps its own copy of the folder name;
// the caller's string may be gone by then.
void LoadingScene::Register(const std::string& cacheFolder) {
    SceneManager::RegisterScene(0, "Loading", [cacheFolder](Scene) { Build(cacheFolder); });
    SceneManager::RegisterScene(1, "Lobby", [](Scene) { BuildLobby(); });
}

// Returns the web client it adds at the end. The order inside is fixed: language, canvas and
// views, manager, then the client.
WebApiConnection* LoadingScene::Build(const std::string& cacheFolder) {
    LoadBuiltInLanguage();
    Canvas* canvas = DefaultControls::CreateCanvas("LoadingUICanvas");
    canvas->GetGameObject()->SetName("LoadingUICanvas");
    // The client's event system is made by its first scene and kept: the match scene has none of its
    // own (its game manager renews this one's input module).
    if (!GameObject::Find("ClientEventSystem")) {
        // Skipped when the scene is built again: the object survives scene loads and is found by
        // its name. The name set here must therefore match the one searched for, or a second event
        // system would appear.
        GameObject* events = DefaultControls::CreateEventSystem();
        events->SetName("ClientEventSystem");
        KorvelInputModule::InstallOn(*events);
        Object::DontDestroyOnLoad(events);
    }
    RectTransform* root = RectOf(canvas);
    Image* felt = Backdrop(root);

    // The loading view.
    RectTransform* main = DefaultControls::CreateElement("MainView", root);
    main->Stretch();
    auto* mainGroup = main->GetGameObject()->AddComponent<CanvasGroup>();
    Text* logo =
        Label(RectOf(felt), "Logo", Localization::Localize("ID_GameNameTessam"), {900, 110}, 78, Palette::Gold);
    Place(logo->GetRectTransform(), {0.5f, 0.5f}, {0, 120});
    Text* status = Label(main, "LoadingProgressText", "", {900, 50}, 30, Color::White());
    Place(status->GetRectTransform(), {0.5f, 0.5f}, {0, -40});
    Slider* bar = DefaultControls::CreateSlider("LoadingProgressBar", main, {700, 24});
    Place(RectOf(bar), {0.5f, 0.5f}, {0, -110});
    bar->GetGameObject()->SetActive(false);
    Text* tip = Label(main, "TipInfoText", "", {1300, 60}, 22, Color(0.85f, 0.9f, 0.88f, 1));
    Place(tip->GetRectTransform(), {0.5f, 0}, {0, 70});
    // Placed on the root, outside both views, so changes to either view's canvas group leave the
    // version visible.
    Text* version = Label(root, "VersionText", "", {300, 40}, 18, Color(0.7f, 0.75f, 0.8f, 1));
    Place(version->GetRectTransform(), {1, 0}, {-20, 16});

    // The login view: the providers this build offers.
    RectTransform* login = DefaultControls::CreateElement("LoginView", root);
    login->Stretch();
    auto* loginGroup = login->GetGameObject()->AddComponent<CanvasGroup>();
    // Alpha 0 only makes the view invisible. It still covers the loading view, so interaction and
    // raycasts are switched off as well, or the unseen buttons could take clicks.
    loginGroup->SetAlpha(0);
    loginGroup->SetInteractable(false);
    loginGroup->SetBlocksRaycasts(false);
    Button* google =
        DefaultControls::CreateButton("GoogleButton", login, Localization::Localize("ID_Google"), {420, 60});
    Place(RectOf(google), {0.5f, 0.5f}, {0, 30});
    Button* facebook =
        DefaultControls::CreateButton("FacebookButton", login, Localization::Localize("ID_FacebookSignIn"), {420, 60});
    Place(RectOf(facebook), {0.5f, 0.5f}, {0, -40});
    Button* guest = DefaultControls::CreateButton("GuestButton", login, Localization::Localize("ID_Guest"), {420, 60});
    Place(RectOf(guest), {0.5f, 0.5f}, {0, -110});
    // Only this provider's button starts switched off. The manager receives its whole object, so
    // it can show it again.
    google->GetGameObject()->SetActive(false);

    // Made after both views under the same root, so that the box comes out on top of them.
    LoadingMessageBoxPanel* box = BuildMessageBox(root);

    auto* manager = canvas->GetGameObject()->AddComponent<LoadingManager>();
    manager->MainCanvasGroup = mainGroup;
    manager->LoginCanvasGroup = loginGroup;
    manager->MessageBox = box;
    manager->LoadingProgressText = status;
    manager->TipInfoText = tip;
    manager->VersionText = version;
    manager->LoadingProgressBar = bar;
    manager->GoogleButton = google->GetGameObject();
    manager->LoginButtonPressed = [](QuendraService::LoginProvider provider) {
        using QuendraService::LoginProvider;
        // A provider other than Facebook or Google is reported as a guest sign-up.
        QuendraAdjust::SendNamedEvent(provider == LoginProvider::Facebook ? "SIGN_UP_WITH_FACEBOOK"
                                      : provider == LoginProvider::Google ? "SIGN_UP_WITH_GOOGLE"
                                                                          : "SIGN_UP_AS_GUEST",
                                      false);
        const std::string name(EnumName(provider));
        // The tracker is set up in StartAppServices below. A press made before that leaves out
        // this one event, while the other two reports are still sent.
        if (QuendraGoogleAnalytics* analytics = QuendraGoogleAnalytics::Instance();
            analytics->Tracker().IsInitialized())
            analytics->SendEvent("Login", name, "Clicked", 1);
        // Looked up at each press because the client doesn't exist yet when this callback is made.
        // Without the object, null is passed on.
        const GameObject* webObject = GameObject::Find("WebConnection");
        QuendraCustomAnalytics::SendCustomAnalyticsEvent(
            webObject ? webObject->GetComponent<WebApiConnection>() : nullptr, name, "Login", "Clicked");
    };
    google->OnClick.Add(manager, [manager] { manager->OnGoogleButtonClicked(); });
    facebook->OnClick.Add(manager, [manager] { manager->OnFacebookButtonClicked(); });
    guest->OnClick.Add(manager, [manager] { manager->OnGuestButtonClicked(); });

    // The web client comes last: its start finds the loading screen and drives the start-up.
    GameObject* webObject = GameObject::Create("WebConnection");
    auto* assets = webObject->AddComponent<KorvelAssetManager>();
    // The folder is set before the client is added and given this manager, so the client never
    // holds one without its path.
    assets->PersistentDataPath = cacheFolder;
    auto* web = webObject->AddComponent<WebApiConnection>();
    web->KorvelAssetManager = Ref<KorvelAssetManager>(assets);
    // The pictures shown for a player or a flag that has none (or whose download failed).
    web->GuestTexture = PlayerPictures::Guest();
    web->GameCenterPlayerTexture = PlayerPictures::PlatformPlayer();
    web->DefaultFlagTexture = PlayerPictures::DefaultFlag();
    web->CircleFlagTexture = PlayerPictures::DefaultCircleFlag();
    webObject->AddComponent<OneSignalConnection>();
    auto* links = webObject->AddComponent<KorvelUrlManager>();
    // Holds a Ref and not a plain pointer, so a call made after the component is gone does
    // nothing.
    web->UrlOpener = [links = Ref<KorvelUrlManager>(links)](const std::string& url, const std::string& androidUrl) {
        if (KorvelUrlManager* opener = links.Get()) opener->OpenUrl(url, androidUrl);
    };
    web->PermissionManager = std::make_unique<PermissionManager>(WebApiConnection::Version());
    auto* videos = webObject->AddComponent<VideoAdManager>();
    auto* interstitials = webObject->AddComponent<InterstitialAdManager>();
    web->VideoAdManager = Ref<VideoAdManager>(videos);
    web->InterstitialAdManager = Ref<InterstitialAdManager>(interstitials);
    // Only stored here; no service starts until the callback is run. The session timeout, tracking
    // IDs and app name are read at that moment, so values filled in after this scene is built are
    // the ones used. The captured pointers are components of the same object as the client, which
    // holds the callback.
    web->StartAppServices = [web, videos, interstitials] {
        QuendraEngineAnalytics::Instance()->Initialize(web);
        videos->Initialize(web);
        interstitials->Initialize(web);
        QuendraGoogleAnalytics::Instance()->Initialize(web->SessionTimeout, web->MobileTrackingId, web->WebTrackingId,
                                                       WebApiConnection::BundleName, WebApiConnection::Version(),
                                                       web->AppName, "");
        QuendraAdjust::Instance()->Initialize(web);
    };
    auto* chat = webObject->AddComponent<ChatFlowController>();
    chat->Initialize(web);
    // One list for every language that ships: a player may write in any of them.
    for (int language = 0; language <= static_cast<int>(QuendraService::LanguageSetting::Italian); ++language) {
        // Language numbers run from 0 up to Italian, and the name for each number must match a
        // file name, such as BadWords/English.txt. A language numbered after Italian needs the
        // loop's end moved, or its list is not loaded.
        const std::string list =
            WebApiConnection::ResourcesFolder() + "/BadWords/" + SettingsManager::LanguageName(language) + ".txt";
        // A list that can't be added is logged and the loop goes on, so one missing file doesn't
        // cost the filter the other languages.
        if (!chat->Filter.AddFile(list)) Logger::LogError("LoadingScene: no bad-word list " + list);
    }
    return web;
}

// Makes no event system of its own; the one that Build keeps across scene loads serves this scene
// too.
void LoadingScene::BuildLobby() {
    Canvas* canvas = DefaultControls::CreateCanvas("LobbyCanvas");
    RectTransform* root = RectOf(canvas);
    Image* felt = Backdrop(root);
    Text* title =
        Label(RectOf(felt), "Title", Localization::Localize("ID_LobbyPlaceholderTitle"), {1000, 90}, 60, Palette::Gold);
    Place(title->GetRectTransform(), {0.5f, 0.5f}, {0, 110});
    std::string who = Localization::Localize("ID_LobbyOffline");
    const GameObject* webObject = GameObject::Find("WebConnection");
    const WebApiConnection* web = webObject ? webObject->GetComponent<WebApiConnection>() : nullptr;
    // The offline line set above stays unless every link is present: a client, online mode, player
    // data and a user record in it. The tests run from left to right, so nothing is read through a
    // null.
    if (web && !WebApiConnection::IsOfflineModeEnabled && web->PlayerData && web->PlayerData->UserData) {
        const auto& user = *web->PlayerData->UserData;
        // The name, chips and gold fill the text in that order, and an empty display name falls
        // back to the account name. A player with 1500 chips and 20 gold passes "1500" and "20" as
        // the second and third values, so translations must keep to this order.
        who = Localization::Format(Localization::Localize("ID_LobbySignedIn"),
                                   {user.DisplayName.empty() ? user.Name : user.DisplayName, std::to_string(user.Chips),
                                    std::to_string(user.Gold)});
    }
    Text* line = Label(RectOf(felt), "Player", who, {1000, 50}, 28, Color::White());
    Place(line->GetRectTransform(), {0.5f, 0.5f}, {0, 10});
    Text* note = Label(RectOf(felt), "Note", Localization::Localize("ID_LobbyPlaceholderNote"), {1000, 80}, 22,
                       Color(0.85f, 0.9f, 0.88f, 1));
    Place(note->GetRectTransform(), {0.5f, 0.5f}, {0, -90});
}

} // namespace Quendra
