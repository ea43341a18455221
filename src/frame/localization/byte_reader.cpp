/*
 * Turns the bytes of a language file into a map of texts. ReadDictionary pulls lines from ReadLine
 * until none is left, splits each one and decodes its value. Both share one offset that only moves
 * forward, so a second ReadDictionary call finds nothing more.
 */
#include "frame/localization/byte_reader.h"

#include "frame/log/logger.h"

namespace Quendra {

namespace {
std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// Built into a new string: g++ 12 misreads an in-place replace here as an overlapping copy.
std::string WithLineBreaks(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash before another character, or at the very end, is copied as it stands.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}
} // namespace

std::optional<std::string> ByteReader::ReadLine() {
    while (mOffset < mBuffer.size() && mBuffer[mOffset] < 0x20) ++mOffset;
    if (mOffset >= mBuffer.size()) return std::nullopt;
    const std::size_t start = mOffset;
    while (mOffset < mBuffer.size() && mBuffer[mOffset] != '\n' && mBuffer[mOffset] != '\r') ++mOffset;
    std::string line(reinterpret_cast<const char*>(mBuffer.data() + start), mOffset - start);
    // Steps over one terminator byte. In "a=1\r\nb=2" the offset goes from 3 to 4, and the next
    // call skips the line feed there before reading "b=2".
    if (mOffset < mBuffer.size()) ++mOffset;
    return line;
}

std::map<std::string, std::string, std::less<>> ByteReader::ReadDictionary() {
    std::map<std::string, std::string, std::less<>> entries;
    while (std::optional<std::string> line = ReadLine()) {
        if (line->starts_with("//")) continue;
        const std::size_t equals = line->find('=');
        std::string key = equals == std::string::npos ? std::string() : Trim(std::string_view(*line).substr(0, equals));
        if (key.empty()) {
            Logger::LogWarning("Language file: skipped a line without a key: " + *line, Logger::LogLevel::Debug_5);
            continue;
        }
        // The first "=" splits the line, so "a = b=c" gives "b=c". Trimming comes before decoding,
        // or a "\n" at either end of a value would be lost.
        entries[std::move(key)] = WithLineBreaks(Trim(std::string_view(*line).substr(equals + 1)));
    }
    return entries;
}

} // namespace Quendra
