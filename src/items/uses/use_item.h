// What a double tap on an item does.
#pragma once

namespace dornwick {

class get_item;

// An item whose needs are not met stays as it is, and nothing is shown.
void use_item(get_item& used);

} // namespace dornwick
