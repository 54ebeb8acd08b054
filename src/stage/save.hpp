// Saving a file inside a task, without a frame waiting for the disk:
// `const bool saved = co_await Save(stage(), name, std::move(bytes));`
#pragma once

#include <optional>
#include <string>

#include "stage/services.hpp"
#include "stage/task.hpp"

namespace bingo {

class Stage;

// The saving begins at once. Stopping the task does not stop it: the file is still written, wholly or not at all.
class [[nodiscard]] Save {
public:
    Save(Stage& stage, const std::string& name, std::string bytes);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task);
    bool await_resume() const { return *saved_; }

private:
    std::unique_ptr<SaveRequest> request_;
    std::optional<bool> saved_;
};

}  // namespace bingo
