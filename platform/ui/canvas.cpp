/*
 * Keeps the list of enabled canvases and flattens each root canvas's object tree into an ordered
 * list of graphics to draw. Screen size and canvas list sit in the current engine's state, while
 * scale factor and sorting order belong to the canvas. UpdateAllLayouts applies the scale factor
 * before it lays out, and DrawAll then reads the resulting rectangles and that factor. Nested
 * canvases are walked as part of their root.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/draw_2d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {
namespace {

struct Screen {
    Vector2 size{1920.0f, 1080.0f};
};
Vector2& ScreenSizeOf() { return Engine::Current().State<Screen>().size; }
// The enabled canvases in enabling order, of the engine their objects belong to.
struct Canvases {
    std::vector<Canvas*> enabled;
};
std::vector<Canvas*>& EnabledCanvases() { return Engine::Current().State<Canvases>().enabled; }

struct Inherited {
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocks = true;
};

// Walks depth first, adding an object before its children, so later entries lie on top.
// `inherited` is passed by value, so what one branch changes never reaches its siblings. An
// inactive object ends its whole branch.
void Collect(const Transform* t, Inherited inherited, std::vector<Canvas::DrawEntry>& out) {
    const GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (!rt) {
        for (const Transform* child : t->Children()) Collect(child, inherited, out);
        return;
    }
    const RectTransform::Parts& parts = rt->GetParts();
    for (CanvasGroup* g : parts.groups) {
        if (!g->IsActiveAndEnabled()) continue;
        // Starting again from 1 drops the ancestors' alpha: under a 0.5 group, a 0.8 group gives
        // 0.4, or 0.8 when it ignores its parents. The clip is kept.
        if (g->IgnoreParentGroups()) {
            inherited.alpha = 1.0f;
            inherited.blocks = true;
        }
        inherited.alpha *= g->Alpha();
        inherited.blocks = inherited.blocks && g->BlocksRaycasts();
    }
    const Rect screen = rt->ScreenRect();
    if (Graphic* g = parts.graphic; g && g->IsActiveAndEnabled()) {
        // A mask that hides its graphic still catches pointers with it.
        out.push_back({g, screen, inherited.clip, parts.hidesGraphic ? 0.0f : inherited.alpha, inherited.blocks});
    }
    // Set after the entry is added, so a mask clips its descendants but not its own graphic.
    // Nested masks narrow to the area they share.
    if (parts.masking) inherited.clip = inherited.clip ? Rect::Intersect(*inherited.clip, screen) : screen;
    for (const Transform* child : t->Children()) Collect(child, inherited, out);
}

} // namespace

namespace {
const Canvas* CanvasOn(const Transform* t) {
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    return rt ? rt->GetParts().canvas : t->GetGameObject()->GetComponent<Canvas>();
}
} // namespace

bool Canvas::IsRootCanvas() const {
    for (const Transform* p = GetTransform()->Parent(); p; p = p->Parent())
        if (CanvasOn(p)) return false;
    return true;
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Transform* p = GetTransform()->Parent(); p; p = p->Parent())
        if (const Canvas* c = CanvasOn(p)) root = c;
    return root;
}

// A 1280x720 screen at factor 1280 / 1920 gives 1920x1080 canvas units. The factor comes from the
// root, so a nested canvas's own factor has no effect.
Vector2 Canvas::CanvasSize() const { return ScreenSizeOf() / RootCanvas()->mScaleFactor; }

Vector2 Canvas::ScreenSize() { return ScreenSizeOf(); }

// A size under one pixel on either axis is dropped and the last accepted size stays, so the width
// the scaler works from cannot reach zero.
void Canvas::SetScreenSize(Vector2 size) {
    if (size.x >= 1.0f && size.y >= 1.0f) ScreenSizeOf() = size;
}

void Canvas::OnEnable() { EnabledCanvases().push_back(this); }

// The list holds raw pointers, so a canvas must leave it when disabled.
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : EnabledCanvases())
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
        // The scaler goes first so that layout runs with the factor of the current screen size.
        if (CanvasScaler* s = c->GetGameObject()->GetComponent<CanvasScaler>(); s && s->IsActiveAndEnabled())
            s->Apply();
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
            // Angles within 0.01 degrees of a full turn count as unrotated, which spares a
            // transform push.
            const bool rotated = angle > 0.01f && angle < 359.99f;
            if (rotated) draw.PushRotation(angle, rt->ScreenPosition());
            e.graphic->Draw(draw, e.screenRect, e.alpha, scale);
            if (rotated) draw.PopTransform();
            if (e.clip) draw.PopClip();
        }
    }
}

// Only the width counts: 1600x1200 gives 1600 / 1920 = 0.833, which makes the canvas 1920x1440
// units. A zero reference width leaves the factor as it was.
void CanvasScaler::Apply() {
    if (Canvas* c = GetGameObject()->GetComponent<Canvas>(); c && mReferenceResolution.x > 0.0f)
        c->SetScaleFactor(Canvas::ScreenSize().x / mReferenceResolution.x);
}

} // namespace Quendra::UI
