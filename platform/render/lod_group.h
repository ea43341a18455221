#pragma once
#include <vector>
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/render/renderer.h"

namespace Quendra {

// Detail levels of one model: each level is a set of renderers, and one level draws at a time. Level 0 is
// the finest. Until a level is forced the finest draws; a forced level past the last draws the last.
class LodGroup : public Behaviour {
public:
    struct Level {
        std::vector<Ref<Renderer>> Renderers;
    };
    std::vector<Level> Levels;

    // Draws level `index` only; a negative index goes back to the automatic choice.
    void ForceLOD(int index);
    int ForcedLevel() const { return mForced; }
    // The level that draws now (-1 without levels).
    int ShownLevel() const;

protected:
    void Awake() override { Apply(); }

private:
    void Apply();
    int mForced = -1;
};

} // namespace Quendra
