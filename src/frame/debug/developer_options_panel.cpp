/*
 * Lists the developer options and, below them, the registered console commands, all worked by
 * keyboard. SelectedRow is one index over both groups, so Lines, ChangeValue and RunAction have to
 * keep the same row order. Update turns keys into changes of that state, and Draw only reads it.
 * The frame-rate display at the end is independent of the panel and draws in the upper right
 * corner.
 */
#include "frame/debug/developer_options_panel.h"

#include <algorithm>
#include <cmath>

#include "frame/debug/developer_options.h"
#include "platform/core/command_console.h"
#include "platform/input/input.h"
#include "platform/render/draw_2d.h"
#include "platform/render/font.h"

namespace Quendra {

namespace {

// The option rows come first, so command i sits on row 4 + i. A new option needs this count, a
// line in Lines and a case in both ChangeValue and RunAction.
constexpr int kOptionRows = 4;

const char* UserTypeName(DeveloperOptions::NewUserType type) {
    switch (type) {
    case DeveloperOptions::NewUserType::GenerateNewUser: return "GenerateNewUser";
    case DeveloperOptions::NewUserType::LastGeneratedUser: return "LastGeneratedUser";
    default: return "Disabled";
    }
}

} // namespace

int DeveloperOptionsPanel::RowCount() const { return kOptionRows + static_cast<int>(CommandConsole::Names().size()); }

std::vector<std::string> DeveloperOptionsPanel::Lines() const {
    const DeveloperOptions& o = DeveloperOptions::Current();
    std::vector<std::string> rows = {
        std::string("Connect New User: ") + UserTypeName(o.UserType) + "  [ConnectNewUser]",
        "Show FPS: " + std::to_string(o.ShowFPS()) + "  [FPSCounter]",
        "Log Level: " + std::to_string(o.LogLevel()) + "  [SetLogLevel]",
        "FPS Lock: " + std::to_string(o.FPSLock()) + "  [SetFPSLock]",
    };
    // ShowFps is the one command listed with an argument, the flag that the left and right keys
    // flip.
    for (const std::string& name : CommandConsole::Names())
        rows.push_back(name == "ShowFps" ? "ShowFps " + std::string(mConsoleFlag ? "true" : "false") : name);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        rows[static_cast<std::size_t>(i)].insert(0, i == SelectedRow ? "> " : "  ");
    return rows;
}

void DeveloperOptionsPanel::ChangeValue(int step) {
    DeveloperOptions& o = DeveloperOptions::Current();
    switch (SelectedRow) {
    case 0:
        // Wraps around the three values. The + 3 keeps the sum from going negative, as % would
        // keep the sign: a step of -1 from Disabled gives (0 + 3 - 1) % 3 = 2, LastGeneratedUser.
        o.UserType = static_cast<DeveloperOptions::NewUserType>((static_cast<int>(o.UserType) + 3 + step) % 3);
        break;
    case 1: o.SetShowFPS(o.ShowFPS() + step); break;
    case 2: o.SetLogLevelValue(o.LogLevel() + step); break;
    // A step of ten frames a second, from the platform's default (-1) up.
    case 3:
        // The first step up from -1 goes to 10 and not to 9, so the steps stay on multiples of
        // ten. A step down from 10 reaches 0, which becomes -1, and a step up from 300 is clamped
        // back to 300 by the setter.
        o.SetFPSLockValue(o.FPSLock() <= 0 && step > 0 ? 10
                                                       : (o.FPSLock() + step * 10 <= 0 ? -1 : o.FPSLock() + step * 10));
        break;
    // Command rows share one flag, and either direction flips it.
    default: mConsoleFlag = !mConsoleFlag; break;
    }
}

void DeveloperOptionsPanel::RunAction() {
    DeveloperOptions& o = DeveloperOptions::Current();
    switch (SelectedRow) {
    case 0: o.ConnectNewUser(); break;
    case 1: o.FPSCounter(); break;
    case 2: o.SetLogLevel(); break;
    case 3: o.SetFPSLock(); break;
    default: {
        const std::vector<std::string> names = CommandConsole::Names();
        const std::size_t i = static_cast<std::size_t>(SelectedRow - kOptionRows);
        // The names are read afresh, so the row is checked against the list as it is now: with two
        // commands, row 6 gives index 2 and nothing runs. A row below the commands' range would
        // wrap to a huge unsigned index and stop here too.
        if (i >= names.size()) return;
        CommandConsole::Execute(names[i] == "ShowFps" ? names[i] + (mConsoleFlag ? " true" : " false") : names[i]);
    }
    }
}

void DeveloperOptionsPanel::Update() {
    if (Input::GetKeyDown(KeyCode::F1)) {
        IsShown = !IsShown;
        // Raised on opening and on closing, with the new state, before the other keys are looked
        // at.
        ShownChanged.Invoke(IsShown);
    }
    if (!IsShown) return;
    const int rows = RowCount();
    // Adding rows first lets row 0 wrap to the last one: with 6 rows, (0 + 6 - 1) % 6 = 5. The
    // option rows keep the divisor above zero.
    if (Input::GetKeyDown(KeyCode::UpArrow)) SelectedRow = (SelectedRow + rows - 1) % rows;
    if (Input::GetKeyDown(KeyCode::DownArrow)) SelectedRow = (SelectedRow + 1) % rows;
    // The command list may have become shorter since the last frame, so the row is brought back
    // into range before a key acts on it.
    SelectedRow = std::clamp(SelectedRow, 0, rows - 1);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) ChangeValue(-1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) ChangeValue(1);
    if (Input::GetKeyDown(KeyCode::Return)) RunAction();
}

