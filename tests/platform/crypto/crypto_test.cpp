/*
 * Checks digests and HMACs against known results, and random bytes by their properties. Random
 * output has no expected value, so only its length and the difference between two draws are
 * compared.
 */
#include "platform/crypto/hash.h"
#include "platform/crypto/hasher.h"
#include "platform/crypto/hmac.h"
#include "platform/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quendra;

namespace {
// Returns a view, not a copy, so the text must outlive it. A literal argument makes a temporary
// string that lives until the end of the full expression, long enough for the HMAC call around it.
std::span<const std::uint8_t> Span(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
} // namespace

TEST(Hash, MatchesThePublishedVectors) {
    struct Vector {
        HashKind Kind;
        std::string Input;
        const char* Hex;
    };
    // At 56 bytes, this leaves no room in a 64-byte block for the padding byte and the 8-byte
    // length, so SHA-1 and SHA-256 need a second block.
    const std::string fips448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // The million-byte input fills exactly 15625 blocks of 64 bytes, so its padding takes a block
    // of its own.
    const Vector vectors[] = {
        {HashKind::Md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {HashKind::Md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {HashKind::Md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {HashKind::Sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {HashKind::Sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {HashKind::Sha1, fips448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {HashKind::Sha1, std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {HashKind::Sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {HashKind::Sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {HashKind::Sha256, fips448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {HashKind::Sha512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
         "80e2a9ac94fa54ca49f"},
    };
    for (const Vector& v : vectors) {
        // Only the first 20 characters go into the failure message, which keeps the million-byte
        // input out of it.
        EXPECT_EQ(Hash::ComputeHex(v.Kind, v.Input), v.Hex) << v.Input.substr(0, 20);
        // Two hex digits stand for each byte: a 20-byte SHA-1 digest has 40.
        EXPECT_EQ(Hash::Compute(v.Kind, v.Input).size() * 2, std::string(v.Hex).size());
    }
}

TEST(Hash, AReusedHasherGivesTheSameDigestEveryTime) {
    Hasher hasher(HashKind::Sha1);
    const auto first = hasher.Compute("abc");
    // State left over from this longer input would change the next digest.
    hasher.Compute(std::string(5000, 'x'));
    EXPECT_EQ(hasher.Compute("abc"), first);
    EXPECT_EQ(Hash::ToHex(first, true), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Hmac, Sha256MatchesRfc4231) {
    const std::string key1(20, '\x0b');
    EXPECT_EQ(Hash::ToHex(Hmac::Sha256(Span(key1), Span("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Hash::ToHex(Hmac::Sha256(Span("Jefe"), Span("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Case 6: a key longer than the block size is hashed first.
    const std::string key6(131, '\xaa');
    EXPECT_EQ(Hash::ToHex(Hmac::Sha256(Span(key6), Span("Test Using Larger Than Block-Size Key - Hash Key First"))),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(SecureRandom, GivesTheAskedNumberOfDistinctBytes) {
    const auto a = SecureRandom::Bytes(32);
    const auto b = SecureRandom::Bytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
    // Asking for nothing succeeds with an empty result and is not a failure.
    EXPECT_TRUE(SecureRandom::Bytes(0)->empty());
}
