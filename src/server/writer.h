// The one thread that writes uploads. It commits whatever has queued while the last commit ran in one transaction,
// so that many uploads share one sync of the disk.
#pragma once

#include "server/request.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace server {

class writer {
public:
    // Stores all of a batch in one transaction, on disk when it returns, or none of it and throws.
    using commit = std::function<void(std::span<const upload> batch)>;

    explicit writer(commit store);
    writer(const writer&) = delete;
    writer& operator=(const writer&) = delete;
    // Once what has queued is written.
    ~writer();

    // Any thread may call it. Ready once the commit that holds the upload is on disk, or with that commit's failure.
    std::future<void> write(upload given);

private:
    void run();

    commit store_;
    std::mutex turn_;
    std::condition_variable queued_;
    std::vector<upload> waiting_;
    std::vector<std::promise<void>> promised_; // one for each that waits
    bool closing_ = false;
    std::thread thread_;
};

} // namespace server
