/*
 * Wraps OpenSSL's AES, SHA-256, random source and Base64 so that callers deal in strings of bytes.
 * Both directions of the cipher share one routine, and failures reported by OpenSSL go through
 * require, which turns them into CryptoError. Output buffers are made large enough first and cut
 * to the real length afterwards.
 */
#include "cryptotest/cipher.hpp"

#include <limits>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace bingo {
namespace {

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void require(bool condition, const char* complaint) {
    if (!condition) throw CryptoError(complaint);
}

// OpenSSL counts in int, and its output may be longer than its input.
int lengthOf(std::string_view bytes) {
    // Half the range of int leaves room for the extra cipher block and for the growth by a third
    // in Base64.
    require(bytes.size() < std::numeric_limits<int>::max() / 2, "the text is too long");
    return static_cast<int>(bytes.size());
}

}  // namespace

AesCipher::AesCipher() : context_(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
    require(context_ != nullptr, "no memory for a cipher");
}

std::string AesCipher::encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return run(Direction::encrypt, plain, key, iv);
}

std::string AesCipher::decrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
    // Padding makes even an empty plain text one block long, so an empty cipher text cannot have
    // come from encrypt.
    require(!encrypted.empty(), "there is no cipher text");
    return run(Direction::decrypt, encrypted, key, iv);
}

// OpenSSL gets bare pointers for the key and the vector, so their lengths must be checked before
// it reads them. The context is initialised anew on each call, which lets one object serve several
// texts.
std::string AesCipher::run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    require(key.size() == keyLength, "the key is not 32 bytes long");
    require(iv.size() == blockLength, "the initialisation vector is not 16 bytes long");
    EVP_CIPHER_CTX* context = context_.get();
    require(EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, in(key), in(iv), static_cast<int>(direction)) == 1,
            "AES is not available");

    // One block more than the input is enough for the padding: 20 bytes get room for 36, and
    // encryption fills 32, 16 from the update and 16 from the final step.
    std::string output(input.size() + blockLength, '\0');
    int body = 0;
    int tail = 0;
    // The update must come first, as body tells the final step where to write. The final step
    // checks the padding when decrypting.
    require(EVP_CipherUpdate(context, out(output), &body, in(input), lengthOf(input)) == 1 &&
                EVP_CipherFinal_ex(context, out(output) + body, &tail) == 1,
            "the cipher text is damaged or the password is wrong");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

std::string sha256(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    require(EVP_Digest(bytes.data(), bytes.size(), out(digest), &length, EVP_sha256(), nullptr) == 1,
            "SHA-256 is not available");
    digest.resize(length);
    return digest;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(out(bytes), lengthOf(bytes)) == 1, "the random source has failed");
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    // The extra byte is for the zero that EVP_EncodeBlock writes at the end, which its result does
    // not count. Four bytes need 8 characters, so 9 are reserved.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(out(text), in(bytes), lengthOf(bytes))));
    return text;
}

std::string fromBase64(std::string_view text) {
    // Checked here, since OpenSSL takes "=" anywhere and counts the padding as bytes.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding, so a stray
    // character or an early "=" makes it differ from the permitted endings.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(alphabet), text.size()));
    require(text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="), "the text is not Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    require(EVP_DecodeBlock(out(bytes), in(text), lengthOf(text)) >= 0, "the text is not Base64");
    // "QQ==" decodes to 3 bytes, and its two padding characters take off 2, which leaves 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace bingo
