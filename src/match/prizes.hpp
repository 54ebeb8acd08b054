// The prize being played for, the tables that show it, and the window that announces its winners.
#pragma once

#include <array>
#include <string>

#include "feed/anim.hpp"
#include "stage/animator.hpp"

namespace bingo {

namespace anim {
// Of the prize window, with the number of cards that won.
inline constexpr int windowUp = 20;
inline constexpr const char* QtdPremios = "QtdPremios";
// Of the fade window, with 1 on the final ball.
inline constexpr int fadeIn = 1;
inline constexpr int fadeOut = 2;
inline constexpr const char* FinalBall = "FinalBall";
}  // namespace anim

class DetectandoPremios : public Component {
public:
    static inline Ref<DetectandoPremios> Instance;
    static constexpr std::size_t mostWinners = 6;

    // Beyond `keno` nothing is played for.
    enum class Tier : int { none = 0, kuadra = 1, kina = 2, keno = 3 };

    void onStart() override;
    // The debug key P raises the window.
    void onFrame(double frameTime) override;

    // Fills the window for the present tier, stops that tier's table and plays its sound.
    void UpdatePrizeWindow();
    void ResetPrizeWindow() { prizewindow_Animator->reset(); }

    void raiseWindow();
    bool windowIsUp() const;
    void beginNextTier();
    // A full card on the current ball would win the accumulated prize.
    bool withinAccumulatedLimit() const;
    // The name of the prize that a winner on the current ball gets.
    const std::string& prizeTitle() const;

    bool Cloud_Version = false;
    Ref<Label> Cloud_SorteandoPara;
    std::string quadraPrizeTranslation;
    std::string quinaPrizeTranslation;
    std::string cartelaPrizeTranslation;
    std::string acumuladoPrizeTranslation;
    std::string currencyLocalization;
    Tier prizeJourney = Tier::none;
    Sprite quadraWindow;
    Sprite quinaWindow;
    Sprite cartelaWindow;
    Ref<Animator> prizeFadeWindow;
    Ref<Image> prizeWindow;
    Ref<Animator> prizewindow_Animator;
    Ref<Label> prizeWindow_Text;
    // The last ordinal on which a full card wins the accumulated prize.
    int acumulado = 0;
    // How many cards won on the current ball.
    int qtdPremiosNaRodada = 0;
    Ref<Animator> quadraTable;
    Ref<Animator> quinaTable;
    Ref<Animator> cartelaTable;
    Ref<Animator> acumuladoTable;
    std::string premioDistribuido_Quadra;
    std::string premioDistribuido_Quina;
    std::string premioDistribuido_Cartela;
    // One for each winner in the cloud layout; the classic layout has only the first.
    std::array<Ref<Label>, mostWinners> premioDistribuido;

private:
    void announce(const char* caption) const;
    void fillWindow(const Sprite& picture, const std::string& amount) const;
};

// A table's animation runs while its prize is being played for, and rests in its entry state otherwise.
void startTable(Animator& table);
void stopTable(Animator& table);

}  // namespace bingo
