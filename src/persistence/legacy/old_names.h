// The current ids of what earlier releases saved by the name of its type. A name without one gives the empty id.
#pragma once

#include "core/ids.h"
#include "units/skill_books/item_skill_book.h"

#include <string_view>

namespace dornwick {

item_id old_weapon(std::string_view name);
item_id old_egg(std::string_view name, int class_);
item_id old_consumable(std::string_view name);
item_id old_material(std::string_view name, int frame);
species_id old_species(std::string_view name);
skill_id old_skill(std::string_view name);

} // namespace dornwick
