/*
 * Keeps a folder of plain text files that are read afresh at each request. The constructor first
 * narrows access to what is already there, then fills in the files that are missing. Reading goes
 * straight to the disk, so an edited file counts without a restart.
 */
#include "server/published.h"

#include "server/system.h"

#include <random>

namespace server {

namespace {

constexpr auto current_version = "1.0.928";

std::string random_load_code() {
    // Both bounds are included, so the code has eight digits and no leading zero.
    std::random_device entropy;
    return std::to_string(std::uniform_int_distribution{10'000'000, 99'999'999}(entropy));
}

} // namespace

published::published(std::filesystem::path folder) : folder_(std::move(folder)) {
    create_directories(folder_ / "coupon");
    // An older start left them open to every user.
    keep_private(folder_);
    const std::filesystem::recursive_directory_iterator all{folder_,
                                                            std::filesystem::directory_options::skip_permission_denied};
    for (const auto& each : all) keep_private(each.path());
    provide("version/version_up.txt", current_version);
    provide("blacklist/blacklist.txt", "");
    for (const std::string slot : {"0", "1", "2"})
        provide("load_key/load_open_key" + slot + ".txt", random_load_code());
}

std::optional<std::string> published::read(const std::string& path) const {
    // Strips every trailing CR and LF, so "1.0\r\n\n" gives "1.0".
    auto text = read_file(folder_ / path);
    while (text && (text->ends_with('\n') || text->ends_with('\r'))) text->pop_back();
    return text;
}

void published::provide(const std::string& path, const std::string& text) const {
    const auto file = folder_ / path;
    // A file that exists stays as it is, so edits and load codes outlast a restart.
    if (exists(file)) return;
    create_directories(file.parent_path());
    write_file(file, text, owner_reads);
}

} // namespace server
