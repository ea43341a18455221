#include "frame/assets/asset_bundle.h"

#include <nlohmann/json.hpp>

namespace Quendra {

std::optional<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string& error) {
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("Assets") || !json["Assets"].is_object()) {
        error = "not an asset bundle";
        return std::nullopt;
    }
    AssetBundle bundle;
    for (const auto& [name, text] : json["Assets"].items()) {
        if (!text.is_string()) {
            error = "asset " + name + " is not a text";
            return std::nullopt;
        }
        bundle.mAssets.emplace(name, text.get<std::string>());
    }
    return bundle;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
    const auto it = mAssets.find(name);
    if (it == mAssets.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetBundle::FirstAsset() const {
    if (mAssets.empty()) return std::nullopt;
    return mAssets.begin()->second;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : mAssets) names.push_back(name);
    return names;
}

} // namespace Quendra
