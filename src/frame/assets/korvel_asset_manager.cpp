/*
 * Loads pictures, bundles and scene objects by address and shares one load among callers who ask
 * for the same key. A request is answered from memory, joins a load under way, or starts one from
 * the disk cache or the network. Decoding happens on worker and network threads, while the maps of
 * held and pending entries have no lock and are changed on the main thread. Network replies arrive
 * there through GetDecoded, and disk reads are collected by Update, which must keep running for
 * them to be delivered. FinishTexture and FinishBundle end a load and call its waiters.
 */
#include "frame/assets/korvel_asset_manager.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>
#include "frame/assets/asset_bundle.h"
#include "frame/assets/io_handler.h"
#include "frame/log/logger.h"
#include "platform/crypto/hash.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/http/http_client.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/render/texture.h"

namespace Quendra {

namespace {

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Decodes a picture within the limits; the reason when it is none.
std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string& error) {
    // A network reply is already limited by MaxResponseBytes, but a cache file is not, so this
    // check is what bounds the disk path before decoding.
    if (bytes.size() > KorvelAssetManager::MaxPictureBytes) {
        error = "picture of " + std::to_string(bytes.size()) + " bytes";
        return nullptr;
    }
    auto decoded = Texture::FromImageBytes(BytesOf(bytes), KorvelAssetManager::MaxPictureSide);
    if (!decoded) {
        error = decoded.Error();
        return nullptr;
    }
    return std::move(decoded.Value());
}

// The network thread's step of a picture request and of a bundle request.
void PictureOfReply(const std::string& body, std::shared_ptr<Texture>& picture, std::shared_ptr<const AssetBundle>&,
                    std::string& error) {
    picture = DecodePicture(body, error);
}
// Takes the same parameters as PictureOfReply, so GetDecoded can call either one; the unused
// result stays null. When reading fails, bundle stays null and error holds the reason.
void BundleOfReply(const std::string& body, std::shared_ptr<Texture>&, std::shared_ptr<const AssetBundle>& bundle,
                   std::string& error) {
    if (auto read = AssetBundle::Read(body, error)) bundle = std::make_shared<const AssetBundle>(std::move(*read));
}

// Separates a request that got no answer from one answered with a failing status, which reads like
// "HTTP 404".
std::string FailureOf(const HttpResponse& response) {
    if (!response.HasResponse()) return response.Error.empty() ? "response is null" : response.Error;
    return "HTTP " + std::to_string(response.StatusCode);
}

// Sends a GET whose reply is turned into `Decoded` on the network thread; `done` gets it on the main thread.
template <class Decode>
void GetDecoded(KorvelAssetManager* owner, const std::string& url, std::size_t maxBytes, Decode decode,
                std::function<void(KorvelAssetManager&, const HttpResponse&, std::string body, const std::string& error,
                                   std::shared_ptr<Texture>, std::shared_ptr<const AssetBundle>)>
                    done) {
    // Carries the result from the network thread to the main thread. Both callbacks share
    // ownership, so it lives until the later one is gone. Nothing locks it: the reply step has to
    // be over before the completion callback runs.
    struct Slot {
        std::shared_ptr<Texture> Picture;
        std::shared_ptr<const AssetBundle> Bundle;
        std::string Error;
    };
    auto slot = std::make_shared<Slot>();
    HttpRequest request = HttpRequest::Get(url);
    request.MaxResponseBytes = maxBytes;
    request.OnReplyThread = [slot, decode](HttpResponse& response) {
        // A failing status is not decoded. The slot then stays empty and the reason comes from
        // FailureOf below.
        if (response.IsSuccess()) decode(response.Body, slot->Picture, slot->Bundle, slot->Error);
    };
    Ref<KorvelAssetManager> self(owner);
    HttpClient::Shared().Send(std::move(request), [self, slot, done = std::move(done)](const HttpResponse& response) {
        KorvelAssetManager* manager = self.Get();
        // The manager may be gone by the time the reply arrives; the result is then dropped and
        // done is not called.
        if (!manager) return;
        std::string error = response.IsSuccess() ? slot->Error : FailureOf(response);
        done(*manager, response, response.Body, error, std::move(slot->Picture), std::move(slot->Bundle));
    });
}

// A request for what `entries` already holds under `key` is answered at once, one for what is on its way waits
// with the others; false when neither, so the caller starts the load.
template <typename Entries, typename Result, typename Handler>
bool ServeOrJoin(Entries& entries, const std::string& key, Result Entries::mapped_type::*held, Handler& handler) {
    // The member pointer held names the field that counts as loaded, which lets bundles and scene
    // objects share this code. An entry whose field is still null is a load under way. The handler
    // is moved from only when it joins the waiters, so after false the caller can still store it.
    const auto entry = entries.find(key);
    if (entry == entries.end()) return false;
    if (entry->second.*held) {
        if (handler) handler(entry->second.*held, "");
    } else {
        entry->second.Waiters.push_back(std::move(handler));
    }
    return true;
}

} // namespace

