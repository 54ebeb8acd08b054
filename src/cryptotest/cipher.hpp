// The primitives under the encryption tests. Bytes travel in strings, and every failure throws CryptoError.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace bingo {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256 in CBC mode with PKCS#7 padding.
class AesCipher {
public:
    AesCipher();

    std::string encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    std::string decrypt(std::string_view encrypted, std::string_view key, std::string_view iv);

    // In bytes.
    const std::size_t keyLength = 32;
    const std::size_t blockLength = 16;

private:
    enum class Direction { decrypt = 0, encrypt = 1 };
    std::string run(Direction direction, std::string_view input, std::string_view key, std::string_view iv);

    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> context_;
};

std::string sha256(std::string_view bytes);
// From the system's cryptographic source.
std::string randomBytes(std::size_t count);

// The standard alphabet with "=" padding and no line breaks.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

}  // namespace bingo
