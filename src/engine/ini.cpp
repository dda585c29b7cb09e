/*
 * Turns INI text into sections of entries and back. parse() feeds each key through set(), which
 * keeps the vectors in order of first appearance and the maps pointing at positions in them;
 * find() reads through those maps, and text() and real() build on it. Positions stay right because
 * nothing here removes or reorders an entry.
 */
#include "engine/ini.h"

#include "engine/numbers.h"
#include "engine/strings.h"

#include <optional>

namespace engine {

namespace {

// A line can't hold a line end, so values spell those with ESC, which no older file contains.
constexpr char escape = '\x1B';

void append_escaped(std::string& out, std::string_view value) {
    for (const char c : value) {
        // A line feed becomes ESC n, a carriage return ESC r, and ESC itself is doubled, so
        // unescaped() can tell a spelled character from a plain one.
        if (c == '\n' || c == '\r' || c == escape) out += escape;
        out += c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
}

std::string unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // An ESC that ends the value has nothing to spell and is kept as it is.
        const bool spelled = value[i] == escape && i + 1 < value.size();
        const char c = value[spelled ? ++i : i];
        out += spelled && c == 'n' ? '\n' : spelled && c == 'r' ? '\r' : c;
    }
    return out;
}

bool enclosed(std::string_view text, char open, char close) {
    // The length check stops a lone quote from counting as both ends, which would make the length
    // in inside() wrap around.
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

} // namespace

ini ini::parse(std::string_view text) {
    ini file;
    std::optional<std::string_view> current;
    for (const auto raw : lines_of(text)) {
        const auto line = trimmed(raw);
        const auto equals = line.find('=');
        if (enclosed(line, '[', ']')) {
            // Only remembers the name; the section comes into being with its first key, so one
            // without keys is lost when the file is written again.
            current = inside(line);
        } else if (current && equals != std::string_view::npos && !line.starts_with(';')) {
            const auto value = trimmed(line.substr(equals + 1));
            // The split is at the first '=', so a value may contain more of them. Quotes come off
            // after trimming, which is how blanks at the ends of a quoted value survive.
            file.set(*current, trimmed(line.substr(0, equals)),
                     unescaped(enclosed(value, '"', '"') ? inside(value) : value));
        }
    }
    return file;
}

std::string ini::serialise() const {
    std::string out;
    for (const auto& part : sections_) {
        out.append("[").append(part.name).append("]\n");
        for (const auto& [key, value] : part.entries) {
            out.append(key).append("=\"");
            append_escaped(out, value);
            out.append("\"\n");
        }
    }
    return out;
}

const std::string* ini::find(std::string_view section_name, std::string_view key) const {
    const auto place = index_.find(section_name);
    if (place == index_.end()) return nullptr;
    const auto& part = sections_[place->second];
    const auto found = part.index.find(key);
    // Points into the vectors, so a later set() that adds a section or a key may leave it
    // dangling.
    return found == part.index.end() ? nullptr : &part.entries[found->second].value;
}

std::string ini::text(std::string_view section_name, std::string_view key, std::string_view fallback) const {
    const auto* value = find(section_name, key);
    return value ? *value : std::string{fallback};
}

double ini::real(std::string_view section_name, std::string_view key, double fallback) const {
    const auto* value = find(section_name, key);
    return value ? parse_real(*value).value_or(fallback) : fallback;
}

void ini::set(std::string_view section_name, std::string_view key, std::string value) {
    auto place = index_.find(section_name);
    if (place == index_.end()) {
        // The size before the append is the position that the new section takes: with two sections
        // present, the third gets 2.
        place = index_.emplace(section_name, sections_.size()).first;
        sections_.emplace_back().name = section_name;
    }
    auto& part = sections_[place->second];
    // emplace() leaves a known key alone, so a duplicate replaces the value but keeps its first
    // place in the order.
    const auto [found, is_new] = part.index.emplace(key, part.entries.size());
    if (is_new) part.entries.emplace_back().key = key;
    part.entries[found->second].value = std::move(value);
}

void ini::set(std::string_view section_name, std::string_view key, double value) {
    set(section_name, key, to_exact_text(value));
}

} // namespace engine
