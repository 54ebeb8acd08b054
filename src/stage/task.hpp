// Tasks: coroutines that the frame loop resumes, each owned by the component that started it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "stage/ref.hpp"

namespace bingo {

// Does nothing until Component::start takes it. Its parameters should be values: it outlives the call.
class [[nodiscard]] Task {
public:
    // Asked once a frame, with the frame time, whether the task may go on.
    using Ready = std::function<bool(double)>;

    struct promise_type {
        promise_type() = default;
        // A task that is a member of one component may be started on another; it must not outlive either.
        template <class Self, class... Rest>
        requires std::is_base_of_v<Tracked, std::remove_reference_t<Self>>
        explicit promise_type(Self& self, Rest&... /*rest*/) : subject(self) {}

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::optional<Ref<const Tracked>> subject;
        Ready ready;
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    // Runs up to the next wait if the present one is over. Throws what the task throws.
    void advance(double frameTime);
    bool over() const;

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// What a task can co_await. It always lasts until a later frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(Task::Ready ready) : ready_(std::move(ready)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> task) { task.promise().ready = std::move(ready_); }
    void await_resume() const noexcept {}

private:
    Task::Ready ready_;
};

Wait seconds(double duration);

}  // namespace bingo
