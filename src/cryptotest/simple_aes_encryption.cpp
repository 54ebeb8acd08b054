/*
 * Joins the cipher, the random source and Base64 into calls that take a plain password. Encrypt
 * returns the new vector beside the cipher text, because Decrypt cannot recover the text without
 * it.
 */
#include "cryptotest/simple_aes_encryption.hpp"

namespace bingo::VARNO::Crypto {

SimpleAESEncryption::AESEncryptedText SimpleAESEncryption::Encrypt(std::string_view plainText,
                                                                   std::string_view password) {
    AesCipher cipher;
    const std::string iv = randomBytes(cipher.blockLength);
    return {toBase64(iv), toBase64(cipher.encrypt(plainText, ConvertToKeyBytes(cipher, password), iv))};
}

std::string SimpleAESEncryption::Decrypt(const AESEncryptedText& encryptedText, std::string_view password) {
    return Decrypt(encryptedText.EncryptedText, encryptedText.IV, password);
}

std::string SimpleAESEncryption::Decrypt(std::string_view encryptedText, std::string_view iv,
                                         std::string_view password) {
    AesCipher cipher;
    const std::string ivBytes = fromBase64(iv);
    return cipher.decrypt(fromBase64(encryptedText), ConvertToKeyBytes(cipher, password), ivBytes);
}

std::string SimpleAESEncryption::ConvertToKeyBytes(const AesCipher& algorithm, std::string_view password) {
    std::string key(password);
    // The length counts bytes, not characters: "abc" gets 29 zeros after it, and a password of 40
    // bytes loses its last 8.
    key.resize(algorithm.keyLength, '\0');
    return key;
}

}  // namespace bingo::VARNO::Crypto
