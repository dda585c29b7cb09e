// The two text sets, built into the program from korean.ini and english.ini, and the catalogue made of one.
#pragma once

#include "core/prelude.h"

#include <string_view>

namespace dornwick {

extern const std::string_view korean_ini;
extern const std::string_view english_ini;

constexpr int korean = 0;
constexpr int english = 1;

// Makes a set the game's catalogue and writes it to kov_language.ini. Any language but English counts as Korean, and
// a key that the English set lacks reads as the Korean text.
void use_language(game& game, int language);

} // namespace dornwick
