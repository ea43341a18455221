#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include "records/web/game_type.h"
#include "records/web/match_type.h"

namespace QuendraService {
struct MatchData;
}

namespace Quendra {

class Engine;
class GameObject;
class WebApiConnection;

// Starts a match of any kind without the lobby: from the command line's match type, game type and seed
// it writes the match data the lobby would write into the session model of an offline "WebConnection"
// and loads the match scene. Main thread.
struct LocalMatchLauncher {
    struct Options {
        QuendraService::MatchType TheMatchType = QuendraService::MatchType::Hotseat;
        QuendraService::GameType TheGameType = QuendraService::GameType::EightBall;
        std::uint64_t Seed = 1;
        // Versus the computer with a second computer playing this client's seat (soak runs).
        bool AiVsAi = false;
        // A challenge match: the step of the built-in set of the game type.
        int ChallengeStep = 0;
        // A developer set-up: the challenge authoring form and the test client over the match (a practice
        // match unless another type is given), editing "challengeData.txt" in the working folder.
        bool ChallengeEditor = false;
        // A live match through the game server: the room both players name, this client's seat (1 or 2)
        // and the server's "host:port".
        std::string Room;
        int Seat = 1;
        std::string GameServer = "127.0.0.1:15055";
        // Live: rematches this seat asks for from the result panel, one after each game.
        int Rematches = 0;
        // Live: the frames a second this seat's engine steps at, as a window drawing at that rate would
        // (the physics keeps its fixed step); 0 steps one physics step a frame.
        int FrameRate = 0;
        // Live: before each shot this seat sets the spin and pulls the power bar through its hit panel, as
        // a player would, holding the pose long enough for the opponent's bar and dot to follow it; the
        // shot carries that spin. The watching seat reports what its bar and dot showed.
        bool PoseShots = false;
    };

    // Reads --match-type, --game-type (member names or numbers), --seed, --challenge-step (a challenge match),
    // --ai-vs-ai (a versus-computer match unless another type is given), --challenge-editor and, for a live
    // match, --room, --seat, --game-server, --rematches, --frame-rate and --pose-shots. None of them given: no
    // options. A bad value: no options and `error` says why.
    static std::optional<Options> Parse(int argc, char** argv, std::string& error);
    // The match data of the lobby's start of such a match, for the offline local player; against the
    // computer the opponent is the web connection's computer profile.
    static std::shared_ptr<QuendraService::MatchData> BuildMatchData(const Options& options, WebApiConnection* web);
    // Seeds the shared generator, makes the kept "WebConnection" object offline with that match data,
    // registers the match and room scenes and loads the match scene.
    static void Launch(const Options& options);
    // Launches and runs the match headless for `frames` frames (a practice match: a few scripted shots);
    // prints one status line; 0 on success.
    static int RunHeadless(const Options& options, int frames);
    // Plays this seat of a live match (and the rematches asked for) on an engine whose match is launched,
    // with or without a window; prints one status line per game; 0 when every game ended.
    static int PlayLive(Engine& engine, const Options& options);
    // Plays a versus-computer match on an engine whose match is launched, with or without a window: this seat
    // plays scripted shots (with AiVsAi a second computer plays it); prints one status line; 0 at game over.
    static int PlayVersusComputer(Engine& engine, const Options& options);
};

} // namespace Quendra
