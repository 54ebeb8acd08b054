/*
 * Runs a round trip through SimpleAESEncryption from the keyboard. E keeps the cipher text
 * together with its vector in teste, and D decrypts from there, so the password must be the same
 * at both presses.
 */
#include "cryptotest/plain_key_trial.hpp"

#include "cryptotest/test_text.hpp"
#include "stage/stage.hpp"

namespace bingo {

using VARNO::Crypto::SimpleAESEncryption;

void CryptoTest::onStart() {
    stringToEncrypt = cryptoTestText;
}

void CryptoTest::onFrame(double /*frameTime*/) {
    if (stage().pressed(Key::e)) {
        teste = SimpleAESEncryption::Encrypt(stringToEncrypt, password);
        stage().log("tentou encriptar");
        stage().log(teste.EncryptedText);
        textoEncriptado = teste.EncryptedText;
    }
    if (stage().pressed(Key::d)) {
        textoDesencriptado = SimpleAESEncryption::Decrypt(teste, password);
        texto->text = textoDesencriptado;
    }
}

}  // namespace bingo
