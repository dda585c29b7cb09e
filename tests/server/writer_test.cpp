/*
 * Tests how the writer groups queued uploads into commits and passes on their outcome. A disk that
 * holds up its first commit lets a test queue more uploads while that one is under way, so the
 * groups don't hang on timing. Afterwards the futures tell which uploads failed, and the record of
 * the disk tells how they were grouped.
 */
#include "server/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace server {

namespace {

using commits = std::vector<std::vector<std::string>>;

upload category(std::string text) {
    return write_category{{123456789012, 0}, std::move(text)};
}

// Keeps the texts of each commit, and fails one that holds "full". Its first commit waits until it is let go, so that
// more can queue meanwhile.
class slow_disk {
public:
    void commit(std::span<const upload> batch) {
        // done is still empty only in the first commit, so later ones run without a wait.
        if (done.empty()) {
            first_begun_.set_value();
            let_go_.get_future().wait();
        }
        auto& texts = done.emplace_back();
        for (const auto& each : batch) texts.push_back(std::get<write_category>(each).text);
        // Thrown after the texts are recorded, so a failed commit also shows in done.
        if (std::ranges::find(texts, "full") != texts.end()) throw std::runtime_error{"the disk is full"};
    }
    void await_first() { first_begun_.get_future().wait(); }
    void let_go() { let_go_.set_value(); }

    commits done;

private:
    std::promise<void> first_begun_;
    std::promise<void> let_go_;
};

} // namespace

TEST(server_writer, commits_together_what_queued_meanwhile_and_fails_all_of_a_failed_commit) {
    slow_disk disk;
    writer queue{[&](std::span<const upload> batch) { disk.commit(batch); }};
    auto first = queue.write(category("a"));
    // Until the first commit has begun, b could still join a in it.
    disk.await_first();
    std::vector<std::future<void>> failing;
    for (const auto* text : {"b", "full", "c"}) failing.push_back(queue.write(category(text)));
    disk.let_go();

    EXPECT_NO_THROW(first.get());
    for (auto& each : failing) EXPECT_THROW(each.get(), std::runtime_error);
    EXPECT_NO_THROW(queue.write(category("d")).get());
    EXPECT_EQ(disk.done, (commits{{"a"}, {"b", "full", "c"}, {"d"}}));
}

TEST(server_writer, writes_what_has_queued_before_it_goes) {
    slow_disk disk;
    std::vector<std::future<void>> written;
    {
        writer queue{[&](std::span<const upload> batch) { disk.commit(batch); }};
        written.push_back(queue.write(category("a")));
        disk.await_first();
        for (const auto* text : {"b", "c"}) written.push_back(queue.write(category(text)));
        disk.let_go();
    }
    // A wait of zero only asks: nothing may be left to do once the writer is gone.
    for (auto& each : written) EXPECT_EQ(each.wait_for(std::chrono::seconds{0}), std::future_status::ready);
    EXPECT_EQ(disk.done, (commits{{"a"}, {"b", "c"}}));
}

} // namespace server
