// A full save of a late game, beside the least that the disk takes to hold the same bytes durably.
#include "bench/scenes.h"
#include "engine/folder_disk.h"
#include "persistence/store/save_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace dornwick {

namespace {

// In the build folder, since the system's temporary one may never touch a disk.
class scratch_folder {
public:
    scratch_folder() { std::filesystem::create_directory(path); }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() { std::filesystem::remove_all(path); }

    const std::string path = BUILD_FOLDER "/bench_saves";
};

struct late_village {
    late_village() {
        stage_fullest_village(*running.played);
        running.played->save_system();
    }

    scratch_folder folder;
    folder_disk disk{folder.path};
    bare_game running{disk};
};

// The worst case: a save passes over files that haven't changed, so here all eight are made to differ.
void full_save(benchmark::State& timer) {
    late_village scene;
    for ([[maybe_unused]] auto round : timer) {
        timer.PauseTiming();
        for (auto& [name, bytes] : save_set{{scene.disk, ""}}.copy()) {
            scene.disk.write(name, "\xF6" + *bytes); // one more line end
            scene.disk.sync(name);
        }
        timer.ResumeTiming();
        scene.running.played->save_system();
    }
    const auto& warnings = scene.running.device.warnings;
    if (!warnings.empty()) timer.SkipWithError(warnings.front().c_str());
}

void write_durably(benchmark::State& timer, disk& storage, const std::vector<file_change>& files) {
    for ([[maybe_unused]] auto round : timer) {
        for (const auto& [name, bytes] : files) {
            storage.write(name, *bytes);
            storage.sync(name);
        }
        storage.sync("");
    }
}

void bare_write_of_the_eight_files(benchmark::State& timer) {
    late_village scene;
    write_durably(timer, scene.disk, save_set{{scene.disk, ""}}.copy());
}

// What the same bytes would cost if they didn't have to lie in eight files.
void bare_write_as_one_file(benchmark::State& timer) {
    late_village scene;
    std::string all;
    for (const auto& file : save_set{{scene.disk, ""}}.copy()) all += *file.bytes;
    timer.counters["bytes"] = static_cast<double>(all.size());
    write_durably(timer, scene.disk, {{"all", all}});
}

BENCHMARK(full_save)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bare_write_of_the_eight_files)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bare_write_as_one_file)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace dornwick
