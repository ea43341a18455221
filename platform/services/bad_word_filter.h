#pragma once
#include <set>
#include <string>
#include <string_view>

namespace Quendra {

// Masks listed words in chat text. A word matches whole and regardless of ASCII letter case; each of its
// bytes becomes "*". The list is one word a line; blank lines and lines starting with "#" are skipped.
class BadWordFilter {
public:
    // Replaces the list with the words of `text`.
    void LoadWords(std::string_view text);
    // Adds the words of `text` to the list.
    void AddWords(std::string_view text);
    // Reads the list file; false (the list left empty) when it cannot be read.
    bool LoadFile(const std::string& path);
    // Adds the words of a list file; false (the list unchanged) when it cannot be read.
    bool AddFile(const std::string& path);
    std::string Filter(std::string_view text) const;
    size_t WordCount() const { return mWords.size(); }

private:
    std::set<std::string, std::less<>> mWords;
};

} // namespace Quendra
