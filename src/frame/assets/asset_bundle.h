#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {

class Texture;

// A downloaded bundle of named assets: texts (language files, challenge levels, model data) and pictures
// (sprite sets, room pictures). Two forms are read:
// - the checked form {"Format": "QuendraBundle", "Version": 1, "Name": ..., "Assets": [{"Name", "Kind"
//   ("Text" or "Image"), "Size", "Sha256", "Data"}...], "Digest"}: a text's Data is the text, a picture's is
//   its PNG in Base64; Size and Sha256 are those of the asset's bytes, and Digest is the SHA-256 of the
//   manifest lines "name kind size sha256\n" in the listed order;
// - the plain text form {"Assets": {"<name>": "<text>", ...}} of the language and challenge bundles.
// Anything else, an asset whose size or digest differs, a manifest digest that differs, or a picture that
// does not decode within the size limit is refused whole. Reading decodes the pictures, so it is meant for a
// worker thread; the bundle is read-only afterwards.
class AssetBundle {
public:
    // Largest side of a bundled picture, and the most assets a bundle may hold.
    static constexpr int MaxPictureSide = 2048;
    static constexpr std::size_t MaxAssets = 512;

    // Reads the bundle; none with the reason when the bytes are not one.
    static std::optional<AssetBundle> Read(std::string_view bytes, std::string& error);
    const std::string& Name() const { return mName; }
    std::optional<std::string> LoadAsset(std::string_view name) const;
    // The first text asset in name order, when there is one.
    std::optional<std::string> FirstAsset() const;
    std::vector<std::string> AssetNames() const;
    // The decoded pictures by asset name.
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Pictures() const { return mPictures; }

private:
    std::string mName;
    std::map<std::string, std::string, std::less<>> mAssets;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> mPictures;
};

} // namespace Quendra
