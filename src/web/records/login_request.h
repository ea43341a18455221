#pragma once
#include "web/records/apple_login_data.h"
#include "web/records/fb_login_data.h"
#include "web/records/google_login_data.h"
#include "web/records/guest_login_data.h"
#include "web/records/korvel_application.h"
#include "web/records/language_setting.h"
#include "web/records/login_device_info.h"
#include "web/records/login_provider.h"
#include "web/records/nintendo_login_data.h"
#include "web/records/platform.h"
#include "web/records/psn_login_data.h"
#include "web/records/publisher.h"
#include "web/records/steam_login_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
class JsonRecordInfo;
}

namespace QuendraService {

// The body of "user/v2login/": the provider, its identity record and the device facts.
struct LoginRequest {
    QuendraService::Platform Platform{};
    QuendraService::LoginProvider LoginProvider{};
    std::optional<QuendraService::FBLoginData> FBLoginData;
    std::optional<QuendraService::SteamLoginData> SteamLoginData;
    std::optional<QuendraService::GoogleLoginData> GoogleLoginData;
    std::optional<QuendraService::GuestLoginData> GuestLoginData;
    std::optional<QuendraService::AppleLoginData> AppleLoginData;
    std::optional<QuendraService::PsnLoginData> PsnLoginData;
    std::optional<QuendraService::NintendoLoginData> NintendoLoginData;
    std::optional<std::string> Source;
    std::optional<std::string> Ref;
    std::optional<std::string> RequestType;
    std::optional<std::string> RewardId;
    std::optional<std::vector<std::string>> RequestIds;
    std::optional<std::string> NotifT;
    std::optional<std::string> DeepLink;
    std::string ClientVersion;
    std::string CPUInfo;
    std::int32_t RAM = 0;
    std::string OS;
    std::string GPUInfo;
    std::int32_t ShaderLevel = 0;
    std::int32_t GPURAM = 0;
    std::string WindowResolution;
    std::string FullScreenResolution;
    std::int32_t RefreshRate = 0;
    std::string UnityVersion;
    std::string DeviceId;
    std::string DeviceModel;
    std::string DeviceName;
    QuendraService::Publisher Publisher{};
    std::int32_t MainVersion = 0;
    std::int32_t SubVersion = 0;
    bool LinkAccount = false;
    QuendraService::LanguageSetting LastLanguageSetting{};
    QuendraService::KorvelApplication LastApplicationType{};

    LoginRequest() = default;
    // Fills the provider, the publisher (Tessam), the device facts and the version 1.34; Platform stays 0 until the
    // provider sets it, everything else null, false or 0.
    LoginRequest(QuendraService::LoginProvider loginProvider, const QuendraService::LoginDeviceInfo& device);

    // Members that arrived as JSON null and are still empty, written back as null.
    std::uint64_t JsonNullMembers = 0;

    // JSON members in declaration order.
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace QuendraService
