#include "stage/download.hpp"

#include "stage/stage.hpp"

namespace bingo {

Download::Download(Stage& stage, const std::optional<std::string>& url, Http::Content content)
    : request_(url ? stage.services().http.get(*url, content) : nullptr) {}

void Download::await_suspend(std::coroutine_handle<Task::promise_type> task) {
    task.promise().ready = [this](double) {
        reply_ = request_ ? request_->takeReply() : HttpReply{"not a valid address", ""};
        return reply_.has_value();
    };
}

}  // namespace bingo
