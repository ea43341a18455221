#pragma once
#include <cstdint>
#include <string>

namespace QuendraService {

// Device and display facts that every login request carries, as the platform reports them; filled by the web client.
struct LoginDeviceInfo {
    std::string ProcessorType;
    std::int32_t ProcessorCount = 0;
    std::int32_t SystemMemorySize = 0;
    std::string OperatingSystem;
    std::string GraphicsDeviceName;
    std::int32_t GraphicsShaderLevel = 0;
    std::int32_t GraphicsMemorySize = 0;
    std::int32_t WindowWidth = 0;
    std::int32_t WindowHeight = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t RefreshRate = 0;
    std::string EngineVersion;
    std::string DeviceUniqueIdentifier;
    std::string DeviceModel;
    std::string DeviceName;
    std::string ClientVersion;

    LoginDeviceInfo() = default;
};

} // namespace QuendraService
