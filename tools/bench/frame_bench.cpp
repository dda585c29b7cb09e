// What a frame costs undrawn: in the largest fight, in the fullest village, and over a whole day of waves.
#include "bench/scenes.h"
#include "items/get_item.h"
#include "persistence/save.h"
#include "units/attacks/point_text.h"
#include "units/unit.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>

namespace dornwick {

namespace {

// The autosave is timed by itself.
void run_frame_unsaved(game& game) {
    // Used unchecked, so the game must already have its `save`.
    game.first<save>()->data_save_delay = 0;
    game.run_frame();
}

void frame_of_a_fight(benchmark::State& timer) {
    memory_disk disk;
    const bare_game running{disk};
    game& game = *running.played;
    stage_endless_fight(game, static_cast<int>(timer.range()));

    // Taken after the staging and compared after the loop: a fight that shrinks while it is timed
    // would give too low a figure.
    const int fighters = game.count<unit>();
    double numbers = 0;
    for ([[maybe_unused]] auto round : timer) {
        run_frame_unsaved(game);
        numbers += game.count<point_text>();
    }
    timer.counters["fighters"] = fighters;
    timer.counters["numbers_afloat"] = {numbers, benchmark::Counter::kAvgIterations};
    if (game.count<unit>() != fighters) timer.SkipWithError("a fighter has fallen");
}

void frame_of_the_fullest_village(benchmark::State& timer) {
    memory_disk disk;
    const bare_game running{disk};
    game& game = *running.played;
    stage_fullest_village(game);
    // Moves the view by whole screens: page 2 starts two screen widths to the right.
    game.view.x = static_cast<double>(timer.range()) * screen_size.x;

    for ([[maybe_unused]] auto round : timer) run_frame_unsaved(game);
    timer.counters["instances"] = game.count<actor>();
}

// Autosaves and all, though to memory. The figures of some hours stand side by side, to show any growth.
void day_of_waves(benchmark::State& timer) {
    // An hour of the game's time, run without waiting. One round of the benchmark plays one such
    // hour.
    constexpr int frames_per_hour = 3600 * frames_per_second;
    memory_disk disk;
    const bare_game running{disk};
    game& game = *running.played;
    stage_endless_waves(game);

    int hour = 0;
    for ([[maybe_unused]] auto round : timer) {
        const whole gold_before = game.state.gold;
        // Processor time of the whole process, so time spent waiting doesn't count.
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < frames_per_hour; ++frame) game.run_frame();
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // An hour that leaves the gold as it was is taken to mean that no more monsters fall.
        if (game.state.gold == gold_before) return timer.SkipWithError("the waves have stopped");
        // Of 24 hours, the 1st, 8th, 16th and 24th are reported.
        if (++hour != 1 && hour % 8 != 0) continue;

        // The counters are sorted by name, so the zero keeps hour_08 ahead of hour_16.
        const std::string name = (hour < 10 ? "hour_0" : "hour_") + std::to_string(hour);
        const auto heap = mallinfo2();
        timer.counters[name + "_frame_us"] = seconds * 1e6 / frames_per_hour;
        // uordblks leaves out the large blocks that malloc maps one by one, and hblkhd adds them.
        timer.counters[name + "_heap"] = static_cast<double>(heap.uordblks + heap.hblkhd);
        timer.counters[name + "_items"] = game.count<get_item>();
    }
}

BENCHMARK(frame_of_a_fight)->ArgName("belongings")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_of_the_fullest_village)->ArgName("page")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
// The number of rounds is fixed, or else the library would choose it and the day wouldn't have its
// 24 hours.
BENCHMARK(day_of_waves)->Iterations(24)->Unit(benchmark::kSecond);

} // namespace

} // namespace dornwick
