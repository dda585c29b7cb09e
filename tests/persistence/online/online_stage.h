// A game in the village whose server the test plays.
#pragma once

#include "../saved_game.h"
#include "persistence/online/web_system.h"
#include "support/shopping.h"

namespace dornwick {

constexpr whole own_id = 123456789012;
constexpr std::string_view time_path = "time/time_internet.php";
constexpr std::string_view version_path = "version/version_up.txt";

inline double date_at(const date_parts& parts) {
    return make_date(parts).value();
}

class online_stage : public shop_stage {
public:
    online_stage() { state().code_id = own_id; }

    // Taps an icon and tells the game that it is the latest.
    template <class Icon>
    online_stage& open() {
        tap(the<Icon>());
        server.answer(version_path, std::string{game_version});
        step(3);
        return *this;
    }

    stage& close_popups() { return tap({315, 100}); }

    // Takes the waiting requests whose paths begin so, unanswered.
    std::vector<scripted_http::request> take_requests(std::string_view prefix) {
        std::vector<scripted_http::request> taken;
        std::erase_if(server.waiting, [&](const auto& each) {
            if (each.path.starts_with(prefix)) taken.push_back(each);
            return each.path.starts_with(prefix);
        });
        return taken;
    }
};

} // namespace dornwick
