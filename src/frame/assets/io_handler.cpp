/*
 * Stores downloaded pictures as files and remembers in the settings store which keys have one.
 * SetTexture writes the file and then the marker, TextureAlreadyDownloaded looks at the marker
 * alone, and GetTexture looks at the file alone. A marker can therefore outlive its file, and a
 * caller must be ready for GetTexture to return none.
 */
#include "frame/assets/io_handler.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include "platform/storage/settings_store.h"

namespace Quendra {

namespace {
// Any marker value but this one means the file was written.
constexpr std::string_view kNotCached = "-1";
} // namespace

bool DefaultIOHandler::TextureAlreadyDownloaded(const std::string& key) const {
    return !mFolder.empty() && SettingsStore::Shared().GetString(key, std::string(kNotCached)) != kNotCached;
}

bool DefaultIOHandler::SetTexture(std::string_view bytes, const std::string& key, std::string& error) {
    // Without a folder the disk cache is off, which counts as success and leaves no marker.
    if (mFolder.empty()) return true;
    // The name is the hashed key, never text from the address; written whole, then moved into place.
    const auto file = mFolder / (key + ".dat");
    const auto partial = mFolder / (key + ".dat.part");
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + partial.string();
            std::filesystem::remove(partial, ec);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is moved. Readers of the final
    // name do not meet a half-written file.
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The message is taken first because remove overwrites ec.
        error = ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    SettingsStore& store = SettingsStore::Shared();
    // Marked after the move, so a failed write or move does not announce a new file.
    store.SetString(key, "1");
    store.Save();
    return true;
}

std::optional<std::string> DefaultIOHandler::GetTexture(const std::string& key) const {
    std::ifstream in(mFolder / (key + ".dat"), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace Quendra
