// What a running process costs, as the kernel counts it. Each throws once the process has ended.
#pragma once

#include <ctime>
#include <iterator>

#include <sys/types.h>

#include "host/temp_folder.hpp"

namespace bingo::host {

inline double processorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Of a kind such as "Pss", which shares libraries out among their users, or "Anonymous", which is the process's own.
inline double megabytes(pid_t process, const std::string& kind) {
    const std::string totals = contentsOf("/proc/" + std::to_string(process) + "/smaps_rollup");
    const std::size_t line = totals.find("\n" + kind + ":");
    if (line == std::string::npos) throw std::runtime_error("the program has ended");
    return std::stod(totals.substr(line + kind.size() + 2)) * 1024 / 1e6;
}

// "task" counts the threads and "fd" the file descriptors.
inline int entries(pid_t process, const std::string& list) {
    const std::filesystem::directory_iterator all("/proc/" + std::to_string(process) + "/" + list);
    return static_cast<int>(std::distance(begin(all), end(all)));
}

}  // namespace bingo::host
