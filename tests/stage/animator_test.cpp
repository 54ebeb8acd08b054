/*
 * Tests timed events and tweens that run in named states, where a state is left by time or by an
 * integer set from outside. Each test builds its states, moves simulated time on with frame or
 * advance, and reads the result from the objects or from a string to which events add their
 * letters.
 */
#include "stage/animator.hpp"

#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Animators : testing::Test {
    std::function<void()> note(char letter) {
        return [this, letter] { events += letter; };
    }

    std::string events;
    Journey show{[](Object&) {}};
    Object& thing = show.stage().root().child("thing");
    Animator& animator = thing.add<Animator>();
};

TEST(Timelines, EventsFireOnceAndInOrderHoweverLongTheFrame) {
    for (const double frameTime : {1.0 / 144, 1.0 / 15, 0.75, 6.0}) {
        std::string events;
        const auto note = [&](char letter) { return [&events, letter] { events += letter; }; };
        Journey show([&](Object& root) {
            Animator& follower = root.add<Animator>();
            follower.state("waiting").when("Go", 1, "going");
            follower.state("going").at(0.25s, note('F'));
            Animator& leader = root.add<Animator>();
            leader.state("first", 1s).at(0s, note('a')).at(1s, note('c')).at(0.5s, note('b')).then("again");
            leader.state("again", 1.1s)
                .at(0.5s, note('d'))
                .at(1s, [&follower] { follower.setInteger("Go", 1); })
                .loop();
            root.add<Animator>().state("clock", 1.9s).at(1.9s, note('X')).loop();
        });
        show.frameTime = frameTime;
        show.advance(6);
        // The leader gives a, b and c at 0, 0.5 and 1, then d at 1.5, 2.6, 3.7, 4.8 and 5.9. X
        // falls at 1.9, 3.8 and 5.7, and Go at 2 makes the follower write F at 2.25.
        EXPECT_EQ(events, "abcdXFddXdXd") << frameTime;
    }
}

TEST_F(Animators, TweensEaseHoldTheirStartAndGoOnFromWhereTheyAre) {
    animator.state("in")
        .tween(thing, Fade{0, 1}, 1s, 2s, ease::linear)
        .tween(thing, Scale{0.2, 1}, 0s, 1s, ease::outBack)
        .tween(thing, Fade{0.5}, 2s, 4s, ease::linear);
    show.frame(0.75);
    EXPECT_EQ(thing.alpha, 0);
    EXPECT_GT(thing.scale.x, 1);
    show.frame(0.5);
    EXPECT_NEAR(thing.alpha, 0.25, 1e-6);
    EXPECT_EQ(thing.scale, Vec2(1, 1));
    // Now at 3 seconds, halfway through a fade from 2 to 4 that names no start: it runs from the 1
    // already reached to 0.5, hence 0.75.
    show.frame(1.75);
    EXPECT_NEAR(thing.alpha, 0.75, 1e-6);
}

TEST_F(Animators, AResetPutsEverythingBackAndADisabledOneRestsAtItsEntry) {
    Object& badge = thing.child("badge");
    badge.active = false;
    animator.state("entry").tween(thing, Fade{0, 1}, 0s, 1s).at(0s, note('e')).when("NextAnim", 1, "lit");
    animator.state("lit").show(badge).tween(thing, Move{Vec2{50, 0}}, 0s, 1s);
    show.frame(1);
    animator.setInteger("NextAnim", 1);
    show.advance(2);
    EXPECT_TRUE(badge.active);
    EXPECT_EQ(thing.offset.x, 50);

    animator.reset();
    animator.enabled = false;
    // While off, it shows the start of its entry fade but fires no event; e comes again only once
    // it is on.
    show.advance(2);
    EXPECT_EQ(animator.integer("NextAnim"), 0);
    EXPECT_FALSE(badge.active);
    EXPECT_EQ(thing.offset.x, 0);
    EXPECT_EQ(thing.alpha, 0);
    EXPECT_EQ(events, "e");

    animator.enabled = true;
    show.advance(2);
    EXPECT_EQ(events, "ee");
    EXPECT_EQ(thing.alpha, 1);
}

TEST_F(Animators, AJumpIsTakenOnAChangeAndAnEndingWaitsForThePass) {
    animator.on("NextAnim", 2, "looping").state("idle");
    animator.state("looping", 1s).at(0s, note('l')).loop().whenDone("Stop", 1, "done");
    animator.state("done").at(0s, note('d'));
    // Setting 2 again is no change, so the state is entered once and l is written once.
    for (int i = 0; i < 3; ++i) {
        animator.setInteger("NextAnim", 2);
        show.frame(0.1);
    }
    animator.setInteger("Stop", 1);
    // At most 0.8 of the 1-second pass is over after this frame; the next one ends it, and done is
    // entered instead of another pass.
    show.frame(0.5);
    EXPECT_EQ(events, "l");
    show.frame(0.5);
    EXPECT_EQ(events, "ld");
}

TEST_F(Animators, FailuresAndRemovalsLeaveTheLoopRunning) {
    Object& target = show.stage().root().child("target");
    // The throw at 1 second must not stop the removal due at the same time, nor a at 2. Removing
    // thing at 3 takes the Animator with it, so b is not written.
    animator.state("only")
        .tween(target, Fade{0, 1}, 0s, 5s)
        .at(1s, [] { throw std::runtime_error("boom"); })
        .at(1s, [&] { target.remove(); })
        .at(2s, note('a'))
        .at(3s, [&] { thing.remove(); })
        .at(3s, note('b'));
    // A loop without length would go round forever within one frame, so it has to be given up and
    // reported.
    show.stage().root().add<Animator>().state("circle").at(0s, [] {}).loop();
    show.advance(5);
    EXPECT_EQ(events, "a");
    EXPECT_THAT(show.takeFailures(), ElementsAre(HasSubstr("never come to rest"), HasSubstr("boom")));
}

}  // namespace
}  // namespace bingo
