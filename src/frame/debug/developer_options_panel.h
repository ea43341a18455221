#pragma once
#include <string>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/vector2.h"

namespace Quendra {

class Draw2D;

// The developers' options panel over the screen (developer switch only): one row per option of
// DeveloperOptions with its value and action, then one per command of the command console. F1 shows and
// hides it; the up and down keys choose a row, left and right change its value, Enter runs its action.
// Nothing here shows a token or a key. Main thread.
class DeveloperOptionsPanel : public KorvelBehaviour {
public:
    bool IsShown = false;
    // F1 opened (true) or closed the panel; the match hands the mouse to it while it is open.
    static inline Event<bool> ShownChanged;
    int SelectedRow = 0;

    // The rows as drawn, "> " before the chosen one.
    std::vector<std::string> Lines() const;
    int RowCount() const;
    // Left (-1) or right (+1) on the chosen row.
    void ChangeValue(int step);
    // Enter on the chosen row.
    void RunAction();
    void Draw(Draw2D& overlay, Vector2 screen) const;

protected:
    void Update() override;

private:
    // The argument the console rows pass, per command (only "ShowFps" takes one).
    bool mConsoleFlag = true;
};

// The frame-rate display that the lobby's counter switches: the rate its object's FPSLogger measures.
struct FrameRateDisplay {
    static void Draw(Draw2D& overlay, Vector2 screen, float framesPerSecond);
};

} // namespace Quendra
