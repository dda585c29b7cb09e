// Any files in the working directory: the save set, its recovery copy and the files of earlier releases.
#include "fuzz/harness.h"
#include "fuzz/target.h"
#include "persistence/store/protected_ini.h"

using namespace dornwick;

void fuzz(std::string_view input) {
    memory_disk found = files_in(input);
    for (auto& [name, text] : found.files) text = transformed(text);
    continue_and_play(shipped_tables(), std::move(found), input.size());
}
