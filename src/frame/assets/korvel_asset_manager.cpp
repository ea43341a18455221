#include "frame/assets/korvel_asset_manager.h"

#include <fstream>
#include <system_error>
#include "frame/assets/asset_bundle.h"
#include "frame/log/logger.h"
#include "platform/crypto/hash.h"
#include "platform/engine/engine.h"
#include "platform/http/http_client.h"
#include "platform/render/texture.h"
#include "platform/storage/settings_store.h"

namespace Quendra {

namespace {
// The disk marker of a key: any value but this one means the file was written.
constexpr std::string_view kNotCached = "-1";
} // namespace

std::string KorvelAssetManager::CacheKey(std::string_view requestText) {
    std::string ascii(requestText);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return Hash::ComputeHex(HashKind::Md5, ascii);
}

std::string KorvelAssetManager::EscapeBlanks(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (char c : address) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}

void KorvelAssetManager::DownloadTexture(const std::string& address, int instanceId,
                                         std::shared_ptr<Texture> defaultTexture, TextureHandler onTextureLoad,
                                         bool cache) {
    const std::string url = EscapeBlanks(address);
    const std::string key = CacheKey(url + std::to_string(instanceId));
    if (const auto held = mTextures.find(key); held != mTextures.end()) {
        if (onTextureLoad && held->second.Picture) onTextureLoad(held->second.Picture);
        return;
    }
    if (cache && TextureAlreadyDownloaded(key)) {
        if (auto stored = ReadCachedTexture(key)) {
            Deliver(key, instanceId, stored, onTextureLoad);
            return;
        }
        // An unreadable cache file is fetched again (and rewritten) rather than lost.
    }
    HttpClient& http = HttpClient::Shared();
    http.AttachTo(Engine::Current());
    Ref<KorvelAssetManager> self(this);
    http.Get(url, [self, address, key, instanceId, defaultTexture = std::move(defaultTexture),
                   onTextureLoad = std::move(onTextureLoad), cache](const HttpResponse& response) {
        if (KorvelAssetManager* manager = self.Get())
            manager->OnDownloaded(address, key, instanceId, defaultTexture, onTextureLoad, cache, response);
    });
}

void KorvelAssetManager::LoadAssetBundle(const std::string& address, int version, BundleHandler handler) {
    const std::string url = EscapeBlanks(address);
    const std::filesystem::path file =
        PersistentDataPath.empty() ? std::filesystem::path()
                                   : PersistentDataPath / (CacheKey(url) + "_v" + std::to_string(version) + ".bundle");
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string error;
            if (auto bundle = AssetBundle::Read(bytes, error)) {
                if (handler) handler(std::make_shared<const AssetBundle>(std::move(*bundle)), "");
                return;
            }
            // A damaged cache file is fetched again and replaced.
            Logger::LogWarning("Cached bundle unreadable (" + error + "): fetched again");
        }
    }
    HttpClient& http = HttpClient::Shared();
    http.AttachTo(Engine::Current());
    Ref<KorvelAssetManager> self(this);
    http.Get(url, [self, file, handler = std::move(handler)](const HttpResponse& response) {
        if (!self.Get() || !handler) return;
        if (!response.IsSuccess()) {
            handler(nullptr, response.HasResponse() ? "HTTP " + std::to_string(response.StatusCode) : response.Error);
            return;
        }
        std::string error;
        auto bundle = AssetBundle::Read(response.Text(), error);
        if (!bundle) {
            handler(nullptr, error);
            return;
        }
        if (!file.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            const auto partial = std::filesystem::path(file.string() + ".part");
            std::ofstream(partial, std::ios::binary | std::ios::trunc) << response.Text();
            std::filesystem::rename(partial, file, ec);
        }
        handler(std::make_shared<const AssetBundle>(std::move(*bundle)), "");
    });
}

void KorvelAssetManager::OnDownloaded(const std::string& address, const std::string& key, int instanceId,
                                      const std::shared_ptr<Texture>& defaultTexture,
                                      const TextureHandler& onTextureLoad, bool cache, const HttpResponse& response) {
    std::shared_ptr<Texture> texture;
    if (response.IsSuccess()) {
        auto decoded = Texture::FromImageBytes(response.Bytes());
        if (decoded) {
            texture = std::move(decoded.Value());
        } else {
            Logger::LogWarning("Downloaded texture is not a picture: " + decoded.Error());
        }
    }
    if (!texture) {
        Logger::Log("Download Texture Error: " + address, Logger::LogLevel::Always);
        // Without a fallback the caller still hears of the failure, so it can show its own empty state.
        if (!defaultTexture) {
            if (onTextureLoad) onTextureLoad(nullptr);
            return;
        }
        texture = defaultTexture;
    } else if (cache) {
        WriteCachedTexture(key, response.Text());
    }
    Deliver(key, instanceId, texture, onTextureLoad);
}

void KorvelAssetManager::Deliver(const std::string& key, int instanceId, const std::shared_ptr<Texture>& texture,
                                 const TextureHandler& onTextureLoad) {
    if (!onTextureLoad || !texture) return;
    onTextureLoad(texture);
    mTextures[key] = TextureInfo{instanceId, texture};
}

bool KorvelAssetManager::TextureAlreadyDownloaded(const std::string& key) const {
    return !PersistentDataPath.empty() && SettingsStore::Shared().GetString(key, kNotCached) != kNotCached;
}

std::shared_ptr<Texture> KorvelAssetManager::ReadCachedTexture(const std::string& key) const {
    auto read = Texture::FromFile((PersistentDataPath / (key + ".dat")).string());
    if (!read) {
        Logger::LogWarning("Cached texture unreadable: " + read.Error());
        return nullptr;
    }
    return read.Value();
}

void KorvelAssetManager::WriteCachedTexture(const std::string& key, std::string_view bytes) const {
    if (PersistentDataPath.empty()) return;
    // The name is the hashed key, never text from the address; written whole, then moved into place.
    const auto file = PersistentDataPath / (key + ".dat");
    const auto partial = PersistentDataPath / (key + ".dat.part");
    std::error_code ec;
    std::filesystem::create_directories(PersistentDataPath, ec);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Logger::Log("CachedFileWriteError: cannot write " + partial.string(), Logger::LogLevel::Always);
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        Logger::Log("CachedFileWriteError: " + ec.message(), Logger::LogLevel::Always);
        std::filesystem::remove(partial, ec);
        return;
    }
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(key, "1");
    store.Save();
}

} // namespace Quendra
