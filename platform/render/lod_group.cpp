#include "platform/render/lod_group.h"

#include <algorithm>

namespace Quendra {

int LodGroup::ShownLevel() const {
    if (Levels.empty()) return -1;
    return mForced < 0 ? 0 : std::min(mForced, static_cast<int>(Levels.size()) - 1);
}

void LodGroup::ForceLOD(int index) {
    mForced = index < 0 ? -1 : index;
    Apply();
}

void LodGroup::Apply() {
    const int shown = ShownLevel();
    // A renderer may sit in several levels; it draws when the shown level lists it.
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i)
        if (i != shown)
            for (const Ref<Renderer>& r : Levels[static_cast<std::size_t>(i)].Renderers)
                if (Renderer* renderer = r.Get()) renderer->SetEnabled(false);
    if (shown < 0) return;
    for (const Ref<Renderer>& r : Levels[static_cast<std::size_t>(shown)].Renderers)
        if (Renderer* renderer = r.Get()) renderer->SetEnabled(true);
}

} // namespace Quendra
