/*
 * Spreads numbered jobs over the calling thread and a few helpers, which are started at the first
 * need and then sleep in `assist`. `share` posts a job under the mutex, and every thread takes the
 * next index from one atomic counter in `work` until none is left. Only one `share` may run at a
 * time, since there is one set of fields for the job.
 */
#include "platform/draw/crew.hpp"

#include <algorithm>

namespace bingo::platform {
namespace {

constexpr unsigned mostThreads = 4;

}  // namespace

void Crew::share(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count < 2) return count == 1 ? job(0) : void();
    if (threads_.empty()) hire();
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = 0;
    lock.unlock();
    posted_.notify_all();

    work();
    lock.lock();
    // The indices have all been taken by now, but helpers may still be working on theirs. The job
    // belongs to the caller, so none may be using it after the return.
    idle_.wait(lock, [this] { return busy_ == 0; });
}

void Crew::hire() {
    // Eight cores give three helpers beside the caller. An unknown number, reported as 0, gives
    // none, and the caller does all the work.
    static const unsigned cores = std::min(mostThreads, std::thread::hardware_concurrency());
    for (unsigned i = 1; i < cores; ++i) threads_.emplace_back([this](const std::stop_token& stop) { assist(stop); });
}

void Crew::assist(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return next_ < count_; })) {
        ++busy_;
        lock.unlock();
        work();
        lock.lock();
        if (--busy_ == 0) idle_.notify_one();
    }
}

void Crew::work() {
    for (std::size_t index = next_++; index < count_; index = next_++) (*job_)(index);
}

}  // namespace bingo::platform
