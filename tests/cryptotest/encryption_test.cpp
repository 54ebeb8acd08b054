/*
 * Compares two AES classes with the openssl command, then drives the screen that uses both. What
 * one side encrypts the other must decrypt, so a shared misunderstanding cannot hide. The helpers
 * build a shell command, run it and return its output; the tests therefore need openssl and a
 * POSIX shell.
 */
#include <array>
#include <cstdio>

#include <fmt/format.h>

#include "cryptotest/digest_key_trial.hpp"
#include "cryptotest/simple_aes_encryption.hpp"
#include "cryptotest/test_text.hpp"
#include "screens/cryptotest/crypto_screen.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;
using VARNO::Crypto::SimpleAESEncryption;

// Collects output until fread returns 0. A command that ends with an error fails the test, but its
// output is still returned.
std::string shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t count = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), count);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// The bytes are read as unsigned, since a signed char above 0x7f would be negative: 0xE3 has to
// give "e3".
std::string hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

// `direction` is -e or -d. The command fills a short key with zeros, and would warn of it.
std::string openssl(const char* direction, std::string_view input, std::string_view keyInHex, std::string_view iv) {
    // The format pads the key to 64 hex digits and also cuts it there, which is 32 bytes: "right"
    // becomes 7269676874 and 54 zeros. The input stands in single quotes, so it must not contain
    // one. printf adds no line break, which would otherwise be encrypted too.
    return shell(fmt::format("printf %s '{}' | openssl enc {} -aes-256-cbc -a -A -K {:0<64.64} -iv {}", input,
                             direction, keyInHex, hex(iv)));
}

TEST(SimpleAes, AgreesWithTheOpensslCommandInBothDirections) {
    // The texts include an empty one and one of exactly sixteen bytes, where the padding takes a
    // whole extra block. The passwords lie below, at and above the 32 bytes of the key.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(cryptoTestText), "qmfv"},
        {"", "senha não ASCII"},
        {"sixteen bytes...", ""},
        {"a", std::string(32, 'k')},
        {"ação", "only the first thirty-two bytes of this password count"},
    };
    for (const auto& [text, password] : cases) {
        SCOPED_TRACE(password);
        const auto ours = SimpleAESEncryption::Encrypt(text, password);
        EXPECT_EQ(openssl("-d", ours.EncryptedText, hex(password), fromBase64(ours.IV)), text);
        // The same text and password must get a new IV on each call.
        EXPECT_NE(SimpleAESEncryption::Encrypt(text, password).IV, ours.IV);

        // The Base64 argument of Decrypt has to stand for the same sixteen bytes that openssl gets
        // as its IV.
        const std::string theirs = openssl("-e", text, hex(password), "0123456789abcdef");
        EXPECT_EQ(SimpleAESEncryption::Decrypt(theirs, "MDLvPcS7Lhv6ZTFgE7GzHw==", password), text);
    }
}

TEST(SimpleAes, RefusesWhatItCannotDecrypt) {
    const std::string iv = toBase64("0123456789abcdef");
    const std::string good = openssl("-e", "bingo", hex("right"), "0123456789abcdef");
    // Proves that the unchanged arguments work, so each refusal below comes from the one argument
    // that differs.
    ASSERT_EQ(SimpleAESEncryption::Decrypt(good, iv, "right"), "bingo");

    // "bingo" fills one block of 16 bytes, which is 24 Base64 characters. Cut to 20 they give only
    // 15 bytes, and without the first character their number is no multiple of four.
    const std::array<std::string, 3> cases[] = {
        {good, iv, "wrong"},
        {"", iv, "right"},
        {good, "", "right"},
        {good, toBase64("fifteen bytes.."), "right"},
        {good.substr(0, 20), iv, "right"},
        {good.substr(1), iv, "right"},
        {"!" + good.substr(1), iv, "right"},
        {good, "MDEy=zQ1Njc4OWFiY2RlZg==", "right"},
        {"====", iv, "right"},
    };
    for (const auto& [text, vector, password] : cases) {
        EXPECT_THROW(SimpleAESEncryption::Decrypt(text, vector, password), CryptoError) << text << ' ' << vector;
    }
}

// The byte E3 is not ASCII and comes back as a question mark. Unlike SimpleAESEncryption, this
// class refuses a short key instead of filling it up.
TEST(DigestEncryption, ReadsWhatTheOpensslCommandWroteAsAsciiWithTheFirst32BytesOfTheKey) {
    const std::string key = "a key of more than thirty-two bytes";
    const std::string iv = "0123456789abcdef";
    EXPECT_EQ(CriptCAndPHP::DecryptString(openssl("-e", "n\xE3o", hex(key), iv), key, iv), "n?o");
    EXPECT_THROW(CriptCAndPHP::EncryptString("text", "short key", iv), CryptoError);
}

TEST(EncryptionScreen, EncryptsOnEAndDecryptsOnD) {
    Config config;
    config.cryptoTest.digestPassword = "maçã";
    Journey tv({.screens = cryptoTestScreen(config)});

    // Before anything is encrypted, D has nothing to work on: it reports two failures and leaves
    // the labels alone.
    const auto before = tv.texts();
    tv.press(Key::d);
    EXPECT_THAT(tv.takeFailures(), SizeIs(2));
    EXPECT_EQ(tv.texts(), before);

    tv.press(Key::e);
    const auto encrypted = tv.texts();
    const std::string key = shell("printf 'ma?''?' | openssl dgst -sha256 -r");
    const std::string ascii =
        openssl("-d", tv.stage().root().get<CriptCAndPHP>()->texto->text, key, std::string(16, '\0'));
    EXPECT_THAT(ascii, SizeIs(1383));
    EXPECT_THAT(ascii, HasSubstr("mafagafinhos.\n2 - Trazei tr?s pratos"));

    // The label shows the same cipher text again, and the console another one.
    tv.press(Key::e);
    EXPECT_EQ(tv.texts(), encrypted);
    ASSERT_THAT(tv.console.lines,
                testing::ElementsAre("screen 0", "tentou encriptar", testing::_, "tentou encriptar", testing::_));
    EXPECT_NE(tv.console.lines[2], tv.console.lines[4]);

    tv.press(Key::d);
    EXPECT_THAT(tv.texts(), Contains(ascii));
    EXPECT_THAT(tv.texts(), Contains(cryptoTestText));
}

// D is posted before E, yet both texts appear, which takes an encryption before the decryption.
TEST(EncryptionScreen, BothKeysInOneFrameEncryptFirst) {
    Journey tv({.screens = cryptoTestScreen({})});
    tv.stage().post({Key::d, Key::e});
    tv.frame(0.1);
    EXPECT_TRUE(tv.shows("tr?s tigres"));
    EXPECT_TRUE(tv.shows("três tigres"));
}

}  // namespace
}  // namespace bingo
