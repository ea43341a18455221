#include "content/match/match_shop_panels.h"

#include <string>

#include "content/visuals/palette.h"
#include "frame/input/korvel_button.h"
#include "inventory/rookie_pack_panel.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_rule_state_support.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

namespace {

constexpr float kRookiePackDelay = 2.0f;

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 at) {
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(at);
    return rt;
}

Text* TextAt(RectTransform* parent, const char* name, Vector2 at, Vector2 size, int font, Color colour) {
    Text* text = DefaultControls::CreateText(name, parent, "", size);
    text->SetFontSize(font);
    text->SetColor(colour);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    Place(text->GetRectTransform(), {0.5f, 0.5f}, at);
    return text;
}

RookiePackPanel* BuildRookiePack(RectTransform* root) {
    Image* shade = DefaultControls::CreateImage("RookiePackPanel", root);
    shade->GetRectTransform()->Stretch();
    shade->SetColor(Color(0, 0, 0, 0.65f));
    shade->GetGameObject()->AddComponent<CanvasGroup>();
    Image* frame = DefaultControls::CreateImage("Frame", shade->GetRectTransform(), {1000, 640});
    frame->SetColor(Palette::Panel);
    RectTransform* f = frame->GetRectTransform();
    auto* panel = shade->GetGameObject()->AddComponent<RookiePackPanel>();
    panel->TitleText = TextAt(f, "TitleText", {0, 240}, {920, 80}, 48, Palette::Gold);
    Image* logo = DefaultControls::CreateImage("LogoObject", f, {120, 40});
    logo->SetColor(Palette::Gold);
    Place(logo->GetRectTransform(), {0.5f, 1}, {0, -20});
    panel->LogoObject = logo->GetGameObject();
    panel->DesriptionText = TextAt(f, "DesriptionText", {0, 60}, {900, 160}, 32, Color::White());
    panel->InformationText = TextAt(f, "InformationText", {0, -90}, {900, 100}, 26, Palette::Soft);
    Image* claimFace = DefaultControls::CreateImage("RookieClaimButton", f, {340, 90});
    claimFace->SetColor(Palette::Gold);
    Place(claimFace->GetRectTransform(), {0.5f, 0}, {0, 40});
    auto* claim = claimFace->GetGameObject()->AddComponent<KorvelButton>();
    claim->SetTargetGraphic(claimFace);
    panel->ClaimButton = claim;
    Text* caption = TextAt(claimFace->GetRectTransform(), "Text", {0, 0}, {340, 90}, 34, Palette::Background);
    Place(caption->GetRectTransform(), {0.5f, 0.5f}, {0, 0});
    panel->ClaimButtonText = caption;
    // The pack is granted as it shows; the claim button only closes it.
    Ref<GameObject> self(shade->GetGameObject());
    claim->OnClick.Add([self] {
        if (GameObject* go = self.Get()) go->SetActive(false);
    });
    shade->GetGameObject()->SetActive(false);
    return panel;
}

} // namespace

void MatchShopPanels::Build(IngameUIManager& ui, V2KorvelGameManager& gm) {
    if (RookiePackPanel::RookiePackSeen) return;
    Canvas* canvas = DefaultControls::CreateCanvas("IngameShop_Canvas", 15);
    RectTransform* root = canvas->GetGameObject()->GetComponent<RectTransform>();
    RookiePackPanel* pack = BuildRookiePack(root);
    pack->Initialize(&ui);
    Ref<RookiePackPanel> packRef(pack);
    Ref<V2KorvelGameManager> gmRef(&gm);
    Ref<IngameUIManager> uiRef(&ui);
    // The first ball the player pockets in the guided match brings the pack, once per run.
    auto token = std::make_shared<EventToken>(0);
    *token = gm.BallPocketed.Add([packRef, gmRef, uiRef, token](GameObject*) {
        V2KorvelGameManager* manager = gmRef.Get();
        IngameUIManager* hub = uiRef.Get();
        if (!manager || !hub || !packRef.Get() || RookiePackPanel::RookiePackSeen) return;
        // The match knows it is the guided one once it has started.
        if (!manager->IsTutorial || !V2RuleStateSupport::IsMyTurn(*manager)) return;
        manager->BallPocketed.Remove(*token);
        // The hub's clock: the panel's object sleeps until it shows.
        hub->Invoke("ShowIngameRookiePack", kRookiePackDelay, [packRef] {
            if (RookiePackPanel* p = packRef.Get(); p && !RookiePackPanel::RookiePackSeen) p->ShowIngameRookiePack();
        });
    });
}

} // namespace Quendra
