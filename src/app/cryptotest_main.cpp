// bingo-cryptotest: the two tests of the text encryption, on one screen.
#include "app/run.hpp"
#include "screens/cryptotest/crypto_screen.hpp"

int main(int argc, char** argv) {
    return bingo::app::run(
        {"bingo-cryptotest", "Encrypts a test text on E and decrypts it on D.", bingo::cryptoTestScreen}, argc, argv);
}
