// An INI file in memory: sections of keys with a text or a real each, kept in the order they were written.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ini {
public:
    struct entry {
        std::string key;
        std::string value;
    };
    struct section {
        std::string name;
        std::vector<entry> entries;
        std::map<std::string, std::size_t, std::less<>> index;
    };

    // Takes key=value and key="value", LF or CRLF, and passes over every line that is neither.
    static ini parse(std::string_view text);
    std::string serialise() const;

    const std::string* find(std::string_view section_name, std::string_view key) const;
    bool has(std::string_view section_name, std::string_view key) const { return find(section_name, key) != nullptr; }
    std::string text(std::string_view section_name, std::string_view key, std::string_view fallback = {}) const;
    // The fallback also stands in for a value that is no finite number.
    double real(std::string_view section_name, std::string_view key, double fallback = 0) const;

    void set(std::string_view section_name, std::string_view key, std::string value);
    void set(std::string_view section_name, std::string_view key, double value);

    const std::vector<section>& sections() const { return sections_; }

private:
    std::vector<section> sections_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

} // namespace engine
