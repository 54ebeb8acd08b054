#include "standin/http_front.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace bingo::standin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* loopback = "127.0.0.1";
// Slow and silent replies each hold a thread.
constexpr std::size_t threadCount = 16;
// Longer than a client waits, yet the thread comes free in the end.
constexpr Seconds longestSilence{60};
// A trickled reply comes in this many parts.
constexpr std::size_t trickleParts = 20;

// Announces more than `bytes` and hangs up after them.
void sendShort(httplib::Response& response, const Reply& reply, std::size_t bytes) {
    response.set_content_provider(std::max(reply.body.size(), bytes + 1), reply.contentType,
                                  [part = reply.body.substr(0, bytes)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(part.data(), part.size());
                                      return false;
                                  });
}

}  // namespace

class HttpFront::Listener {
public:
    Listener(Server& server, int port) : server_(server) {
        http_.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        // An idle connection would hold up the shutdown.
        http_.set_keep_alive_max_count(1);
        // The library's own choice would let a second server share the port unnoticed.
        http_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.Get(".*", [this](const auto& request, auto& response) { answer(request.path, response); });
        port_ = port == 0 ? http_.bind_to_any_port(loopback) : http_.bind_to_port(loopback, port) ? port : -1;
        if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", loopback, port));
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // Until it runs, a request to stop would be lost.
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~Listener() {
        withServer([this](Server&) { closing_ = true; });
        closed_.notify_all();
        http_.stop();
        thread_.join();
    }

    int port() const { return port_; }

    void withServer(const std::function<void(Server&)>& use) {
        const std::lock_guard lock(mutex_);
        use(server_);
    }

private:
    void answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        const Reply reply = server_.handle(path, Seconds(Clock::now() - started_).count());
        Seconds wait = reply.delivery == Delivery::silent ? longestSilence : Seconds(reply.delay);
        if (reply.delivery == Delivery::trickle) wait = Seconds(0);
        closed_.wait_for(lock, wait, [this] { return closing_; });
        lock.unlock();

        response.status = reply.status;
        switch (reply.delivery) {
            case Delivery::whole: return response.set_content(reply.body, reply.contentType);
            case Delivery::cutOff: return sendShort(response, reply, reply.body.size() / 2);
            // The path is only known once the connection is accepted, so hanging up is the nearest thing to refusing.
            case Delivery::refused:
            case Delivery::silent: return sendShort(response, reply, 0);
            case Delivery::trickle: return trickle(response, reply);
        }
    }

    // The parts are spread evenly over the reply's delay.
    void trickle(httplib::Response& response, const Reply& reply) {
        const std::size_t part = reply.body.size() / trickleParts + 1;
        const Seconds pause(reply.delay / trickleParts);
        response.set_content_provider(
            reply.body.size(), reply.contentType,
            [this, body = reply.body, part, pause](size_t offset, size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                if (closed_.wait_for(lock, pause, [this] { return closing_; })) return false;
                lock.unlock();
                return sink.write(body.data() + offset, std::min(part, body.size() - offset));
            });
    }

    Server& server_;
    const Clock::time_point started_ = Clock::now();
    std::mutex mutex_;
    std::condition_variable closed_;
    bool closing_ = false;
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

HttpFront::HttpFront(Server& server, int port) : listener_(std::make_unique<Listener>(server, port)) {}

HttpFront::~HttpFront() = default;

int HttpFront::port() const {
    return listener_->port();
}

std::string HttpFront::url(std::string_view path) const {
    return fmt::format("http://{}:{}/{}", loopback, port(), path);
}

void HttpFront::withServer(const std::function<void(Server&)>& use) {
    listener_->withServer(use);
}

}  // namespace bingo::standin
