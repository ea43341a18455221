#include "platform/services/device_identity.h"

#include "platform/core/console.h"
#include "platform/crypto/hash.h"
#include "platform/crypto/secure_random.h"

#include <cctype>
#include <fstream>

namespace Quendra {

namespace {

// The machine id of systemd or D-Bus: 32 hexadecimal characters on the first line.
std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string line;
        if (!file || !std::getline(file, line)) continue;
        if (line.size() < 32) continue;
        line.resize(32);
        bool hex = true;
        for (unsigned char c : line) hex = hex && std::isxdigit(c);
        if (hex) return line;
    }
    return {};
}

std::string MakeDeviceId() {
    const std::string machineId = ReadMachineId();
    if (!machineId.empty()) {
        // An application-specific hash, as the machine id's own documentation asks of its users.
        return Hash::ComputeHex(HashKind::Sha256, "quendra-device-id:" + machineId).substr(0, 32);
    }
    Console::Warning("DeviceIdentity: no machine id; using an id for this run only");
    const auto bytes = SecureRandom::Bytes(16).value_or(std::vector<std::uint8_t>(16, 0));
    return Hash::ToHex(bytes);
}

} // namespace

const std::string& DeviceIdentity::DeviceId() {
    static const std::string id = MakeDeviceId();
    return id;
}

} // namespace Quendra
