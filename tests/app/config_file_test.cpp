/*
 * Writes short TOML texts to a temporary file and reads them back as a Config. Good texts are
 * compared field by field through one tuple; bad ones must throw a runtime_error that names the
 * file, the line and the mistake.
 */
#include "app/config_file.hpp"

#include <gmock/gmock.h>

#include "host/temp_folder.hpp"

namespace bingo::app {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The temporary folder object lives until the whole expression ends, so it outlasts the reading.
// Error messages are matched against this file name.
Config read(const std::string& text) {
    return readConfig(host::TempFolder().write("bingo.toml", text));
}

// The tuple holds copies, so it may outlive a temporary Config. A field that is missing here is
// compared by none of these tests.
auto valuesOf(const Config& config) {
    const Config::Server& server = config.server;
    return std::tuple(server.hosts.leadingLabel, server.hosts.topLevelLabel, server.hosts.mainLinkTV,
                      server.hosts.mainLinkCel, server.hosts.replayHost, server.matchVersion, server.lobbyVersion,
                      config.start, config.moneySymbol, config.phone.serverWord, config.phone.venueId,
                      config.phone.country, config.cryptoTest.digestPassword, config.cryptoTest.plainPassword);
}

TEST(ConfigFile, EveryKeyReachesItsOwnField) {
    // Every value differs from the others, so two swapped fields cannot pass unnoticed.
    const Config config = read(R"(
        server = { leading_label = "a", top_level_label = "com.br:81", tv_host = "c", phone_host = "d", replay_host = "e", match_version = "2.1", lobby_version = "" }
        device = { setup = "form", money_symbol = "R$" }
        phone = { server_word = "sul", venue_id = 77, country = 3 }
        cryptotest = { digest_password = "x", plain_password = "y" })");
    EXPECT_EQ(valuesOf(config), std::tuple("a", "com.br:81", "c", "d", "e", "2.1", "", Config::Start::form, "R$", "sul",
                                           77, 3, "x", "y"));
}

TEST(ConfigFile, AnEmptyFileAndTheExampleGiveTheDefaults) {
    EXPECT_EQ(valuesOf(read("")), valuesOf(Config()));
    EXPECT_EQ(valuesOf(readConfig(BINGO_EXAMPLES "/bingo.toml")), valuesOf(Config()));
}

TEST(ConfigFile, AMistakeIsNamedWithItsLine) {
    // Each mistake sits on the second line, after a section header or an empty line, because the
    // message must contain "bingo.toml:2: ". The venue number 4294967297 is 2^32 + 1: cut to 32
    // bits it would become a plausible 1, so it has to be refused instead.
    const std::pair<std::string, std::string> cases[] = {
        {"[server]\ntv_host = \"tv", "string"},
        {"\n[sever]", "unknown section [sever]"},
        {"\ntv_host = \"tv\"", "unknown key tv_host"},
        {"[server]\ntvhost = \"tv\"", "unknown key server.tvhost"},
        {"[server]\nmatch_version = 1", "server.match_version"},
        {"[server]\nlobby_version = \"1?x\"", "server.lobby_version"},
        {"[server]\ntv_host = \"\"", "server.tv_host"},
        {"[server]\nleading_label = \"http://www\"", "server.leading_label"},
        {"[server]\ntop_level_label = \".com\"", "server.top_level_label"},
        {"[server]\ntop_level_label = \"com:70000\"", "server.top_level_label"},
        {"[device]\nsetup = \"phone\"", "device.setup must be \"wizard\" or \"form\""},
        {"[phone]\nvenue_id = \"25\"", "phone.venue_id"},
        {"[phone]\nvenue_id = 4294967297", "phone.venue_id"},
        {"[phone]\ncountry = true", "phone.country"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { read(mistake.first); }, testing::ThrowsMessage<std::runtime_error>(
                                                      AllOf(HasSubstr("bingo.toml:2: "), HasSubstr(mistake.second))))
            << mistake.first;
    }
}

}  // namespace
}  // namespace bingo::app
