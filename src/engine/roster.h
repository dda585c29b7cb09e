// Lists of instances in creation order that stay safe to walk while their members come and go.
#pragma once

#include "engine/instance.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

struct roster {
    std::vector<instance*> members; // those that are gone stay until the end of the frame
    int living = 0;
};

// The living members of a roster as T. Those made during a walk are not part of it.
template <class T>
class members_of {
public:
    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const roster& list) : list_(&list), end_(list.members.size()) { skip_gone(); }

        T& operator*() const { return static_cast<T&>(*list_->members[index_]); }
        iterator& operator++() {
            ++index_;
            skip_gone();
            return *this;
        }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }
        bool operator==(std::default_sentinel_t /*end*/) const { return index_ == end_; }

    private:
        void skip_gone() {
            while (index_ < end_ && !list_->members[index_]->alive()) ++index_;
        }

        const roster* list_ = nullptr;
        std::size_t index_ = 0;
        std::size_t end_ = 0;
    };

    explicit members_of(const roster& list) : list_(&list) {}

    iterator begin() const { return iterator{*list_}; }
    std::default_sentinel_t end() const { return {}; }
    int count() const { return list_->living; }
    bool empty() const { return list_->living == 0; }

    // The oldest that passes the test, or null.
    template <class Test>
    T* find(Test test) const {
        for (T& each : *this) {
            if (test(each)) return &each;
        }
        return nullptr;
    }
    T* first() const {
        return find([](const T&) { return true; });
    }
    // By the distance between origins; the oldest among equals.
    T* nearest(point to) const {
        T* best = nullptr;
        for (T& each : *this) {
            if (!best || squared_distance(each.position(), to) < squared_distance(best->position(), to)) best = &each;
        }
        return best;
    }
    T* at(point place) const {
        return find([&](const T& each) { return each.box().contains(place); });
    }
    T* touching(const instance& other) const {
        const rect area = other.box();
        return find([&](const T& each) { return &each != &other && each.box().overlaps(area); });
    }

    // The same members as a base class, for code that serves two families alike.
    template <class Base>
    members_of<Base> as() const {
        static_assert(std::derived_from<T, Base>);
        return members_of<Base>{*list_};
    }

private:
    const roster* list_;
};

} // namespace engine
