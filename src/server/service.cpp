#include "server/service.h"

#include <fmt/chrono.h>

#include <ctime>

namespace server {

namespace {

reply found(std::optional<std::string> text) {
    return text ? reply{status::ok, std::move(*text)} : reply{status::not_found};
}

} // namespace

service::service(const std::filesystem::path& home)
    : published_(home / "public"), uploads_(home / "uploads.db"),
      writer_([this](std::span<const upload> batch) { uploads_.store(batch); }) {}

reply service::answer(const request& asked) {
    return std::visit([this](const auto& kind) { return this->serve(kind); }, asked);
}

reply service::serve(const refusal& asked) {
    return {asked.reason};
}

// In UTC wherever the server stands, so that the day turns at 09:00 in Korea.
reply service::serve(const tell_time& /*asked*/) {
    return {status::ok, fmt::format("{:%Y%m%d%H%M%S}", fmt::gmtime(std::time(nullptr)))};
}

reply service::serve(const read_published& asked) const {
    return found(published_.read(asked.path));
}

reply service::serve(const read_board& /*asked*/) {
    return {status::ok, uploads_.board()};
}

// An upload is answered once the commit that holds it is on disk.
reply service::serve(const write_board& asked) {
    writer_.write(asked).get();
    return {};
}

reply service::serve(const read_category& asked) {
    return found(uploads_.category(asked.key));
}

reply service::serve(const write_category& asked) {
    writer_.write(asked).get();
    return {};
}

} // namespace server
