// Base of the model's collections: items owned by id, enumerated in the order
// they were added. A missing id is nullptr, never an error.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Game {

template <class T>
class ItemCollection {
public:
    struct Entry {
        int Id;
        std::unique_ptr<T> Item;
    };

    // The items in the order they were added.
    template <class Base, class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        explicit Iterator(Base it) : it_(it) {}
        reference operator*() const { return *it_->Item; }
        pointer operator->() const { return it_->Item.get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        Base it_{};
    };
    using iterator = Iterator<typename std::vector<Entry>::iterator, T>;
    using const_iterator = Iterator<typename std::vector<Entry>::const_iterator, const T>;

    // Filled by the subclass.
    class Items {
    public:
        // An id may be added once; a second time is a programming error.
        T& Add(int id, std::unique_ptr<T> item) {
            if (!item) throw std::invalid_argument("The item cannot be null");
            if (!index_.emplace(id, entries_.size()).second)
                throw std::invalid_argument("An item with the same id has already been added");
            entries_.push_back(Entry{id, std::move(item)});
            return *entries_.back().Item;
        }
        T* Find(int id) const {
            const auto it = index_.find(id);
            return it == index_.end() ? nullptr : entries_[it->second].Item.get();
        }
        const std::vector<Entry>& Entries() const { return entries_; }
        std::vector<Entry>& Entries() { return entries_; }
        std::size_t Count() const { return entries_.size(); }

    private:
        std::vector<Entry> entries_;
        std::unordered_map<int, std::size_t> index_;
    };

    virtual ~ItemCollection() = default;
    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;

    iterator begin() { return iterator(_items.Entries().begin()); }
    iterator end() { return iterator(_items.Entries().end()); }
    const_iterator begin() const { return const_iterator(_items.Entries().begin()); }
    const_iterator end() const { return const_iterator(_items.Entries().end()); }
    // The id-and-item pairs, in the same order.
    const std::vector<Entry>& Pairs() const { return _items.Entries(); }
    std::size_t Count() const { return _items.Count(); }

    virtual T* GetItem(int id) const { return _items.Find(id); }
    // False, with item null, when the id is absent.
    [[nodiscard]] virtual bool TryGetItem(int id, T*& item) const {
        item = _items.Find(id);
        return item != nullptr;
    }

protected:
    ItemCollection() = default;

    Items _items;
};

}  // namespace Game
