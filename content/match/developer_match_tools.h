#pragma once
#include "platform/core/event.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Engine;
class V2MatchView;

// The developer switch's match tools: the in-match harness with its shortcuts (0 the room tour, 7 the cue,
// 8 the interface, 9 full screen, left Alt the free camera, Z/X/C the picture quality) and the free
// camera the harness switches to, made where the match's camera was. Never made in the player's game.
struct DeveloperMatchTools {
    // Gives the match in the scene its tools unless it has them; false when there is no match or no
    // camera manager yet. Safe to call every frame: a reloaded match scene gets its own.
    static bool AttachIfMissing();
    static bool Attach(V2MatchView& gm);

    // A developer's window: every match it shows gets its tools. The match is looked for once after each
    // scene load, not every frame, and given its tools on the first frame its cameras are up.
    class Watch {
    public:
        explicit Watch(Engine& engine);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        // Once a frame, before the frame runs.
        void Frame();

    private:
        Engine& mEngine;
        EventConnection mLoaded;
        bool mLook = true;
        Ref<V2MatchView> mMatch;
    };
};

} // namespace Quendra
