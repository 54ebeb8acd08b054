// Puts a stand-in server on a loopback port, on the real clock, for as long as this object lives.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "standin/server.hpp"

namespace bingo::standin {

class HttpFront {
public:
    // Port 0 takes any free one. The server's time starts now. Throws std::runtime_error when the port is taken.
    explicit HttpFront(Server& server, int port = 0);
    ~HttpFront();

    int port() const;
    std::string url(std::string_view path) const;

    // Requests are answered on other threads: while the front lives, reach the server through this alone.
    void withServer(const std::function<void(Server&)>& use);

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace bingo::standin