std::string KorvelAssetManager::CacheKey(std::string_view requestText) {
    std::string ascii(requestText);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    return Hash::ComputeHex(HashKind::Md5, ascii);
}

// Replaces spaces and nothing else, so "a b" becomes "a%20b". A percent sign is left alone, which
// makes a second pass harmless; FetchTexture relies on that when it escapes an address whose key
// was built from the escaped form.
std::string KorvelAssetManager::EscapeBlanks(std::string_view address) {
    std::string out;
    out.reserve(address.size());
    for (char c : address) {
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}

// The base is joined to the id directly, so it has to end with its own separator. With
// redirect=false the service answers with JSON that holds the picture's address, which
// DownloadProfilePicture then reads.
std::string KorvelAssetManager::GetFacebookProfileUrl(const std::string& graphBase, const std::string& id, int width,
                                                      int height) {
    return graphBase + id + "/picture?redirect=false&width=" + std::to_string(width) +
           "&height=" + std::to_string(height);
}

void KorvelAssetManager::Awake() {
    // Downloads complete in the frames of the engine the manager runs on; attached once, not per download.
    HttpClient::Shared().AttachTo(Engine::Current());
    SceneManager::SceneUnloaded().Add(this, &KorvelAssetManager::OnSceneUnloaded);
}

// The subscription made in Awake has to be removed here, or a later scene unload would call a
// destroyed object. The reads are std::async futures, whose destruction waits for the task, so
// clearing the list can block until running reads end.
void KorvelAssetManager::OnDestroy() {
    SceneManager::SceneUnloaded().RemoveAllOf(this);
    // A read still running finishes on its worker; nothing is delivered.
    mDiskReads.Reads.clear();
}

void KorvelAssetManager::OnSceneUnloaded(Scene) { PurgeMemoryCache(); }

// Drops the manager's own references. A picture still used elsewhere lives on through its shared
// pointer, and loads under way, bundles and files on disk are untouched.
void KorvelAssetManager::PurgeMemoryCache() { mTextures.clear(); }

IOHandler& KorvelAssetManager::Disk() {
    // Made on first use and again when PersistentDataPath has changed, so the path may be set
    // after construction. A worker still reading through the old handler keeps it alive with its
    // own pointer.
    if (!mDisk || mDiskFolder != PersistentDataPath) {
        mDisk = IOHandlerCreator().Create(PersistentDataPath);
        mDiskFolder = PersistentDataPath;
    }
    return *mDisk;
}

void KorvelAssetManager::DownloadTexture(const std::string& address, int instanceId,
                                         std::shared_ptr<Texture> defaultTexture, TextureHandler onTextureLoad,
                                         bool cache) {
    const std::string url = EscapeBlanks(address);
    // The instance id is part of the key: the same address asked for by instances 1 and 2 makes
    // two entries and two loads.
    const std::string key = CacheKey(url + std::to_string(instanceId));
    if (const auto held = mTextures.find(key); held != mTextures.end()) {
        // Called before this method returns, so a caller must be ready for its handler to run at
        // once.
        if (onTextureLoad && held->second.Picture) onTextureLoad(held->second.Picture);
        return;
    }
    if (auto pending = mPendingTextures.find(key); pending != mPendingTextures.end()) {
        // The joining request adds its handler alone. The default picture and the cache choice
        // remain those of the request that started the load.
        pending->second.Waiters.push_back(std::move(onTextureLoad));
        return;
    }
    // Registered before the load starts, because FetchTexture gives up when it finds no pending
    // entry for the key.
    PendingTexture& entry = mPendingTextures[key];
    entry.Address = address;
    entry.InstanceId = instanceId;
    entry.Default = std::move(defaultTexture);
    entry.Cache = cache;
    entry.Waiters.push_back(std::move(onTextureLoad));
    if (cache && Disk().TextureAlreadyDownloaded(key)) {
        // Read and decoded on a worker: a large file costs the frame nothing.
        Disk();
        // The worker gets its own pointer to the handler and a copy of the key. It does not touch
        // the manager, whose maps are not guarded against other threads.
        std::shared_ptr<const IOHandler> io = mDisk;
        mDiskReads.Reads.push_back(DiskRead{key, false, std::async(std::launch::async, [io, key] {
                                                Decoded out;
                                                const auto bytes = io->GetTexture(key);
                                                if (!bytes) out.Error = "cache file unreadable";
                                                else out.Picture = DecodePicture(*bytes, out.Error);
                                                return out;
                                            })});
        return;
    }
    FetchTexture(key);
}

// Reached for a new request and, from Update, for a cache file that could not be read. In the
// second case the pending entry is still there with its waiters, so they get the downloaded
// picture instead.
void KorvelAssetManager::FetchTexture(const std::string& key) {
    const auto pending = mPendingTextures.find(key);
    if (pending == mPendingTextures.end()) return;
    GetDecoded(this, EscapeBlanks(pending->second.Address), MaxPictureBytes, PictureOfReply,
               [key](KorvelAssetManager& manager, const HttpResponse&, std::string body, const std::string& error,
                     std::shared_ptr<Texture> picture, std::shared_ptr<const AssetBundle>) {
                   // The body is passed on for storing only if it decoded, which keeps replies
                   // that are not pictures out of the cache. The view stays valid because
                   // FinishTexture is done with it before this callback returns.
                   manager.FinishTexture(key, picture, error, picture ? std::string_view(body) : std::string_view());
               });
}

void KorvelAssetManager::FinishTexture(const std::string& key, const std::shared_ptr<Texture>& texture,
                                       const std::string& error, std::string_view bytesToStore) {
    // Taken out of the map before any handler runs. A handler may ask for the same key again, and
    // that request must not join a list that is already being served.
    auto node = mPendingTextures.extract(key);
    if (node.empty()) return;
    PendingTexture& pending = node.mapped();
    std::shared_ptr<Texture> delivered = texture;
    if (!delivered) {
        if (pending.Profile) Logger::Log("DownloadFacebookTexture Error: " + error, Logger::LogLevel::Always);
        else Logger::Log("Download Texture Error: " + pending.Address + " (" + error + ")", Logger::LogLevel::Always);
        // The first caller's fallback takes the place of the picture. For an ordinary address it
        // is also held under the key below, so later requests receive the fallback until the entry
        // is unloaded or purged.
        delivered = pending.Default;
    } else if (pending.Cache && !bytesToStore.empty()) {
        // Bytes are passed for fresh downloads of ordinary pictures. Disk reads and profile
        // pictures pass none and so write nothing. A failed write is logged, and the picture is
        // still delivered.
        std::string writeError;
        if (!Disk().SetTexture(bytesToStore, key, writeError))
            Logger::Log("CachedFileWriteError: " + writeError, Logger::LogLevel::Always);
    }
    // A load whose requests all came without a handler is not held in memory. It may still have
    // been written to disk, so such a request can fill the disk cache ahead of use.
    bool anyHandler = false;
    for (const TextureHandler& waiter : pending.Waiters) anyHandler = anyHandler || static_cast<bool>(waiter);
    // A failed social picture is not kept, so the next request fetches again.
    if (delivered && anyHandler && !(pending.Profile && !texture))
        mTextures[key] = TextureInfo{pending.InstanceId, delivered};
    // The entry is stored before this loop, so a handler that asks for the same picture again is
    // served from memory.
    for (const TextureHandler& waiter : pending.Waiters) {
        // Without a fallback the caller still hears of the failure, so it can show its own empty state.
        if (waiter) waiter(delivered);
    }
}

void KorvelAssetManager::UnloadTexture(const std::string& address, int instanceId) {
    // The key must be built exactly as in DownloadTexture. The file on disk stays, so a later
    // request can still be answered from there.
    mTextures.erase(CacheKey(EscapeBlanks(address) + std::to_string(instanceId)));
}

// For callers that have the picture but not its address. It searches the held entries one by one
// and removes the first match; returning at once matters, as the erased iterator must not be
// advanced.
void KorvelAssetManager::UnloadTexture(const std::shared_ptr<Texture>& texture, int instanceId) {
    for (auto it = mTextures.begin(); it != mTextures.end(); ++it) {
        if (it->second.InstanceId == instanceId && it->second.Picture == texture) {
            mTextures.erase(it);
            return;
        }
    }
}

// Works in two steps: the first request asks for the picture's address and the second fetches the
// picture. One pending entry under the graph address covers both, so callers arriving during
// either step join it.
void KorvelAssetManager::DownloadProfilePicture(const std::string& graphAddress,
                                                std::shared_ptr<Texture> defaultTexture, TextureHandler onTextureLoad) {
    const std::string key = CacheKey(graphAddress);
    if (const auto held = mTextures.find(key); held != mTextures.end()) {
        if (onTextureLoad && held->second.Picture) onTextureLoad(held->second.Picture);
        return;
    }
    if (auto pending = mPendingTextures.find(key); pending != mPendingTextures.end()) {
        pending->second.Waiters.push_back(std::move(onTextureLoad));
        return;
    }
    PendingTexture& entry = mPendingTextures[key];
    entry.Address = graphAddress;
    entry.Default = std::move(defaultTexture);
    entry.Profile = true;
    entry.Waiters.push_back(std::move(onTextureLoad));
    // The first reply is expected to be a short JSON text and is limited to 65536 bytes. The
    // decoder does nothing because the body is parsed in the completion callback.
    GetDecoded(
        this, EscapeBlanks(graphAddress), 64u * 1024u,
        [](const std::string&, std::shared_ptr<Texture>&, std::shared_ptr<const AssetBundle>&, std::string&) {},
        [key, graphAddress](KorvelAssetManager& manager, const HttpResponse& response, std::string body,
                            const std::string& error, std::shared_ptr<Texture>, std::shared_ptr<const AssetBundle>) {
            if (!response.IsSuccess()) {
                manager.FinishTexture(key, nullptr, error, {});
                return;
            }
            JsonDocument document;
            std::string parseError;
            std::string url;
            // For {"data": {"url": "X"}} the next request goes to X. If the parse fails or a level
            // is missing or of another type, url stays empty.
            if (Json::Parse(body, JsonOptions{}, document, parseError) && document.Root().IsObject())
                if (const auto data = document.Root().Find("data"); data && data->IsObject())
                    if (const auto found = data->Find("url"); found && found->IsString()) url = found->GetString();
            // An answer without an address names the picture itself.
            manager.FetchProfilePicture(key, url.empty() ? EscapeBlanks(graphAddress) : url);
        });
}

void KorvelAssetManager::FetchProfilePicture(const std::string& key, const std::string& pictureAddress) {
    GetDecoded(this, pictureAddress, MaxPictureBytes, PictureOfReply,
               [key](KorvelAssetManager& manager, const HttpResponse&, std::string, const std::string& error,
                     std::shared_ptr<Texture> picture, std::shared_ptr<const AssetBundle>) {
                   // No bytes are passed for storing, so profile pictures stay out of the disk
                   // cache. The prefixed error is logged only when there is no picture.
                   manager.FinishTexture(key, picture, "Get Texture Error: " + error, {});
               });
}

// The version is part of the key and so of the file name: version 3 gives the hash followed by
// "_v3.bundle". A new version is thus loaded afresh and does not meet the old entry or file.
std::string KorvelAssetManager::BundleKey(const std::string& url, int version) {
    return CacheKey(url) + "_v" + std::to_string(version);
}

// An empty path means that there is no disk cache, and the code that reads or writes bundles tests
// for it.
std::filesystem::path KorvelAssetManager::BundleFile(const std::string& key) const {
    return PersistentDataPath.empty() ? std::filesystem::path() : PersistentDataPath / (key + ".bundle");
}

void KorvelAssetManager::LoadAssetBundle(const std::string& address, int version, BundleHandler handler) {
    const std::string url = EscapeBlanks(address);
    const std::string key = BundleKey(url, version);
    if (ServeOrJoin(mBundles, key, &BundleEntry::Bundle, handler)) return;
    // An entry with a null Bundle is the sign of a load under way, which ServeOrJoin relies on. It
    // has to exist before the load starts, since FetchBundle looks up the address in it.
    BundleEntry& entry = mBundles[key];
    entry.Url = url;
    entry.Waiters.push_back(std::move(handler));
    const std::filesystem::path file = BundleFile(key);
    std::error_code ec;
    // The overload with an error code does not throw, and a path that cannot be examined counts as
    // no file, so the bundle is downloaded.
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        mDiskReads.Reads.push_back(DiskRead{key, true, std::async(std::launch::async, [file] {
                                                Decoded out;
                                                std::ifstream in(file, std::ios::binary);
                                                const std::string bytes((std::istreambuf_iterator<char>(in)),
                                                                        std::istreambuf_iterator<char>());
                                                std::shared_ptr<Texture> none;
                                                // A file that cannot be opened yields no bytes,
                                                // which do not parse as a bundle. It therefore ends
                                                // in the same error as a damaged file, and Update
                                                // handles both by downloading.
                                                BundleOfReply(bytes, none, out.Bundle, out.Error);
                                                return out;
                                            })});
        return;
    }
    FetchBundle(key);
}

