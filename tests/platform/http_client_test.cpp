#include "platform/http_client.hpp"

#include <atomic>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include "host/eventually.hpp"
#include "host/temp_folder.hpp"
#include "platform/machine.hpp"
#include "platform/raw_server.hpp"

namespace {

std::atomic<bool> nameServerHangs = false;
std::atomic<int> lookupsHanging = 0;

}  // namespace

// Takes the place of the C library's, so that one name can be as slow to look up as on a dead network.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    if (!name || std::string_view(name) != "hanging.invalid") {
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, found);
    }
    ++lookupsHanging;
    bingo::host::eventually([] { return !nameServerHangs; }, std::chrono::seconds(20));
    --lookupsHanging;
    return EAI_AGAIN;
}

namespace bingo::platform {
namespace {

using namespace std::chrono_literals;
using host::eventually;
using test::rawReply;
using test::RawServer;
using testing::HasSubstr;

HttpReply await(HttpClient& http, HttpRequest& request) {
    std::optional<HttpReply> reply;
    EXPECT_TRUE(eventually([&] {
        http.poll();
        return (reply = request.takeReply()).has_value();
    }));
    return reply.value_or(HttpReply());
}

HttpReply fetch(const std::string& url, Http::Content content = Http::Content::text, HttpLimits limits = {}) {
    HttpClient http(limits);
    return await(http, *http.get(url, content));
}

test::RawAnswer redirect(const std::string& to) {
    return rawReply(302, "moved", "Location: " + to + "\r\n");
}

TEST(HttpClient, FetchesThroughSubdomainsOfLocalhostAndRedirects) {
    const RawServer server({{"old", redirect("/new")}, {"new", rawReply(200, "hello")}});
    const HttpReply reply = fetch(server.url("old", "www.tv.localhost"));
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "hello");
}

TEST(HttpClient, ReportsEveryWayOfFailingAndGivesNoBody) {
    const host::TempFolder folder;
    const std::string fileUrl = "file://" + folder.write("secret", "secret").string();
    const std::string closedPort = RawServer({}).url("");
    const RawServer server({
        {"400", rawReply(400, "bad")},
        {"401", rawReply(401, "who?", "WWW-Authenticate: Basic realm=\"x\"\r\n")},
        {"503", rawReply(503, "")},
        {"short", {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"}}},
        {"short-chunks", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n"}}},
        {"short-headers", {{"HTTP/1.1 200 OK\r\nContent-Ty"}}},
        {"not-http", {{"hello"}}},
        {"nothing", {}},
        {"circle", redirect("/circle")},
        {"to-file", redirect(fileUrl)},
    });
    std::vector<std::string> urls{closedPort, fileUrl, "http://", "http://a b/"};
    for (const char* path :
         {"400", "401", "503", "short", "short-chunks", "short-headers", "not-http", "nothing", "circle", "to-file"}) {
        urls.push_back(server.url(path));
    }
    for (const std::string& url : urls) {
        const HttpReply reply = fetch(url);
        EXPECT_TRUE(reply.failed()) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST(HttpClient, SpeaksNoOtherProtocolEvenWhenRedirected) {
    const RawServer other({});
    const std::string ftp = "ftp" + other.url("file").substr(4);
    const RawServer server({{"to-ftp", redirect(ftp)}});
    EXPECT_TRUE(fetch(ftp).failed());
    EXPECT_TRUE(fetch(server.url("to-ftp")).failed());
    EXPECT_EQ(other.connections, 0);
}

TEST(HttpClient, RefusesAnOversizedReplyWhetherAnnouncedOrNot) {
    const std::string most(HttpLimits().replyBytes, 'x');
    const RawServer server({
        {"most", rawReply(200, most)},
        {"announced", rawReply(200, most + "x")},
        {"unannounced", {{"HTTP/1.1 200 OK\r\n\r\n", most, "x"}}},
        {"huge", {{"HTTP/1.1 200 OK\r\nContent-Length: 268435457\r\n\r\nx"}, 0ms, false}},
    });
    EXPECT_TRUE(fetch(server.url("most"), Http::Content::picture).body == most);
    EXPECT_THAT(fetch(server.url("announced"), Http::Content::picture).error, HasSubstr("too large"));
    EXPECT_THAT(fetch(server.url("unannounced"), Http::Content::text).error, HasSubstr("too large"));
    EXPECT_EQ(fetch(server.url("announced"), Http::Content::video).body.size(), most.size() + 1);
    EXPECT_THAT(fetch(server.url("huge"), Http::Content::video).error, HasSubstr("too large"));
}

TEST(HttpClient, GivesUpOnSilenceButNotOnSlowness) {
    const RawServer server({
        {"mute", {{}, 0ms, false}},
        {"stalls", {{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"}, 0ms, false}},
        {"slow", {{"HTTP/1.1 200 OK\r\n\r\n", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 200ms}},
    });
    EXPECT_THAT(fetch(server.url("mute"), Http::Content::text, {.silence = 100ms}).error, HasSubstr("silent"));
    EXPECT_THAT(fetch(server.url("stalls"), Http::Content::text, {.silence = 100ms}).error, HasSubstr("silent"));
    EXPECT_EQ(fetch(server.url("slow"), Http::Content::text, {.silence = 1500ms}).body, "123456789");
}

TEST(HttpClient, CancellingHangsUpAndLeavesOtherRequestsAlone) {
    const RawServer server({{"mute", {{}, 0ms, false}}, {"fine", rawReply(200, "fine")}});
    HttpClient http;
    auto cancelled = http.get(server.url("mute"), Http::Content::text);
    ASSERT_TRUE(eventually([&] { return http.poll(), server.connections == 1; }));
    const auto other = http.get(server.url("fine"), Http::Content::text);
    cancelled.reset();
    // The server gets to the second connection only once the first has ended.
    EXPECT_EQ(await(http, *other).body, "fine");
}

TEST(HttpClient, NeverWaitsForANameLookup) {
    setenv("no_proxy", "*", 1);
    nameServerHangs = true;
    {
        HttpClient http({.connecting = 1s});
        auto cancelled = http.get("http://hanging.invalid/", Http::Content::text);
        const auto timedOut = http.get("http://hanging.invalid:81/", Http::Content::text);
        ASSERT_TRUE(eventually([&] { return http.poll(), lookupsHanging == 2; }));
        cancelled.reset();
        EXPECT_THAT(await(http, *timedOut).error, HasSubstr("timed out"));
    }
    EXPECT_EQ(lookupsHanging, 2);
    nameServerHangs = false;
    EXPECT_TRUE(eventually([] { return lookupsHanging == 0; }));
}

TEST(HttpClient, TextArrivesAsUtf8AndOtherContentUntouched) {
    const std::string longText(40'000, 'a');
    const struct {
        std::string type, sent, read;
    } cases[] = {
        {"application/json", "São João", "São João"},
        {"application/json; charset=ISO-8859-1", longText + "S\xE3o", longText + "São"},
        {"text/plain;Charset=\"windows-1252\"; x=y", "\x80 5", "€ 5"},
        {"text/plain; charset=utf-16", {"\xFF\xFEs\0\xE3\0", 6}, "sã"},
        {"text/plain; charset=unheard-of", "São", "São"},
        {"text/plain; charset=utf-8", "\uFEFF{}", "{}"},
        {"application/json", "S\xE3o Jo\xC3", "S\uFFFDo Jo\uFFFD"},
    };
    for (const auto& [type, sent, read] : cases) {
        const RawServer server({{"", rawReply(200, sent, "Content-Type: " + type + "\r\n")}});
        EXPECT_EQ(fetch(server.url("")).body, read) << type;
        EXPECT_EQ(fetch(server.url(""), Http::Content::picture).body, sent) << type;
    }
}

TEST(Reachability, OnlyAServerOnThisMachineCountsAsLoopback) {
    for (const char* url : {"http://www.tv.localhost:8090/", "http://127.0.0.1/", "http://[::1]:80/"}) {
        EXPECT_TRUE(namesLoopback(url)) << url;
        EXPECT_TRUE(Machine(url).networkReachable()) << url;
    }
    for (const char* url : {"http://localhost.example/", "http://127.0.0.1.example/", "http://notlocalhost/", ""}) {
        EXPECT_FALSE(namesLoopback(url)) << url;
    }
}

}  // namespace
}  // namespace bingo::platform
