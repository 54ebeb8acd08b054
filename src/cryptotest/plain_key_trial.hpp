// The test of SimpleAESEncryption: E encrypts to the console, D decrypts to the label.
#pragma once

#include <string>

#include "cryptotest/simple_aes_encryption.hpp"
#include "stage/widgets.hpp"

namespace bingo {

class CryptoTest : public Component {
public:
    void onStart() override;
    void onFrame(double frameTime) override;

    Ref<Label> texto;
    std::string stringToEncrypt;
    VARNO::Crypto::SimpleAESEncryption::AESEncryptedText teste;
    std::string textoEncriptado;
    std::string textoDesencriptado;
    std::string password;
};

}  // namespace bingo
