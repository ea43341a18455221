/*
 * Sets up the turning cue picture in two places: the inspect panel and the item detail pane. The
 * cue is drawn in a scene of its own, whose camera renders into a texture that the UI shows as a
 * picture. RegisterScenes must run before either scene is loaded, and it also sets the source of
 * built-in models. The detail pane talks to the scene through hooks that look up the current
 * CueInspector on each call, so they also work, without effect, while no scene is loaded.
 */
#include "content/lobby/cue_inspector_views.h"

#include <map>
#include <memory>
#include <string>

#include "content/lobby/lobby_widgets.h"
#include "content/match/cue_models.h"
#include "content/visuals/cue_styles.h"
#include "content/visuals/palette.h"
#include "inventory/cue_inspect_panel.h"
#include "inventory/cue_inspector.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/raw_image.h"
#include "progression/korvel_pass_item_detail.h"
#include "web/web_api_connection.h"

namespace Quendra {

using namespace UI;
using namespace LobbyWidgets;

namespace {

// The view's own layer: its camera draws nothing else.
constexpr int kViewLayer = 30;
// Two scenes with the same content, told apart by index and name, one for the inspect panel and
// one for the detail pane.
constexpr int kInspectorSceneIndex = 40;
constexpr int kDetailSceneIndex = 41;

// Builds the cue's stage: a holder for the model, a camera, two lights and the inspector. The root
// stays inactive until the inspector has its camera and texture, so that it does not come to life
// with empty fields.
void BuildScene() {
    GameObject* root = GameObject::Create("CueInspector");
    root->SetActive(false);
    root->SetLayer(kViewLayer);
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetParent(root->GetTransform(), false);
    // The cue lies across the view, its middle on the turning point (the model's tip is its origin).
    const float length = CueModels::Length();
    holder->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    // Moves the tip half a length to the side so that the middle falls on the origin: for a length
    // of 1.5 the tip is at x 0.75.
    holder->GetTransform()->SetLocalPosition({length / 2, 0, 0});
    GameObject* eye = GameObject::Create("InspectorCamera");
    // All distances scale with the cue's length, so the framing does not depend on it. The camera
    // is about 0.85 lengths away; with 30 degrees taken as the vertical angle, the view there is
    // about 0.45 lengths high and 1.04 wide, which just holds the whole cue.
    eye->GetTransform()->SetLocalPosition({0, length * 0.22f, -length * 0.82f});
    eye->GetTransform()->LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    camera->FieldOfView = 30;
    camera->NearClipPlane = 0.1f;
    camera->FarClipPlane = length * 5;
    // A mask with the single bit of the view's layer. An object on another layer is not drawn by
    // this camera.
    camera->CullingMask = 1u << kViewLayer;
    camera->BackgroundColor = Color(0.07f, 0.09f, 0.13f, 1);
    // With a target texture the camera draws into it and not onto the screen; the inspector gets
    // the same texture as ViewTexture.
    camera->TargetTexture = Texture::CreateRenderTarget(1280, 560);
    GameObject* key = GameObject::Create("KeyLight");
    key->GetTransform()->SetEulerAngles({40, 30, 0});
    auto* sun = key->AddComponent<Light>();
    sun->Type = LightType::Directional;
    sun->Intensity = 1.1f;
    GameObject* fill = GameObject::Create("FillLight");
    fill->GetTransform()->SetLocalPosition({-length * 0.4f, length * 0.3f, -length * 0.6f});
    auto* lamp = fill->AddComponent<Light>();
    lamp->Type = LightType::Point;
    lamp->Range = length * 2;
    lamp->Intensity = 0.6f;
    auto* inspector = root->AddComponent<CueInspector>();
    inspector->InspectorCamera = Ref<Transform>(eye->GetTransform());
    inspector->ViewTexture = camera->TargetTexture;
    root->SetActive(true);
}

// Looks the lobby up by object name on every call instead of keeping a pointer. The result is null
// if the canvas or its manager is missing, so callers must test it.
LobbyManager* LobbyOf() {
    GameObject* canvas = GameObject::Find("LobbyCanvas");
    return canvas ? canvas->GetComponent<LobbyManager>() : nullptr;
}

// The picture showing the view, with the pointer switch of a view whose control follows the pointer.
RawImage* ViewPicture(RectTransform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RawImage* view = Picture(parent, "CueView", size);
    Place(view->GetRectTransform(), anchor, position);
    // Stays off while there is no texture, or an empty box would show.
    view->SetEnabled(false);
    return view;
}

} // namespace

// Makes both scenes known by index and name; they are built only when loaded. ModelSource must be
// set as well, because the detail pane's Inspect hook returns null without it.
void CueInspectorViews::RegisterScenes() {
    SceneManager::RegisterScene(kInspectorSceneIndex, CueInspectPanel::SceneName, [](Scene) { BuildScene(); });
    SceneManager::RegisterScene(kDetailSceneIndex, KorvelPassItemDetail::CueDetailScene, [](Scene) { BuildScene(); });
    CueModels::Register();
    CueInspector::ModelSource = [](const std::string& name) { return CueModels::BuiltIn(name); };
}

CueInspectPanel* CueInspectorViews::BuildInspectPanel(RectTransform* parent) {
    auto* panel = PanelObject<CueInspectPanel>(parent, "CueInspectPanel", true, Palette::Panel);
    RectTransform* rt = RectOf(panel);
    panel->CueNameText = TextAt(rt, "CueNameText", {0.5f, 1}, {0, -20}, {1400, 80}, 52, Palette::Gold);
    panel->CueView = ViewPicture(rt, {0.5f, 0.5f}, {0, 90}, {1600, 640});
    const auto bars = StatBars(rt, {0.5f, 0}, {-520, 120});
    // The bars' common parent is the container, so the panel can show or hide all of them at once.
    // The order of the bars is fixed: power, spin, helper, time.
    panel->StatsContainer = bars[0]->GetTransform()->Parent()->GetGameObject();
    panel->PowerStatImage = bars[0];
    panel->SpinStatImage = bars[1];
    panel->HelperStatImage = bars[2];
    panel->TimeStatImage = bars[3];
    RectTransform* charge =
        Place(DefaultControls::CreateElement("ChargeContainer", rt, {320, 60}), {0.5f, 0}, {-90, 150});
    TextAt(charge, "ChargeLabel", {0, 0.5f}, {0, 0}, {180, 50}, 26, Palette::Soft, "ID_Charged");
    panel->ChargeImage = BoxAt(charge, "ChargeImage", {1, 0.5f}, {-110, 0}, {48, 26}, Color::White());
    panel->CueRemainingCharge = TextAt(charge, "CueRemainingCharge", {1, 0.5f}, {0, 0}, {90, 50}, 32, Color::White());
    panel->ChargeContainer = charge->GetGameObject();
    // Both buttons start without a caption; the panel gets button and caption separately, so it
    // can give them a text and a role to suit the cue.
    KorvelButton* yellow = ButtonAt(rt, "YellowButton", "", {0.5f, 0}, {560, 170}, {360, 90}, true, 32);
    panel->YellowButton = yellow;
    panel->YellowButtonText = CaptionOf(yellow);
    KorvelButton* blue = ButtonAt(rt, "BlueButton", "", {0.5f, 0}, {560, 60}, {360, 90}, false, 32);
    panel->BlueButton = blue;
    panel->BlueButtonText = CaptionOf(blue);
    TextAt(rt, "TurnHint", {0.5f, 0.5f}, {0, -255}, {1200, 40}, 24, Palette::Soft, "ID_DragToTurnCue");
    CloseButton(panel);
    return panel;
}

// Adds the cue view to a pane that already exists and fills in its hooks. The hooks do not capture
// the pane; only the pointer handlers refer to it.
void CueInspectorViews::AttachToItemDetail(KorvelPassItemDetail& detail) {
    RectTransform* pane = RectOf(&detail);
    // In the picture's place, above the lock line and the stat bars.
    RawImage* view = ViewPicture(pane, {0.5f, 1}, {0, -125}, {440, 190});
    // Without raycasts the picture would get no enter or exit events, and the pointer could not
    // switch the control.
    view->SetRaycastTarget(true);
    detail.CueImage = view;
    // The handlers hold a Ref and ask it each time, so an event that finds no pane does nothing.
    Ref<KorvelPassItemDetail> self(&detail);
    auto* trigger = view->GetGameObject()->AddComponent<EventTrigger>();
    trigger->AddListener(EventTrigger::EventTriggerType::PointerEnter, [self](BaseEventData&) {
        if (KorvelPassItemDetail* d = self.Get()) d->OnCuePointer(true);
    });
    trigger->AddListener(EventTrigger::EventTriggerType::PointerExit, [self](BaseEventData&) {
        if (KorvelPassItemDetail* d = self.Get()) d->OnCuePointer(false);
    });
    // Gives an empty name both when there is no inspector and when it shows no cue.
    detail.CueViewHooks.ShownCueName = [] {
        const CueInspector* inspector = CueInspector::Instance();
        const GameObject* shown = inspector ? inspector->CurrentCue.Get() : nullptr;
        return shown ? shown->Name() : std::string();
    };
    // The models the pane's cues came with from their bundles, by picture name.
    auto loaded = std::make_shared<std::map<std::string, std::shared_ptr<const ObjectTemplate>>>();
    // Fetches a cue's model and then calls done in every case. The map is shared by this hook, the
    // Inspect hook and any running download, so it lives until the last of them is gone.
    detail.CueViewHooks.LoadModel = [loaded](const std::string& name, std::function<void()> done) {
        LobbyManager* lobby = LobbyOf();
        WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
        // Without a web client done is called at once, so the caller is not left waiting; Inspect
        // then falls back to the built-in model.
        if (!web) {
            done();
            return;
        }
        web->DownloadAssetBundle(WebApiConnection::AssetBundleCategory::CueSticks, name,
                                 [loaded, name, done](const std::shared_ptr<const ObjectTemplate>& model) {
                                     // A failed download stores nothing, which keeps an earlier
                                     // model of that name and leaves the fallback open.
                                     if (model) (*loaded)[name] = model;
                                     done();
                                 });
    };
    detail.CueViewHooks.Inspect = [loaded](const std::string& name, bool zoom, bool control) -> TexturePtr {
        CueInspector* inspector = CueInspector::Instance();
        if (!inspector || !CueInspector::ModelSource) return nullptr;
        LobbyManager* lobby = LobbyOf();
        // Uses find because indexing the map would add an empty entry, which a later lookup would
        // take for a loaded model.
        const auto found = loaded->find(name);
        // A downloaded model wins over the built-in one. The web client may be null here and is
        // passed on as such.
        inspector->InspectCue(found != loaded->end() ? found->second : CueInspector::ModelSource(name),
                              lobby ? lobby->GetWebConnection() : nullptr, zoom, control);
        return inspector->ViewTexture;
    };
    detail.CueViewHooks.SetControlActive = [](bool on) {
        if (CueInspector* inspector = CueInspector::Instance()) inspector->SetControlActive(on);
    };
}

} // namespace Quendra
