/*
 * Pins down what happens within a frame and in which order: waking, starting, stepping, input,
 * tasks, saves and the change of screen. Probe components write their calls into a shared Log and
 * run a function given by the test, so order and number can be read off afterwards. Tests post
 * input or start coroutines, move frames on, and compare. Failures that a test provokes are
 * fetched with takeFailures.
 */
#include "stage/controls.hpp"
#include "stage/save.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

// Writes each call into a log, and does what the test says at each step.
struct Probe : Component {
    Probe(Log& into, std::string probeName) : log(into), name(std::move(probeName)) {}
    void onWake() override { log.push_back("wake " + name); }
    void onStart() override { log.push_back("start " + name); }
    void onFrame(double /*frameTime*/) override {
        log.push_back("step " + name);
        if (step) step();
    }
    Task tick(double wait) {
        while (true) {
            co_await seconds(wait);
            log.push_back("tick " + name);
            if (afterTick) afterTick();
        }
    }
    // saved is filled only when the task resumes after the write, so it must outlive the task, and
    // it stays as it was if the task is stopped before.
    Task keep(std::string file, std::string bytes, std::optional<bool>& saved) {
        saved = co_await Save(stage(), file, std::move(bytes));
        log.push_back("saved " + file);
    }

    static inline Ref<Probe> Instance;
    Log& log;
    std::string name;
    std::function<void()> step;
    std::function<void()> afterTick;
};

struct FrameLoop : testing::Test {
    Probe& probe(const std::string& name) { return show.stage().root().child(name).add<Probe>(log, name); }
    int count(const std::string& entry) const { return static_cast<int>(std::ranges::count(log, entry)); }

    // Declared before show so that it outlives the probes, which hold a reference to it.
    Log log;
    Journey show{[](Object&) {}};
};

TEST(Components, AllWakeThenAllStartAndOneThatIsOffStartsWhenSwitchedOn) {
    Log log;
    Journey show([&](Object& root) {
        root.add<Probe>(log, "a");
        root.add<Probe>(log, "b");
        root.add<Probe>(log, "late").enabled = false;
    });
    show.frame(0.1);
    EXPECT_THAT(log, ElementsAre("wake a", "wake b", "wake late", "start a", "start b", "step a", "step b"));

    log.clear();
    // Instance is expected to be the probe added last, the late one. It has woken with the others
    // and only its start is still due.
    Probe::Instance->enabled = true;
    show.frame(0.1);
    EXPECT_THAT(log, ElementsAre("start late", "step a", "step b", "step late"));
}

TEST_F(FrameLoop, UsingARemovedObjectEndsThatStepOnlyAndIsReportedOnce) {
    const Ref<Object> doomed = probe("doomed").object();
    // The first call removes the object; the Ref is empty in the later frames, so the step fails
    // four times, yet one report is expected.
    probe("user").step = [doomed] { doomed->remove(); };
    probe("bystander");
    for (int i = 0; i < 5; ++i) show.frame(0.1);

    EXPECT_FALSE(doomed);
    EXPECT_EQ(count("step doomed"), 1);
    EXPECT_EQ(count("step user"), 5);
    EXPECT_EQ(count("step bystander"), 5);
    EXPECT_THAT(show.takeFailures(), ElementsAre(HasSubstr("Probe: step failed")));
}

TEST_F(FrameLoop, TasksOutliveSwitchingOffButNotStoppingEvenFromWithin) {
    Probe& owner = probe("owner");
    owner.enabled = false;
    owner.start(owner.tick(1));
    owner.start(owner.tick(1));
    show.advance(1.5);
    EXPECT_EQ(count("tick owner"), 2);

    // Both tasks are due at 2 seconds. The first to tick stops both, itself included, so there is
    // just one more tick, and the new task waits 10 seconds, longer than the test runs.
    owner.afterTick = [&] {
        owner.stopAllTasks();
        owner.start(owner.tick(10));
    };
    show.advance(5);
    EXPECT_EQ(count("tick owner"), 3);
    EXPECT_EQ(show.stage().census().tasks, 1);
}

TEST_F(FrameLoop, ATaskEndsWithItsOwnerItsSubjectOrItsFailure) {
    Probe& owner = probe("owner");
    Probe& subject = probe("subject");
    Probe& other = probe("other");
    Probe& failing = probe("failing");
    // The owner is the probe that starts a task, the subject the one whose member function runs.
    // Each of these two tasks loses one of them below, while other itself lives on.
    other.start(subject.tick(1));
    owner.start(other.tick(1));
    failing.start(failing.tick(1));
    failing.afterTick = [] { throw std::runtime_error("boom"); };
    owner.object().remove();
    subject.object().remove();
    show.advance(3);

    EXPECT_EQ(count("tick subject") + count("tick other"), 0);
    EXPECT_EQ(count("tick failing"), 1);
    EXPECT_EQ(show.stage().census().tasks, 0);
    EXPECT_THAT(show.takeFailures(), ElementsAre(HasSubstr("boom")));
}

