/*
 * Asks the current engine's scheduler whether a handle's routine still runs; id 0 is answered
 * without asking.
 */
#include "platform/engine/coroutine.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine_scheduler.h"

namespace Quendra {

bool Coroutine::IsRunning() const { return mId != 0 && Engine::Current().Routines().IsRunning(mId); }

} // namespace Quendra
