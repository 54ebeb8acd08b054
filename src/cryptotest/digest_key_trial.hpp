// The test of ASCII text under a password's digest and a fixed initialisation vector: E encrypts, D decrypts.
#pragma once

#include <string>
#include <string_view>

#include "stage/widgets.hpp"

namespace bingo {

class CriptCAndPHP : public Component {
public:
    void onStart() override;
    void onFrame(double frameTime) override;

    // The first 32 bytes of `key` count. Cipher texts are Base64, and whatever is not ASCII becomes "?".
    static std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv);
    static std::string DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv);

    Ref<Label> texto;
    std::string stringToEncrypt;
    std::string textoEncriptado;
    std::string textoDesencriptado;
    std::string password;
    std::string keyc;
    std::string iv;
};

}  // namespace bingo
