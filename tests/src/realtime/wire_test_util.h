#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "records/realtime/wire_record.h"

namespace QuendraNetwork::WireTest {

// Bytes from a hexadecimal text such as "FF 05 00 00 00" (blanks are ignored).
inline std::vector<std::uint8_t> Hex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Packs a record that must pack.
template <class R>
std::vector<std::uint8_t> PackOk(const R& record) {
    auto packed = R::Pack(record);
    if (!packed) throw std::runtime_error(packed.Error());
    return std::move(packed).Value();
}

} // namespace QuendraNetwork::WireTest
