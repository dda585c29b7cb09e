// What each fuzzer provides. A fault is a crash, a sanitizer's report or any exception.
#pragma once

#include <string_view>

void fuzz(std::string_view input);
