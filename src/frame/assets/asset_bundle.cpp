/*
 * Turns the bytes of a downloaded bundle into named texts and decoded pictures, or into a reason
 * for refusing them. Read builds a local bundle step by step and returns it after the last check,
 * so a failure at any entry discards what was gathered before it. Texts and pictures go into two
 * separate maps, and the lookup methods then work on those maps without parsing again.
 */
#include "frame/assets/asset_bundle.h"

#include <cstring>
#include "platform/crypto/hash.h"
#include "platform/json/base64.h"
#include "platform/json/json.h"
#include "platform/render/texture.h"

namespace Quendra {

namespace {

constexpr std::string_view kFormat = "QuendraBundle";
// A sprite bundle of a whole item class stays well below this; a larger body is refused before parsing.
constexpr std::size_t kMaxBundleBytes = 32u * 1024u * 1024u;

// A missing member and one that is not a string give the same empty answer, so callers need a
// single test for both.
std::optional<std::string> TextMember(const JsonValue& object, std::string_view key) {
    const auto member = object.Find(key);
    if (!member || !member->IsString()) return std::nullopt;
    return member->GetString();
}

} // namespace

std::optional<AssetBundle> AssetBundle::Read(std::string_view bytes, std::string& error) {
    JsonDocument document;
    std::string parseError;
    JsonOptions options;
    // The limit is 33554432 bytes, handed to the parser through its options.
    options.MaxInputBytes = kMaxBundleBytes;
    if (!Json::Parse(bytes, options, document, parseError) || !document.Root().IsObject()) {
        error = "not an asset bundle";
        return std::nullopt;
    }
    const JsonValue root = document.Root();
    const auto assets = root.Find("Assets");
    AssetBundle bundle;
    // The absence of Format is what selects the plain form. A document that has Format falls
    // through to the checked form, even when its Assets is an object, and is refused there because
    // Assets must be an array.
    if (assets && assets->IsObject() && !root.Find("Format")) {
        // The plain form holds texts only.
        const bool allTexts = assets->ForEachMember([&](const std::string& name, JsonValue text) {
            // The reason is set here, inside the callback, because only here is the asset's name
            // known.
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
    // An absent Format compares unequal to kFormat, so this one test covers a missing, a non-text
    // and a wrong format.
    if (TextMember(root, "Format") != kFormat || !assets || !assets->IsArray()) {
        error = "not an asset bundle";
        return std::nullopt;
    }
    const auto digest = TextMember(root, "Digest");
    if (!digest) {
        error = "bundle without a digest";
        return std::nullopt;
    }
    if (assets->Size() > MaxAssets) {
        error = "bundle of " + std::to_string(assets->Size()) + " assets";
        return std::nullopt;
    }
    bundle.mName = TextMember(root, "Name").value_or("");
    std::string manifest;
    for (std::size_t i = 0; i < assets->Size(); ++i) {
        const JsonValue entry = assets->At(i);
        // Each lookup runs only if the one before it succeeded. A present size therefore proves
        // that name, kind, sha and data are present too, and the test below may dereference them
        // once it has passed !size.
        const auto name = entry.IsObject() ? TextMember(entry, "Name") : std::nullopt;
        const auto kind = name ? TextMember(entry, "Kind") : std::nullopt;
        const auto sha = kind ? TextMember(entry, "Sha256") : std::nullopt;
        const auto data = sha ? TextMember(entry, "Data") : std::nullopt;
        const auto size = data ? entry.Find("Size") : std::nullopt;
        if (!size || !size->IsNumberUnsigned() || name->empty() || (*kind != "Text" && *kind != "Image")) {
            error = "asset " + std::to_string(i) + " is not a bundle entry";
            return std::nullopt;
        }
        std::string content;
        if (*kind == "Text") {
            content = *data;
        } else {
            // Size and Sha256 describe the decoded bytes, so the picture has to be decoded from
            // Base64 before the comparison below.
            const auto decoded = Base64::Decode(*data);
            if (!decoded) {
                error = "asset " + *name + " is not Base64";
                return std::nullopt;
            }
            content.resize(decoded->size());
            if (!decoded->empty()) std::memcpy(content.data(), decoded->data(), decoded->size());
        }
        if (content.size() != size->GetUInt64() || Hash::ComputeHex(HashKind::Sha256, content) != *sha) {
            error = "asset " + *name + " does not match its digest";
            return std::nullopt;
        }
        // Adds one line in listed order, such as "a Text 3 <sha>" and a line break for a text of
        // three bytes. Changing the order or the spacing changes the digest and makes existing
        // bundles fail.
        manifest += *name + " " + *kind + " " + std::to_string(content.size()) + " " + *sha + "\n";
        if (*kind == "Text") {
            // A later entry with the same name and kind replaces the earlier one, though both have
            // their line in the manifest.
            bundle.mAssets[*name] = std::move(content);
            continue;
        }
        const auto bytesView =
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(content.data()), content.size());
        auto picture = Texture::FromImageBytes(bytesView, MaxPictureSide);
        if (!picture) {
            error = "asset " + *name + ": " + picture.Error();
            return std::nullopt;
        }
        picture.Value()->Name = *name;
        bundle.mPictures[*name] = std::move(picture.Value());
    }
    // This can be checked only after the loop, when the manifest is complete. It covers names,
    // kinds and order, which the hash of a single asset does not.
    if (Hash::ComputeHex(HashKind::Sha256, manifest) != *digest) {
        error = "bundle digest does not match its assets";
        return std::nullopt;
    }
    return bundle;
}

// Searches the texts alone; the name of a picture gives none. The text is returned as a copy.
std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) const {
    const auto it = mAssets.find(name);
    if (it == mAssets.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetBundle::FirstAsset() const {
    if (mAssets.empty()) return std::nullopt;
    return mAssets.begin()->second;
}

// Texts come first and pictures second, each group in name order, so the whole list is not sorted.
// A name used for both kinds appears twice.
std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : mAssets) names.push_back(name);
    for (const auto& [name, picture] : mPictures) names.push_back(name);
    return names;
}

} // namespace Quendra
