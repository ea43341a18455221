#pragma once
#include "frame/input/xbox_one_input_module.h"

namespace Quendra {

// The other console's input module: the same frame of input, without the pointer.
class PS4InputModule : public KorvelInputModule {
public:
    UI::UIInputState GatherInput() override {
        return XBoxOneInputModule::WithoutPointer(KorvelInputModule::GatherInput());
    }
};

} // namespace Quendra
