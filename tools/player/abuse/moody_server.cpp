/*
 * Plays the web server in memory, behind the http port. post works out the answer at once through
 * serve, spoils it if the mood is bad and queues it with a delay; poll counts the delays down and
 * hands over what is due. change_mood draws a new mood and coupon and empties the queue, while the
 * uploads and the date live on, so a later launch can fetch what an earlier one sent.
 */
#include "player/abuse/moody_server.h"

#include "core/tables.h"
#include "engine/strings.h"
#include "persistence/online/web_system.h"
#include "player/abuse/mangle.h"

namespace dornwick {

namespace {

constexpr std::string_view board_path = "ranking_system/name.txt";

std::string two_digits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void moody_server::change_mood() {
    // The numbers are running totals: good has 50 in a hundred, bad 30, silent 10 and offline 10.
    constexpr auto moods =
        std::to_array<weighted<mood>>({{50, mood::good}, {80, mood::bad}, {90, mood::silent}, {100, mood::offline}});
    mood_ = pick(moods, random_.percent());
    coupon_ = "GIFT" + std::to_string(random_.between(1, 60));
    under_way_.clear();
}

request_id moody_server::post(std::string_view path, std::string body) {
    // The count goes on through changes of mood, so an id isn't given out twice.
    const request_id id{++sent_};
    // The caller gets an id but nothing is queued, although connected() still says yes: it has to
    // manage without an answer.
    if (mood_ == mood::silent) return id;
    http_answer answer{id};
    if (mood_ != mood::offline) {
        const auto text = serve(path, body);
        answer = {id, true, text ? 200 : 404, text.value_or("")};
        if (mood_ == mood::bad && random_.chance(30)) spoil(answer);
    }
    // Delays are drawn for each request, so a later one may be answered first. An offline request
    // is queued too, with only its id filled in.
    under_way_.push_back({random_.between(0, random_.chance(90) ? 5 : 300), std::move(answer)});
    return id;
}

std::vector<http_answer> moody_server::poll() {
    std::vector<http_answer> arrived;
    for (auto& [frames_left, answer] : under_way_) {
        // A delay of 0 arrives at the next poll, one of 5 at the sixth. Answers moved out here are
        // erased below by their count alone.
        if (--frames_left < 0) arrived.push_back(std::move(answer));
    }
    std::erase_if(under_way_, [](const pending& each) { return each.frames_left < 0; });
    return arrived;
}

std::optional<std::string> moody_server::serve(std::string_view path, const std::string& body) {
    if (path.starts_with("time/")) return time();
    if (path.starts_with("version/")) return std::string{game_version};
    if (path.starts_with("blacklist/")) return "123456789012.";
    if (path.starts_with("load_key/")) return std::string{load_code};
    if (path.starts_with("coupon/code_id")) return "100000000000";
    if (path.starts_with("coupon/coupon")) return coupon_;
    if (path.starts_with("coupon/item")) return coupon_goods();
    if (contains(path, "?name=")) {
        uploads_[std::string{board_path}] = path.substr(path.find('=') + 1);
        return "";
    }
    if (path == "data/data_upload.php") {
        const auto id = body.find('=') + 1;
        const auto text = body.find("info") + std::string_view{"info0"}.size();
        // The body must have "=" before the id, then "info" and one more character. From
        // "x=abinfo1xyz" come id 2 and text 9, so "xyz" is stored under "data/ab/info1.txt".
        uploads_["data/" + body.substr(id, text - id).insert(text - id - 5, "/") + ".txt"] = body.substr(text);
        return "";
    }
    const auto found = uploads_.find(path);
    return found == uploads_.end() ? std::nullopt : std::optional{found->second};
}

// Days pass between launches, and now and then the clock is put back.
std::string moody_server::time() {
    // The clock moves at each request for it, even at several within one launch.
    date_ += random_.real(-0.5, 3);
    const date_parts now = parts_of(date_);
    std::string text = std::to_string(now.year);
    // The padding keeps every part at its place: the date_ set in the header would read
    // 20260115120000.
    for (const int part : {now.month, now.day, now.hour, now.minute, now.second}) text += two_digits(part);
    return text;
}

std::string moody_server::coupon_goods() {
    // The letter tells which table the id is from, and the count follows the point, as in "i7.2".
    const std::string goods = random_.chance(20)
                                  ? "p" + std::to_string(static_cast<int>(random_.one_of(data_.table_unit.rows()).id))
                                  : "i" + std::to_string(static_cast<int>(random_.one_of(data_.table_item.rows()).id));
    return goods + "." + std::to_string(random_.between(1, 3));
}

void moody_server::spoil(http_answer& answer) {
    switch (random_.between(0, 5)) {
    case 0: answer = {answer.id}; break;
    case 1: answer.status = random_.one_of({204, 301, 404, 500}); break;
    case 2: answer.body = rubbish(random_); break;
    // Takes three of the six cases, so half of the spoiled answers keep their status and have only
    // their body mangled.
    default: answer.body = mangled(answer.body, random_);
    }
}

} // namespace dornwick
