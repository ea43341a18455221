#pragma once
#include "records/web/apple_login_data.h"
#include "records/web/fb_login_data.h"
#include "records/web/google_login_data.h"
#include "records/web/guest_login_data.h"
#include "records/web/korvel_application.h"
#include "records/web/language_setting.h"
#include "records/web/login_device_info.h"
#include "records/web/login_provider.h"
#include "records/web/nintendo_login_data.h"
#include "records/web/platform.h"
#include "records/web/psn_login_data.h"
#include "records/web/publisher.h"
#include "records/web/steam_login_data.h"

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
