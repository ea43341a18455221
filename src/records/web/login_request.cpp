#include "records/web/login_request.h"

#include "platform/json/json.h"

namespace QuendraService {

const Quendra::JsonRecordInfo& LoginRequest::JsonInfo() {
    using Quendra::JsonField;
    using R = LoginRequest;
    static const auto info = Quendra::JsonRecord<R>(
        "QuendraService.LoginRequest", JsonField("Platform", &R::Platform),
        JsonField("LoginProvider", &R::LoginProvider), JsonField("FBLoginData", &R::FBLoginData),
        JsonField("SteamLoginData", &R::SteamLoginData), JsonField("GoogleLoginData", &R::GoogleLoginData),
        JsonField("GuestLoginData", &R::GuestLoginData), JsonField("AppleLoginData", &R::AppleLoginData),
        JsonField("PsnLoginData", &R::PsnLoginData), JsonField("NintendoLoginData", &R::NintendoLoginData),
        JsonField("Source", &R::Source), JsonField("Ref", &R::Ref), JsonField("RequestType", &R::RequestType),
        JsonField("RewardId", &R::RewardId), JsonField("RequestIds", &R::RequestIds), JsonField("NotifT", &R::NotifT),
        JsonField("DeepLink", &R::DeepLink), JsonField("ClientVersion", &R::ClientVersion),
        JsonField("CPUInfo", &R::CPUInfo), JsonField("RAM", &R::RAM), JsonField("OS", &R::OS),
        JsonField("GPUInfo", &R::GPUInfo), JsonField("ShaderLevel", &R::ShaderLevel), JsonField("GPURAM", &R::GPURAM),
        JsonField("WindowResolution", &R::WindowResolution),
        JsonField("FullScreenResolution", &R::FullScreenResolution), JsonField("RefreshRate", &R::RefreshRate),
        JsonField("UnityVersion", &R::UnityVersion), JsonField("DeviceId", &R::DeviceId),
        JsonField("DeviceModel", &R::DeviceModel), JsonField("DeviceName", &R::DeviceName),
        JsonField("Publisher", &R::Publisher), JsonField("MainVersion", &R::MainVersion),
        JsonField("SubVersion", &R::SubVersion), JsonField("LinkAccount", &R::LinkAccount),
        JsonField("LastLanguageSetting", &R::LastLanguageSetting),
        JsonField("LastApplicationType", &R::LastApplicationType));
    return info;
}

LoginRequest::LoginRequest(QuendraService::LoginProvider loginProvider, const QuendraService::LoginDeviceInfo& device)
    : LoginProvider(loginProvider),
      ClientVersion(device.ClientVersion),
      CPUInfo(device.ProcessorType + " (" + std::to_string(device.ProcessorCount) + " threads)"),
      RAM(device.SystemMemorySize),
      OS(device.OperatingSystem),
      GPUInfo(device.GraphicsDeviceName),
      ShaderLevel(device.GraphicsShaderLevel),
      GPURAM(device.GraphicsMemorySize),
      WindowResolution(std::to_string(device.WindowWidth) + "x" + std::to_string(device.WindowHeight)),
      FullScreenResolution(std::to_string(device.ScreenWidth) + "x" + std::to_string(device.ScreenHeight)),
      RefreshRate(device.RefreshRate),
      UnityVersion(device.EngineVersion),
      DeviceId(device.DeviceUniqueIdentifier),
      DeviceModel(device.DeviceModel),
      DeviceName(device.DeviceName),
      Publisher(QuendraService::Publisher::Tessam),
      MainVersion(1),
      SubVersion(34) {}

} // namespace QuendraService
