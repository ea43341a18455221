#pragma once
// Reads a kept fuzz corpus folder for the tests that replay it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace KeptCorpus {

// Every regular file of the folder under tests/src, as (file name, contents).
inline std::vector<std::pair<std::string, std::string>> Read(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    const std::filesystem::path path = std::filesystem::path(QUENDRA_SOURCE_DIR) / "tests/src" / folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.emplace_back(entry.path().filename().string(), text.str());
    }
    return files;
}

} // namespace KeptCorpus
