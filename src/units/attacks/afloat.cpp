#include "units/attacks/afloat.h"

#include "core/game.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace dornwick {

namespace {

constexpr std::int64_t frames_seen = 30; // until a number has faded to half; older ones may be covered
// The offsets that a number may take, in whole pixels, rather upward: one moved down would rise into those born after
// it. Far enough to find room in the heap of a great fight; the nearest free place is taken, so elsewhere they stay
// close.
constexpr int spread_left = -40;
constexpr int spread_top = -40;
constexpr int spread_right = 40;
constexpr int spread_bottom = 12;

// From 0 outward to both limits, one way and the other by turns.
template <int least, int most>
constexpr auto outward() {
    std::array<int, most - least + 1> steps{};
    std::size_t next = 0;
    steps.at(next++) = 0;
    for (int step = 1; step <= std::max(-least, most); ++step) {
        if (-step >= least) steps.at(next++) = -step;
        if (step <= most) steps.at(next++) = step;
    }
    return steps;
}
constexpr auto rises_tried = outward<spread_top, spread_bottom>();
constexpr auto shifts_tried = outward<spread_left, spread_right>();

// Where a count of pixels that is never below 0 stands in a row or a list.
constexpr std::size_t index(int pixels) {
    return static_cast<std::size_t>(pixels);
}

// A box in whole pixels; includes its left and top edges, excludes the other two.
struct pixel_box {
    int left;
    int top;
    int right;
    int bottom;

    static pixel_box of(const rect& area) {
        const auto pixel = [](double at) { return static_cast<int>(std::lround(at)); };
        return {pixel(area.left), pixel(area.top), pixel(area.right), pixel(area.bottom)};
    }
    pixel_box moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    int width() const { return right - left; }
};

// The pixels of the view and of a margin round it that the numbers afloat take, a bit each; outside it, all is clear.
class pixel_field {
public:
    void clear(const rect& view) {
        left_ = static_cast<int>(std::floor(view.left)) - margin;
        top_ = static_cast<int>(std::floor(view.top)) - margin;
        words_ = (static_cast<int>(std::ceil(view.width())) + 2 * margin + 63) / 64;
        height_ = static_cast<int>(std::ceil(view.height())) + 2 * margin;
        bits_.assign(index(words_ * height_), 0);
    }

    void take(const pixel_box& area) {
        const pixel_box in = area.moved(-left_, -top_);
        const int top = std::max(in.top, 0);
        const int bottom = std::min(in.bottom, height_);
        const int right = std::min(in.right, 64 * words_);
        for (int x = std::max(in.left, 0); x < right;) {
            const int from = x % 64;
            const int to = std::min(64, from + right - x);
            const std::uint64_t run = to - from == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (to - from)) - 1);
            for (int y = top; y < bottom; ++y) bits_[index(y * words_ + x / 64)] |= run << from;
            x += to - from;
        }
    }

    // The 128 pixels of row `y` from `left` on.
    std::bitset<128> window(int left, int y) const {
        using wide = std::bitset<128>;
        return wide{bits_from(left, y)} | wide{bits_from(left + 64, y)} << 64;
    }

private:
    static constexpr int margin = 64;

    std::uint64_t bits_from(int left, int y) const {
        const int row = y - top_;
        const int x = left - left_;
        if (row < 0 || row >= height_) return 0;
        const int first = x >= 0 ? x / 64 : (x - 63) / 64;
        const int shift = x - 64 * first;
        const auto word = [&](int at) { return at >= 0 && at < words_ ? bits_[index(row * words_ + at)] : 0; };
        return shift == 0 ? word(first) : word(first) >> shift | word(first + 1) << (64 - shift);
    }

    int left_ = 0;
    int top_ = 0;
    int words_ = 0;
    int height_ = 0;
    std::vector<std::uint64_t> bits_; // row by row
};

// The pixels round a birth that others take, a bit each and a row from the top of its spread down, so that every
// place that it may take is tried.
class taken_pixels {
public:
    using row = std::bitset<128>; // the spread, and a number of up to 7 digits

    // Spreading takes it no farther out of the view than it was born.
    taken_pixels(const pixel_box& home, const pixel_box& view)
        : corner_x_{home.left + spread_left}, corner_y_{home.top + spread_top}, home_{home.moved(-corner_x_,
                                                                                                 -corner_y_)},
          reach_{std::max(spread_left, std::min(0, view.left - home.left)),
                 std::max(spread_top, std::min(0, view.top - home.top)),
                 std::min(spread_right, std::max(0, view.right - home.right)),
                 std::min(spread_bottom, std::max(0, view.bottom - home.bottom))},
          rows_(index(home_.bottom + spread_bottom)) {}

    taken_pixels(const pixel_box& home, const pixel_box& view, const pixel_field& field) : taken_pixels{home, view} {
        for (std::size_t y = 0; y < rows_.size(); ++y) {
            rows_[y] = field.window(corner_x_, corner_y_ + static_cast<int>(y));
        }
    }

    void take(const pixel_box& area) {
        const pixel_box taken = area.moved(-corner_x_, -corner_y_);
        const int left = std::max(taken.left, 0);
        const int right = std::min(taken.right, static_cast<int>(row{}.size()));
        const int top = std::max(taken.top, 0);
        const int bottom = std::min(taken.bottom, static_cast<int>(rows_.size()));
        if (right <= left || bottom <= top) return;
        const row pixels = run(right - left) << index(left);
        for (int y = top; y < bottom; ++y) rows_[index(y)] |= pixels;
    }

