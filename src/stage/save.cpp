/*
 * Starts a save on construction and lets a task sleep until the request reports its outcome, which
 * the co_await then yields.
 */
#include "stage/save.hpp"

#include "stage/stage.hpp"

namespace bingo {

Save::Save(Stage& stage, const std::string& name, std::string bytes)
    : request_(stage.services().files.save(name, std::move(bytes))) {}

void Save::await_suspend(std::coroutine_handle<Task::promise_type> task) {
    task.promise().ready = [this](double) {
        // Once a frame this asks the request; an empty answer keeps the task suspended, so
        // await_resume finds a value.
        saved_ = request_->finished();
        return saved_.has_value();
    };
}

}  // namespace bingo
