/*
 * Nails down the byte layout of the primitive values from which realtime records are built, mostly
 * by comparing against written-out hex. ByteWriter collects bytes and ByteReader consumes them in
 * order, and both remember a failure instead of returning it, so a caller has to ask Failed()
 * after the calls. Several forms are stricter in one direction than in the other, and the tests
 * keep these differences in place because peers depend on the exact bytes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "records/realtime/byte_reader.h"
#include "records/realtime/byte_writer.h"
#include "records/realtime/qd_serializer_extensions.h"
#include "wire_test_util.h"

namespace QuendraNetwork {
namespace {

using Ext = QdSerializerExtensions;
using WireTest::Hex;

// One value with its expected encoding, used both as the writer's output and as the reader's
// input.
struct CompactCase {
    std::int32_t Value;
    const char* Bytes;
};

TEST(CompactIntegerTest, WritesOneOrFiveBytesAndReadsBack) {
    // 0 to 254 fit in one byte. FF is the marker for the long form, so 255 itself needs it:
    // marker, then four bytes with the lowest first. Negative values take the long form too, in
    // two's complement, so -2 ends in FE FF FF FF.
    const CompactCase cases[] = {
        {0, "00"},
        {254, "FE"},
        {255, "FF FF 00 00 00"},
        {256, "FF 00 01 00 00"},
        {-1, "FF FF FF FF FF"},
        {-2, "FF FE FF FF FF"},
        {std::numeric_limits<std::int32_t>::max(), "FF FF FF FF 7F"},
    };
    for (const auto& c : cases) {
        ByteWriter writer;
        Ext::WriteInt(writer, c.Value);
        EXPECT_EQ(writer.Bytes(), Hex(c.Bytes)) << c.Value;
        const auto bytes = Hex(c.Bytes);
        ByteReader reader(bytes);
        EXPECT_EQ(Ext::ReadInt(reader), c.Value);
        EXPECT_FALSE(reader.Failed());
    }
}

TEST(CompactIntegerTest, AcceptsTheLongFormOfASmallValueAndFailsWhenCut) {
    // The reader does not insist on the shortest form: 5 is accepted in five bytes although the
    // writer would emit 05. Accepted input and repacked output can therefore differ in length.
    const auto longForm = Hex("FF 05 00 00 00");
    ByteReader reader(longForm);
    EXPECT_EQ(Ext::ReadInt(reader), 5);

    // The marker promises four bytes and two follow. The returned number means nothing then; the
    // reader's state carries the outcome.
    const auto cut = Hex("FF 05 00");
    ByteReader cutReader(cut);
    Ext::ReadInt(cutReader);
    EXPECT_TRUE(cutReader.Failed());
    EXPECT_NE(cutReader.Error().find("end of data"), std::string::npos);
}

TEST(BoolFormTest, AnyNonZeroByteIsTrue) {
    const auto bytes = Hex("02 00 01");
    ByteReader reader(bytes);
    EXPECT_TRUE(Ext::ReadBool(reader));
    EXPECT_FALSE(Ext::ReadBool(reader));
    EXPECT_TRUE(Ext::ReadBool(reader));
}

std::vector<std::uint8_t> WrittenText(const std::string& text) {
    ByteWriter writer;
    Ext::WriteString(writer, text);
    return writer.Bytes();
}

TEST(TextFormTest, LengthPrefixCountsUtf8BytesInBase128Groups) {
    EXPECT_EQ(WrittenText(""), Hex("00"));
    EXPECT_EQ(WrittenText("abc"), Hex("03 61 62 63"));
    // 200 is split into groups of seven bits, lowest first, and the top bit of a byte says that
    // another follows: 72 with that bit set is C8, then 01, since 72 + 1 * 128 = 200. Two prefix
    // bytes and 200 characters make 202.
    const auto t200 = WrittenText(std::string(200, 'x'));
    EXPECT_EQ(std::vector<std::uint8_t>(t200.begin(), t200.begin() + 2), Hex("C8 01"));
    EXPECT_EQ(t200.size(), 202u);
    // 128 is the smallest length that needs two prefix bytes; its low seven bits are zero, which
    // leaves just the continuation bit in the first.
    const auto t128 = WrittenText(std::string(128, 'x'));
    EXPECT_EQ(std::vector<std::uint8_t>(t128.begin(), t128.begin() + 2), Hex("80 01"));
    // One character outside ASCII: its byte count, not its character count.
    EXPECT_EQ(WrittenText("\xC3\xA9"), Hex("02 C3 A9"));

    // The texts cover an empty one, a one-byte prefix, a two-byte prefix (300) and a single
    // character of three UTF-8 bytes.
    for (const std::string& text :
         {std::string(), std::string("abc"), std::string(300, 'y'), std::string("\xE2\x82\xAC")}) {
        const auto bytes = WrittenText(text);
        ByteReader reader(bytes);
        EXPECT_EQ(Ext::ReadString(reader), text);
        EXPECT_FALSE(reader.Failed());
    }
}

TEST(TextFormTest, MalformedTextFailsTheRead) {
    // The third prefix sets all 32 bits, which is -1 as a signed 32-bit length. The reason is
    // matched as a substring, so the wording around it may change.
    const struct {
        const char* Bytes;
        const char* Reason;
    } cases[] = {
        {"05 61 62", "end of data"},                  // longer than the bytes left
        {"80 80 80 80 80 01", "longer than 5 bytes"}, // prefix of six groups
        {"FF FF FF FF 0F", "negative text length"},   // beyond the 32-bit range
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.Bytes);
        ByteReader reader(bytes);
        Ext::ReadString(reader);
        ASSERT_TRUE(reader.Failed()) << c.Bytes;
        EXPECT_NE(reader.Error().find(c.Reason), std::string::npos) << reader.Error();
    }
}

TEST(TextFormTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // Bad bytes are replaced and the read goes on. In the first case C3 lacks its continuation
    // byte and becomes one replacement character, while 28 survives as "(". The surrogate half
    // gives three, one for each byte.
    const struct {
        const char* Bytes;
        const char* Text;
    } cases[] = {
        {"02 C3 28", "\xEF\xBF\xBD("},                           // broken sequence
        {"03 ED A0 80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a lone surrogate half
        {"04 61 FF 62 63",
         "a\xEF\xBF\xBD"
         "bc"}, // one stray byte among good ones
    };
    for (const auto& c : cases) {
        const auto bytes = Hex(c.Bytes);
        ByteReader reader(bytes);
        EXPECT_EQ(Ext::ReadString(reader), c.Text) << c.Bytes;
        EXPECT_FALSE(reader.Failed()) << reader.Error();
    }
}

TEST(TextFormTest, TextThatIsNotUtf8CannotBeWritten) {
    ByteWriter writer;
    // Writing is strict where reading is lenient. The text is checked before anything is emitted,
    // so not even a length prefix is left behind.
    Ext::WriteString(writer, "\xFF");
    EXPECT_TRUE(writer.Failed());
    EXPECT_TRUE(writer.Bytes().empty());
}

TEST(GuidFormTest, TextAndMixedOrderBytes) {
    const auto guid = Quendra::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").value();
    ByteWriter bytesWriter;
    Ext::WriteGuidBytes(bytesWriter, guid);
    // 10 is the length, 16. The first three groups of the text (four, two and two bytes) are
    // stored lowest byte first, and the last eight bytes keep their written order.
    EXPECT_EQ(bytesWriter.Bytes(), Hex("10 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"));
    ByteReader bytesReader(bytesWriter.Bytes());
    EXPECT_EQ(Ext::ReadGuidBytes(bytesReader), guid);

    ByteWriter textWriter;
    Ext::WriteGuidText(textWriter, guid);
    ASSERT_EQ(textWriter.Bytes().size(), 37u);
    // 0x24 is 36, the length of the dashed text, which makes 37 bytes in total.
    EXPECT_EQ(textWriter.Bytes()[0], 0x24);
    EXPECT_EQ(std::string(textWriter.Bytes().begin() + 1, textWriter.Bytes().end()),
              "00112233-4455-6677-8899-aabbccddeeff");

    // Upper-case digits parse too.
    const std::string upper = "$00112233-4455-6677-8899-AABBCCDDEEFF";
    // The leading "$" is the character with code 0x24, so it serves as the length prefix of the 36
    // characters after it.
    ByteReader upperReader({reinterpret_cast<const std::uint8_t*>(upper.data()), upper.size()});
    EXPECT_EQ(Ext::ReadGuidText(upperReader, false), guid);
}

TEST(GuidFormTest, WrongSizesAndNonGuidTextFail) {
    // The prefixes announce 15 and 3 bytes; a GUID in byte form has to announce 16.
    for (const char* bytes : {"0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "03 61 62 63"}) {
        const auto data = Hex(bytes);
        ByteReader asBytes(data);
        Ext::ReadGuidBytes(asBytes);
        EXPECT_TRUE(asBytes.Failed()) << bytes;
    }
    const auto notGuid = Hex("03 61 62 63");
    ByteReader strict(notGuid);
    Ext::ReadGuidText(strict, false);
    EXPECT_TRUE(strict.Failed());
    // The second argument selects leniency: the same text that fails the strict read gives the
    // empty GUID here and leaves the reader usable for the fields that follow.
    ByteReader lenient(notGuid);
    EXPECT_EQ(Ext::ReadGuidText(lenient, true), Quendra::Guid::Empty());
    EXPECT_FALSE(lenient.Failed());
}

TEST(RotationFormTest, StandAloneIsWFirstAndInRecordIsWLast) {
    const Quendra::Quaternion identity = Quendra::Quaternion::Identity();
    // 00 00 80 3F is 1.0f with its lowest byte first. The identity has w = 1 and zeros elsewhere,
    // so the place of those four bytes shows where w goes. The two forms cannot be mixed: the size
    // is the same, and a mix-up would go unnoticed as a wrong rotation.
    EXPECT_EQ(Ext::SerializeQuaternion(identity), Hex("00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00"));
    ByteWriter writer;
    Ext::Write(writer, identity);
    EXPECT_EQ(writer.Bytes(), Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F"));

    // Four different components, so a reordering between writing and reading would show. Exact
    // equality is right because the floats travel as raw bits.
    const Quendra::Quaternion q(0.1f, -0.2f, 0.3f, 0.9f);
    Quendra::Quaternion back;
    ASSERT_TRUE(Ext::DeserializeQuaternion(Ext::SerializeQuaternion(q), back));
    EXPECT_EQ(back.x, q.x);
    EXPECT_EQ(back.w, q.w);
}

TEST(StandAloneFormTest, ExtraBytesIgnoredShortInputFails) {
    auto bytes = Ext::SerializeVector3({1.0f, 2.0f, 3.0f});
    ASSERT_EQ(bytes.size(), 12u);
    bytes.push_back(0x7F);
    Quendra::Vector3 v;
    ASSERT_TRUE(Ext::DeserializeVector3(bytes, v));
    EXPECT_EQ(v.z, 3.0f);

    // The buffer holds 13 bytes by now. 11 is one short of a three-float vector, and 12 is four
    // short of a quaternion.
    EXPECT_FALSE(Ext::DeserializeVector3(std::span(bytes).first(11), v));
    Quendra::Quaternion q;
    EXPECT_FALSE(Ext::DeserializeQuaternion(std::span(bytes).first(12), q));
    Quendra::Vector2 v2;
    ASSERT_TRUE(Ext::DeserializeVector2(Ext::SerializeVector2({4.0f, 5.0f}), v2));
    EXPECT_EQ(v2.y, 5.0f);
}

TEST(ByteStringFormTest, LengthPastTheEndYieldsWhatIsLeftNegativeFails) {
    // The prefix says 5 and two bytes are left, which are returned without a failure. Text with
    // the same defect fails the read, so a caller who needs the full length has to check the size
    // here.
    const auto shortData = Hex("05 AA BB");
    ByteReader reader(shortData);
    EXPECT_EQ(Ext::ReadByteString(reader).size(), 2u);
    EXPECT_FALSE(reader.Failed());

    // The five FF bytes are the long form of -1, a length that cannot be cut down to what is left.
    const auto negative = Hex("FF FF FF FF FF AA");
    ByteReader negativeReader(negative);
    Ext::ReadByteString(negativeReader);
    EXPECT_TRUE(negativeReader.Failed());
}

TEST(LongStringTest, GeneralFormWithSevenDigits) {
    // 1234567 uses exactly seven digits and so prints in full, without an exponent; whole numbers
    // get no decimal point.
    EXPECT_EQ(Ext::ToLongString(Quendra::Vector3(1.0f, -0.5f, 1234567.0f)), "1, -0.5, 1234567");
    EXPECT_EQ(Ext::ToLongString(Quendra::Quaternion(0.0f, 0.0f, 0.0f, 1.0f)), "0, 0, 0, 1");
}

} // namespace
} // namespace QuendraNetwork
