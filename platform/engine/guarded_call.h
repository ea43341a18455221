#pragma once
#include <exception>
#include <string>
#include <string_view>
#include "platform/engine/debug.h"

namespace Quendra {

// Runs a game callback; an exception it throws is logged with what was being called and stops there,
// so one faulty component cannot take the frame down.
template <class F>
void GuardedCall(std::string_view what, std::string_view objectName, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ")
                            .append(what)
                            .append(" of '")
                            .append(objectName)
                            .append("': ")
                            .append(e.what()));
    } catch (...) {
        Debug::LogError(
            std::string("Unknown exception in ").append(what).append(" of '").append(objectName).append("'"));
    }
}

} // namespace Quendra
