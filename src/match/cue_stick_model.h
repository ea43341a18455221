#pragma once
#include <memory>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class CueStickEffect;
class Texture;
class V2MatchView;

// A cue model object: its picture for the power bar and its effects. Main thread.
class CueStickModel : public KorvelBehaviour {
public:
    std::shared_ptr<Texture> GuiTexture;
    std::vector<Ref<CueStickEffect>> CueStickEffects;

    // Hides the model and hands the match to every effect, in order.
    void Initialize(V2MatchView* gameManager);
    // Arms every effect, in order.
    void ChargeEffects();
    // The first effect of that kind, or nullptr.
    template <class T>
    T* FindEffect() const {
        for (const Ref<CueStickEffect>& e : CueStickEffects)
            if (auto* found = dynamic_cast<T*>(e.Get())) return found;
        return nullptr;
    }
};

} // namespace Quendra
