#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"

namespace Quendra {

class Draw2D;

// The developers' log on the screen with a frame counter. Lines may be added from any thread; the
// list is never trimmed. Drawing runs on the main thread. Only built into a session run with the
// developer switch.
class OnScreenLog : public KorvelBehaviour {
public:
    struct Message {
        std::string text;
        Color color;
    };
    static constexpr int fontSize = 18;

    // Appends the text: split at line breaks (empty pieces dropped) with keepNewlines, else one line
    // with every break turned into a blank; each line is echoed to standard output when asked.
    static void Add(std::string_view msg, Color color, bool keepNewlines, bool outputToConsole);
    // The short forms have no effect.
    static void Add(std::string_view msg, Color color) {}
    static void Add(std::string_view msg) {}
    static void AddNewLine() {}
    // To standard error only.
    static void AddWarning(std::string_view msg);
    static void AddError(std::string_view msg);
    static void Clear();
    static void ScrollUp(float scale);
    static void ScrollDown(float scale);
    static void ScrollReset();
    static int FrameCount();
    static std::vector<Message> Lines();
    static float ScrollOffset();

    // Where the first line starts, from the top, for a log of `lines` lines of `lineHeight` in a usable
    // height `usable`: at the top while it fits, else so the newest line ends at the bottom limit, moved
    // by the scroll offset (which this keeps within the log and shifts by lines that came meanwhile).
    static float FirstLineY(float lineHeight, float usable, int lines, int newLines);

    // Draws the visible lines and the frame count into the frame's 2D pass (origin bottom-left).
    void Draw(Draw2D& overlay, Vector2 screen);

protected:
    void Update() override;
};

} // namespace Quendra
