/*
 * Defines the progress milestones as one X-macro list, from which both the enum and its table of
 * names are made. The rows stand in strictly rising order, so comparing two numbers tells which
 * milestone is further. Because progress only grows, an account at CueHit, 460, that passes
 * ConnectedToServer, 435, once more stays at 460. The gaps, such as 191 to 402, leave room for a
 * new milestone without renumbering those the server already receives.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The account's furthest progress milestone; its number is what the server receives and it only grows.
#define QUENDRA_PLAYER_STATE_MEMBERS(X) \
    X(Loading, 0)                       \
    X(LoginComplete, 150)               \
    X(Module1Step1, 152)                \
    X(Module1Step2, 153)                \
    X(Module1Step3, 154)                \
    X(TutorialStart, 170)               \
    X(TutorialSeen, 180)                \
    X(TutorialEightBallFocused, 182)    \
    X(TutorialEightBallZoomed, 183)     \
    X(TutorialBallHit, 185)             \
    X(TutorialBallPotted, 190)          \
    X(RookiePackSeen, 403)              \
    X(LoadingRoomAI, 404)               \
    X(TutorialStartMatchWithAI, 406)    \
    X(TutorialPocketColoredBall, 407)   \
    X(TutorialPocketThoseBalls, 408)    \
    X(TutorialChangeCamera, 409)        \
    X(TutorialNoRedBallLeft, 410)       \
    X(TutorialNineBallLeft, 412)        \
    X(TutorialMatchResult, 415)         \
    X(Module2Step1, 416)                \
    X(Module2Step2, 417)                \
    X(Module2Step3, 418)                \
    X(Module2Step4, 419)                \
    X(Module2Step5, 420)                \
    X(FindingMatch, 422)                \
    X(Entered3DRoomAwake, 424)          \
    X(Entered3DRoomAwakeDone, 426)      \
    X(LoadingRoom, 428)                 \
    X(ConnectedToServer, 435)           \
    X(Ingame, 440)                      \
    X(PlayerDetailsClosed, 450)         \
    X(CueHit, 460)                      \
    X(MatchBallPotted1, 465)            \
    X(MatchBallPotted2, 466)            \
    X(MatchBallPotted3, 467)            \
    X(MatchBallPotted4, 468)            \
    X(MatchBallPotted5, 469)            \
    X(MatchBallPotted6, 470)            \
    X(MatchBallPotted7, 471)            \
    X(MatchResult, 500)                 \
    X(Module2Step7a, 510)               \
    X(Module2Step7b, 520)               \
    X(Module3Step1, 530)                \
    X(Module3Step2, 540)                \
    X(Module3Step3, 550)                \
    X(Module3Step4, 560)                \
    X(Module3Step5, 570)                \
    X(Module3Step6, 580)                \
    X(Module3Step7, 590)                \
    X(Module3Step8, 600)                \
    X(Module4Step1, 610)                \
    X(Module4Step2, 620)                \
    X(Module4Step6, 630)                \
    X(Module5Step1, 640)                \
    X(Module5Step2, 650)                \
    X(Module6Step1, 660)                \
    X(Module6Step2, 670)                \
    X(PlayerStateMax, 671)
// The type is 32 bits wide because the numbers pass 255 from RookiePackSeen, 403, onward and would
// not fit the single byte used by smaller enums. PlayerStateMax, 671, sits one above Module6Step2,
// 670, so a milestone added at the end has to push it up for it to remain the highest. The seven
// MatchBallPotted members are consecutive, so the third is 464 plus 3, or 467.
enum class PlayerState : std::int32_t { QUENDRA_PLAYER_STATE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of PlayerState by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(PlayerState, QUENDRA_PLAYER_STATE_MEMBERS)
#undef QUENDRA_PLAYER_STATE_MEMBERS

} // namespace QuendraService
