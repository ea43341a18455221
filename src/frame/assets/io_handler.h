#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// The disk side of the picture cache: one file per cache key, marked present in the settings store.
class IOHandler {
public:
    virtual ~IOHandler() = default;
    // Whether the key's picture was stored (main thread).
    virtual bool TextureAlreadyDownloaded(const std::string& key) const = 0;
    // Stores the downloaded bytes under the key and marks it; false with the reason when it cannot (main thread).
    virtual bool SetTexture(std::string_view bytes, const std::string& key, std::string& error) = 0;
    // The stored bytes of the key, none when the file is gone or unreadable. Reads files only, so a worker
    // thread may call it.
    virtual std::optional<std::string> GetTexture(const std::string& key) const = 0;
};

// Files named key + ".dat" in the persistent data folder, the marker "1" under the key.
class DefaultIOHandler : public IOHandler {
public:
    explicit DefaultIOHandler(std::filesystem::path folder) : mFolder(std::move(folder)) {}
    bool TextureAlreadyDownloaded(const std::string& key) const override;
    bool SetTexture(std::string_view bytes, const std::string& key, std::string& error) override;
    std::optional<std::string> GetTexture(const std::string& key) const override;

private:
    std::filesystem::path mFolder;
};

// Makes the disk side of a cache folder.
class Creator {
public:
    virtual ~Creator() = default;
    virtual std::unique_ptr<IOHandler> Create(const std::filesystem::path& persistentDataPath) const = 0;
};

class IOHandlerCreator : public Creator {
public:
    std::unique_ptr<IOHandler> Create(const std::filesystem::path& persistentDataPath) const override {
        return std::make_unique<DefaultIOHandler>(persistentDataPath);
    }
};

} // namespace Quendra
