#include "platform/data_folder.hpp"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_contents.hpp"

namespace bingo::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t compareBlock = std::size_t{64} * 1024;
// Each is synced before the next, so that giving a save up never waits for the disk to take more than this.
constexpr std::size_t writeBlock = std::size_t{4} << 20;

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number_(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int number() const { return number_; }

private:
    int number_;
};

// Block by block, so that a large video is not held in memory twice.
bool holds(const fs::path& path, std::string_view bytes) {
    std::error_code missing;
    if (fs::file_size(path, missing) != bytes.size()) return false;
    std::ifstream file(path, std::ios::binary);
    std::string block;
    for (; !bytes.empty(); bytes.remove_prefix(block.size())) {
        block.resize(std::min(bytes.size(), compareBlock));
        if (!file.read(block.data(), std::ssize(block)) || !bytes.starts_with(block)) return false;
    }
    return true;
}

// The draft always has the same name, so that the next write takes over what a killed one left behind. Its lock keeps
// two writers of one file, in one program or two, from sharing it. A writer that gets the lock only once the draft has
// been renamed or removed opens it again.
Descriptor lockedDraft(const fs::path& draft) {
    for (;;) {
        Descriptor file(draft, O_WRONLY | O_CREAT | O_NOFOLLOW);
        checked(TEMP_FAILURE_RETRY(flock(file.number(), LOCK_EX)));
        struct stat opened {};
        struct stat named {};
        checked(fstat(file.number(), &opened));
        if (lstat(draft.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            checked(ftruncate(file.number(), 0));
            return file;
        }
    }
}

void writeSynced(const Descriptor& file, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty()) {
        std::string_view block = bytes.substr(0, writeBlock);
        bytes.remove_prefix(block.size());
        while (!block.empty()) {
            block.remove_prefix(checked(TEMP_FAILURE_RETRY(::write(file.number(), block.data(), block.size()))));
        }
        if (bytes.empty()) break;
        if (stop.stop_requested()) throw std::system_error(std::make_error_code(std::errc::operation_canceled));
        checked(fdatasync(file.number()));
    }
    checked(fsync(file.number()));
}

void replace(const fs::path& target, std::string_view bytes, const std::stop_token& stop) {
    fs::create_directories(target.parent_path());
    const Descriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
    const fs::path draft = target.native() + ".part";
    const Descriptor file = lockedDraft(draft);
    try {
        writeSynced(file, bytes, stop);
        fs::rename(draft, target);
    } catch (const std::system_error&) {
        // Under the lock still, so that the next writer opens a draft of its own.
        unlink(draft.c_str());
        throw;
    }
    // Some file systems cannot sync a folder; the file is whole either way.
    fsync(folder.number());
}

struct Failure {
    std::string text;
    // Because the program is ending, which is no fault.
    bool givenUp = false;
};

std::string givenUp(const fs::path& target) {
    return fmt::format("gave up writing {}, as the program ends", target.native());
}

// Nothing if the file now holds the bytes.
std::optional<Failure> put(const fs::path& target, std::string_view bytes, const std::stop_token& stop) {
    try {
        if (!holds(target, bytes)) replace(target, bytes, stop);
        return std::nullopt;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_canceled) return Failure{givenUp(target), true};
        return Failure{fmt::format("cannot write {}: {}", target.native(), error.code().message())};
    }
}

void tell(Console& console, const Failure& failure) {
    if (failure.givenUp) {
        console.line(failure.text);
    } else {
        console.failure(failure.text);
    }
}

enum class Outcome { pending, saved, failed };

}  // namespace

// The saving thread, and what it shares with the frame loop. The frame loop alone reports to the console.
class DataFolder::Saver {
public:
    explicit Saver(Console& console)
        : console_(console), worker_([this](const std::stop_token& stop) { work(stop); }) {}
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    ~Saver() {
        worker_.request_stop();
        worker_.join();
        for (Job& job : jobs_) finish(job, Failure{givenUp(job.target), true});
        report();
    }

    std::shared_ptr<const std::atomic<Outcome>> add(fs::path target, std::string bytes) {
        auto outcome = std::make_shared<std::atomic<Outcome>>(Outcome::pending);
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(target), std::move(bytes), outcome});
        arrived_.notify_one();
        return outcome;
    }

    void report() {
        std::vector<Failure> failures;
        {
            const std::lock_guard lock(mutex_);
            failures.swap(failures_);
        }
        for (const Failure& failure : failures) tell(console_, failure);
    }

private:
    struct Job {
        fs::path target;
        std::string bytes;
        std::shared_ptr<std::atomic<Outcome>> outcome;
    };

    void work(const std::stop_token& stop) {
        while (std::optional<Job> job = next(stop)) {
            std::optional<Failure> failure;
            try {
                failure = put(job->target, job->bytes, stop);
            } catch (const std::exception& error) {
                failure = Failure{fmt::format("cannot write {}: {}", job->target.native(), error.what())};
            }
            finish(*job, failure);
        }
    }

    std::optional<Job> next(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // Once the program ends, the saves still waiting are not begun.
        if (!arrived_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    // The failure is told before the outcome, so that whoever sees the outcome can report it.
    void finish(const Job& job, const std::optional<Failure>& failure) {
        if (failure) {
            const std::lock_guard lock(mutex_);
            failures_.push_back(*failure);
        }
        job.outcome->store(failure ? Outcome::failed : Outcome::saved, std::memory_order_release);
    }

    Console& console_;
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Job> jobs_;
    std::vector<Failure> failures_;
    // Last, so that the thread starts once the rest is there.
    std::jthread worker_;
};

class DataFolder::Request : public SaveRequest {
public:
    Request(Saver& saver, std::shared_ptr<const std::atomic<Outcome>> outcome)
        : saver_(saver), outcome_(std::move(outcome)) {}

    std::optional<bool> finished() override {
        const Outcome outcome = outcome_->load(std::memory_order_acquire);
        saver_.report();
        if (outcome == Outcome::pending) return std::nullopt;
        return outcome == Outcome::saved;
    }

private:
    Saver& saver_;
    std::shared_ptr<const std::atomic<Outcome>> outcome_;
};

DataFolder::DataFolder(const fs::path& folder, Console& console) : folder_(fs::absolute(folder)), console_(console) {}

DataFolder::~DataFolder() = default;

bool DataFolder::exists(const std::string& name) const {
    std::error_code missing;
    return fs::is_regular_file(pathOf(name), missing);
}

std::optional<std::string> DataFolder::read(const std::string& name) const {
    return contentsOf(pathOf(name));
}

bool DataFolder::write(const std::string& name, std::string_view bytes) {
    const std::optional<Failure> failure = put(pathOf(name), bytes, {});
    if (failure) tell(console_, *failure);
    return !failure;
}

std::unique_ptr<SaveRequest> DataFolder::save(const std::string& name, std::string bytes) {
    if (!saver_) saver_ = std::make_unique<Saver>(console_);
    return std::make_unique<Request>(*saver_, saver_->add(pathOf(name), std::move(bytes)));
}

void DataFolder::removeFolder(const std::string& name) {
    std::error_code error;
    fs::remove_all(pathOf(name), error);
    if (error) console_.failure(fmt::format("cannot remove {}: {}", pathOf(name).native(), error.message()));
}

void DataFolder::poll() {
    if (saver_) saver_->report();
}

}  // namespace bingo::platform
