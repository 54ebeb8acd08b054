// A few threads that lend the frame loop a hand with a large repaint or a batch of pictures. Cheap boxes have several
// weak cores.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bingo::platform {

class Crew {
public:
    // Calls job(0) to job(count - 1), on this thread and on the crew's, and returns when all are done.
    // The jobs must not throw.
    void share(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void hire();
    void assist(const std::stop_token& stop);
    void work();

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::condition_variable idle_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    int busy_ = 0;
    // Last, so that they have ended before the rest goes.
    std::vector<std::jthread> threads_;
};

}  // namespace bingo::platform
