// The game executable. Until the window lands it builds a small scene, runs the engine headless for a
// few frames and prints one status line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "content/gallery/gallery_scene.h"
#include "content/match/local_match_launcher.h"
#include "app_context.h"
#include "opponents/ai_user_generator.h"
#include "windowed_game.h"

namespace {

// Rolls its object across the floor and counts the physics steps it saw, so the status line shows the
// whole frame (updates, fixed steps, routines) ran.
class Roller : public Quendra::Behaviour {
public:
    int fixedSteps = 0;
    int routineTicks = 0;

protected:
    void Start() override { StartCoroutine(Tick()); }
    void FixedUpdate() override { ++fixedSteps; }
    // Scaled by the frame's time, so the speed does not depend on the frame rate.
    void Update() override { GetTransform()->Translate(Quendra::Vector3::Forward() * Quendra::Time::DeltaTime()); }

private:
    // The loop has no end of its own; the co_await hands control back to the engine on each pass,
    // and without it the first frame would never finish.
    Quendra::Routine Tick() {
        for (;;) {
            co_await Quendra::Wait::NextFrame();
            ++routineTicks;
        }
    }
};

// Returns 60 unless a valid --frames is given; the last valid one wins, and a refused one keeps
// the value so far. It also answers --help by printing the usage and ending the process, so
// callers may not get control back.
int ParseFrames(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            // The increment consumes the value, so it is not read again as an option: in "--frames
            // --help" the second word is refused as a number and no usage is printed.
            const long value = std::strtol(argv[++i], &end, 10);
            // The whole word must be a number: "60x" stops at the x and is refused. An empty word
            // gives 0 and fails the lower limit, while a huge one is clamped by strtol and fails
            // the upper. The upper limit also keeps the cast to int in range.
            if (end && *end == '\0' && value > 0 && value <= 1000000) frames = static_cast<int>(value);
            else std::fprintf(stderr, "quendra: --frames needs a number from 1 to 1000000\n");
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "usage: quendra [--offline] [--fullscreen] [--developer] [--frames N] [--screenshot FILE]  the loading "
                "screen, then the lobby\n"
                "       quendra --hotseat                                         an eight-ball hot-seat match\n"
                "       quendra --match-type TYPE [--game-type TYPE] [--seed N] --window   that match in the window\n"
                "       quendra --match-type TYPE [--game-type TYPE] [--seed N] [--frames N]  headless\n"
                "       quendra --match-type Ranked --room NAME --seat 1|2 [--game-server HOST:PORT] [--rematches N] "
                "[--frame-rate N] [--pose-shots] [--window [--autoplay]]   a live match, this seat playing itself "
                "(headless or --autoplay; --pose-shots shows each shot on the hit panel first)\n"
                "       quendra --match-type VersusAI [--game-type TYPE] [--seed N] --window --autoplay   this seat "
                "plays itself against the computer in the window\n"
                "       quendra --autoplay --duel send|accept [--screenshot FILE]   the lobby duels its first "
                "friend (or accepts the duel it gets) and plays the live match by itself\n"
                "       quendra --ai-vs-ai [--game-type TYPE] [--seed N]   the computer against itself, headless\n"
                "       quendra --challenge-editor [--game-type TYPE] --window   the challenge authoring form "
                "(developers)\n"
                "       quendra --startup-markers ...   prints when the loading screen, the login reply and the lobby "
                "came (for the start-up benchmark)\n"
                "       quendra ... --window --developer [--capture-frames FOLDER [--capture-rate N]]   with the "
                "developer log, options panel (F1) and frame recorder\n"
                "       quendra --showcase | --gallery | --headless\n");
            std::exit(0);
        }
    }
    return frames;
}

// Where the stored settings live: QUENDRA_DATA_DIR, else the user's data folder.
std::filesystem::path DataFolder() {
    // A variable that is set but empty counts as unset here and in the two tests below. This
    // folder is used exactly as given, while the others get a subfolder: HOME=/home/user leads to
    // /home/user/.local/share/quendra.
    if (const char* dir = std::getenv("QUENDRA_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quendra";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quendra";
    return std::filesystem::current_path() / "quendra-data";
}

} // namespace

// Tries the modes in a fixed order, and the first that applies returns: the gallery, a match from
// the command line, the window, then the headless scene. A negative code from RunWindowedGame
// means it declined the run, so the next mode gets its turn; zero or more is the exit code.
int main(int argc, char** argv) {
    // The run's services, provided until every way out of main.
    Quendra::AppContext context(DataFolder());
    Quendra::AIUserGenerator::Register();
    // Developer option: the interface widget gallery instead of the game.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gallery") == 0) return Quendra::RunGallery(argc, argv) < 0 ? 1 : 0;
    // A local match without the lobby: --match-type, --game-type and --seed.
    std::string matchError;
    bool window = false;
    for (int i = 1; i < argc; ++i) window = window || std::strcmp(argv[i], "--window") == 0;
    // Three outcomes matter below: a match, no match with an error text, or neither, which means
    // the game starts normally.
    const auto match = Quendra::LocalMatchLauncher::Parse(argc, argv, matchError);
    if (match && window) {
        // The local match in the window, for a person to play.
        if (const int code = Quendra::RunWindowedGame(context, argc, argv); code >= 0) return code;
    }
    // Also reached with --window when --headless or --help made the windowed run decline.
    // ParseFrames runs before the match starts, so --help prints the usage and no match is played.
    if (match) return Quendra::LocalMatchLauncher::RunHeadless(*match, ParseFrames(argc, argv));
    if (!matchError.empty()) {
        std::fprintf(stderr, "quendra: %s\n", matchError.c_str());
        return 2;
    }
    // The window by default; headless on --headless.
    if (const int code = Quendra::RunWindowedGame(context, argc, argv); code >= 0) return code;
    // For --help the windowed run has declined, and this call prints the usage and exits before an
    // engine is built.
    const int frames = ParseFrames(argc, argv);
    // Declared after the context and so destroyed before it; the context's destructor therefore
    // checks that its engine is alive before touching it.
    Quendra::Engine engine;
    // Makes this engine the current one, which the static scene and object calls below depend on,
    // as they are passed no engine.
    Quendra::EngineScope engineCurrent{engine};
    context.Bind(engine);
    Quendra::SceneManager::RegisterScene(0, "Headless", [](Quendra::Scene) {
        Quendra::GameObject* table = Quendra::GameObject::Create("Table");
        for (int i = 0; i < 16; ++i) {
            Quendra::GameObject* ball = Quendra::GameObject::Create("Ball" + std::to_string(i));
            ball->GetTransform()->SetParent(table->GetTransform(), false);
            ball->AddComponent<Roller>();
        }
    });
    Quendra::SceneManager::LoadScene(0);
    // Steps by a fixed 1/60 second instead of real time, so the default 60 frames simulate one
    // second however fast the machine is.
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60.0);

    const auto rollers = Quendra::Object::FindObjectsOfType<Roller>();
    // The rollers are all created in the same scene load, so the first speaks for the rest; with
    // none found the count is 0.
    const int fixedSteps = rollers.empty() ? 0 : rollers.front()->fixedSteps;
    std::printf("Quendra headless: %d frames, %d fixed steps, %zu objects, %zu routines in scene '%s'\n",
                Quendra::Time::FrameCount(), fixedSteps, engine.GameObjectCount(), engine.RoutineCount(),
                Quendra::SceneManager::GetActiveScene().Name().c_str());
    return 0;
}