void KorvelAssetManager::FetchBundle(const std::string& key) {
    const auto entry = mBundles.find(key);
    if (entry == mBundles.end()) return;
    // The path is fixed when the request starts, so a change of PersistentDataPath during the
    // download does not redirect the file.
    const std::filesystem::path file = BundleFile(key);
    GetDecoded(this, entry->second.Url, MaxBundleBytes, BundleOfReply,
               [key, file](KorvelAssetManager& manager, const HttpResponse&, std::string body, const std::string& error,
                           std::shared_ptr<Texture>, std::shared_ptr<const AssetBundle> bundle) {
                   // Only a body that was read as a valid bundle reaches the disk.
                   if (bundle && !file.empty()) {
                       std::error_code ec;
                       std::filesystem::create_directories(file.parent_path(), ec);
                       const auto partial = std::filesystem::path(file.string() + ".part");
                       // The stream is a temporary that closes at the end of this statement,
                       // before the rename.
                       std::ofstream(partial, std::ios::binary | std::ios::trunc) << body;
                       std::filesystem::rename(partial, file, ec);
                   }
                   manager.FinishBundle(key, bundle, error);
               });
}

void KorvelAssetManager::FinishBundle(const std::string& key, const std::shared_ptr<const AssetBundle>& bundle,
                                      const std::string& error) {
    auto entry = mBundles.find(key);
    if (entry == mBundles.end()) return;
    // The waiters are moved out first, because the entry may be erased below and because a handler
    // may itself change mBundles.
    std::vector<BundleHandler> waiters = std::move(entry->second.Waiters);
    // A bundle that did not come is fetched again by the next request.
    if (bundle) entry->second.Bundle = bundle;
    else mBundles.erase(entry);
    for (const BundleHandler& waiter : waiters)
        if (waiter) waiter(bundle, error);
}

