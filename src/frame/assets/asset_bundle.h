#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {

// A downloaded bundle of named text assets (language files, challenge levels). On the wire it is a
// JSON object {"Assets": {"<name>": "<text>", ...}}; anything else is refused.
class AssetBundle {
public:
    // Reads the bundle; none with the reason when the bytes are not one.
    static std::optional<AssetBundle> Read(std::string_view bytes, std::string& error);

    std::optional<std::string> LoadAsset(std::string_view name) const;
    // The first asset in name order, when there is one.
    std::optional<std::string> FirstAsset() const;
    std::vector<std::string> AssetNames() const;

private:
    std::map<std::string, std::string, std::less<>> mAssets;
};

} // namespace Quendra
