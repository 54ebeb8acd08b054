/*
 * Serves the JSON example from the server documentation to a real lobby and follows it into the
 * match, so the example cannot drift from what the feed accepts.
 */
#include "feed/screen_numbers.hpp"
#include "host/temp_folder.hpp"
#include "support/journey.hpp"

namespace bingo {
namespace {

std::string exampleForServers() {
    const std::string page = host::contentsOf(BINGO_DOCS "/server.md");
    // Searching from the fence onwards skips any brace in the text before it.
    const std::size_t begin = page.find('{', page.find("```json"));
    return page.substr(begin, page.find("```", begin) - begin);
}

TEST(Documentation, TheExampleForServersLeadsFromTheLobbyIntoItsMatch) {
    Journey show({.settings = rig::television()});
    show.server.inject(standin::edited([](std::string& body) { body = exampleForServers(); }), "partida-corrente");
    show.restart();

    EXPECT_TRUE(show.waitForText("$600,00", 5));
    ASSERT_TRUE(show.waitForScreen(Scene_Partida, 15));
    EXPECT_TRUE(show.waitForText("SBOK 1/89", 10));
    EXPECT_TRUE(show.shows("3531-Cantinho da Vila"));
}

}  // namespace
}  // namespace bingo
