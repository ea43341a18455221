#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra::UI {
class Scrollbar;
}

namespace Quendra {

// Marks a scroll bar that the pad reaches by navigation: it keeps the scroll bar of its object from the
// start. Once selected, the pad's directions move the bar (the toolkit's own move handling).
class ScrollBarGamePad : public KorvelBehaviour {
public:
    UI::Scrollbar* Scrollbar() const { return mScrollbar.Get(); }

protected:
    void Start() override;

private:
    Ref<UI::Scrollbar> mScrollbar;
};

} // namespace Quendra
