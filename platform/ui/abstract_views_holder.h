#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

// One row object of a recycled list and the item it shows now (it changes as rows are reused).
// Derive to keep the row's widgets (CollectViews runs once, after the root is set).
class AbstractViewsHolder {
public:
    virtual ~AbstractViewsHolder() = default;
    // Finds the row's widgets under the root.
    virtual void CollectViews() {}

    int ItemIndex = -1;
    Ref<RectTransform> Root;
    RectTransform* GetRoot() const { return Root.Get(); }
};

} // namespace Quendra::UI
