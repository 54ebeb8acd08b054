// One HTTP GET inside a task: `const HttpReply reply = co_await Download(stage(), url);`
#pragma once

#include <optional>
#include <string>

#include "stage/services.hpp"
#include "stage/task.hpp"

namespace bingo {

class Stage;

// Stopping the task cancels the request. Without an address nothing is sent and the download fails a frame later. A
// download that has not come whole within `longest` seconds has failed, however steadily its bytes arrive: by default
// `longestDocument` for text, and no limit for pictures and videos.
class [[nodiscard]] Download {
public:
    static constexpr double longestDocument = 60;

    Download(Stage& stage, const std::optional<std::string>& url, Http::Content content = Http::Content::text,
             std::optional<double> longest = std::nullopt);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task);
    HttpReply await_resume() { return std::move(*reply_); }

private:
    std::unique_ptr<HttpRequest> request_;
    double timeLeft_;
    std::optional<HttpReply> reply_;
};

}  // namespace bingo
