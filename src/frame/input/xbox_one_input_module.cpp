/*
 * Clears the pointer and scroll fields on a copy and returns the rest of the input unchanged.
 */
#include "frame/input/xbox_one_input_module.h"

namespace Quendra {

UI::UIInputState XBoxOneInputModule::WithoutPointer(UI::UIInputState input) {
    input.pointerPresent = false;
    input.pointerPressed = false;
    input.pointerReleased = false;
    input.scrollDelta = {};
    return input;
}

} // namespace Quendra
