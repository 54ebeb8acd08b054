#include "soak/vigil.hpp"

#include <fmt/core.h>
#include <malloc.h>

#include "feed/error_overlay.hpp"
#include "feed/screen_numbers.hpp"
#include "lobby/countdown.hpp"
#include "lobby/curtains.hpp"
#include "match/draw_state.hpp"

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own, for which GCC ships no header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace bingo::soak {
namespace {

// Before midnight the countdown to a match of the next day is a minute long.
constexpr double countdownLeeway = 65;

constexpr std::size_t mostObjects = 2500;
constexpr std::size_t mostTasks = 24;
// The texts of one match take more room than those of another.
constexpr std::ptrdiff_t heapLeeway = 64 * 1024;

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    // Small blocks that were freed last still count as used. With their lists full, they always count the same.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t size = 16; size <= 1040; size += 16) {
        for (int count = 0; count < 8; ++count) blocks.push_back(std::make_unique<char[]>(size));
    }
    blocks.clear();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// Empty unless a viewer can see it and it leads to the server's next match.
std::string trueCountdown(rig::Rig& tv) {
    if (!isLobby(tv.screen())) return "";
    const Timer_Controller& timer = *Timer_Controller::Instance;
    const bool open = AbrirCortinas::Instance->cortinas->integer(anim::NextAnim) == anim::curtainsOpen;
    const bool covered = ErrorScreen_Controller::Instance->errorScreen->enabled;
    const double remaining = tv.server.startsAt(tv.server.nextMatchId(tv.now())) - tv.now();
    const bool right = std::abs(timer.Tempo_Restante_ProximaPartida - remaining) <= countdownLeeway;
    return open && !covered && right && timer.Countdown_Timer->running() ? timer.Countdown_Timer->text : "";
}

}  // namespace

bool ProgressWatch::goesOn(rig::Rig& tv) {
    const int ball = isMatch(tv.screen()) ? BallJourney::Instance->actualBall : 0;
    const std::string countdown = trueCountdown(tv);
    const bool drew = ball_ > 0 && ball > ball_;
    const bool counted = !countdown_.empty() && !countdown.empty() && countdown != countdown_;
    ball_ = ball;
    countdown_ = countdown;
    return drew || counted;
}

bool MatchWatch::follow(int screen, bool showGoesOn, int matchId) {
    if (phase_ == Phase::awaitingLobby && isLobby(screen) && showGoesOn) phase_ = Phase::awaitingMatch;
    if (phase_ == Phase::drawing && !isMatch(screen)) phase_ = Phase::awaitingLobby;
    if (phase_ == Phase::drawing && BallJourney::Instance->onFinalBall()) phase_ = Phase::lastBall;
    if (phase_ == Phase::lastBall && !isMatch(screen)) phase_ = Phase::played;
    if (phase_ != Phase::awaitingMatch || !isMatch(screen)) return false;
    phase_ = matchId < firstId_ ? Phase::awaitingLobby : Phase::drawing;
    return phase_ == Phase::drawing;
}

void GrowthWatch::checkCeilings(const Stage& stage) {
    const Stage::Census alive = stage.census();
    if (alive.objects > mostObjects || alive.tasks > mostTasks) {
        throw std::runtime_error(fmt::format("{} objects and {} tasks have piled up", alive.objects, alive.tasks));
    }
}

void GrowthWatch::checkOpening(const Stage& stage, std::size_t foreignBytes) {
    const Level now{stage.census(), static_cast<std::ptrdiff_t>(heapInUse() - foreignBytes)};
    const Level& first = first_.try_emplace(stage.screen(), now).first->second;
    mostGrowth_ = std::max(mostGrowth_, now.bytes - first.bytes);
    if (now.alive.objects > first.alive.objects || now.alive.tasks > first.alive.tasks || mostGrowth_ > heapLeeway) {
        throw std::runtime_error(fmt::format(
            "since the first match, objects went from {} to {}, tasks from {} to {} and the heap from {} to {} bytes",
            first.alive.objects, now.alive.objects, first.alive.tasks, now.alive.tasks, first.bytes, now.bytes));
    }
}

}  // namespace bingo::soak
