/*
 * Accepts loopback connections on a thread of its own and answers each from a fixed table of byte
 * strings. The constructor binds the port before it starts the thread, so url works as soon as the
 * object exists. A connection is counted before it is served, so a client that has its answer is
 * already in the count.
 */
#include "platform/raw_server.hpp"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bingo::test {

RawAnswer rawReply(int status, const std::string& body, const std::string& headers) {
    return {{fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n", status, body.size(), headers), body}};
}

RawServer::RawServer(std::map<std::string, RawAnswer> answers)
    : answers_(std::move(answers)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the zeroed address lets the kernel choose a free one, and getsockname writes that
    // choice back into address.
    if (bind(listener_, any, size) != 0 || listen(listener_, 8) != 0 || getsockname(listener_, any, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            ++connections;
            serve(client);
            close(client);
        }
    });
}

RawServer::~RawServer() {
    // This makes the waiting accept fail, which ends the loop. The descriptor is closed after the
    // join, so the thread cannot meet its number in another use.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string RawServer::url(const std::string& path, const std::string& host) const {
    return fmt::format("http://{}:{}/{}", host, port_, path);
}

void RawServer::serve(int client) const {
    std::array<char, 4096> buffer{};
    if (recv(client, buffer.data(), buffer.size() - 1, 0) <= 0) return;
    const std::string_view request = buffer.data();
    for (const auto& [path, answer] : answers_) {
        // The space after the path makes it match as a whole. A path that is not in the table gets
        // no bytes, just a closed connection.
        if (!request.starts_with("GET /" + path + " ")) continue;
        for (const std::string& piece : answer.pieces) {
            std::this_thread::sleep_for(answer.pause);
            // Without MSG_NOSIGNAL, a client that has already gone would end the test program with
            // SIGPIPE.
            send(client, piece.data(), piece.size(), MSG_NOSIGNAL);
        }
        if (!answer.hangsUp) recv(client, buffer.data(), buffer.size(), 0);
        return;
    }
}

}  // namespace bingo::test
