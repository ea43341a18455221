#pragma once
#include <functional>
#include <vector>

#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class GamePadAdapter;
namespace UI {
class Toggle;
}

// The pages of an information popup turned one at a time: a page indicator per page and an arrow at each
// side, the left one gone on the first page and the right one on the last.
class InfoPageStrip {
public:
    std::vector<Ref<UI::Toggle>> Toggles;
    Ref<GameObject> LeftButtonObject;
    Ref<GameObject> RightButtonObject;

    // Shows `pages[index]` alone, switches its indicator on (the others off) and sets the arrows; an index
    // outside the pages is clamped into them. Returns the index shown (0 with no pages).
    int ShowPage(const std::vector<Ref<GameObject>>& pages, int index) const;
    // Shows or hides both arrows and every indicator.
    void SetControlsShown(bool shown) const;
    // The indicators and arrows of a strip of `pageCount` pages: as many indicators as pages are shown.
    void FitToPageCount(int pageCount) const;
    // Makes `pad` a selectable adapter whose L1 and R1 turn the page as the arrows do, while they show.
    void BindGamepad(GamePadAdapter* pad, std::function<void()> previous, std::function<void()> next) const;
};

} // namespace Quendra
