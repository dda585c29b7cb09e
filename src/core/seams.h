// The few things that a lower folder needs of a higher one. frame/launch.cpp fills in the functions; the families
// are joined by deriving from them.
#pragma once

#include "core/actor.h"
#include "core/message.h"

#include <initializer_list>

namespace dornwick {

struct seams {
    void (*set_up_room)(game&);
    void (*confirm)(game&, message);
    void (*save_system)(game&);
    void (*save_at_once)(game&, std::initializer_list<const void*> variables);
    // False, and nothing planted, when the field is full.
    bool (*plant_crop)(game&, int final_image);
    // Adds the online services' objects to a page of the shop, counted from 0.
    void (*dress_shop_page)(game&, int page);
    void (*open_test_tools)(game&);
};

// One exists exactly while a basic hunt runs.
class basic_hunt_marker : public actor {};

// Adds its percentages to the experience and drop rates. While one exists, kills are worth the boosted experience.
class boost_source : public actor {
public:
    double buff_exp_var = 0;
    double buff_drop_var = 0;
};

// A control of the frame that the quest pointer may point at.
class landmark : public actor {
public:
    enum class name : std::uint8_t { hp_widget, dmg_widget, def_widget, exp_text, monry_text, set_up, guide };

    explicit landmark(name known_as) : known_as(known_as) {}

    const name known_as;
};

// Is removed whenever the shop turns its page.
class shop_page_object : public actor {};

} // namespace dornwick
