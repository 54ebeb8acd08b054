// HTTP GET through libcurl, moved on a little in every frame and never waiting for the network.
#pragma once

#include <chrono>

#include "stage/services.hpp"

namespace bingo::platform {

struct HttpLimits {
    // For looking the name up and connecting, together.
    std::chrono::milliseconds connecting = std::chrono::seconds(10);
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    std::size_t replyBytes = std::size_t{16} << 20;
    std::size_t videoBytes = std::size_t{256} << 20;
};

// It must outlive its requests.
class HttpClient : public Http {
public:
    explicit HttpClient(HttpLimits limits = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    std::unique_ptr<HttpRequest> get(const std::string& url, Content content) override;
    void poll() override;

private:
    class Request;

    HttpLimits limits_;
    // libcurl's handle for all running requests.
    void* multi_ = nullptr;
};

// Whether the host of an address is this very machine.
bool namesLoopback(const std::string& url);

}  // namespace bingo::platform
