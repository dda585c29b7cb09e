// A real folder that lasts as long as a test.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace host {

class scratch_folder {
public:
    scratch_folder() {
        std::string name = std::filesystem::temp_directory_path() / "dornwick-XXXXXX";
        if (!::mkdtemp(name.data())) throw std::runtime_error{name + " can't be made"};
        path = name;
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder() { remove_all(path); }

    std::filesystem::path path;
};

} // namespace host
