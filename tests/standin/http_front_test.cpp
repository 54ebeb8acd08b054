/*
 * Checks over a real connection that what Server decides about a reply (its delay, pace and
 * status, or that none comes) reaches an httplib client, with the front answering while the test
 * waits in Get.
 */
#include "standin/http_front.hpp"

#include <chrono>

#include <gmock/gmock.h>
#include <httplib.h>

namespace bingo::standin {
namespace {

using namespace std::chrono_literals;

TEST(HttpFront, DeliversEachReplyAsItIsMarked) {
    Server server;
    HttpFront front(server);
    httplib::Client client("127.0.0.1", front.port());
    client.set_read_timeout(60s);
    const auto getWith = [&](const Fault& fault) {
        // The count of 1 spends the fault on the next request, so the one after it starts clean.
        front.withServer([&](Server& held) { held.inject(fault, "", 1); });
        return client.Get("/replay/4820");
    };

    const auto asked = std::chrono::steady_clock::now();
    const auto late = getWith(slow(0.2));
    ASSERT_TRUE(late);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 200ms);
    EXPECT_THAT(late->body, testing::EndsWith("}]}"));

    // Each part comes well within the read time-out, and the whole takes its time.
    client.set_read_timeout(100ms);
    const auto trickled = getWith(trickle(0.6));
    ASSERT_TRUE(trickled);
    // `asked` still dates from the first request: 200 ms for that one and 600 ms for this.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 800ms);
    EXPECT_EQ(trickled->body, late->body);
    client.set_read_timeout(60s);

    EXPECT_EQ(getWith(errorStatus(503))->status, 503);
    EXPECT_FALSE(getWith(cutOff()));
    EXPECT_FALSE(getWith(refused()));
    // Silence ends only with the client's own time-out, so a short one keeps the test quick.
    client.set_read_timeout(200ms);
    EXPECT_FALSE(getWith(silent()));
}

TEST(HttpFront, RefusesAPortThatIsTaken) {
    Server server;
    const HttpFront first(server);
    EXPECT_THROW(HttpFront(server, first.port()), std::runtime_error);
}

}  // namespace
}  // namespace bingo::standin
