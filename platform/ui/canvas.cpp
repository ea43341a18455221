#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {
namespace {

Vector2 gScreenSize{1920.0f, 1080.0f};
std::vector<Canvas*> gCanvases; // enabled canvases in enabling order

struct Inherited {
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocks = true;
};

void Collect(const Transform* t, Inherited inherited, std::vector<Canvas::DrawEntry>& out) {
    const GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        if (g->IgnoreParentGroups()) {
            inherited.alpha = 1.0f;
            inherited.blocks = true;
        }
        inherited.alpha *= g->Alpha();
        inherited.blocks = inherited.blocks && g->BlocksRaycasts();
    }
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    const Rect screen = rt ? rt->ScreenRect() : Rect{};
    const Mask* mask = go->GetComponent<Mask>();
    const bool masking = (mask && mask->IsActiveAndEnabled()) ||
                         (go->GetComponent<RectMask2D>() && go->GetComponent<RectMask2D>()->IsActiveAndEnabled());
    if (Graphic* g = go->GetComponent<Graphic>(); g && g->IsActiveAndEnabled() && rt) {
        if (!(mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())) {
            out.push_back({g, screen, inherited.clip, inherited.alpha, inherited.blocks});
        } else {
            // An invisible mask graphic still catches pointers.
            out.push_back({g, screen, inherited.clip, 0.0f, inherited.blocks});
        }
    }
    if (masking && rt) inherited.clip = inherited.clip ? Rect::Intersect(*inherited.clip, screen) : screen;
    for (const Transform* child : t->Children()) Collect(child, inherited, out);
}

} // namespace

bool Canvas::IsRootCanvas() const {
    const Transform* p = GetTransform()->Parent();
    return !p || !p->GetGameObject()->GetComponentInParent<Canvas>(true);
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* p = GetTransform()->Parent(); p; p = p->Parent())
        if (const Canvas* c = p->GetGameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

Vector2 Canvas::CanvasSize() const { return gScreenSize / RootCanvas()->mScaleFactor; }

Vector2 Canvas::ScreenSize() { return gScreenSize; }

void Canvas::SetScreenSize(Vector2 size) {
    if (size.x >= 1.0f && size.y >= 1.0f) gScreenSize = size;
}

void Canvas::OnEnable() { gCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(gCanvases, this); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : gCanvases)
        if (c->IsRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->mSortingOrder < b->mSortingOrder; });
    return roots;
}

void Canvas::CollectDrawEntries(std::vector<DrawEntry>& out) const { Collect(GetTransform(), {}, out); }

void Canvas::LateUpdate() {
    if (IsRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(GetTransform()));
}

void Canvas::UpdateAllLayouts() {
    for (Canvas* c : RootCanvases()) {
        if (CanvasScaler* s = c->GetGameObject()->GetComponent<CanvasScaler>(); s && s->IsActiveAndEnabled()) s->Apply();
        LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(c->GetTransform()));
    }
}

void Canvas::DrawAll(Draw2D& draw) {
    std::vector<DrawEntry> entries;
    for (Canvas* c : RootCanvases()) {
        entries.clear();
        c->CollectDrawEntries(entries);
        const float scale = c->mScaleFactor;
        for (const DrawEntry& e : entries) {
            if (e.alpha <= 0.0f) continue;
            if (e.clip) {
                if (e.clip->IsEmpty()) continue;
                draw.PushClip(*e.clip);
            }
            const RectTransform* rt = e.graphic->GetRectTransform();
            const float angle = rt ? rt->LocalEulerAngles().z : 0.0f;
            const bool rotated = angle > 0.01f && angle < 359.99f;
            if (rotated) draw.PushRotation(angle, rt->ScreenPosition());
            e.graphic->Draw(draw, e.screenRect, e.alpha, scale);
            if (rotated) draw.PopTransform();
            if (e.clip) draw.PopClip();
        }
    }
}

void CanvasScaler::Apply() {
    if (Canvas* c = GetGameObject()->GetComponent<Canvas>(); c && mReferenceResolution.x > 0.0f)
        c->SetScaleFactor(Canvas::ScreenSize().x / mReferenceResolution.x);
}

} // namespace Quendra::UI
