/*
 * Static front that forwards each call to the current Engine and keeps no state itself, so flags
 * and events belong to that engine.
 */
#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace Quendra {

bool Application::IsPaused() { return Engine::Current().IsPaused(); }
bool Application::IsFocused() { return Engine::Current().IsFocused(); }
void Application::SetPaused(bool paused) { Engine::Current().SetPaused(paused); }
void Application::SetFocused(bool focused) { Engine::Current().SetFocused(focused); }
// Only sets a flag: the caller carries on, and IsQuitRequested is true from here on.
void Application::Quit() { Engine::Current().mQuitRequested = true; }
bool Application::IsQuitRequested() { return Engine::Current().mQuitRequested; }
Event<bool>& Application::PauseChanged() { return Engine::Current().PauseChanged; }
Event<bool>& Application::FocusChanged() { return Engine::Current().FocusChanged; }
Event<>& Application::Quitting() { return Engine::Current().Quitting; }

} // namespace Quendra
