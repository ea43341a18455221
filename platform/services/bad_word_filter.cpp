#include "platform/services/bad_word_filter.h"

#include <fstream>
#include <sstream>

namespace Quendra {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters, digits and every byte of a multi-byte character belong to a word.
bool WordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

void BadWordFilter::LoadWords(std::string_view text) {
    mWords.clear();
    AddWords(text);
}

void BadWordFilter::AddWords(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        for (char& c : line) c = Lower(c);
        mWords.insert(line);
    }
}

bool BadWordFilter::LoadFile(const std::string& path) {
    mWords.clear();
    return AddFile(path);
}

bool BadWordFilter::AddFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    AddWords(text.str());
    return true;
}

std::string BadWordFilter::Filter(std::string_view text) const {
    std::string out(text);
    for (size_t start = 0; start < out.size();) {
        if (!WordByte(out[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        std::string word;
        while (end < out.size() && WordByte(out[end])) word += Lower(out[end++]);
        if (mWords.count(word))
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(start), out.begin() + static_cast<std::ptrdiff_t>(end),
                      '*');
        start = end;
    }
    return out;
}

} // namespace Quendra
