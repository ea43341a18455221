#pragma once
#include <string>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"

namespace Quendra {

class KorvelButton;
namespace UI {
class Text;
}

// One game type's button on the play panel: its rules button, the resume lines of an open tournament,
// and the objects elsewhere on the panel that come and go with it.
class GameTypeButtonContainer : public KorvelBehaviour {
public:
    GameTypeButtonContainer() = default;
    GameTypeButtonContainer(const GameTypeButtonContainer& other) : KorvelBehaviour(other) {}

    QuendraService::GameType Type = QuendraService::GameType::EightBall;
    Ref<KorvelButton> GameMomeRuleInfoButton;
    Ref<GameObject> InfoTextContainer;
    Ref<UI::Text> ResumeInfoText, RoundInfoText;
    std::vector<Ref<GameObject>> ExternalObjects;

    void SetGameTypeActivity(bool active);
    void SetInfoTexts(const std::string& resumeText, const std::string& roundText);
    void CloseInfoTexts();
};

} // namespace Quendra