// Builds a scene object on top of LoadAssetBundle, with its own entries and waiters under the same
// key. Several requests for one object therefore share both the load and the reading of the
// object.
void KorvelAssetManager::DownloadAssetBundle(const std::string& address, int version, SceneObjectHandler handler) {
    const std::string key = BundleKey(EscapeBlanks(address), version);
    if (ServeOrJoin(mSceneObjects, key, &SceneObjectEntry::Object, handler)) return;
    // Must come before LoadAssetBundle: for a bundle already held, the callback below runs at once
    // and looks for this entry.
    mSceneObjects[key].Waiters.push_back(std::move(handler));
    Ref<KorvelAssetManager> self(this);
    LoadAssetBundle(address, version,
                    [self, key, address](const std::shared_ptr<const AssetBundle>& bundle, const std::string& error) {
                        KorvelAssetManager* manager = self.Get();
                        if (!manager) return;
                        auto entry = manager->mSceneObjects.find(key);
                        if (entry == manager->mSceneObjects.end()) return;
                        std::vector<SceneObjectHandler> waiters = std::move(entry->second.Waiters);
                        std::string reason = error;
                        std::shared_ptr<const ObjectTemplate> object;
                        // The reader is a replaceable function, and without one the request fails
                        // even though the bundle arrived. The bundle stays held in that case, so a
                        // later request can try again without loading it.
                        if (bundle && ReadSceneObject) object = ReadSceneObject(*bundle, reason);
                        else if (bundle) reason = "no reader of scene objects";
                        if (object) {
                            entry->second.Object = object;
                        } else {
                            // Asked for again, it is loaded again.
                            manager->mSceneObjects.erase(entry);
                            Logger::Log("DownloadAssetBundle " + address + ": " + reason, Logger::LogLevel::Always);
                        }
                        // The entry was settled above, stored or erased, so a handler that asks
                        // again finds the finished state and not this list.
                        for (const SceneObjectHandler& waiter : waiters)
                            if (waiter) waiter(object, object ? std::string() : reason);
                    });
}

