/*
 * Turns realtime messages into length-prefixed binary frames and back. Append writes a frame
 * through the Put helpers and AppendValue; Decode reads a payload through a Cursor and ReadValue,
 * which must mirror AppendValue byte for byte. Errors while reading are kept in the Cursor, so the
 * readers run on with zeros and Decode decides at the end whether the message counts. The only
 * state shared between calls is the table of registered custom codes, made of atomics.
 */
#include "platform/realtime/realtime_framing.h"

#include <array>
#include <atomic>
#include <cstring>

namespace Quendra {

namespace {

// These numbers go on the wire, so changing one breaks reading by a peer that keeps the old
// numbering.
enum class Tag : std::uint8_t { Null = 0, Bool = 1, Int = 2, Text = 3, Vector = 4, Custom = 5, CustomArray = 6 };

// One flag for each possible byte, so a code needs no range check as an index. Being a function
// static, the table exists as soon as another static initialiser registers a code.
std::array<std::atomic<bool>, 256>& Registered() {
    static std::array<std::atomic<bool>, 256> codes{};
    return codes;
}

// Low byte first: 300 (0x012C) is written as 2C 01. Higher bits are dropped, so callers check the
// size against a limit beforehand.
void PutU16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void PutFloat(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t bits = 0;
    // Copies the bit pattern, as a cast would convert the number: 1.0f is 0x3F800000 and goes out
    // as 00 00 80 3F.
    std::memcpy(&bits, &f, sizeof bits);
    PutU32(out, bits);
}

void PutBytes(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    PutU16(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads from a payload; the first failure sticks and every later read yields zeros.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}
    // Only checks that n bytes are left; the caller moves mPos. With 5 bytes, position 3 and n =
    // 4, it records a truncation at byte 3. The subtraction cannot wrap, because mPos moves only
    // after a successful check.
    bool Take(std::size_t n, const char* what) {
        if (!mError.empty()) return false;
        if (mBytes.size() - mPos < n) {
            mError = std::string("truncated ") + what + " at byte " + std::to_string(mPos);
            return false;
        }
        return true;
    }
    std::uint8_t U8(const char* what) {
        if (!Take(1, what)) return 0;
        return mBytes[mPos++];
    }
    std::uint16_t U16(const char* what) {
        if (!Take(2, what)) return 0;
        const auto v = static_cast<std::uint16_t>(mBytes[mPos] | (mBytes[mPos + 1] << 8));
        mPos += 2;
        return v;
    }
    std::uint32_t U32(const char* what) {
        if (!Take(4, what)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(mBytes[mPos + i]) << (8 * i);
        mPos += 4;
        return v;
    }
    float Float(const char* what) {
        const std::uint32_t bits = U32(what);
        float f = 0;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    std::vector<std::uint8_t> Bytes(const char* what) {
        const std::size_t n = U16(what);
        // Checked before the copy, so a false length allocates nothing. If the length itself was
        // cut off, n is 0 and the sticking error still makes this fail.
        if (!Take(n, what)) return {};
        std::vector<std::uint8_t> out(mBytes.begin() + static_cast<std::ptrdiff_t>(mPos),
                                      mBytes.begin() + static_cast<std::ptrdiff_t>(mPos + n));
        mPos += n;
        return out;
    }
    // Keeps the first reason, as later ones are mostly its consequences. The reason must not be
    // empty, since an empty mError means no failure.
    void Fail(std::string reason) {
        if (mError.empty()) mError = std::move(reason);
    }
    bool Failed() const { return !mError.empty(); }
    bool AtEnd() const { return mPos == mBytes.size(); }
    const std::string& Error() const { return mError; }

private:
    std::span<const std::uint8_t> mBytes;
    std::size_t mPos = 0;
    std::string mError;
};

// On false, part of the value may already be in out, for example the first records of an array;
// Append cuts it off. A new kind of value needs a tag, a branch here and a case in ReadValue.
bool AppendValue(const RealtimeValue& value, std::vector<std::uint8_t>& out, std::string& error) {
    if (std::holds_alternative<std::monostate>(value)) {
        out.push_back(static_cast<std::uint8_t>(Tag::Null));
    } else if (const bool* b = std::get_if<bool>(&value)) {
        out.push_back(static_cast<std::uint8_t>(Tag::Bool));
        out.push_back(*b ? 1 : 0);
    } else if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        out.push_back(static_cast<std::uint8_t>(Tag::Int));
        PutU32(out, static_cast<std::uint32_t>(*i));
    } else if (const std::string* t = std::get_if<std::string>(&value)) {
        // The length field has two bytes, so 65535 is the most it can hold. The comma expression
        // sets the error and returns false.
        if (t->size() > 0xFFFF) return error = "text longer than 65535 bytes", false;
        out.push_back(static_cast<std::uint8_t>(Tag::Text));
        PutU16(out, t->size());
        out.insert(out.end(), t->begin(), t->end());
    } else if (const Vector3* v = std::get_if<Vector3>(&value)) {
        out.push_back(static_cast<std::uint8_t>(Tag::Vector));
        PutFloat(out, v->x);
        PutFloat(out, v->y);
        PutFloat(out, v->z);
    } else if (const RealtimeCustom* c = std::get_if<RealtimeCustom>(&value)) {
        if (c->Bytes.size() > 0xFFFF) return error = "record longer than 65535 bytes", false;
        out.push_back(static_cast<std::uint8_t>(Tag::Custom));
        out.push_back(c->Code);
        PutBytes(out, c->Bytes);
    } else if (const RealtimeCustomArray* a = std::get_if<RealtimeCustomArray>(&value)) {
        if (a->Items.size() > RealtimeFraming::kMaxArrayItems) return error = "array longer than the limit", false;
        out.push_back(static_cast<std::uint8_t>(Tag::CustomArray));
        out.push_back(a->Code);
        PutU16(out, a->Items.size());
        for (const auto& item : a->Items) {
            if (item.size() > 0xFFFF) return error = "array record longer than 65535 bytes", false;
            PutBytes(out, item);
        }
    }
    return true;
}

// After a failure the returned value is only a filler, so callers must ask Failed() before using
// it.
RealtimeValue ReadValue(Cursor& in) {
    const std::uint8_t tag = in.U8("value tag");
    switch (static_cast<Tag>(tag)) {
    case Tag::Null: return std::monostate{};
    case Tag::Bool: return in.U8("flag") != 0;
    // The cast restores the sign: FE FF FF FF reads as 0xFFFFFFFE, which is -2.
    case Tag::Int: return static_cast<std::int32_t>(in.U32("integer"));
    case Tag::Text: {
        auto bytes = in.Bytes("text");
        return std::string(bytes.begin(), bytes.end());
    }
    case Tag::Vector: {
        // Declarators are evaluated left to right, which keeps the reads in the written order x,
        // y, z.
        const float x = in.Float("vector"), y = in.Float("vector"), z = in.Float("vector");
        return Vector3{x, y, z};
    }
    case Tag::Custom: {
        RealtimeCustom custom;
        custom.Code = in.U8("record code");
        if (!in.Failed() && !RealtimeFraming::IsRegistered(custom.Code))
            in.Fail("unregistered record code " + std::to_string(custom.Code));
        // After an unregistered code this returns empty without reading, because the error sticks.
        custom.Bytes = in.Bytes("record");
        return custom;
    }
    case Tag::CustomArray: {
        RealtimeCustomArray array;
        array.Code = in.U8("array code");
        if (!in.Failed() && !RealtimeFraming::IsRegistered(array.Code))
            in.Fail("unregistered array code " + std::to_string(array.Code));
        const std::size_t count = in.U16("array count");
        // Each item needs at least its two length bytes.
        if (count > RealtimeFraming::kMaxArrayItems)
            in.Fail("array count " + std::to_string(count) + " above the limit");
        // Items are added as they are read, with no space reserved from the claimed count, and the
        // loop ends at the first bad one.
        for (std::size_t i = 0; i < count && !in.Failed(); ++i) array.Items.push_back(in.Bytes("array record"));
        return array;
    }
    }
    // Reached by tags of 7 and above. A missing tag byte reads as 0 and leaves through the Null
    // case with its truncation error kept.
    if (!in.Failed()) in.Fail("unknown value tag " + std::to_string(tag));
    return std::monostate{};
}

} // namespace

void RealtimeFraming::RegisterCustomType(std::uint8_t code) { Registered()[code].store(true); }

bool RealtimeFraming::IsRegistered(std::uint8_t code) { return Registered()[code].load(); }

// Each byte is widened before its shift, since a plain byte would become a signed int and shifting
// it by 24 could reach the sign bit. 2C 01 00 00 gives 300.
std::uint32_t RealtimeFraming::PayloadLength(std::span<const std::uint8_t> header) {
    return static_cast<std::uint32_t>(header[0]) | static_cast<std::uint32_t>(header[1]) << 8 |
           static_cast<std::uint32_t>(header[2]) << 16 | static_cast<std::uint32_t>(header[3]) << 24;
}

Result<std::size_t> RealtimeFraming::Append(const RealtimeMessage& message, std::vector<std::uint8_t>& out) {
    if (message.Parameters.size() > kMaxParameters) return Result<std::size_t>::Fail("more parameters than the limit");
    const std::size_t start = out.size();
    // Holds the place of the length, which is known only after the parameters are written.
    PutU32(out, 0);
    out.push_back(static_cast<std::uint8_t>(message.Kind));
    out.push_back(message.Code);
    out.push_back(static_cast<std::uint8_t>(message.Parameters.size()));
    std::string error;
    for (const auto& [key, value] : message.Parameters) {
        out.push_back(key);
        if (!AppendValue(value, out, error)) {
            // Cuts back to the old end and not to zero, so frames already in out survive.
            out.resize(start);
            return Result<std::size_t>::Fail(error);
        }
    }
    const std::size_t payload = out.size() - start - kHeaderBytes;
    // Catches what the limits on single values let through: a lone text of 65535 bytes makes a
    // payload of 65542 with its 7 bytes of kind, code, count, key, tag and length, above 65536.
    if (payload > kMaxPayloadBytes) {
        out.resize(start);
        return Result<std::size_t>::Fail("frame larger than " + std::to_string(kMaxPayloadBytes) + " bytes");
    }
    for (int i = 0; i < 4; ++i)
        out[start + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((payload >> (8 * i)) & 0xFF);
    // The result counts the header too: a message without parameters has a payload of 3 and
    // returns 7.
    return Result<std::size_t>::Ok(payload + kHeaderBytes);
}

Result<RealtimeMessage> RealtimeFraming::Decode(std::span<const std::uint8_t> payload) {
    if (payload.size() > kMaxPayloadBytes) return Result<RealtimeMessage>::Fail("frame larger than the limit");
    Cursor in(payload);
    RealtimeMessage message;
    const std::uint8_t kind = in.U8("kind");
    // Zero is not a valid kind, so a zeroed payload is refused here.
    if (!in.Failed() && (kind < 1 || kind > 4)) in.Fail("unknown message kind " + std::to_string(kind));
    message.Kind = static_cast<RealtimeMessageKind>(kind);
    message.Code = in.U8("code");
    const std::size_t count = in.U8("parameter count");
    if (count > kMaxParameters) in.Fail("parameter count " + std::to_string(count) + " above the limit");
    for (std::size_t i = 0; i < count && !in.Failed(); ++i) {
        const std::uint8_t key = in.U8("parameter key");
        RealtimeValue value = ReadValue(in);
        // Leaves before the filler value is stored under this key.
        if (in.Failed()) break;
        // emplace keeps the first entry and reports false for a repeated key, which makes the
        // whole message fail.
        if (!message.Parameters.emplace(key, std::move(value)).second)
            in.Fail("parameter key " + std::to_string(key) + " twice");
    }
    // The parameters must use up the payload exactly; a count that is too low shows up as leftover
    // bytes.
    if (!in.Failed() && !in.AtEnd()) in.Fail("bytes after the last parameter");
    if (in.Failed()) return Result<RealtimeMessage>::Fail(in.Error());
    return Result<RealtimeMessage>::Ok(std::move(message));
}

} // namespace Quendra
