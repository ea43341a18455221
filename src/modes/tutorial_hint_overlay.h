#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"

namespace Quendra {

class IngameTutorialManager;
namespace UI {
class Graphic;
class Text;
} // namespace UI

// One hint of the guided match: an animated hand and a short title over the controls it is about; it
// watches what the player does and raises TutorialCompleted when the player has done it. Main thread.
class TutorialHintOverlay : public KorvelBehaviour {
public:
    Ref<UI::Text> TitleText;
    // The hand: a picture, or a glyph of the interface font.
    Ref<UI::Graphic> HandImage;
    // The hand's touch pictures (the pressed one may be absent).
    SpritePtr NormalTouchSprite, PressedTouchSprite;
    Event<> TutorialCompleted;

    // Keeps the hint controller; the title reads "TUTORIAL: <topic>".
    virtual void Initialize(IngameTutorialManager* manager);
    virtual void Play() = 0;
    virtual void Stop() = 0;
    void OnTutorialCompleted() { TutorialCompleted.Invoke(); }

protected:
    explicit TutorialHintOverlay(std::string topicKey) : mTopicKey(std::move(topicKey)) {}
    void SetNormalSprite();
    bool IsPlayersTurn() const;

    Ref<IngameTutorialManager> mManager;

private:
    std::string mTopicKey;
};

} // namespace Quendra
