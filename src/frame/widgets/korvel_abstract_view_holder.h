#pragma once
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/ui/abstract_views_holder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace Quendra {

// A row or cell holder of the game's lists: the selectable that stands for the row in gamepad
// navigation (set by the concrete holder when it collects its views).
class KorvelAbstractViewHolder : public UI::AbstractViewsHolder {
public:
    Ref<UI::Selectable> NavigatableSelection;

protected:
    // The object at `path` below the row's root, and a component of it; none when absent.
    GameObject* ViewObject(std::string_view path) const {
        const UI::RectTransform* root = GetRoot();
        const Transform* found = root ? root->Find(path) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }
    template <class T>
    T* View(std::string_view path) const {
        GameObject* object = ViewObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace Quendra
