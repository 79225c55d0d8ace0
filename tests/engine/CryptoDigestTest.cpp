/*
 * Checks the engine's own SHA-512 against fixed digests and against PlatformCrypto, and the text
 * form of version 4 UUIDs. Both digest tests go through sha512Hex(), which turns the raw digest
 * into lower-case hex.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/CryptoText.h"
#include "engine/platform/PlatformCrypto.h"
#include "engine/platform/Sha512.h"

namespace {

// The length is passed along with the data, so zero bytes inside the text are hashed too.
std::string sha512Hex(const std::string& text) {
    const engine::Sha512::Digest digest = engine::Sha512::digest(text.data(), text.size());
    return engine::CryptoText::hex(digest.data(), digest.size());
}

TEST(CryptoDigestTest, OwnSha512MatchesThePublishedDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    // The lengths are 0, 3, 56, 112 and 1000000 bytes. At 112 the marker byte and the 16-byte
    // length no longer fit (112 + 1 + 16 = 129), so a second block is needed; the last case runs
    // through 7812 full blocks and 64 bytes more.
    const Case cases[] = {
        {"",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2"
         "877eec2f63b931bd47417a81a538327af927da3e"},
        {"abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23"
         "a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c33596fd15c13b1b07f9aa1d3bea"
         "57789ca031ad85c7a71dd70354ec631238ca3445"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99de"
         "c4b5433ac7d329eeb6dd26545e96e55b874be909"},
        {std::string(1000000, 'a'),
         "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea60a4cb0432c"
         "e577c31beb009c5c2c49aa2e4eadb217ad8cc09b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sha512Hex(c.text), c.digest) << c.text.size() << " bytes";
}

// The padding changes shape around the 112- and 128-byte marks of a block.
TEST(CryptoDigestTest, OwnSha512AgreesWithTheDesktopsAtEveryPaddingBoundary) {
    // With 111 bytes the padding fills one block exactly (111 + 1 + 16 = 128). 239 and 240 are the
    // same edge one block later.
    for (std::size_t size : {1u, 55u, 111u, 112u, 113u, 127u, 128u, 129u, 239u, 240u, 256u}) {
        std::string text;
        // The cast wraps at 256, so the bytes vary over the whole range; index 219 gives 1536, a
        // zero byte, in the longer texts.
        for (std::size_t i = 0; i < size; ++i)
            text += static_cast<char>(i * 7 + 3);
        EXPECT_EQ(sha512Hex(text), engine::PlatformCrypto::sha512Hex(text)) << size << " bytes";
    }
}

TEST(CryptoDigestTest, UuidTextCarriesVersionFourAndTheStandardVariant) {
    const uint8_t ones[16] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                              0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    // All ones and all zeros together show that just the version digit and the top two variant
    // bits are forced: ff becomes 4f and bf, 00 becomes 40 and 80, and the other bits stay.
    EXPECT_EQ(engine::CryptoText::uuidV4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    const uint8_t zeros[16] = {};
    EXPECT_EQ(engine::CryptoText::uuidV4(zeros), "00000000-0000-4000-8000-000000000000");
}

}  // namespace
