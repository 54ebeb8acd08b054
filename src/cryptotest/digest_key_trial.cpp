/*
 * Runs an encryption round trip from the keyboard, with the key and vector prepared once at the
 * start. E stores a Base64 cipher text that D later reads, and both show their result on the same
 * label. The password must therefore be set before onStart.
 */
#include "cryptotest/digest_key_trial.hpp"

#include <algorithm>

#include "cryptotest/cipher.hpp"
#include "cryptotest/test_text.hpp"
#include "stage/stage.hpp"
#include "stage/strings.hpp"

namespace bingo {
namespace {

constexpr std::size_t ivLength = 16;

std::string bytesAsAscii(std::string bytes) {
    std::ranges::replace_if(
        bytes, [](unsigned char byte) { return byte >= 0x80; }, '?');
    return bytes;
}

// One "?" for each character, however many bytes it has in UTF-8.
std::string textAsAscii(std::string_view text) {
    // "há" is three bytes, of which the last continues a character. Dropping it leaves "h" and one
    // leading byte, which becomes "?".
    std::string leadingBytes(text);
    std::erase_if(leadingBytes, continuesCharacter);
    return bytesAsAscii(std::move(leadingBytes));
}

}  // namespace

void CriptCAndPHP::onStart() {
    stringToEncrypt = cryptoTestText;
    keyc = sha256(textAsAscii(password));
    iv.assign(ivLength, '\0');
}

void CriptCAndPHP::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::e)) {
        textoEncriptado = EncryptString(stringToEncrypt, keyc, iv);
        texto->text = textoEncriptado;
    }
    // Runs after the E branch, so with both keys in one frame it decrypts the new text. Before any
    // E the cipher text is empty and decrypt throws CryptoError.
    if (stage().pressed(Key::d)) {
        textoDesencriptado = DecryptString(textoEncriptado, keyc, iv);
        texto->text = textoDesencriptado;
    }
}

std::string CriptCAndPHP::EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
    AesCipher cipher;
    // A longer key is cut to 32 bytes; a shorter one stays short and is refused by the cipher.
    return toBase64(cipher.encrypt(textAsAscii(plainText), key.substr(0, cipher.keyLength), iv));
}

std::string CriptCAndPHP::DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv) {
    AesCipher cipher;
    return bytesAsAscii(cipher.decrypt(fromBase64(cipherText), key.substr(0, cipher.keyLength), iv));
}

}  // namespace bingo
