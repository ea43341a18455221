/*
 * Puts a notification banner together in code: a hidden holder carrying the manager component, a
 * body panel under it, and an icon with two text lines inside the body. The manager is handed
 * references to these parts and a start and end position, then initialised and returned to the
 * caller.
 */
#include "content/match/notification_banner_builder.h"

#include "content/visuals/palette.h"
#include "frame/widgets/in_game_notification_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra {

using namespace UI;

NotificationManager* NotificationBannerBuilder::Build(RectTransform* root, bool inGame) {
    RectTransform* holder = DefaultControls::CreateElement("NotificationBanner", root);
    holder->Stretch();
    // Alpha 0 keeps the banner invisible at first, and with raycasts off the stretched holder does
    // not swallow touches meant for what lies below it.
    auto* group = holder->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    // Either manager is held through the base pointer, so the wiring below is the same for match
    // and lobby.
    NotificationManager* banner = inGame ? holder->GetGameObject()->AddComponent<InGameNotificationManager>()
                                         : holder->GetGameObject()->AddComponent<NotificationManager>();
    // The body hangs from the top right corner; the paths' positions are measured from there.
    Image* body = DefaultControls::CreateImage("Content", holder, {400, 120});
    body->SetColor(Palette::Panel);
    body->SetRaycastTarget(false);
    body->GetRectTransform()->SetAnchors({1, 1}, {1, 1});
    banner->ContentRectTransform = Ref<RectTransform>(body->GetRectTransform());
    Image* icon = DefaultControls::CreateImage("NotifIcon", body->GetRectTransform(), {80, 80});
    icon->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->GetRectTransform()->SetAnchoredPosition({60, 0});
    icon->SetRaycastTarget(false);
    banner->NotifIcon = Ref<Image>(icon);
    // The pivot on the left edge makes each text box start at x 115 whatever its width. The
    // 44-high boxes at y 22 and -22 meet at the body's middle.
    auto line = [body](const char* name, float y, int size, Color colour) {
        Text* text = DefaultControls::CreateText(name, body->GetRectTransform(), "", {440, 44});
        text->GetRectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
        text->GetRectTransform()->SetPivot({0, 0.5f});
        text->GetRectTransform()->SetAnchoredPosition({115, y});
        text->SetFontSize(size);
        text->SetColor(colour);
        text->SetRaycastTarget(false);
        return text;
    };
    banner->Header = Ref<Text>(line("Header", 22, 28, Palette::Gold));
    banner->Description = Ref<Text>(line("Description", -22, 24, Palette::Soft));
    banner->BaseAnchoredPosition = {400, -180};
    banner->TargetAnchoredPosition = {33, -180};
    // Comes after the references and both positions are set, so initialisation can rely on them.
    banner->Initialize();
    return banner;
}

} // namespace Quendra
