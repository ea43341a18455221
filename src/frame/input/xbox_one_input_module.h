#pragma once
#include "frame/input/korvel_input_module.h"

namespace Quendra {

// The input module of a console: navigation, submit and cancel from the pad reach the selected control;
// pointer and touch input are not processed.
class XBoxOneInputModule : public KorvelInputModule {
public:
    UI::UIInputState GatherInput() override { return WithoutPointer(KorvelInputModule::GatherInput()); }
    // The frame's input with the pointer taken out: nothing is pressed, released, hovered or scrolled.
    static UI::UIInputState WithoutPointer(UI::UIInputState input);
};

} // namespace Quendra
