// The lobby's replies as a slow link delivers them: late, out of order, and saying other things than the one before.
// Whatever they say, the lobby ends up counting towards the server's match and enters it on time.
#include <deque>

#include "support/lobby.hpp"

namespace bingo {
namespace {

using rig::Layout;

// What the server said when it was asked.
enum class Said { noMatch, running, asItIs, withoutCards };

// One reply of the lobby's, in the order in which they are asked for.
struct Late {
    Said said;
    // Seconds before it lands.
    double delay;
    // Only a reply asked for while this much of the countdown is left, or less.
    double whenLeft = 1e9;
};

struct Replies {
    const char* name;
    std::vector<Late> replies;
    int firstMatchIn = 300;
    // From the fifth second, and then the reconnection asks for the document on its own.
    double offlineFor = 0;
};

const std::vector<Replies> cases{
    // A refresh starts every 20 s and a reply may take 30: the old one must not undo the newer one.
    {"AnOlderNoMatchOvertaken", {{Said::noMatch, 25}, {Said::running, 0}}},
    {"AnOlderScheduleOvertaken", {{Said::asItIs, 25}, {Said::running, 0}}},
    // In order, but what the second says was asked before the first had answered.
    {"ASlowRunningThenNoMatch", {{Said::running, 25}, {Said::noMatch, 10}}},
    {"ASlowRunningThenScheduled", {{Said::running, 25}, {Said::asItIs, 8}}},
    {"ASlowRunningThenNoMatchThenScheduled", {{Said::running, 25}, {Said::noMatch, 15}, {Said::asItIs, 2}}},
    // The reconnection's full load is overtaken by a refresh.
    {"AReconnectionOvertaken", {{Said::noMatch, 10}, {Said::running, 0}}, 300, 28},
    // The hand-over has begun when it lands: it was asked 35 s before the match, and the match feed still retries.
    {"ANoMatchThatLandsInTheClosingSeconds", {{Said::noMatch, 29, 40}, {Said::withoutCards, 0, 13}}, 110},
};

struct LateReplies : testing::TestWithParam<std::tuple<Replies, Layout, bool>> {};

std::string caseName(const testing::TestParamInfo<LateReplies::ParamType>& info) {
    const auto& [replies, layout, superDraw] = info.param;
    return std::string(replies.name) + (layout == Layout::cloud ? "Cloud" : "Classic") + (superDraw ? "SuperDraw" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LateReplies,
                         testing::Combine(testing::ValuesIn(cases), testing::Values(Layout::cloud, Layout::classic),
                                          testing::Bool()),
                         caseName);

TEST_P(LateReplies, NeverUndoTheWayIntoTheMatch) {
    const auto& [replies, layout, superDraw] = GetParam();
    // Refreshes are asked 5 s after a whole ten seconds of the countdown.
    Journey tv(lobbyWith(
        {.start = {2026, 3, 14, 20, 29, 5}, .firstMatchIn = replies.firstMatchIn, .superEvery = superDraw ? 1 : 0},
        layout));
    const double start = tv.server.startsAt(firstMatch);
    tv.advance(5);
    tv.device.online = replies.offlineFor == 0;

    // Each lobby reply from here takes the next of the script, and its body is what a server in that state says.
    auto script = std::make_shared<std::deque<Late>>(replies.replies.begin(), replies.replies.end());
    tv.server.inject(
        [&tv, script, start](standin::Reply& reply) {
            if (script->empty() || start - tv.now() > script->front().whenLeft) return;
            const Late late = script->front();
            script->pop_front();
            reply.delay = late.delay;
            standin::Options then = tv.server.options();
            if (late.said == Said::noMatch) then.registered = false;
            // Ten seconds into the match.
            if (late.said == Said::running) then.clockJump = start + 10 - tv.now();
            if (late.said == Said::withoutCards) {
                const std::size_t cards = reply.body.find(R"("cartelas":)");
                ASSERT_NE(cards, std::string::npos);
                reply.body.replace(cards, 11, R"("nothing":)");
            } else if (late.said != Said::asItIs) {
                reply.body = standin::Server(then).handle(tv.server.requests().back().path, tv.now()).body;
            }
        },
        lobbyPath);

    tv.advance(replies.offlineFor);
    tv.device.online = true;
    const int match = superDraw ? 9 : 2;
    ASSERT_TRUE(tv.waitForScreen(match, start + 30 - tv.now())) << tv.screen();
    EXPECT_TRUE(script->empty());
    EXPECT_NEAR(tv.now(), start, superDraw ? 6 : 2);
}

}  // namespace
}  // namespace bingo
