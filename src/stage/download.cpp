#include "stage/download.hpp"

#include <limits>

#include "stage/stage.hpp"

namespace bingo {

Download::Download(Stage& stage, const std::optional<std::string>& url, Http::Content content,
                   std::optional<double> longest)
    : request_(url ? stage.services().http.get(*url, content) : nullptr),
      timeLeft_(longest.value_or(content == Http::Content::text ? longestDocument
                                                                : std::numeric_limits<double>::infinity())) {}

void Download::await_suspend(std::coroutine_handle<Task::promise_type> task) {
    task.promise().ready = [this](double frameTime) {
        reply_ = request_ ? request_->takeReply() : HttpReply{"not a valid address", ""};
        timeLeft_ -= frameTime;
        if (!reply_ && timeLeft_ < 0) {
            // A lobby waits for one refresh before it asks again, and the advert for its video, so a reply that never
            // ends would stop the show.
            reply_ = HttpReply{"the reply took too long", ""};
            request_.reset();
        }
        return reply_.has_value();
    };
}

}  // namespace bingo
