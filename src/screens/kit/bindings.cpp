/*
 * Adds components that poll a condition or run an update in each frame and write the result onto
 * an object. For visibility the component sits on the parent, because one on the object itself
 * would stop as soon as the object became inactive.
 */
#include "screens/kit/bindings.hpp"

#include "stage/ease.hpp"

namespace bingo::kit {
namespace {

constexpr double fadeTime = 0.35;
constexpr double rise = 24;

class Follower : public Component {
public:
    explicit Follower(std::function<void(double)> update) : update_(std::move(update)) {}
    void onFrame(double frameTime) override { update_(frameTime); }

private:
    std::function<void(double)> update_;
};

}  // namespace

void follow(Object& owner, std::function<void()> update) {
    owner.add<Follower>([update = std::move(update)](double /*frameTime*/) { update(); });
}

void showWhile(Object& object, Condition condition) {
    object.active = false;
    follow(*object.parent(), [target = Ref(object), condition = std::move(condition)] {
        if (target) target->active = condition();
    });
}

void easeInWhile(Object& object, Condition condition) {
    object.active = false;
    // From -1 to 0 it waits, and from 0 to 1 it shows.
    auto step = [target = Ref(object), condition = std::move(condition), presence = -1.0](double frameTime) mutable {
        if (!target) return;
        const double change = frameTime / fadeTime;
        // Presence climbs from -1 to 1 in 0.7 s, of which the first 0.35 s shows nothing. When the
        // condition fails it falls from 1 to 0 in 0.35 s, then drops to -1 at once, so the next
        // showing waits again.
        presence = condition() ? std::min(1.0, presence + change) : presence > change ? presence - change : -1;
        target->active = presence > 0;
        target->alpha = ease::inOut(std::max(0.0, presence));
        target->offset.y = std::round(rise * (1 - target->alpha));
    };
    object.parent()->add<Follower>(std::move(step));
}

}  // namespace bingo::kit
