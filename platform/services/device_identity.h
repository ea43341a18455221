#pragma once
#include <string>

namespace Quendra {

// The identifier of this device as the platform gives it to applications: stable across runs, the same
// for every caller, and derived (hashed) from the machine's own id so that id itself never leaves the
// machine. Treat it as personal data: send it where a record asks for it, never log it. Safe from any thread.
struct DeviceIdentity {
    // 32 lower-case hexadecimal characters. Without a readable machine id it is drawn at random once per
    // run (and so is not stable).
    static const std::string& DeviceId();
};

} // namespace Quendra