// Drops each bundle that has arrived, whatever its name, together with the scene object under the
// same key. Entries still loading are kept, because erasing them would leave their waiters without
// an answer.
void KorvelAssetManager::UnloadCueStickBundles() {
    for (auto it = mBundles.begin(); it != mBundles.end();) {
        if (!it->second.Bundle) {
            ++it;
            continue;
        }
        // A copy, since the bundle may be destroyed by the erase while the name is still needed
        // for the second message.
        const std::string name = it->second.Bundle->Name();
        Logger::Log(name + " deleting.", Logger::LogLevel::Debug_1);
        mSceneObjects.erase(it->first);
        it = mBundles.erase(it);
        Logger::Log(name + " will deleted.", Logger::LogLevel::Debug_1);
    }
}

// Entries still loading do not count: with three entries of which one is under way, the result is
// 2.
std::size_t KorvelAssetManager::HeldBundleCount() const {
    std::size_t count = 0;
    for (const auto& [key, entry] : mBundles) count += entry.Bundle ? 1 : 0;
    return count;
}

void KorvelAssetManager::Update() {
    for (std::size_t i = 0; i < mDiskReads.Reads.size();) {
        // A wait of zero seconds only asks for the state, so a slow read does not hold up the
        // frame.
        if (mDiskReads.Reads[i].Result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Moved out and erased before the result is delivered, since a handler may start another
        // load and append to this list. That is also why the loop uses an index, which stays put
        // here as the next read slides into its place.
        DiskRead read = std::move(mDiskReads.Reads[i]);
        mDiskReads.Reads.erase(mDiskReads.Reads.begin() + static_cast<std::ptrdiff_t>(i));
        Decoded out = read.Result.get();
        if (read.IsBundle) {
            if (out.Bundle) {
                FinishBundle(read.Key, out.Bundle, "");
                continue;
            }
            // A damaged cache file is fetched again and replaced.
            Logger::LogWarning("Cached bundle unreadable (" + out.Error + "): fetched again");
            std::error_code ec;
            // Removed so that the damaged file is not read again by a later request if the new
            // download fails.
            std::filesystem::remove(BundleFile(read.Key), ec);
            FetchBundle(read.Key);
            continue;
        }
        if (out.Picture) {
            // No bytes are passed, because the picture came from the file that storing would
            // write.
            FinishTexture(read.Key, out.Picture, "", {});
            continue;
        }
        // An unreadable cache file is fetched again (and rewritten) rather than lost.
        Logger::LogWarning("Cached texture unreadable: " + out.Error);
        FetchTexture(read.Key);
    }
}

} // namespace Quendra
