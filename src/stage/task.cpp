/*
 * Resumes a coroutine once its wait is over and passes on what it threw.
 */
#include "stage/task.hpp"

namespace bingo {

void Task::advance(double frameTime) {
    if (over()) return;
    promise_type& promise = handle_.promise();
    // A new task has no condition yet, so its first advance runs at once.
    if (promise.ready && !promise.ready(frameTime)) return;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
}

bool Task::over() const {
    const auto& subject = handle_.promise().subject;
    // With its subject gone a task counts as over, since resuming it could touch a destroyed
    // object.
    return handle_.done() || (subject && !*subject);
}

Wait seconds(double duration) {
    // The closure counts down its own copy: 1 s in frames of 0.4 s ends at the third.
    return Wait([duration](double frameTime) mutable { return (duration -= frameTime) <= 0; });
}

}  // namespace bingo
