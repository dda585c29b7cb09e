// The answer to each kind of request.
#pragma once

#include "server/published.h"
#include "server/request.h"
#include "server/uploads.h"
#include "server/writer.h"

namespace server {

struct reply {
    status outcome = status::ok;
    std::string text{};
};

class service {
public:
    explicit service(const std::filesystem::path& home);

    // Any thread may call it. Throws when the disk fails.
    reply answer(const request& asked);

private:
    static reply serve(const refusal& asked);
    static reply serve(const tell_time& asked);
    reply serve(const read_published& asked) const;
    reply serve(const read_board& asked);
    reply serve(const write_board& asked);
    reply serve(const read_category& asked);
    reply serve(const write_category& asked);

    published published_;
    uploads uploads_;
    writer writer_; // ends first, once it has written what has queued
};

} // namespace server
