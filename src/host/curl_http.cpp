/*
 * Carries out HTTPS requests on one libcurl multi handle, with no thread of its own. A request is
 * prepared as a transfer in in_flight_ and then handed to libcurl, but its bytes move only while
 * advance runs, from poll or wait. Ended and late transfers leave the list there and become
 * entries in answers_, which the next poll hands out. A request that can't be started gets an id
 * all the same and comes back as an uncompleted answer, so callers meet failure in one place.
 */
#include "host/curl_http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace host {

using namespace engine;

namespace {

std::string host_of(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
    char* name = nullptr;
    if (!address.starts_with("https://") || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
        throw std::runtime_error{"the server's address must have the form https://host[:port], not " + address};
    }
    // The string is made before the temporary pointer frees libcurl's copy of the name.
    return std::unique_ptr<char, decltype(&curl_free)>{name, curl_free}.get();
}

// Only digits and dots may follow "127.", or a host name such as "127.example" would pass for this
// machine.
bool is_loopback(std::string_view name) {
    return name == "localhost" || name == "[::1]" ||
           (name.starts_with("127.") && name.find_first_not_of("0123456789.") == std::string_view::npos);
}

bool has_network() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true; // a request will tell
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces{first, freeifaddrs};
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // True only if the interface is running and is not the loopback: both bits are kept, and
        // just the first may be set.
        const bool leads_out = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (leads_out && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

// A given file must be the sole source of trust, so the folder of system certificates is switched
// off with it. Without a file the folder is preferred, and where libcurl has none its defaults
// stay.
void choose_authorities(CURL* handle, const std::string& certificate_file) {
    if (!certificate_file.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, certificate_file.c_str());
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    } else if (curl_version_info(CURLVERSION_NOW)->capath) {
        // The folder is read as needed. Parsing the bundle of the same certificates would take several frames.
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    }
}

} // namespace

struct curl_http::transfer {
    static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, transfer* self) {
        // Taking fewer bytes than offered makes libcurl end the transfer with an error, so an
        // answer that is too long arrives as uncompleted. One of exactly size_limit bytes still
        // passes.
        if (self->answer.body.size() + count > self->size_limit) return 0;
        self->answer.body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::size_t size_limit = 0;
    clock::time_point deadline;
    std::string posted;
    http_answer answer;
    bool over = false;
};

// The address is checked before the multi handle is made, because a constructor that throws never
// gets to the destructor that would release it.
curl_http::curl_http(server_settings server) : server_(std::move(server)) {
    if (!server_.address.empty()) {
        on_this_machine_ = is_loopback(host_of(server_.address));
        if (!server_.address.ends_with('/')) server_.address += '/';
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, server_.connections);
}

curl_http::~curl_http() {
    // Each handle must leave the multi handle before it is freed. The list is emptied by hand,
    // since as a member it would outlive curl_global_cleanup.
    for (const auto& each : in_flight_) curl_multi_remove_handle(multi_, each.handle.get());
    in_flight_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

bool curl_http::connected() const {
    return on_this_machine_ || (!server_.address.empty() && has_network());
}

request_id curl_http::get(std::string_view path) {
    return send(prepare(path));
}

request_id curl_http::post(std::string_view path, std::string body) {
    transfer& request = prepare(path);
    // libcurl doesn't copy the posted bytes, so they live in the transfer until it ends. The
    // explicit size lets a body contain zero bytes.
    request.posted = std::move(body);
    curl_easy_setopt(request.handle.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.posted.size()));
    curl_easy_setopt(request.handle.get(), CURLOPT_POSTFIELDS, request.posted.data());
    return send(request);
}

curl_http::transfer& curl_http::prepare(std::string_view path) {
    // libcurl keeps a pointer to the transfer, and a list never moves its elements when others
    // come and go.
    transfer& request = in_flight_.emplace_back();
    request.size_limit = server_.size_limit;
    request.deadline = clock::now() + server_.time_limit;
    request.answer.id = request_id{++sent_};

    // libcurl verifies the certificate and the host, and follows no redirect, unless it is told otherwise.
    CURL* handle = request.handle.get();
    if (path.starts_with('/')) path.remove_prefix(1);
    curl_easy_setopt(handle, CURLOPT_URL, (server_.address + std::string{path}).c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // giving up never waits for a name lookup that hangs
    if (on_this_machine_) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    choose_authorities(handle, server_.certificate_file);
    return request;
}

request_id curl_http::send(transfer& request) {
    // A transfer that is over from the start waits in the list for the next advance, which turns
    // it into an answer.
    request.over = server_.address.empty() || curl_multi_add_handle(multi_, request.handle.get()) != CURLM_OK;
    return request.answer.id;
}

void curl_http::advance() {
    if (in_flight_.empty()) return;
    int left = 0;
    curl_multi_perform(multi_, &left);
    while (const CURLMsg* news = curl_multi_info_read(multi_, &left)) {
        // The search can't fail, because a handle leaves libcurl and the list together.
        auto& done = *std::ranges::find(in_flight_, news->easy_handle, [](auto& each) { return each.handle.get(); });
        long status = 0;
        curl_easy_getinfo(news->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Completed means that a whole answer came, whatever the server said: a 404 is completed
        // too, with status 404.
        done.answer.completed = news->data.result == CURLE_OK;
        done.answer.status = static_cast<int>(status);
        done.over = true;
    }
    // The time limit is kept here, because libcurl's own doesn't run while a request queues.
    in_flight_.remove_if([&, now = clock::now()](transfer& each) {
        if (!each.over && now < each.deadline) return false;
        curl_multi_remove_handle(multi_, each.handle.get());
        // An uncompleted answer keeps only its id, so that no partial body or status gets out.
        answers_.push_back(each.answer.completed ? std::move(each.answer) : http_answer{each.answer.id});
        return true;
    });
}

std::vector<http_answer> curl_http::poll() {
    advance();
    // The order holds within one poll; a slow older request may still turn up in a later one.
    std::ranges::sort(answers_, {}, &http_answer::id);
    return std::exchange(answers_, {});
}

// In short naps, because libcurl doesn't always wake for a queued request whose turn has come.
void curl_http::wait(clock::time_point until) {
    constexpr long longest_nap = 5; // milliseconds
    for (advance(); !in_flight_.empty() && clock::now() < until; advance()) {
        // Rounding up keeps a remainder of 0.3 ms from becoming a nap of 0, which would spin. The
        // clamp handles a time that has just passed, and brings a far one within the range of int.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - clock::now());
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::clamp<long>(left.count(), 0, longest_nap)), nullptr);
    }
}

} // namespace host
