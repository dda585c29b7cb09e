// Where the files that ship with the game lie: beside the program, so that the whole may be moved anywhere.
#pragma once

#include "engine/assets.h"

#include <filesystem>

namespace host {

class shipped_files {
public:
    shipped_files();
    explicit shipped_files(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path tables() const { return root_ / "data"; }
    std::filesystem::path typeface() const { return root_ / "typeface.ttf"; }
    std::filesystem::path picture(engine::spr sprite, int frame) const;
    std::filesystem::path sound(engine::sound which) const;

    // Throws for the first font, picture or sound that is missing, so that it isn't found out in the midst of play.
    void check() const;

private:
    std::filesystem::path root_;
};

} // namespace host
