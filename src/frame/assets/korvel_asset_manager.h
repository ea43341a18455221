#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

class AssetBundle;
class IOHandler;
class Scene;
class Texture;
struct HttpResponse;
struct ObjectTemplate;

// Fetches the pictures and bundles the screens show and keeps each picture it delivered in memory until the
// next scene unload and, when asked, on disk under a hashed file name (never evicted). A component on the
// "WebConnection" object. Requests for one cache key while it is on its way share one transfer and every
// waiter is served. Pictures and bundles are decoded off the frame (on the network thread, or a worker for
// the disk cache); a picture that is not one, larger than MaxPictureBytes or MaxPictureSide, is refused with
// one log line. Handlers run on the main thread; a download whose component is destroyed first calls none.
class KorvelAssetManager : public KorvelBehaviour {
public:
    using TextureHandler = std::function<void(const std::shared_ptr<Texture>&)>;
    // Gets the bundle, or none with the reason.
    using BundleHandler = std::function<void(const std::shared_ptr<const AssetBundle>&, const std::string& error)>;

    static constexpr std::size_t MaxPictureBytes = 4u * 1024u * 1024u;
    static constexpr int MaxPictureSide = 1024;
    static constexpr std::size_t MaxBundleBytes = 32u * 1024u * 1024u;

    // Folder of the disk cache; without one pictures are kept in memory only.
    std::filesystem::path PersistentDataPath;

    // Delivers the picture at `address` for the object `instanceId`: at once when held in memory, else from
    // the disk cache or a download (blanks sent as "%20"). A failed download logs "Download Texture Error: " +
    // address and delivers `defaultTexture` (kept under the key), or none (a null picture, not kept) when no
    // default is given.
    void DownloadTexture(const std::string& address, int instanceId, std::shared_ptr<Texture> defaultTexture,
                         TextureHandler onTextureLoad, bool cache);
    // Drops one held picture (a shared fallback stays alive with its other holders).
    void UnloadTexture(const std::string& address, int instanceId);
    void UnloadTexture(const std::shared_ptr<Texture>& texture, int instanceId);
    // A social-network picture: the graph address answers {"data": {"url": ...}}, whose picture is fetched and
    // held under the graph address (instance 0, kept across the purge of a scene unload only until the next
    // fetch). A failure logs "DownloadFacebookTexture Error: " with the reason and delivers `defaultTexture`
    // without keeping it, so the next request tries again.
    void DownloadProfilePicture(const std::string& graphAddress, std::shared_ptr<Texture> defaultTexture,
                                TextureHandler onTextureLoad);
    // The graph address of a user's picture: "<graph base><id>/picture?redirect=false&width=W&height=H".
    static std::string GetFacebookProfileUrl(const std::string& graphBase, const std::string& id, int width,
                                             int height);
    // The cache key of a request text: lower-case hex MD5 of its characters, those above 127 as '?'.
    static std::string CacheKey(std::string_view requestText);
    // Delivers the bundle at `address` of this version: held in memory, else from the disk cache when that
    // version was stored, else downloaded (and stored when a cache folder is set). Requests for one address
    // while it loads share the load. A download that fails or is no checked bundle delivers none; an older
    // cached version is never used for a newer one.
    void LoadAssetBundle(const std::string& address, int version, BundleHandler handler);
    // Gets a bundle's scene object (a model), or none with the reason.
    using SceneObjectHandler =
        std::function<void(const std::shared_ptr<const ObjectTemplate>&, const std::string& error)>;
    // Reads a bundle's scene object; set by the content that knows the models.
    using SceneObjectReader =
        std::function<std::shared_ptr<const ObjectTemplate>(const AssetBundle&, std::string& error)>;
    static inline SceneObjectReader ReadSceneObject;
    // Delivers the scene object of the bundle at `address` (LoadAssetBundle, then ReadSceneObject), read once
    // per bundle and held with it; requests while it loads share the load. A bundle that does not load or
    // holds no scene object logs one line with the reason and delivers none to every waiter.
    void DownloadAssetBundle(const std::string& address, int version, SceneObjectHandler handler);
    // Forgets every bundle held in memory and the scene objects read from them (those still loading finish
    // and are delivered); a holder of a scene object keeps its own.
    void UnloadCueStickBundles();
    std::size_t HeldBundleCount() const;
    // The address as it is fetched: every blank written as "%20".
    static std::string EscapeBlanks(std::string_view address);
    std::size_t CachedTextureCount() const { return mTextures.size(); }
    // Empties the memory cache: run on every scene unload.
    void PurgeMemoryCache();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct TextureInfo {
        int InstanceId = 0;
        std::shared_ptr<Texture> Picture;
    };
    struct PendingTexture {
        std::string Address;
        int InstanceId = 0;
        std::shared_ptr<Texture> Default;
        bool Cache = false;
        bool Profile = false;
        std::vector<TextureHandler> Waiters;
    };
    // A picture or bundle decoded off the frame.
    struct Decoded {
        std::shared_ptr<Texture> Picture;
        std::shared_ptr<const AssetBundle> Bundle;
        std::string Error;
    };
    struct DiskRead {
        std::string Key;
        bool IsBundle = false;
        std::future<Decoded> Result;
    };
    // Reads on their way belong to this object: a copy of the component starts with none.
    struct DiskReads {
        std::vector<DiskRead> Reads;
        DiskReads() = default;
        DiskReads(const DiskReads&) {}
        DiskReads& operator=(const DiskReads&) { return *this; }
    };
    struct BundleEntry {
        std::string Url;
        std::shared_ptr<const AssetBundle> Bundle;
        std::vector<BundleHandler> Waiters;
    };
    struct SceneObjectEntry {
        std::shared_ptr<const ObjectTemplate> Object;
        std::vector<SceneObjectHandler> Waiters;
    };

    IOHandler& Disk();
    void OnSceneUnloaded(Scene scene);
    void FetchTexture(const std::string& key);
    void FinishTexture(const std::string& key, const std::shared_ptr<Texture>& texture, const std::string& error,
                       std::string_view bytesToStore);
    void FetchProfilePicture(const std::string& key, const std::string& pictureAddress);
    void FetchBundle(const std::string& key);
    void FinishBundle(const std::string& key, const std::shared_ptr<const AssetBundle>& bundle,
                      const std::string& error);
    static std::string BundleKey(const std::string& url, int version);
    std::filesystem::path BundleFile(const std::string& key) const;

    std::map<std::string, TextureInfo> mTextures;
    std::map<std::string, PendingTexture> mPendingTextures;
    std::map<std::string, BundleEntry> mBundles;
    std::map<std::string, SceneObjectEntry> mSceneObjects;
    DiskReads mDiskReads;
    std::shared_ptr<IOHandler> mDisk;
    std::filesystem::path mDiskFolder;
};

} // namespace Quendra
