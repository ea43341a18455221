/*
 * Builds the developer display on objects that outlive scene loads, and puts its own sink in front
 * of the console's. A console line goes to the on-screen log first and then on to the sink that
 * was set before. The render hook draws the log, the frame rate and the options panel through
 * handles, so a component that is gone is simply left out.
 */
#include "frame/debug/developer_overlay.h"

#include <cstdio>
#include <memory>

#include "frame/debug/developer_options_panel.h"
#include "frame/debug/lobby_fps_counter.h"
#include "frame/debug/on_screen_log.h"
#include "frame/log/fps_logger.h"
#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace Quendra {

void DeveloperOverlay::Attach(Engine& engine, std::function<Draw2D*()> overlay, std::function<Vector2()> screenSize) {
    GameObject* object = GameObject::Create("OnScreenLog");
    Object::DontDestroyOnLoad(object);
    Ref<OnScreenLog> log(object->AddComponent<OnScreenLog>());
    // The console hands its sink the masked line, so no token or key reaches the screen.
    auto previous = std::make_shared<Console::Sink>();
    *previous = Console::SetSink([previous](Console::Level level, std::string_view line) {
        // Indexed by the numeric level, so the values of Console::Level must stay within 0 to 2; a
        // further level needs its own colour here.
        static constexpr Color kColours[] = {Color::White(), Color(1, 0.85f, 0.3f, 1), Color(1, 0.4f, 0.35f, 1)};
        OnScreenLog::Add(line, kColours[static_cast<int>(level)], true, false);
        // The old sink sits in a shared box because SetSink returns it only after this lambda has
        // been made.
        if (*previous) (*previous)(level, line);
        else std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    // The options panel (F1) and the frame-rate display its "Show FPS" option and the console switch.
    Ref<DeveloperOptionsPanel> panel(object->AddComponent<DeveloperOptionsPanel>());
    GameObject* counterObject = GameObject::Create("LobbyFpsCounter");
    Object::DontDestroyOnLoad(counterObject);
    GameObject* display = GameObject::Create("FpsCounter");
    display->GetTransform()->SetParent(counterObject->GetTransform());
    Ref<FPSLogger> fps(display->AddComponent<FPSLogger>());
    // Starts hidden: ShowFps activates this object, and the hook below draws the rate only while
    // it is active.
    display->SetActive(false);
    counterObject->AddComponent<LobbyFpsCounter>()->FpsCounter = Ref<GameObject>(display);
    engine.RenderHook.Add(log.Get(),
                          [log, panel, fps, overlay = std::move(overlay), screenSize = std::move(screenSize)] {
                              Draw2D* target = overlay();
                              if (!target) return;
                              const Vector2 screen = screenSize();
                              if (OnScreenLog* l = log.Get()) l->Draw(*target, screen);
                              if (const FPSLogger* f = fps.Get(); f && f->GetGameObject()->ActiveInHierarchy())
                                  FrameRateDisplay::Draw(*target, screen, f->Fps);
                              // Drawn last, so the panel lies over the log and the frame rate.
                              if (const DeveloperOptionsPanel* p = panel.Get()) p->Draw(*target, screen);
                          });
}

} // namespace Quendra
