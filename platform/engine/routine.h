#pragma once
#include <coroutine>
#include <memory>
#include "platform/engine/coroutine.h"
#include "platform/engine/wait.h"

namespace Quendra {

class AsyncOperation;
class RoutineScheduler;

// The return type of a routine: a C++20 coroutine that suspends on waits (`co_await Wait::NextFrame();`).
// Move-only; it owns the coroutine frame until StartCoroutine hands it to the engine, which destroys the
// frame when the routine finishes or is stopped. An exception escaping the body is logged and ends it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends the routine on a Wait unless it is already satisfied.
    struct Awaiter {
        promise_type* promise;
        Wait wait;
        bool await_ready() const { return wait.IsSatisfied(); }
        void await_suspend(Handle handle);
        void await_resume() const {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(Wait wait) { return Awaiter{this, std::move(wait)}; }
        Awaiter await_transform(Coroutine other) { return Awaiter{this, Wait::For(other)}; }
        Awaiter await_transform(std::shared_ptr<AsyncOperation> operation) {
            return Awaiter{this, Wait::For(std::move(operation))};
        }
        // A nested routine: started on the same behaviour, this one resumes as soon as it ends.
        Awaiter await_transform(Routine nested);
        // `co_yield Wait::...` reads like the waits of older engines; same as co_await.
        Awaiter yield_value(Wait wait) { return await_transform(std::move(wait)); }

        // Set by the scheduler: the routine's id and its current wait.
        std::uint64_t id = 0;
        RoutineScheduler* scheduler = nullptr;
        void* entry = nullptr; // the scheduler's record of this routine, valid while it runs
    };

    Routine(Routine&& other) noexcept : mHandle(other.mHandle) { other.mHandle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }
    bool IsValid() const { return static_cast<bool>(mHandle); }

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

} // namespace Quendra
