#pragma once
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Text;
}

// Shows and hides a fixed set of information containers and child popups by index (the scene's order);
// the texts of a container are set as it opens. An index outside the arrays is logged and ignored.
// Main thread.
class InfoManager : public KorvelBehaviour {
public:
    std::vector<Ref<GameObject>> InfoContainers;
    std::vector<Ref<UI::Text>> InfoTexts;
    std::vector<Ref<UI::Text>> ResumeInfoTexts;
    std::vector<Ref<GameObject>> InfoChildContainer;

    void Showinfo(int infoIndex, const std::string& infoText);
    void ShowInfoResume(int infoIndex, const std::string& infoText);
    void ShowInfoChild(int childInfoIndex);
    void CloseInfo(int infoIndex);
    void CloseAllInfo();
    void CloseInfoChildOnly(int infoChildIndex);
    void CloseAllInfoChild();
};

} // namespace Quendra
