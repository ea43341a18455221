/*
 * Switches canvas groups between shown and hidden, searches text and builds the log text of an
 * exception. Showing and hiding both go through SetCanvasGroupActivity, so a null group is ignored
 * in one place.
 */
#include "frame/tools/gui_extensions.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "frame/log/logger.h"
#include "platform/ui/canvas_group.h"

namespace Quendra::UI {

void GuiExtensions::SetCanvasGroupActivity(CanvasGroup* canvasGroup, bool isActive, float disabledAlpha) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(isActive ? 1.0f : disabledAlpha);
    canvasGroup->SetInteractable(isActive);
    canvasGroup->SetBlocksRaycasts(isActive);
}

bool GuiExtensions::Contains(std::string_view value, std::string_view pattern, bool caseInsensitive) {
    if (!caseInsensitive) return value.find(pattern) != std::string_view::npos;
    const auto lower = [](char a, char b) {
        // tolower is undefined for negative values other than EOF and plain char may be signed,
        // hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(value.begin(), value.end(), pattern.begin(), pattern.end(), lower) != value.end();
}

std::string GuiExtensions::GetLogMessage(const std::exception& exception) {
    // Through a reference to a polymorphic class, typeid gives the object's dynamic type, so a
    // derived exception is logged under its own name.
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. A failed call
    // leaves the mangled name in the log.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string type = status == 0 && readable ? readable.get() : mangled;
    return "e.Message = " + std::string(exception.what()) + "\ne.TargetSite = \n" + type + "\ne.Source = \nQuendra" +
           "\ne.StackTrace = \n" + Logger::CurrentStackTrace();
}

void CanvasGroupExtensionMethods::ShowCanvasGroup(CanvasGroup* canvasGroup) {
    GuiExtensions::SetCanvasGroupActivity(canvasGroup, true, 1.0f);
}

void CanvasGroupExtensionMethods::HideCanvasGroup(CanvasGroup* canvasGroup) {
    GuiExtensions::SetCanvasGroupActivity(canvasGroup, false, 0.0f);
}

} // namespace Quendra::UI
