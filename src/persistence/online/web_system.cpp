/*
 * Runs the game's date on from the server's clock, and holds an icon back until the server has
 * confirmed the version. on_http stores either answer and starts a pause of one frame before it is
 * used. The time then waits for the village, where on_step passes it to catch_up and starts the
 * tick. A verdict of current is left for let_through, while on_end_step turns the others into a
 * notice.
 */
#include "persistence/online/web_system.h"

#include "core/fonts.h"
#include "core/game.h"
#include "persistence/online/game_clock.h"

namespace dornwick {

namespace {

constexpr std::string_view time_path = "time/time_internet.php";
constexpr std::string_view version_path = "version/version_up.txt";

} // namespace

version_check check_version(std::string_view latest) {
    const auto digits = digits_of(latest);
    // Text without a digit is no version. An empty answer passes this test and is left to the
    // comparison below.
    if (digits.empty() && !latest.empty()) return version_check::failed;
    const auto number = parse_real(digits);
    // "1.0.929" becomes 10929, above the 10928 of this game, and so means outdated.
    return number && number <= parse_real(digits_of(game_version)) ? version_check::current : version_check::outdated;
}

web_system::web_system() {
    depth = -800;
    persistent = true;
}

void web_system::on_create() {
    time_request_ = game().ports.http.get(time_path);
    version_request_ = game().ports.http.get(version_path);
}

void web_system::on_http(const http_answer& answer) {
    const bool usable = answer.ok() && game().ports.http.connected();
    if (answer.id == time_request_ && usable) {
        server_time_ = read_server_time(answer.body);
        time_pause_.set(1);
    } else if (answer.id == version_request_ && target_name_) {
        // A failed request still gives a verdict, or the icon would wait for ever.
        wed_open_ = usable ? check_version(answer.body) : version_check::failed;
        version_pause_.set(1);
    }
}

// Only in the village is it certain that the saved game has been loaded.
void web_system::on_step() {
    if (!server_time_ || time_pause_.running() || !game().in_village()) return;
    catch_up(game(), *server_time_);
    // Forgotten once used, so that one answer is caught up with only once.
    server_time_.reset();
    tick_.set(1);
}

void web_system::tick() {
    // Sets itself again, which keeps the seconds coming.
    tick_.set(frames_per_second);
    if (auto& date = game().state.date) date = add_seconds(*date, 1);
}

void web_system::wait_at_gate(actor& icon) {
    // A verdict given to another icon must not let this one through.
    if (!target_name_.is(icon)) clear_gate();
    target_name_ = icon;
    version_request_ = game().ports.http.get(version_path);
}

bool web_system::let_through(const actor& icon) {
    if (!target_name_.is(icon) || verdict() != version_check::current) return false;
    clear_gate();
    return true;
}

void web_system::on_end_step() {
    const auto found = verdict();
    if (!found || found == version_check::current) return;
    clear_gate();
    const auto& texts = game().texts;
    game().m_s(message::notice,
               {texts.basics("web_error_title"),
                texts.basics(found == version_check::outdated ? "version_error_guide" : "web_error_guide"),
                texts.basics("coupon_error_ok"), texts.basics("coupon_error_no")});
}

// A slow answer waits for whatever the player has opened meanwhile: stacked popups would share their presses.
std::optional<version_check> web_system::verdict() const {
    return target_name_ && !version_pause_.running() && !game().popup_open() ? wed_open_ : std::nullopt;
}

void web_system::clear_gate() {
    target_name_ = {};
    wed_open_.reset();
}

void web_system::draw(canvas& screen) const {
    if (game().room() != room_id::start) return;
    screen.sprite(spr::version, {320, 352});
    screen.text({397, 355}, game_version, label(font_maker_ext_kov));
}

} // namespace dornwick
