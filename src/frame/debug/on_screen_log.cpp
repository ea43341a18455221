/*
 * Keeps one log for the whole process behind a mutex and draws the part of it that fits on the
 * screen. Add appends lines and counts them; the next Draw hands that count to FirstLineY, which
 * corrects the scroll offset and gives the start height, and then clears it. The scroll methods
 * only move the offset, so it can be out of range until that Draw.
 */
#include "frame/debug/on_screen_log.h"

#include <cstdio>

#include "platform/engine/time.h"
#include "platform/render/draw_2d.h"
#include "platform/render/font.h"

namespace Quendra {

namespace {
struct State {
    std::mutex syncObject;
    std::vector<OnScreenLog::Message> log;
    int msgCount = 0;
    int frameCount = 0;
    int numLinesSinceLastFrame = 0;
    float scrollOffset = 0;
};
// Built on first use, so a line logged during static initialisation of another file finds a ready
// state.
State& S() {
    static State state;
    return state;
}
} // namespace

void OnScreenLog::Add(std::string_view msg, Color color, bool keepNewlines, bool outputToConsole) {
    std::vector<std::string> lines;
    if (keepNewlines) {
        size_t start = 0;
        // "a\r\n\nb" gives "a" and "b": the carriage return is cut off and the empty piece
        // dropped. A break at the very end leaves start equal to the size, which yields one more
        // empty piece and ends the loop.
        while (start <= msg.size()) {
            size_t end = msg.find('\n', start);
            if (end == std::string_view::npos) end = msg.size();
            std::string_view piece = msg.substr(start, end - start);
            if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
            if (!piece.empty()) lines.emplace_back(piece);
            start = end + 1;
        }
    } else {
        std::string line(msg);
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        lines.push_back(std::move(line));
    }
    State& s = S();
    // Taken only after the text is split, and held for the whole loop so the lines of one call
    // stay together.
    std::lock_guard lock(s.syncObject);
    for (std::string& line : lines) {
        if (outputToConsole) std::printf("%s\n", line.c_str());
        s.log.push_back({std::move(line), color});
        ++s.msgCount;
        ++s.numLinesSinceLastFrame;
    }
}

void OnScreenLog::AddWarning(std::string_view msg) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(msg.size()), msg.data());
}

void OnScreenLog::AddError(std::string_view msg) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(msg.size()), msg.data());
}

void OnScreenLog::Clear() {
    State& s = S();
    std::lock_guard lock(s.syncObject);
    s.log.clear();
    s.msgCount = 0;
    s.scrollOffset = 0;
}

void OnScreenLog::ScrollUp(float scale) {
    std::lock_guard lock(S().syncObject);
    S().scrollOffset += scale * 1000 * Time::DeltaTime();
}

// A negative offset shows older lines, so this moves back through the log and ScrollUp moves
// towards the newest line.
void OnScreenLog::ScrollDown(float scale) {
    std::lock_guard lock(S().syncObject);
    S().scrollOffset -= scale * 1000 * Time::DeltaTime();
}

void OnScreenLog::ScrollReset() {
    std::lock_guard lock(S().syncObject);
    S().scrollOffset = 0;
}

int OnScreenLog::FrameCount() { return S().frameCount; }

std::vector<OnScreenLog::Message> OnScreenLog::Lines() {
    std::lock_guard lock(S().syncObject);
    return S().log;
}

float OnScreenLog::ScrollOffset() {
    std::lock_guard lock(S().syncObject);
    return S().scrollOffset;
}

// Takes no lock itself, since Draw calls it with the mutex held and the mutex is not recursive.
// With lines of 20, a usable height of 100 and 10 lines, y is -100; an offset of -40 makes it -60.
// One new line turns the offset into -60 and y into -120 + 60 = -60, so the view stands still.
float OnScreenLog::FirstLineY(float lineHeight, float usable, int lines, int newLines) {
    float& scroll = S().scrollOffset;
    const float total = lineHeight * static_cast<float>(lines);
    // A view scrolled back stays on the same lines while new ones arrive.
    if (newLines > 0 && scroll < 0) scroll -= lineHeight * static_cast<float>(newLines);
    float y = 0;
    if (total <= usable) scroll = 0;
    else y = usable - total;
    if (scroll > 0) scroll = 0;
    y -= scroll;
    // Scrolled past the oldest line: the offset is set to the value that puts the first line
    // exactly at the top.
    if (y > 0) {
        scroll = usable - total;
        y = 0;
    }
    return y;
}

void OnScreenLog::Update() { ++S().frameCount; }

void OnScreenLog::Draw(Draw2D& overlay, Vector2 screen) {
    const FontPtr& font = Font::Default();
    if (!font) return;
    TextStyle style;
    style.Font = font;
    style.Size = static_cast<float>(fontSize);
    style.Alignment = TextAnchor::UpperLeft;
    const float l = font->LineHeight(style.Size);
    const float usable = screen.y * 0.95f - (l + 4);
    State& s = S();
    std::lock_guard lock(s.syncObject);
    float y = FirstLineY(l, usable, static_cast<int>(s.log.size()), s.numLinesSinceLastFrame);
    // y runs down from the top; the 2D pass counts up from the bottom.
    for (const Message& line : s.log) {
        // Lines outside the view are skipped but still advance y, so the others keep their places.
        if (y >= 0 && y < usable) {
            style.Tint = line.color;
            overlay.DrawText({screen.x * 0.26f, screen.y - y - (l + 4), screen.x * 0.74f, l + 4}, line.text, style);
        }
        y += l;
    }
    style.Tint = Color::White();
    overlay.DrawText({screen.x - 100, 100 - (l + 4), 99, l + 4}, std::to_string(s.frameCount), style);
    s.numLinesSinceLastFrame = 0;
}

} // namespace Quendra
