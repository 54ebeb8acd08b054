// A loopback server that answers with whatever bytes a test wants, well-formed or not.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bingo::test {

struct RawAnswer {
    // Sent one after the other, each after a pause.
    std::vector<std::string> pieces;
    std::chrono::milliseconds pause{0};
    // Otherwise it waits for the client to do so.
    bool hangsUp = true;
};

// A whole reply; each of `headers` ends in "\r\n".
RawAnswer rawReply(int status, const std::string& body, const std::string& headers = "");

// Serves one connection at a time.
class RawServer {
public:
    // By path, without the first slash.
    explicit RawServer(std::map<std::string, RawAnswer> answers);
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;

    std::atomic<int> connections = 0;

private:
    void serve(int client) const;

    std::map<std::string, RawAnswer> answers_;
    int listener_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace bingo::test
