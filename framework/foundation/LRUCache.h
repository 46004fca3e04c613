#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Korvo {

/// A capacity-bounded map that forgets its least recently used key. Only `Get` makes a key
/// recent; adding a value under a present key replaces it without refreshing it.
template <class TKey, class TValue>
class LRUCache {
public:
    /// A negative capacity throws; a capacity of 0 throws on the first `Add`.
    explicit LRUCache(std::int32_t capacity) : capacity(capacity) {
        if (capacity < 0)
            throw std::invalid_argument("capacity");
        dict.reserve(static_cast<std::size_t>(capacity));
    }

    bool Has(const TKey& key) const { return dict.find(key) != dict.end(); }

    /// The stored value, making the key the most recent; TValue's default when absent.
    TValue Get(const TKey& key) {
        auto it = dict.find(key);
        if (it == dict.end())
            return TValue{};
        queue.erase(std::find(queue.begin(), queue.end(), key));
        queue.push_back(key);
        return it->second;
    }

    const TValue& Add(const TKey& key, TValue value) {
        if (dict.find(key) == dict.end()) {
            if (static_cast<std::int32_t>(dict.size()) == capacity) {
                if (queue.empty())
                    throw std::out_of_range("the cache has no room");
                dict.erase(queue.front());
                queue.pop_front();
            }
            queue.push_back(key);
        }
        auto& slot = dict[key];
        slot = std::move(value);
        return slot;
    }

    void Remove(const TKey& key) {
        if (dict.erase(key) > 0)
            queue.erase(std::find(queue.begin(), queue.end(), key));
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(dict.size()); }

    /// The indexer: reading it is `Get`, assigning to it is `Add`.
    class Entry {
    public:
        Entry(LRUCache& cache, TKey key) : cache(cache), key(std::move(key)) {}
        operator TValue() const { return cache.Get(key); }
        Entry& operator=(TValue value) {
            cache.Add(key, std::move(value));
            return *this;
        }

    private:
        LRUCache& cache;
        TKey key;
    };
    Entry operator[](TKey key) { return Entry(*this, std::move(key)); }

private:
    std::unordered_map<TKey, TValue> dict;
    std::list<TKey> queue;
    std::int32_t capacity;
};

}  // namespace Korvo
