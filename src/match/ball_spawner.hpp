// Takes the match over from the feed, and spawns its balls one after the other.
#pragma once

#include <array>
#include <vector>

#include "feed/neighbours.hpp"
#include "stage/animator.hpp"

namespace bingo {

// The labels of the prize tables.
class ReadingAllTables : public Component {
public:
    static inline Ref<ReadingAllTables> Instance;

    Ref<Label> sorteioData;
    Ref<Label> kuadraData;
    Ref<Label> kinaData;
    Ref<Label> kenoData;
    Ref<Label> acumuladoValueData;
    Ref<Label> acumuladoBolasData;
    Ref<Label> donationData;
};

class JsonController : public Component, public FeedMatchScreen {
public:
    static inline Ref<JsonController> Instance;
    static constexpr std::size_t ballRanges = 6;

    // The request for the next ball.
    enum class Request { none = 0, made = 1, served = 2 };

    void onWake() override;
    // Serves the request. The debug key C spawns a ball out of turn.
    void onFrame(double frameTime) override;

    void setPrizesPaid(const std::string& quadra, const std::string& quina, const std::string& cartela) override;
    void setAcumulado(int balls) override;
    // Writes the tables, opens the curtains, has the rankings stored and empties the chute.
    void FillTableValues() override;
    // Lists and counts the drawn balls, and spawns the first.
    void CreateBallsList() override;

    void CreatingANewBall();
    // Ends the match: the curtains' timeline goes on to the next screen.
    void closeCurtains();

    bool Cloud_Version = false;
    Ref<Object> courtains;
    // Its root has the ball's image, and the first child of its first child has the number.
    Blueprint bingoBall_Original;
    Ref<Object> bingoBall_CanvasParent;
    // The balls that have not been pushed out of the chute, oldest first.
    std::vector<Ref<Object>> bingoBall_Clones;
    // One for each fifteen numbers: colours in the cloud layout, pictures in the classic one.
    std::array<Color, ballRanges> bingoBall_Colors;
    std::array<Sprite, ballRanges> bingoBall_Sprites;
    Request bingoBall_KeyToInstantiate = Request::none;
    Ref<Animator> courtainsAnimator;

private:
    void spawn();
    void paint(Image& ball, int number) const;
    Task endEmptyMatch();
};

}  // namespace bingo