void DeveloperOptionsPanel::Draw(Draw2D& overlay, Vector2 screen) const {
    const FontPtr& font = Font::Default();
    // The row height comes from the font, so without one not even the box is drawn.
    if (!IsShown || !font) return;
    TextStyle style;
    style.Font = font;
    style.Size = 20.0f;
    const float line = font->LineHeight(style.Size) + 4;
    const std::vector<std::string> rows = Lines();
    // One line more than there are rows, for the title, plus 8 pixels of padding above and below.
    const float height = line * static_cast<float>(rows.size() + 1) + 16;
    // Left, halfway down, clear of the top bars (the 2D pass counts up from the bottom).
    const Rect box{16, (screen.y - height) * 0.5f, 580, height};
    overlay.FillRect(box, Color{0, 0, 0, 0.75f});
    style.Tint = Color{1, 0.85f, 0.3f, 1};
    overlay.DrawText({box.x + 12, box.y + height - 8 - line, box.width - 24, line}, "Developer options (F1)", style);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        style.Tint = static_cast<int>(i) == SelectedRow ? Color{0.5f, 0.9f, 1, 1} : Color::White();
        // A rectangle starts at its lower edge and the title takes the first line, hence i + 2.
        // With 6 rows and a line of 28 the height is 212: row 0 starts at box.y + 148 and row 5 at
        // box.y + 8, just above the padding.
        overlay.DrawText({box.x + 12, box.y + height - 8 - line * static_cast<float>(i + 2), box.width - 24, line},
                         rows[i], style);
    }
}

void FrameRateDisplay::Draw(Draw2D& overlay, Vector2 screen, float framesPerSecond) {
    const FontPtr& font = Font::Default();
    if (!font) return;
    TextStyle style;
    style.Font = font;
    style.Size = 20.0f;
    style.Tint = Color{0.5f, 1, 0.5f, 1};
    // The rectangle ends 10 pixels short of the right and top edges. The rate is rounded to the
    // nearest whole number, so 59.6 shows as "FPS 60".
    overlay.DrawText({screen.x - 140, screen.y - 40, 130, 30},
                     "FPS " + std::to_string(static_cast<int>(std::lround(framesPerSecond))), style);
}

} // namespace Quendra
