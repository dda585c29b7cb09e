// The skill-book shop: two draws for new books, and the button that unlocks the books for sorting.
#pragma once

#include "units/skill_books/item_skill_book.h"

#include <span>

namespace dornwick {

enum class book_draw : std::uint8_t { normal, special };

class shop_skill_book final : public actor {
public:
    explicit shop_skill_book(book_draw kind);

    void on_tap() override;
    std::string type_name() const override;

private:
    book_draw kind_;
};

class skill_book_lock final : public skill_book_editor {
public:
    skill_book_lock();

    void on_create() override;
    void on_tap() override;
};

void open_skill_book_shop(game& game);

// What OK does when a draw has asked.
void buy_skill_book(game& game, book_draw kind);

int book_level_for(book_draw kind, double draw);
std::span<const skill_id> book_choices_for(book_draw kind, double draw);

} // namespace dornwick
