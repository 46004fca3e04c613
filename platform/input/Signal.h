#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/Object.h"

namespace Engine {

/// The part of every signal that a subscription needs to end itself.
class SignalBase : public Object {
public:
    /// Removes the handler that `Connect` gave this id; an unknown id is ignored.
    virtual void Disconnect(std::uint64_t id) = 0;
};

/// A self-disconnecting subscription: destroying it (or calling `Disconnect`) removes its
/// handler. It holds its signal through a `Ref`, so it may safely outlive the signal.
class Subscription {
public:
    Subscription() = default;
    Subscription(Ref<SignalBase> signal, std::uint64_t id) : signal(signal), id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : signal(other.signal), id(std::exchange(other.id, 0)) {
        other.signal.Reset();
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Disconnect();
            signal = other.signal;
            id = std::exchange(other.id, 0);
            other.signal.Reset();
        }
        return *this;
    }
    ~Subscription() { Disconnect(); }

    void Disconnect() {
        if (id != 0) {
            if (SignalBase* target = signal.Get())
                target->Disconnect(id);
        }
        id = 0;
        signal.Reset();
    }

    /// True while the handler is registered with a signal that still exists.
    bool IsConnected() const { return id != 0 && static_cast<bool>(signal); }

private:
    Ref<SignalBase> signal;
    std::uint64_t id = 0;
};

template <class Signature>
class Signal;

/// A list of handlers raised together, safe against handlers that add or remove handlers
/// (themselves included) while it is being raised.
///
/// Handlers are `Delegate`s: one bound to an object through `Delegate::Bind` dies with that
/// object and is dropped at the next raise. A handler added during a raise is first called
/// at the next raise. An exception that escapes a handler is logged and the others still run.
template <class... A>
class Signal<void(A...)> : public SignalBase {
public:
    using Handler = Delegate<void(A...)>;

    /// Adds a handler for as long as the returned subscription lives.
    [[nodiscard]] Subscription Connect(Handler handler) {
        std::uint64_t id = Insert(std::move(handler));
        return Subscription(Ref<SignalBase>(static_cast<SignalBase*>(this)), id);
    }

    template <class T>
    [[nodiscard]] Subscription Connect(T* object, void (T::*method)(A...)) {
        return Connect(Handler::Bind(object, method));
    }

    /// Adds a handler that stays until `Remove` or until the object it is bound to dies.
    void Add(Handler handler) { Insert(std::move(handler)); }

    template <class T>
    void Add(T* object, void (T::*method)(A...)) {
        Add(Handler::Bind(object, method));
    }

    /// Removes every handler equal to this one (same object and method).
    void Remove(const Handler& handler) {
        for (auto& entry : entries) {
            if (!entry.removed && entry.handler == handler)
                entry.removed = true;
        }
        Compact();
    }

    template <class T>
    void Remove(T* object, void (T::*method)(A...)) {
        Remove(Handler::Bind(object, method));
    }

    void RemoveAll() {
        for (auto& entry : entries)
            entry.removed = true;
        Compact();
    }

    void Disconnect(std::uint64_t id) override {
        for (auto& entry : entries) {
            if (entry.id == id)
                entry.removed = true;
        }
        Compact();
    }

    /// Handlers that would be called now.
    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : entries)
            count += (!entry.removed && entry.handler.IsAlive()) ? 1 : 0;
        return count;
    }

    void Raise(A... args) {
        ++depth;
        const std::size_t end = entries.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (entries[i].removed)
                continue;
            if (!entries[i].handler.IsAlive()) {
                entries[i].removed = true;
                continue;
            }
            // Call a copy: the handler may remove itself, which may move the list.
            Handler call = entries[i].handler;
            try {
                call(args...);
            } catch (const std::exception& error) {
                Log::Exception(error.what(), "signal handler");
            } catch (...) {
                Log::Exception("unknown exception", "signal handler");
            }
        }
        --depth;
        Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool removed = false;
    };

    std::uint64_t Insert(Handler handler) {
        // Handlers whose object has died are dropped here too, not only at a raise: a signal
        // that is seldom raised would otherwise gather one for every object that came and went.
        if (depth == 0)
            std::erase_if(entries,
                          [](const Entry& entry) { return entry.removed || !entry.handler.IsAlive(); });
        std::uint64_t id = ++nextId;
        entries.push_back(Entry{id, std::move(handler)});
        return id;
    }

    void Compact() {
        if (depth == 0)
            std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    }

    std::vector<Entry> entries;
    std::uint64_t nextId = 0;
    int depth = 0;
};

}  // namespace Engine
