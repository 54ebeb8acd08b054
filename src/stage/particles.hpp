// Particle effects: confetti, coins, sparks.
#pragma once

#include <vector>

#include "stage/canvas.hpp"
#include "stage/object.hpp"

namespace bingo {

// Each particle draws its own value from between the two.
struct Range {
    double low = 0;
    double high = 0;
};

// Particles are born anywhere in the object's box and move in its units.
struct Emitter {
    std::vector<Sprite> sprites = {};
    std::vector<Color> colors = {white};
    // Born at once when the effect starts.
    int burst = 0;
    // Born each second, for `duration` seconds, or for as long as it loops.
    double rate = 0;
    double duration = 1;
    bool looping = false;
    int most = 400;

    Range lifetime = {1, 2};
    Range size = {16, 24};
    Range speed = {100, 200};
    // Degrees clockwise from straight up.
    Range direction = {0, 360};
    // Degrees a second.
    Range spin = {};
    // Turns a second about its own vertical axis, like a tossed coin.
    Range flutter = {};
    double gravity = 0;
    // The share of its speed that a particle loses in a second, roughly.
    double drag = 0;
    // The last part of its life, in which it fades.
    double fade = 0.25;
};

class Particles : public Widget {
public:
    explicit Particles(Emitter settings) : emitter(std::move(settings)) {}
    void onFrame(double frameTime) override;
    void draw(Canvas& canvas, const Pose& pose) override;

    // Starts emitting, unless it already is.
    void play();
    // Emits no more; the particles that exist live out their time.
    void stop() { emitting_ = false; }
    bool emitting() const { return emitting_; }
    std::size_t count() const { return particles_.size(); }

    Emitter emitter;

private:
    struct Particle {
        std::size_t sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        double size;
        double angle;
        double spin;
        double flutter;
        double lifetime;
        double age;
    };

    void emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    // Within the present pass of `duration`.
    double elapsed_ = 0;
    double owed_ = 0;
};

}  // namespace bingo
