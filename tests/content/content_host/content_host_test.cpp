// The local service's content host holds a picture for every item, currency line, offer and trophy its
// content hands out, and each item picture is the one the inventory draws for the same name, so an item
// looks the same in the profile, the player card and the match as in the inventory and the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/lobby/shop_screens.h"
#include "frame/tools/helper_manager.h"
#include "platform/render/texture.h"
#include "server/service/shop_catalogue.h"
#include <nlohmann/json.hpp>

namespace Quendra {
namespace {

const std::filesystem::path kContent = std::filesystem::path(QUENDRA_SOURCE_DIR) / "server" / "content";
const std::filesystem::path kImages = kContent / "host" / "images";

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The host pictures the content asks for (folder below images/ -> picture names), gathered from every data
// file: catalogue items by id or inline, reward lines of a currency, trophies, missions and the shop's offers.
struct AskedPictures {
    const ShopCatalogue& catalogue;
    std::map<std::string, std::set<std::string>> byFolder;

    void Walk(const nlohmann::json& node) {
        // An item named by its id anywhere: a reward, a prize, a chest's slot, the rookie pack.
        if (node.is_string())
            if (const auto* item = catalogue.Find(node.get<std::string>()))
                byFolder["shop/main"].insert(item->ItemData->ImageName);
        if (node.is_array())
            for (const auto& child : node) Walk(child);
        if (!node.is_object()) return;
        if (node.contains("ImageName") && node.contains("ItemClass") && node["ImageName"].is_string())
            byFolder["shop/main"].insert(node["ImageName"].get<std::string>());
        // A season-pass mission's picture of its kind.
        if (node.contains("ImageName") && node.contains("KorvelPassObjectiveType") && node["ImageName"].is_string())
            byFolder["missionimages/poolmissionimages"].insert(node["ImageName"].get<std::string>());
        if (node.contains("TrophyType") && node.contains("Name") && node["Name"].is_string())
            byFolder["trophies"].insert(node["Name"].get<std::string>());
        if (!node.contains("ItemData") && !node.contains("TrophyItemData")) {
            QuendraService::ItemDetailData line;
            line.ChipAmount = node.value("ChipAmount", 0);
            line.GoldAmount = node.value("GoldAmount", 0);
            line.StarAmount = static_cast<std::int16_t>(node.value("StarAmount", 0));
            line.XPAmount = node.value("XPAmount", 0);
            if (line.ChipAmount > 0 || line.GoldAmount > 0 || line.StarAmount > 0 || line.XPAmount > 0)
                byFolder["shop/main"].insert(Tools::HelperManager::GetItemDetailImageName(line));
        }
        for (const auto& [key, child] : node.items()) Walk(child);
    }
};

AskedPictures Asked(const ShopCatalogue& catalogue) {
    AskedPictures asked{catalogue, {}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
        const auto relative = entry.path().lexically_relative(kContent);
        if (entry.path().extension() != ".json" || *relative.begin() == "host") continue;
        const nlohmann::json data = ReadJson(entry.path());
        EXPECT_FALSE(data.is_discarded()) << relative << " is no JSON";
        asked.Walk(data);
    }
    for (const auto& offer : catalogue.Offers()) asked.byFolder["offers"].insert(offer.ImageName);
    return asked;
}

TEST(ContentHost, HoldsAPictureForEveryItemTheContentHandsOut) {
    const ShopCatalogue catalogue(kContent / "shop.json");
    ASSERT_FALSE(catalogue.Items().empty());
    const AskedPictures asked = Asked(catalogue);
    // The walk reaches the catalogue, the chests' and rewards' currency lines and the season's trophies.
    EXPECT_TRUE(asked.byFolder.at("shop/main").contains("Hardwood"));
    EXPECT_TRUE(asked.byFolder.at("shop/main").contains("Payment_Gold_Market_1"));
    EXPECT_TRUE(asked.byFolder.at("trophies").contains("Season1Rank100PlusTrophy"));
    EXPECT_TRUE(asked.byFolder.at("missionimages/poolmissionimages").contains("winranked"));
    std::vector<std::string> missing;
    for (const auto& [folder, names] : asked.byFolder)
        for (const std::string& name : names) {
            const auto file = kImages / folder / (name + ".png");
            if (!std::filesystem::is_regular_file(file)) missing.push_back(folder + "/" + name + ".png");
            else EXPECT_TRUE(Texture::FromFile(file.string())) << file << " is no picture";
        }
    EXPECT_TRUE(missing.empty()) << "missing on the content host (scripts/draw_item_pictures.py draws items, "
                                    "scripts/draw_mission_pictures.py missions): "
                                 << ::testing::PrintToString(missing);
}

// The inventory's picture of a name, centred on a transparent square as wide as its longer side.
TexturePtr SquaredItemPicture(const std::string& name) {
    const TexturePtr own = ShopScreens::ItemPicture(name)->GetTexture();
    const int side = std::max(own->Width(), own->Height());
    TexturePtr square = Texture::Create(side, side, Color32{0, 0, 0, 0});
    const int dx = (side - own->Width()) / 2, dy = (side - own->Height()) / 2;
    for (int y = 0; y < own->Height(); ++y)
        for (int x = 0; x < own->Width(); ++x) square->SetPixel(x + dx, y + dy, own->GetPixel(x, y));
    return square;
}

TEST(ContentHost, ItemPicturesAreTheInventorysOwn) {
    int files = 0;
    for (const char* folder : {"shop/main", "offers"})
        for (const auto& entry : std::filesystem::directory_iterator(kImages / folder)) {
            const std::string name = entry.path().stem().string();
            SCOPED_TRACE(entry.path().string());
            ASSERT_EQ(entry.path().extension(), ".png");
            auto host = Texture::FromFile(entry.path().string());
            ASSERT_TRUE(host) << host.Error();
            const TexturePtr own = SquaredItemPicture(name);
            ASSERT_EQ(host.Value()->Width(), own->Width());
            ASSERT_EQ(host.Value()->Height(), own->Height());
            int differing = 0;
            for (int y = 0; y < own->Height(); ++y)
                for (int x = 0; x < own->Width(); ++x) {
                    const Color32 a = host.Value()->GetPixel(x, y), b = own->GetPixel(x, y);
                    differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
                }
            EXPECT_EQ(differing, 0) << "redraw with scripts/draw_item_pictures.py";
            ++files;
        }
    EXPECT_GT(files, 0);
}

// The chalk reads as a cube (a lit top with its cup, a shaded side), not as a flat square of one colour.
TEST(ContentHost, TheChalkIsDrawnAsACube) {
    const TexturePtr chalk = ShopScreens::ItemPicture("BlueChalk")->GetTexture();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < chalk->Height(); ++y)
        for (int x = 0; x < chalk->Width(); ++x) {
            const Color32 c = chalk->GetPixel(x, y);
            colours.insert(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a);
        }
    EXPECT_EQ(colours.size(), 4u) << "front, top, side and cup";
}

} // namespace
} // namespace Quendra
