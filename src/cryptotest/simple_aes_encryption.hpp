// Encrypts a UTF-8 text under a password, with a new initialisation vector each time.
#pragma once

#include <string>
#include <string_view>

#include "cryptotest/cipher.hpp"

namespace bingo::VARNO::Crypto {

// Failures throw CryptoError.
class SimpleAESEncryption {
public:
    // Both in Base64.
    struct AESEncryptedText {
        std::string IV;
        std::string EncryptedText;
    };

    SimpleAESEncryption() = delete;

    static AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
    static std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password);
    static std::string Decrypt(std::string_view encryptedText, std::string_view iv, std::string_view password);
    // The password's own bytes, cut or filled with zeros. That is a weak key, but it is the one that peers derive.
    static std::string ConvertToKeyBytes(const AesCipher& algorithm, std::string_view password);
};

}  // namespace bingo::VARNO::Crypto
