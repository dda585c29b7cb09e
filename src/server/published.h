// What the operator publishes: the version, the ban list, the coupons and the load codes, as plain files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

class published {
public:
    // Makes the files that the game can't do without, where they are missing.
    explicit published(std::filesystem::path folder);

    // As it stands at this moment, without the line end that an editor leaves.
    std::optional<std::string> read(const std::string& path) const;

private:
    void provide(const std::string& path, const std::string& text) const;

    std::filesystem::path folder_;
};

} // namespace server
