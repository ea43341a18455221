#pragma once
#include <cstdint>

namespace Quendra {

class Engine;

// Makes an engine current for the scope's life, then the engine current before it again if that one
// still exists (else none). Scopes nest; declare one right after the engine it names. Main thread.
class EngineScope {
public:
    explicit EngineScope(Engine& engine);
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    Engine* mPrevious;
    std::uint64_t mPreviousSerial;
};

} // namespace Quendra
