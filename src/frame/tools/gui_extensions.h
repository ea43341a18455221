#pragma once
#include <exception>
#include <string>
#include <string_view>

namespace Quendra::UI {

class CanvasGroup;

// Canvas-group and log-text helpers of the screens.
struct GuiExtensions {
    // Active: opaque, interactable and catching pointer input; inactive: `disabledAlpha`, not
    // interactable, letting pointer input through.
    static void SetCanvasGroupActivity(CanvasGroup* canvasGroup, bool isActive, float disabledAlpha);
    // Whether `pattern` occurs in `value`, ignoring ASCII case when asked.
    static bool Contains(std::string_view value, std::string_view pattern, bool caseInsensitive);
    // The multi-line log text of an error: its message, its type, where it came from and the stack of
    // the place that caught it.
    static std::string GetLogMessage(const std::exception& exception);
};

// Shows or hides a canvas group without switching its object on or off.
struct CanvasGroupExtensionMethods {
    static void ShowCanvasGroup(CanvasGroup* canvasGroup);
    static void HideCanvasGroup(CanvasGroup* canvasGroup);
};

} // namespace Quendra::UI
