#include "frame/assets/asset_bundle.h"

#include "platform/json/json.h"

namespace Quendra {

std::optional<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string& error) {
    JsonDocument document;
    std::string parseError;
    std::optional<JsonValue> assets;
    if (Json::Parse(bytes, JsonOptions{}, document, parseError) && document.Root().IsObject())
        assets = document.Root().Find("Assets");
    if (!assets || !assets->IsObject()) {
        error = "not an asset bundle";
        return std::nullopt;
    }
    AssetBundle bundle;
    const bool allTexts = assets->ForEachMember([&](const std::string& name, JsonValue text) {
        if (!text.IsString()) {
            error = "asset " + name + " is not a text";
            return false;
        }
        bundle.mAssets.emplace(name, text.GetString());
        return true;
    });
    if (!allTexts) return std::nullopt;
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
