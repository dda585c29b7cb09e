/*
 * Gathers uploads from many threads and stores them in batches on one. An upload and its promise
 * are queued under the same lock and swapped out together, so the outcome of a batch settles
 * exactly the futures of its uploads.
 */
#include "server/writer.h"

#include <utility>

namespace server {

writer::writer(commit store) : store_(std::move(store)), thread_([this] { run(); }) {}

writer::~writer() {
    {
        const std::scoped_lock mine{turn_};
        closing_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

std::future<void> writer::write(upload given) {
    std::future<void> stored;
    {
        const std::scoped_lock mine{turn_};
        waiting_.push_back(std::move(given));
        stored = promised_.emplace_back().get_future();
    }
    queued_.notify_one();
    return stored;
}

void writer::run() {
    std::vector<upload> batch;
    std::vector<std::promise<void>> promised;
    while (true) {
        {
            std::unique_lock mine{turn_};
            queued_.wait(mine, [this] { return closing_ || !waiting_.empty(); });
            // Closing ends the loop only once nothing waits; what is still queued is stored first.
            if (waiting_.empty()) return;
            batch = std::exchange(waiting_, {});
            promised = std::exchange(promised_, {});
        }
        // The lock is released by now, so others can queue while the batch is stored.
        try {
            store_(batch);
            for (auto& each : promised) each.set_value();
        } catch (...) {
            for (auto& each : promised) each.set_exception(std::current_exception());
        }
    }
}

} // namespace server
