/*
 * Answers questions about the box from the system: its network interfaces, its machine id or host
 * name, and its screen saver. The look at the interfaces is cached, so that `networkReachable` can
 * be asked often, and it is skipped when the server runs on this machine.
 */
#include "platform/machine.hpp"

#include <array>
#include <fstream>

#include <SDL_video.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include "platform/http_client.hpp"
#include "stage/fingerprint.hpp"

namespace bingo::platform {
namespace {

// The interfaces are listed at most this often; in between, the last answer stands.
constexpr std::chrono::seconds betweenLooks{1};
// 169.254/16: what a box gives itself when no router answers.
constexpr std::uint32_t selfAssignedNet = 0xA9FE;

bool leadsSomewhere(const ifaddrs& link) {
    constexpr unsigned connected = IFF_UP | IFF_RUNNING;
    // Comparing all three bits at once demands that the link is up and running and is not
    // loopback.
    if (!link.ifa_addr || (link.ifa_flags & (connected | IFF_LOOPBACK)) != connected) return false;
    switch (link.ifa_addr->sa_family) {
        case AF_INET:
            return ntohl(reinterpret_cast<const sockaddr_in*>(link.ifa_addr)->sin_addr.s_addr) >> 16 != selfAssignedNet;
        case AF_INET6: return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
        default: return false;
    }
}

bool anyLinkUp() {
    ifaddrs* links = nullptr;
    // Where the system will not say, the downloads find out.
    if (getifaddrs(&links) != 0) return true;
    bool found = false;
    // One useful address is enough, so the search stops at the first.
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next) found = leadsSomewhere(*link);
    freeifaddrs(links);
    return found;
}

std::string machineIdentity() {
    if (std::string id; std::ifstream("/etc/machine-id") >> id) return id;
    std::array<char, 256> hostName{};
    // One byte less than the array, which is zeroed, so the name ends in a zero even if it is cut
    // short.
    gethostname(hostName.data(), hostName.size() - 1);
    return hostName.data();
}

}  // namespace

Machine::Machine(const std::string& serverUrl) : serverIsLocal_(namesLoopback(serverUrl)) {}

bool Machine::networkReachable() {
    if (serverIsLocal_) return true;
    // `nextLook_` starts at the clock's epoch, so the first call looks.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
        linkUp_ = anyLinkUp();
        nextLook_ = now + betweenLooks;
    }
    return linkUp_;
}

// Sixteen hexadecimal digits, the same on each call as long as the machine's id or host name
// stays.
std::string Machine::uniqueId() {
    // The system's own id is not to be handed on as it is.
    return fmt::format("{:016x}", Fingerprint::of("bingo " + machineIdentity()));
}

void Machine::keepAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace bingo::platform
