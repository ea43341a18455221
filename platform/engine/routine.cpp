/*
 * Hands a suspending routine's wait to its scheduler and destroys a frame that a Routine still
 * owns when it goes away.
 */
#include "platform/engine/routine.h"
#include <exception>
#include "platform/engine/debug.h"
#include "platform/engine/routine_scheduler.h"

namespace Quendra {

void Routine::Awaiter::await_suspend(Handle handle) {
    if (promise->scheduler) promise->scheduler->OnSuspend(*promise, std::move(wait));
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to sort the active exception by type; returning normally takes the
        // coroutine to its final suspend.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine ended by an error: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown error");
    }
}

Routine::Awaiter Routine::promise_type::await_transform(Routine nested) {
    // The child is started first, because the wait is built from the handle this returns.
    Coroutine child = scheduler ? scheduler->StartNested(id, std::move(nested)) : Coroutine();
    return Awaiter{this, Wait::For(child)};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = other.mHandle;
        other.mHandle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (mHandle) mHandle.destroy();
}

} // namespace Quendra
