#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

class AssetBundle;
class Texture;
struct HttpResponse;

// Fetches the pictures the screens show and keeps each one it delivered in memory and, when asked,
// on disk under a hashed file name (never evicted). A component on the "WebConnection" object.
// Handlers run on the main thread; a download whose component is destroyed first calls no handler.
class KorvelAssetManager : public KorvelBehaviour {
public:
    using TextureHandler = std::function<void(const std::shared_ptr<Texture>&)>;
    // Gets the bundle, or none with the reason.
    using BundleHandler = std::function<void(const std::shared_ptr<const AssetBundle>&, const std::string& error)>;

    // Folder of the disk cache; without one pictures are kept in memory only.
    std::filesystem::path PersistentDataPath;

    // Delivers the picture at `address` for the object `instanceId`: at once when held in memory, else
    // from the disk cache or a download (blanks sent as "%20"). A failed download logs
    // "Download Texture Error: " + address and delivers `defaultTexture`, or none (a null picture, not kept)
    // when no default is given.
    void DownloadTexture(const std::string& address, int instanceId, std::shared_ptr<Texture> defaultTexture,
                         TextureHandler onTextureLoad, bool cache);
    // The cache key of a request text: lower-case hex MD5 of its characters, those above 127 as '?'.
    static std::string CacheKey(std::string_view requestText);
    // Delivers the bundle at `address` of this version: from the disk cache when that version was
    // stored, else downloaded (and stored when a cache folder is set). A download that fails or is no
    // bundle delivers none; an older cached version is never used for a newer one.
    void LoadAssetBundle(const std::string& address, int version, BundleHandler handler);
    // The address as it is fetched: every blank written as "%20".
    static std::string EscapeBlanks(std::string_view address);
    std::size_t CachedTextureCount() const { return mTextures.size(); }

private:
    struct TextureInfo {
        int InstanceId = 0;
        std::shared_ptr<Texture> Picture;
    };

    void OnDownloaded(const std::string& address, const std::string& key, int instanceId,
                      const std::shared_ptr<Texture>& defaultTexture, const TextureHandler& onTextureLoad, bool cache,
                      const HttpResponse& response);
    void Deliver(const std::string& key, int instanceId, const std::shared_ptr<Texture>& texture,
                 const TextureHandler& onTextureLoad);
    bool TextureAlreadyDownloaded(const std::string& key) const;
    std::shared_ptr<Texture> ReadCachedTexture(const std::string& key) const;
    void WriteCachedTexture(const std::string& key, std::string_view bytes) const;

    std::map<std::string, TextureInfo> mTextures;
};

} // namespace Quendra
