/*
 * Simulates short-lived particles and draws them as scaled, turned sprites. Each frame first moves
 * and ages the existing ones, drops the expired, and only then emits, so newcomers are first drawn
 * where they were born. play() merely books the burst as owed; onFrame() pays it out together with
 * the steady rate. Looping repeats the rate but not the burst.
 */
#include "stage/particles.hpp"

#include "stage/stage.hpp"

namespace bingo {

void Particles::play() {
    if (emitting_) return;
    emitting_ = true;
    elapsed_ = 0;
    owed_ = emitter.burst;
}

void Particles::onFrame(double frameTime) {
    // Exponential, so that drag does not depend on the frame rate: two short frames slow a
    // particle as much as one long frame. A drag of 1 leaves about 37% after a second.
    const double slowing = std::exp(-emitter.drag * frameTime);
    for (Particle& particle : particles_) {
        particle.age += frameTime;
        particle.velocity = (particle.velocity + Vec2{0, emitter.gravity * frameTime}) * slowing;
        particle.position = particle.position + particle.velocity * frameTime;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_) return;
    // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame, so one is born
    // every second frame. The cap keeps a long frame from owing more than `most`.
    owed_ = std::min<double>(owed_ + emitter.rate * frameTime, emitter.most);
    // Counts down even when emit() declines, so births missed while full are not made up later. It
    // runs before the check of the duration, so a burst comes out even with a duration of 0.
    for (; owed_ >= 1; --owed_) emit();
    elapsed_ += frameTime;
    if (elapsed_ >= emitter.duration) {
        elapsed_ = 0;
        emitting_ = emitter.looping;
    }
}

void Particles::emit() {
    if (std::ssize(particles_) >= emitter.most || emitter.sprites.empty() || emitter.colors.empty()) return;
    const auto pick = [&](Range range) { return std::lerp(range.low, range.high, stage().random()); };
    const auto oneOf = [&](const auto& list) {
        // Rounds down to an index, which needs random() to stay below 1: 0.7 in a list of 3 gives
        // 2.1, so 2.
        return static_cast<std::size_t>(stage().random() * static_cast<double>(list.size()));
    };
    const double heading = radians(pick(emitter.direction));
    // Drawn ahead because two fields need it: without spin the sprite stays upright, otherwise it
    // starts at a random angle.
    const double spin = pick(emitter.spin);
    particles_.push_back({.sprite = oneOf(emitter.sprites),
                          .color = emitter.colors[oneOf(emitter.colors)],
                          .position = object().extent() * Vec2{pick({-0.5, 0.5}), pick({-0.5, 0.5})},
                          .velocity = Vec2{std::sin(heading), -std::cos(heading)} * pick(emitter.speed),
                          .size = pick(emitter.size),
                          .angle = spin == 0 ? 0 : pick({0, 360}),
                          .spin = spin,
                          .flutter = pick(emitter.flutter),
                          .lifetime = pick(emitter.lifetime),
                          .age = 0});
}

void Particles::draw(Canvas& canvas, const Pose& pose) {
    constexpr double growing = 0.12;
    constexpr double thinnest = 0.15;
    // All are drawn at the largest size and scaled down, so that they share one texture.
    const double largest = std::max(emitter.size.low, emitter.size.high);
    Pose own = pose;
    own.size = {largest, largest};
    // The scale changes with age and flutter, whatever the object itself does.
    own.steady = false;
    for (const Particle& particle : particles_) {
        // Grows to full size in 0.12 seconds: at an age of 0.06 it has half its size, and a
        // newborn starts at 0.15 of it, not at nothing.
        const double scale = particle.size / largest * std::clamp(particle.age / growing, thinnest, 1.0);
        // The cosine narrows the sprite as it turns; the lower limit keeps a sliver in view when
        // it is edge-on, as after a quarter of a turn.
        const double width = std::max(thinnest, std::abs(std::cos(radians(360 * particle.flutter * particle.age))));
        const double left = 1 - particle.age / particle.lifetime;
        own.transform = pose.transform * Transform::of(particle.position, {scale * width, scale},
                                                       particle.angle + particle.spin * particle.age);
        // With fade 0.25 and a lifetime of 2, age 1.75 leaves 0.125 and so half the alpha. A fade
        // of 0 never divides, since expired particles are already gone.
        own.alpha = pose.alpha * (left < emitter.fade ? left / emitter.fade : 1);
        canvas.sprite(emitter.sprites.at(particle.sprite), particle.color, {.keepAspect = true}, own);
    }
}

}  // namespace bingo