TEST_F(FrameLoop, FramesGoOnWhileASaveWaitsForTheDiskAndASaveOutlivesItsTask) {
    Probe& owner = probe("owner");
    std::optional<bool> first;
    std::optional<bool> second;
    show.files.busy = true;
    owner.start(owner.keep("file", "first", first));
    show.advance(10);
    EXPECT_EQ(count("step owner"), 300);
    EXPECT_EQ(first, std::nullopt);
    EXPECT_FALSE(show.files.exists("file"));

    // Stopping ends the wait for the first save, not the save: both are pending, the second is
    // written last, and first gets no result.
    owner.stopAllTasks();
    owner.start(owner.keep("file", "second", second));
    show.frame(0.1);
    EXPECT_EQ(show.files.savesPending(), 2);
    show.files.busy = false;
    show.frame(0.1);
    EXPECT_EQ(first, std::nullopt);
    EXPECT_EQ(second, true);
    EXPECT_EQ(show.files.read("file"), "second");
    EXPECT_THAT(log, testing::Contains("saved file").Times(1));

    // A failed save has to report false and leave the earlier contents in place.
    show.files.full = true;
    owner.start(owner.keep("file", "third", second));
    show.frame(0.1);
    EXPECT_EQ(second, false);
    EXPECT_EQ(show.files.read("file"), "second");
}

TEST(Screens, ChangeAtTheEndOfTheFrameAndNoKeyLeaksIntoTheNext) {
    Log log;
    Journey show({.screens = [&](int screen, Object& root) {
        Stage& stage = root.stage();
        root.add<Probe>(log, "first").step = [&stage, screen] {
            if (stage.pressed(Key::submit)) stage.openScreen(screen + 1);
        };
        root.add<Probe>(log, "second");
    }});
    log.clear();
    show.stage().post({Key::submit});
    // The second press would take screen 1 on to screen 2 if it outlived the change.
    show.stage().post({Key::submit});
    show.frame(0.1);
    EXPECT_THAT(log,
                ElementsAre("step first", "step second", "wake first", "wake second", "start first", "start second"));
    show.advance(1);
    EXPECT_THAT(show.screensOpened(), ElementsAre(0, 1));
}

TEST_F(FrameLoop, PressesWithinOneFrameAreNeitherLostNorMerged) {
    int presses = 0;
    // Adds at most one in each frame, so three presses need three frames to be counted.
    probe("counter").step = [&] { presses += show.stage().pressed(Key::digit1) ? 1 : 0; };
    for (int i = 0; i < 3; ++i) show.stage().post({Key::digit1});
    show.advance(1);
    EXPECT_EQ(presses, 3);
}

TEST_F(FrameLoop, ATouchGoesToTheFrontmostVisibleControl) {
    Object& root = show.stage().root();
    const auto button = [&](const std::string& name) -> Button& {
        return root.child(name, {100, 100, 200, 200}).add<Button>([this, name] { log.push_back(name); });
    };
    Button& back = button("back");
    Button& front = button("front");
    button("hidden").object().active = false;

    show.touch({150, 150});
    show.touch({50, 50});
    back.object().bringToFront();
    show.touch({150, 150});
    front.object().drawOrder = 1;
    show.touch({150, 150});
    // A control that is not interactable still stops the touch: nothing reaches back behind it,
    // and the log ends at three entries.
    front.interactable = false;
    show.touch({150, 150});
    EXPECT_THAT(log, ElementsAre("front", "back", "front"));
}

TEST_F(FrameLoop, AnchorsFollowTheParentAndCornersCountUpwards) {
    Object& parent = show.stage().root().child("parent", {100, 100, 400, 200});
    Object& child = parent.child("child");
    child.add<Label>("text", TextStyle{});
    // Offsets count from the lower left and the upper right corner, with y upwards. In the 400 by
    // 200 parent this gives left 100 + 10, top 100 + 40, width 400 - 10 - 30 = 360 and height 200
    // - 20 - 40 = 140.
    child.setCorners({10, 20}, {-30, -40});
    EXPECT_EQ(show.visibleTexts().at(0).box, Box(110, 140, 360, 140));
    parent.place({0, 0, 800, 400});
    EXPECT_EQ(show.visibleTexts().at(0).box, Box(10, 40, 760, 340));
}

}  // namespace
}  // namespace bingo
