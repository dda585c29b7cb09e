// Any request to the server, as "METHOD TARGET", a line end and the body. What is let through must be safe to serve.
#include "fuzz/target.h"
#include "server/request.h"

#include <stdexcept>

namespace {

using namespace server;

std::string_view take_until(std::string_view& text, char end) {
    const auto taken = text.substr(0, text.find(end));
    // The end mark is dropped too, so "GET /a" cut at the blank leaves "/a". Without a mark the
    // whole text is taken, and the min keeps the removal within its length.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

bool is_safe(category_key key) {
    return key.code_id >= 100'000'000'000 && key.code_id <= 999'999'999'999 && key.number >= 0 && key.number <= 8;
}

struct is_safe_to_serve {
    bool operator()(const read_published& asked) const {
        constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyz0123456789_/";
        // The first character outside the plain set must be the dot of the ending: in "a/b.txt"
        // that is place 3, which is 7 - 4. An earlier dot, as in "../b.txt", is found sooner and
        // fails.
        return asked.path.ends_with(".txt") && !asked.path.starts_with('/') &&
               asked.path.find_first_not_of(plain) == asked.path.size() - 4;
    }
    bool operator()(const write_board& asked) const { return is_board(asked.text); }
    bool operator()(const read_category& asked) const { return is_safe(asked.key); }
    bool operator()(const write_category& asked) const { return is_safe(asked.key); }
    // The overloads above win for their own types, so this takes just the remaining requests.
    bool operator()(const auto& /*harmless*/) const { return true; }
};

} // namespace

void fuzz(std::string_view input) {
    const auto method = take_until(input, ' ');
    const auto target = take_until(input, '\n');
    // The two calls above have cut the method and the target off the input, so what is left is the
    // body.
    if (!std::visit(is_safe_to_serve{}, understand(method, target, input))) throw std::logic_error{"an unsafe request"};
}
