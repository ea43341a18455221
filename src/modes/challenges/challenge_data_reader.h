#pragma once
#include <functional>
#include <string>
#include <string_view>
#include "modes/challenges/challenge_data.h"

namespace Quendra::UI {

// Reads and writes the challenge document: JSON with "$type" on objects, the step kind chosen by it. A
// step that cannot be played (unknown type, a missing field, a ball or spot the table does not have) is
// dropped with a log line and the rest of the document still loads. Stateless.
class ChallengeDataReader {
public:
    // Whether a ball id and centre fit the table of a game type; the content layer supplies the real
    // tables, the default knows only the ball ids.
    using BallCheck = std::function<bool(QuendraService::GameType game, int ballId, Vector3 position)>;

    // The module name written after the comma of every "$type".
    static constexpr std::string_view kTypeModule = "Quendra";

    // The whole reading: parse, drop the sets not offered, sort every set's steps by StepIndex. An
    // unreadable text logs and yields no sets.
    static ChallengeData ReadChallengeData(std::string_view text, const BallCheck& fits = {});
    // The document with "$type" on every object, as the authoring tool saves it.
    static std::string Write(const ChallengeData& data);

    // A set is offered when the table it is played on has rules; a set without a table is offered too.
    static bool IsSetOffered(const ChallengeItemData& set);
    // The ball ids of the table a game type is played on (the cue balls included).
    static bool IsBallOfGame(QuendraService::GameType game, int ballId);
    // The step kind a set's steps are written as.
    static ChallengeStepKind StepKindOfSet(int challengeIndex);
    // The game type a set is played on when it names none: its kind's table, else eight-ball.
    static QuendraService::GameType GameOfSet(const ChallengeItemData& set);
};

} // namespace Quendra::UI
