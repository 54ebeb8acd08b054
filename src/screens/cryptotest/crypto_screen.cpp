/*
 * Lays out two encryption trials side by side, with hints for their keys below. The builder
 * creates each trial as a component on the root, gives it its password from the configuration and
 * hands it the label of its panel, which shows instructions until the trial has a result.
 */
#include "screens/cryptotest/crypto_screen.hpp"

#include "cryptotest/digest_key_trial.hpp"
#include "cryptotest/plain_key_trial.hpp"
#include "screens/kit/kit.hpp"
#include "setup/device_services.hpp"

namespace bingo {
namespace {

using kit::Look;

// The label of a panel, which says what will happen in it until there is a result.
Label& addResultPanel(Object& root, const Box& box, std::string title, std::string promise) {
    const kit::TitledPanel panel = kit::addTitledPanel(root, box, Look::cloud, std::move(title), 50);
    panel.title->style.size = 28;
    TextStyle style = kit::bodyText(24, white, Align::left);
    style.lineHeight = 1.04;
    style.verticalAlign = VerticalAlign::top;
    return addLabel(*panel.root, panel.body.inset(16, 22), std::move(promise), style);
}

void addHints(Object& root) {
    kit::addHint(root, {470, 984, 300, 44}, {"E"}, "Encriptar", Look::cloud);
    kit::addHint(root, {820, 984, 340, 44}, {"D"}, "Desencriptar", Look::cloud);
    kit::addHint(root, {1220, 984, 300, 44}, {"Esc"}, "Sair", Look::cloud);
}

}  // namespace

ScreenBuilder cryptoTestScreen(Config config) {
    // Only the passwords are kept from the configuration. They are copied into the trials, not
    // moved, so the builder can run again and still have them.
    return [passwords = std::move(config.cryptoTest)](int /*screen*/, Object& root) {
        root.add<ExitBingo>();
        root.add<TextureQualFull>();
        kit::addBackdrop(root, kit::Backdrop::deepBlue);
        addHints(root);

        // The first panel ends at x 80 + 950 = 1030 and the second begins at 1046, which leaves a
        // gap of 16. Both end at y 44 + 924 = 968, 16 above the hints at 984, so a change to one
        // box affects the others.
        auto& digestTest = root.add<CriptCAndPHP>();
        digestTest.password = passwords.digestPassword;
        digestTest.texto = addResultPanel(root, {80, 44, 950, 924}, "ASCII · chave SHA-256 · vetor fixo",
                                          "Aperte E para ver o texto encriptado.\n\nDepois aperte D para lê-lo.");

        auto& plainTest = root.add<CryptoTest>();
        plainTest.password = passwords.plainPassword;
        plainTest.texto =
            addResultPanel(root, {1046, 44, 794, 924}, "UTF-8 · chave direta · vetor aleatório",
                           "Aperte E para enviar o texto encriptado ao console.\n\nDepois aperte D para lê-lo.");
    };
}

}  // namespace bingo