    // The nearest offset at which the one being born leaves every taken pixel clear, if there is one.
    std::optional<point> nearest_clear() const {
        std::optional<point> nearest;
        int nearest_distance = std::numeric_limits<int>::max();
        const int width = home_.width();
        const row starts = run(reach_.right - reach_.left + 1) << index(home_.left + reach_.left);
        for (const int dy : rises_tried) {
            if (dy * dy >= nearest_distance) break;
            if (dy < reach_.top || dy > reach_.bottom) continue;
            // Bit x: the pixels from x on, as many as it is wide, are all clear in its rows.
            row clear = ~taken_in(home_.top + dy, home_.bottom + dy);
            for (int checked = 1; checked < width;) {
                const int step = std::min(checked, width - checked);
                clear &= clear >> index(step);
                checked += step;
            }
            if ((clear & starts).none()) continue;
            for (const int dx : shifts_tried) {
                if (dx * dx + dy * dy >= nearest_distance) break;
                if (dx >= reach_.left && dx <= reach_.right && clear.test(index(home_.left + dx))) {
                    nearest = point{static_cast<double>(dx), static_cast<double>(dy)};
                    nearest_distance = dx * dx + dy * dy;
                    break;
                }
            }
        }
        return nearest;
    }

    // The offset at which the one being born covers the fewest taken pixels. It is wanted only in a thick crowd, and
    // there often, so it is tried on a lattice of 8 pixels over the lower part of the spread. A pixel is taken however
    // many cover it, so where several places are as covered, they take turns: the crowd is spread over them, not
    // heaped on one place.
    point least_covered(std::size_t turn) const {
        constexpr int lattice = 8;
        const auto in_reach = [&](int dx, int dy) {
            return dx >= reach_.left && dx <= reach_.right && dy >= reach_.top && dy <= reach_.bottom;
        };
        std::size_t places = 0;
        for (int dy = -2 * lattice; dy <= spread_bottom; dy += lattice) {
            for (int dx = spread_left; dx <= spread_right; dx += lattice) places += in_reach(dx, dy) ? 1 : 0;
        }
        const row own = run(home_.width());
        point least;
        std::pair fewest{std::numeric_limits<std::size_t>::max(), places};
        std::size_t place = 0;
        for (int dy = -2 * lattice; dy <= spread_bottom; dy += lattice) {
            for (int dx = spread_left; dx <= spread_right; dx += lattice) {
                if (!in_reach(dx, dy)) continue;
                const std::pair here{
                    covered(own << index(home_.left + dx), home_.top + dy, home_.bottom + dy, fewest.first),
                    (place++ + places - turn % places) % places};
                if (here < fewest) {
                    least = {static_cast<double>(dx), static_cast<double>(dy)};
                    fewest = here;
                }
            }
        }
        return least;
    }

private:
    static row run(int width) { return ~row{} >> (row{}.size() - index(width)); }

    row taken_in(int top, int bottom) const {
        row taken;
        for (int y = top; y < bottom; ++y) taken |= rows_[index(y)];
        return taken;
    }

    // How many pixels of `there` are taken in every other one of those rows, which is enough to compare two places;
    // or, once that is more than `enough`, some of them.
    std::size_t covered(const row& there, int top, int bottom, std::size_t enough) const {
        std::size_t taken = 0;
        for (int y = top; y < bottom && taken <= enough; y += 2) {
            taken += (rows_[index(y)] & there).count();
        }
        return taken;
    }

    int corner_x_;
    int corner_y_;
    pixel_box home_;  // from the corner
    pixel_box reach_; // the offsets that it may take
    std::vector<row> rows_;
};

// Where the numbers and level-up pictures of the last frames were born, and what they take of the field in this frame,
// kept in one place, since a fight brings hundreds of them.
class births final : public actor {
public:
    births() {
        persistent = true;
        visible = false;
    }

    void on_room_start() override {
        recent_.clear();
        frame_ = -1;
        crowded_ = 0;
    }

    // What those afloat take round a birth: all of them, or all but the level-up pictures.
    taken_pixels taken_round(const pixel_box& home, bool level_up) {
        renew();
        const auto view = pixel_box::of(game().view_area());
        if (!level_up) return taken_pixels{home, view, field_};
        taken_pixels taken{home, view};
        for (const auto& [area, frame, of_level_up] : recent_) {
            if (!of_level_up) taken.take(area.moved(0, static_cast<int>(frame - frame_)));
        }
        return taken;
    }

    // Counts the births that found no clear place, so that the least covered places take turns.
    std::size_t next_crowded() { return crowded_++; }

    void add(const pixel_box& area, bool level_up) {
        recent_.push_back({area, frame_, level_up});
        field_.take(area);
    }

private:
    struct birth {
        pixel_box area;
        std::int64_t frame;
        bool level_up;
    };

    // Once a frame: those that have faded are forgotten, and the others have risen.
    void renew() {
        if (frame_ == game().frame()) return;
        frame_ = game().frame();
        std::erase_if(recent_, [&](const birth& each) { return frame_ - each.frame >= frames_seen; });
        field_.clear(game().view_area());
        for (const auto& [area, frame, level_up] : recent_) {
            field_.take(area.moved(0, static_cast<int>(frame - frame_)));
        }
    }

    std::vector<birth> recent_;
    std::int64_t frame_ = -1;
    std::size_t crowded_ = 0;
    pixel_field field_;
};

} // namespace

point spread_afloat(game& game, const rect& home, bool level_up) {
    auto& born = game.create_unless_exists<births>();
    const auto home_pixels = pixel_box::of(home);
    const taken_pixels others = born.taken_round(home_pixels, level_up);
    const auto clear = others.nearest_clear();
    const point best = clear ? *clear : others.least_covered(born.next_crowded());
    born.add(home_pixels.moved(static_cast<int>(best.x), static_cast<int>(best.y)), level_up);
    return best;
}

} // namespace dornwick
