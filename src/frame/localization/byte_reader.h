#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quendra {

// Reads a language file: lines of "key = value", comments starting "//", "\n" in a value a line break.
// Control bytes before a line are skipped, so blank lines and CR LF ends give nothing.
class ByteReader {
public:
    explicit ByteReader(std::vector<uint8_t> bytes) : mBuffer(std::move(bytes)) {}
    explicit ByteReader(std::string_view text) : mBuffer(text.begin(), text.end()) {}

    // While bytes are left to read.
    bool CanRead() const { return mOffset < mBuffer.size(); }
    // The next line (without its terminator), or none at the end of the buffer.
    std::optional<std::string> ReadLine();
    // The remaining lines as a dictionary; a repeated key keeps its last value, a line without "=" is
    // skipped with a log line.
    std::map<std::string, std::string, std::less<>> ReadDictionary();

private:
    std::vector<uint8_t> mBuffer;
    std::size_t mOffset = 0;
};

} // namespace Quendra
