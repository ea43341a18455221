/*
 * Finds the graphics under a point by walking each root canvas's draw entries, then sorts the hits
 * of all canvases so the front-most comes first.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Quendra::UI {

void GraphicRaycaster::Raycast(Vector2 p, std::vector<Hit>& hits) const {
    const Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    std::vector<Canvas::DrawEntry> entries;
    canvas->CollectDrawEntries(entries);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Canvas::DrawEntry& e = entries[i];
        if (!e.graphic->RaycastTarget() || !e.blocksRaycasts) continue;
        // A point inside the graphic but outside its clip rectangle misses, so scrolled-out rows
        // catch nothing.
        if (!e.screenRect.Contains(p) || (e.clip && !e.clip->Contains(p))) continue;
        if (!e.graphic->IsRaycastLocationValid(p, e.screenRect)) continue;
        // The depth is the index among all draw entries, skipped ones included, so it follows draw
        // order.
        hits.push_back(
            {e.graphic, e.graphic->GetGameObject(), canvas->RootCanvas()->SortingOrder(), static_cast<int>(i)});
    }
}

std::vector<GraphicRaycaster::Hit> GraphicRaycaster::RaycastAll(Vector2 p) {
    std::vector<Hit> hits;
    for (Canvas* c : Canvas::RootCanvases()) {
        for (GraphicRaycaster* r : c->GetGameObject()->GetComponents<GraphicRaycaster>())
            if (r->IsActiveAndEnabled()) r->Raycast(p, hits);
    }
    // Sorting order outranks depth: order 5 at depth 0 comes before order 1 at depth 40. Full ties
    // keep the order they were collected in.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

} // namespace Quendra::UI
