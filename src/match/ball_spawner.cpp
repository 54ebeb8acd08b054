/*
 * Turns the feed's data into a running match. FillTableValues() writes the labels and readies the
 * chute, and CreateBallsList() stores the drawn numbers and spawns the first ball. From then on
 * the balls set the pace: a ball asks for its successor through bingoBall_KeyToInstantiate, and
 * onFrame() serves that request. spawn() advances BallJourney's actualBall, which the counters,
 * the chute and the ball events read.
 */
#include "match/ball_spawner.hpp"

#include <algorithm>

#include "feed/anim.hpp"
#include "feed/match_feed.hpp"
#include "match/ball_events.hpp"
#include "match/color_cycle.hpp"
#include "match/draw_state.hpp"
#include "match/prizes.hpp"
#include "match/rankings.hpp"
#include "stage/stage.hpp"

namespace bingo {

void JsonController::onWake() {
    courtainsAnimator = courtains->get<Animator>();
}

void JsonController::onFrame(double /*frameTime*/) {
    if (bingoBall_KeyToInstantiate == Request::made) {
        CreatingANewBall();
        // Marked as served only afterwards, because CreatingANewBall() must still see the request
        // as made to bring the curtains to the front.
        bingoBall_KeyToInstantiate = Request::served;
    }
    if (stage().pressed(Key::c)) CreatingANewBall();
}

void JsonController::setPrizesPaid(const std::string& quadra, const std::string& quina, const std::string& cartela) {
    DetectandoPremios& prizes = *DetectandoPremios::Instance;
    prizes.premioDistribuido_Quadra = quadra;
    prizes.premioDistribuido_Quina = quina;
    prizes.premioDistribuido_Cartela = cartela;
}

void JsonController::setAcumulado(int balls) {
    DetectandoPremios::Instance->acumulado = balls;
}

void JsonController::FillTableValues() {
    const valoresDasTabelas& values = LoadingData::Instance->valoresTables->at(0);
    const ReadingAllTables& tables = *ReadingAllTables::Instance;
    tables.sorteioData->text = (Cloud_Version ? "EFETUANDO SORTEIO: " : "") + values.idDoSorteio;
    tables.kuadraData->text = values.valorDaQuadra;
    tables.kinaData->text = values.valorDaQuina;
    tables.kenoData->text = values.valorDoKeno;
    tables.acumuladoValueData->text = values.valorDoAcumulado;
    tables.acumuladoBolasData->text = values.numeroDasBolasAcumuladas;
    tables.donationData->text = (Cloud_Version ? "" : "Doação\n") + values.valorDoDia;

    courtainsAnimator->setInteger(anim::NextAnim, anim::curtainsOpen);
    UpdateBarRankings::Instance->CriandoRankings();
    // Until this is 1, IrParaCanaleta() finds a slot below 1 and gives the ball no place.
    BallJourney::Instance->filaDaCanaleta = 1;
}

void JsonController::CreateBallsList() {
    std::vector<int>& balls = ReadingAllBalls::Instance->allBallsOfTheGame;
    for (const ball0xList& step : LoadingData::Instance->rodadaData->bola) balls.push_back(step.bola_corrente);
    // The first 0 ends the draw: 34, 7, 0, 0 gives 2, and a list without a 0 counts in full. The
    // steps are appended, so the list has to be empty beforehand.
    const auto drawn = static_cast<int>(std::ranges::find(balls, 0) - balls.begin());
    BallJourney::Instance->totalBallsInGame = drawn;
    CreatingANewBall();
    if (drawn == 0) start(endEmptyMatch());
}

void JsonController::CreatingANewBall() {
    const bool ballsLeft = BallJourney::Instance->actualBall < BallJourney::Instance->totalBallsInGame;
    if (ballsLeft) spawn();
    if (!ballsLeft || bingoBall_KeyToInstantiate == Request::made) courtains->bringToFront();
}

void JsonController::closeCurtains() {
    courtainsAnimator->setInteger(anim::NextAnim, anim::curtainsClose);
    courtains->bringToFront();
}

void JsonController::spawn() {
    BallJourney& journey = *BallJourney::Instance;
    const int ordinal = journey.actualBall + 1;
    const int number = ballNumber(ordinal);
    Object& ball = bingoBall_CanvasParent->clone(bingoBall_Original);
    bingoBall_Clones.emplace_back(ball);
    ball.childAt(0).childAt(0).get<Label>()->text = std::to_string(number);

    Image& image = *ball.get<Image>();
    paint(image, number);
    if (!Cloud_Version && ordinal == journey.totalBallsInGame) {
        // Saved before the colour cycle starts, since the cycle overwrites the image's colour;
        // FinalBall_Particles() puts it back.
        ball.get<AtualizandoNaBolinha>()->ballColor = image.color;
        ball.get<ColorLerper>()->enabled = true;
    }
    journey.actualBall = ordinal;
}

void JsonController::paint(Image& ball, int number) const {
    if (number < 1 || number > ballCount) return;
    // With fifteen numbers to a range, 15 gives 14 / 15 = 0, 16 gives 15 / 15 = 1, and 90 gives
    // the last range, 5.
    const std::size_t range = static_cast<std::size_t>(number - 1) / (ballCount / ballRanges);
    if (Cloud_Version) {
        ball.color = bingoBall_Colors[range];
    } else {
        ball.sprite = bingoBall_Sprites[range];
    }
}

// With no ball there is no hold to close the curtains.
Task JsonController::endEmptyMatch() {
    constexpr double pause = 4;
    co_await seconds(pause);
    closeCurtains();
}

}  // namespace bingo
