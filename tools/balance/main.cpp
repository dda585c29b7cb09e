// dornwick-balance: plays the real game to see whether the tables make a fair one. docs/balance.md has the method.
#include "balance/campaign.h"
#include "core/tables.h"
#include "engine/folder_disk.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fstream>
#include <numeric>

namespace dornwick {

namespace {

// Eight in ten, in whole numbers: 80 of 100 or 20 of 25. This is looser than the nine in ten that
// clear trains for, but a full-grown party can still fall short of it.
bool is_reliable(const score& result, int seeds) {
    return 10 * result.wins >= 8 * seeds;
}

void report_quests(const tables& data, int seeds) {
    // Sized beforehand so that each seed fills a slot of its own, seed 1 the first. The table then
    // comes out in order of seeds, however the calls are ordered.
    std::vector<std::array<quest_run, 2>> runs(seeds);
    for_each_seed(seeds, [&](int seed) {
        runs[seed - 1] = {play_quests(data, seed, pace::expert), play_quests(data, seed, pace::newcomer)};
    });
    fmt::print("seed  expert  newcomer  of which fighting (minutes)\n");
    for (int seed = 0; const auto& [expert, newcomer] : runs) {
        fmt::print("{:4}  {:6.1f}  {:8.1f}  {:8.1f}\n", ++seed, expert.minutes, newcomer.minutes,
                   newcomer.fighting_minutes);
    }
}

void report_fight(const tables& data, challenge goal, party pets, int seeds) {
    const score result = try_challenge(data, pets, goal, seeds);
    fmt::print("{} wins of {}, in {:.0f} s\n", result.wins, seeds, result.seconds);
}

void report_haul(const tables& data, challenge ground, party pets) {
    const haul outing = measure_haul(data, pets, ground);
    // Dividing by this scales the outing to an hour: 30 kills in 90 seconds are 30 / 0.025, or
    // 1200.
    const double hours = outing.seconds / 3600;
    fmt::print("an hour: {:.0f} kills, {:.0f} experience each", outing.kills / hours, outing.experience / hours);
    for (const auto& [id, count] : outing.goods) {
        if (count > 0) fmt::print(", {:.2f} {}", count / hours, data.table_item[id].name);
    }
    fmt::print("\n");
}

// The party at the lowest levels at which it still wins reliably.
std::vector<fighter> just_enough(const tables& data, party pets, challenge goal, int seeds) {
    // Lowers levels but never raises them: under a cap of 15, a party of levels 20 and 12 becomes
    // 15 and 12. Equipment stays as it is.
    const auto capped_at = [&](int cap) {
        std::vector<fighter> capped{pets.begin(), pets.end()};
        for (fighter& pet : capped) pet.level = std::min(pet.level, cap);
        return capped;
    };
    const auto too_low = [&](int cap) { return !is_reliable(try_challenge(data, capped_at(cap), goal, seeds), seeds); };
    std::array<int, lv_max_number> caps{};
    std::iota(caps.begin(), caps.end(), 1);
    // A binary search, which takes for granted that a higher cap doesn't win less. The highest cap
    // is kept out of it, so the iterator can be read even if all the others fail; that cap is then
    // returned untried.
    return capped_at(*std::partition_point(caps.begin(), caps.end() - 1, too_low));
}

// Tells whether the last stage beats the party that is just enough for the first.
bool report_rise(const tables& data, party pets, challenge first, int seeds) {
    // Levels come from the first stage alone, so the second trial shows how much harder the
    // element gets for the same party.
    const auto weakest = just_enough(data, pets, first, seeds);
    const score result = try_challenge(data, weakest, {first.held_in, first.type, 10}, seeds);
    fmt::print("  just enough is {}, which wins stage 10 {} times\n", describe(data, weakest), result.wins);
    // The party has to lose more than half: of 100 fights, 49 wins still pass and 50 don't.
    return 2 * result.wins < seeds;
}

// Tells whether every challenge is on the route and meets its demands.
bool report_campaign(const tables& data, const std::vector<chapter>& route, int seeds) {
    // The quests are played once, with a fixed seed, so all the hours below start from the same
    // pets and belongings.
    campaign player{data, play_quests(data, 1, pace::newcomer)};
    // Goals are struck off as they are tried. Whatever remains at the end was missed by the route
    // and makes the verdict unfair.
    auto left = all_challenges();
    bool fair = true;
    fmt::print("goal         hours  wins  seconds  party\n");
    for (const auto& [pets, goals] : route) {
        // Comes before the chapter's goals, and may itself take hours of outings, which show up in
        // the hours of the first goal.
        player.assemble(pets);
        for (const challenge goal : goals) {
            const score result = player.clear(goal, seeds);
            fmt::print("{:10}  {:6.1f}  {:4}  {:7.0f}  {}\n", goal.name(), player.hours(), result.wins, result.seconds,
                       describe(data, player.line_up()));
            fair &= is_reliable(result, seeds);
            // Since &= doesn't short-circuit, the rise is measured and printed even when an
            // earlier demand has failed.
            if (goal.held_in == venue::hunt && goal.number == 1)
                fair &= report_rise(data, player.line_up(), goal, seeds);
            std::erase(left, goal);
            // A row can take long to measure, so each is shown at once, even when the output goes
            // to a file or a pipe.
            std::fflush(stdout);
        }
    }
    for (const challenge& missed : left) fmt::print("{} is not on the route\n", missed.name());
    return fair && left.empty();
}

int run(int argc, char** argv) {
    std::string data_folder = "data";
    std::string route_file = "tools/balance/route.txt";
    int seeds = 100;
    std::string goal;
    std::vector<std::string> pet_words;

    CLI::App command{"Measures Dornwick's balance by playing it.", "dornwick-balance"};
    // Set before the subcommands are added, since they inherit it from their parent. It lets
    // --data and --seeds also stand after the subcommand's name.
    command.require_subcommand(1)->fallthrough();
    command.add_option("--data", data_folder, "The folder of the tables")->capture_default_str();
    command.add_option("--seeds", seeds, "How often everything is tried")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    auto* quests = command.add_subcommand("quests", "Times the quest chain");
    auto* fight = command.add_subcommand("fight", "Tries one stage with one party");
    auto* hunt = command.add_subcommand("hunt", "Measures what an hour at one stage brings");
    // Both write to the same variables, which can't clash because exactly one subcommand is
    // accepted.
    for (auto* staged : {fight, hunt}) {
        staged->add_option("stage", goal, "Such as fire3, boss_gold1 or mine7")->required();
        staged->add_option("pets", pet_words, "Such as fire6:20/8, which is species:level/equipment")->required();
    }
    auto* whole_game = command.add_subcommand("campaign", "Plays a route through every stage and counts the hours");
    whole_game->add_option("--route", route_file)->check(CLI::ExistingFile)->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    const tables data = load_tables(memory_disk{}, folder_disk{data_folder});
    std::vector<fighter> pets;
    pets.reserve(pet_words.size());
    for (const auto& word : pet_words) pets.push_back(parse_fighter(data, word));
    if (*quests) report_quests(data, seeds);
    if (*fight) report_fight(data, parse_challenge(goal), pets, seeds);
    if (*hunt) report_haul(data, parse_challenge(goal), pets);
    // The measurements above carry no verdict, so they succeed whenever they run to the end. Only
    // a campaign can return 1.
    if (!*whole_game) return 0;
    // The temporary stream lives until the end of this full expression, so the text has to be read
    // from it within the call.
    const auto route = parse_route(data, {std::istreambuf_iterator{std::ifstream{route_file}.rdbuf()}, {}});
    return report_campaign(data, route, seeds) ? 0 : 1;
}

} // namespace

} // namespace dornwick

// Exceptions end in 2, to keep a failed run apart from the 1 of an unfair campaign.
int main(int argc, char** argv) try { return dornwick::run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
