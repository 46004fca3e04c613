#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/scene/Delegate.h"

namespace Korvo {

/// Thrown by a dispatch whose persistent listeners were removed beneath it.
class RelayOutOfRangeError : public std::out_of_range {
public:
    RelayOutOfRangeError()
        : std::out_of_range(
              "Fewer listeners than expected. See guidelines in Relay on using RemoveListener and RemoveAll "
              "within Relay listeners.") {}
};

/// A binding of one listener to a relay, which can take the listener off and put it back.
class IRelayBinding {
public:
    virtual ~IRelayBinding() = default;
    virtual bool enabled() const = 0;
    virtual bool allowDuplicates() const = 0;
    virtual void allowDuplicates(bool value) = 0;
    /// All persistent listeners of the relay, not only this binding's.
    virtual std::uint32_t listenerCount() const = 0;
    /// Adds (true) or removes (false) the listener; true when that changed something.
    virtual bool Enable(bool enable) = 0;
};

/// The listener management of a relay, shared by the relay and its listen-only link.
///
/// Persistent listeners stay until removed; one-time listeners are removed as they are
/// called. Two listeners are equal when they call the same method on the same object.
template <class TDelegate>
class IRelayLinkBase {
public:
    virtual ~IRelayLinkBase() = default;
    virtual std::uint32_t listenerCount() const = 0;
    virtual std::uint32_t oneTimeListenersCount() const = 0;
    /// Whether an equal listener is among the persistent ones.
    virtual bool Contains(const TDelegate& listener) const = 0;
    /// Appends a persistent listener; false when duplicates are refused and an equal one exists.
    virtual bool AddListener(const TDelegate& listener, bool allowDuplicates = false) = 0;
    /// `AddListener` returning a binding; empty when the listener was refused.
    virtual std::unique_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                        bool allowDuplicates = false) = 0;
    /// Appends a one-time listener (duplicates checked among one-time listeners only).
    virtual bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) = 0;
    /// Removes the earliest added equal persistent listener; false when there is none.
    virtual bool RemoveListener(const TDelegate& listener) = 0;
    virtual bool RemoveOnce(const TDelegate& listener) = 0;
    virtual void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) = 0;
};

/// The listen-only view of a relay with arguments `A...`; owners expose relays only this way.
template <class... A>
class IRelayLink : public IRelayLinkBase<Engine::Delegate<void(A...)>> {};

template <class TDelegate>
class RelayBinding final : public IRelayBinding {
public:
    RelayBinding(IRelayLinkBase<TDelegate>& relay, TDelegate listener, bool allowDuplicates)
        : relay(&relay), listener(std::move(listener)), allowDuplicatesFlag(allowDuplicates) {}

    bool enabled() const override { return enabledFlag; }
    bool allowDuplicates() const override { return allowDuplicatesFlag; }
    void allowDuplicates(bool value) override { allowDuplicatesFlag = value; }
    std::uint32_t listenerCount() const override { return relay->listenerCount(); }

    bool Enable(bool enable) override {
        if (enable) {
            if (enabledFlag || !relay->AddListener(listener, allowDuplicatesFlag))
                return false;
            enabledFlag = true;
            return true;
        }
        if (!enabledFlag || !relay->RemoveListener(listener))
            return false;
        enabledFlag = false;
        return true;
    }

private:
    IRelayLinkBase<TDelegate>* relay;
    TDelegate listener;
    bool enabledFlag = true;
    bool allowDuplicatesFlag;
};

/// The listener arrays of a relay and their management.
///
/// The arrays grow by doubling and never shrink, so a dispatch allocates nothing. A dispatch
/// calls the persistent listeners from the last added to the first, then the one-time
/// listeners, each taken off before it is called. Listeners added during a dispatch wait for
/// the next one. Removing persistent listeners below the dispatch's cursor makes it throw
/// `RelayOutOfRangeError`; removing one-time listeners during a dispatch (also by a nested
/// dispatch) only takes them out of what is still to be called.
///
/// A relay must outlive its bindings and its link's users; it cannot be copied or moved.
/// An empty listener, or one whose object has been destroyed, is dropped by the next dispatch
/// without being called.
template <class TDelegate>
class RelayBase : public IRelayLinkBase<TDelegate> {
public:
    RelayBase() : listeners(1) {}
    RelayBase(const RelayBase&) = delete;
    RelayBase& operator=(const RelayBase&) = delete;

    std::uint32_t listenerCount() const override { return count; }
    std::uint32_t oneTimeListenersCount() const override { return onceCount; }
    /// Current lengths of the two arrays.
    std::uint32_t capacity() const { return static_cast<std::uint32_t>(listeners.size()); }
    std::uint32_t onceCapacity() const { return static_cast<std::uint32_t>(listenersOnce.size()); }

    bool Contains(const TDelegate& listener) const override {
        return IndexOf(listeners, count, listener) >= 0;
    }

    bool AddListener(const TDelegate& listener, bool allowDuplicates = false) override {
        return Append(listeners, count, listener, allowDuplicates);
    }

    std::unique_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                bool allowDuplicates = false) override {
        if (!AddListener(listener, allowDuplicates))
            return nullptr;
        return std::make_unique<RelayBinding<TDelegate>>(*this, listener, allowDuplicates);
    }

    bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) override {
        return Append(listenersOnce, onceCount, listener, allowDuplicates);
    }

    bool RemoveListener(const TDelegate& listener) override {
        long index = IndexOf(listeners, count, listener);
        if (index < 0)
            return false;
        RemoveAt(listeners, count, static_cast<std::uint32_t>(index));
        return true;
    }

    bool RemoveOnce(const TDelegate& listener) override {
        long index = IndexOf(listenersOnce, onceCount, listener);
        if (index < 0)
            return false;
        RemoveOnceAt(static_cast<std::uint32_t>(index));
        return true;
    }

    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        if (removePersistentListeners) {
            for (auto& slot : listeners)
                slot = TDelegate();
            count = 0;
        }
        if (removeOneTimeListeners && onceCount != 0) {
            for (auto& slot : listenersOnce)
                slot = TDelegate();
            onceCount = 0;
            for (auto& remaining : onceRemaining)
                remaining = 0;
        }
    }

protected:
    bool hasLink = false;

    template <class... A>
    void DispatchAll(A&&... args) {
        DispatchPersistent(args...);
        DispatchOnce(args...);
    }

private:
    // The one-time slots that each running dispatch has still to take: always the lowest
    // `remaining` slots, one entry per nested dispatch, innermost last. A removal made anywhere
    // shrinks every dispatch's share, so none reads past the array or takes a slot twice.
    struct OnceFrame {
        RelayBase& relay;
        explicit OnceFrame(RelayBase& relay) : relay(relay) {
            relay.onceRemaining.push_back(relay.onceCount);
        }
        ~OnceFrame() { relay.onceRemaining.pop_back(); }
        std::uint32_t& remaining() { return relay.onceRemaining.back(); }
    };

    static long IndexOf(const std::vector<TDelegate>& array, std::uint32_t used, const TDelegate& listener) {
        for (std::uint32_t i = 0; i < used; ++i)
            if (array[i] == listener)
                return static_cast<long>(i);
        return -1;
    }

    static bool Append(std::vector<TDelegate>& array, std::uint32_t& used, const TDelegate& listener,
                       bool allowDuplicates) {
        if (!allowDuplicates && IndexOf(array, used, listener) >= 0)
            return false;
        if (used == array.size()) {
            std::vector<TDelegate> grown(array.empty() ? 1 : array.size() * 2);
            for (std::uint32_t i = 0; i < used; ++i)
                grown[i] = std::move(array[i]);
            array.swap(grown);
        }
        array[used] = listener;
        ++used;
        return true;
    }

    static void RemoveAt(std::vector<TDelegate>& array, std::uint32_t& used, std::uint32_t index) {
        for (std::uint32_t i = index + 1; i < used; ++i)
            array[i - 1] = std::move(array[i]);
        array[used - 1] = TDelegate();
        --used;
    }

    void RemoveOnceAt(std::uint32_t index) {
        RemoveAt(listenersOnce, onceCount, index);
        for (auto& remaining : onceRemaining)
            if (index < remaining)
                --remaining;
    }

    template <class... A>
    void DispatchPersistent(A&... args) {
        if (count == 0)
            return;
        std::uint32_t i = count - 1;
        for (;;) {
            // The delegate calls a copy of its callback, so the slot may change under it.
            if (listeners[i]) {
                listeners[i](args...);
            } else {
                RemoveAt(listeners, count, i);
            }
            if (i == 0)
                return;
            if (count < i)
                throw RelayOutOfRangeError();
            --i;
        }
    }

    template <class... A>
    void DispatchOnce(A&... args) {
        if (onceCount == 0)
            return;
        OnceFrame frame(*this);
        while (frame.remaining() > 0) {
            std::uint32_t j = frame.remaining() - 1;
            TDelegate call = std::move(listenersOnce[j]);
            RemoveOnceAt(j);
            if (call)
                call(args...);
        }
    }

    std::vector<TDelegate> listeners;
    std::uint32_t count = 0;
    std::vector<TDelegate> listenersOnce;
    std::uint32_t onceCount = 0;
    std::vector<std::uint32_t> onceRemaining;
};

template <class TDelegate>
class RelayLinkBase : public IRelayLinkBase<TDelegate> {
public:
    explicit RelayLinkBase(IRelayLinkBase<TDelegate>& relay) : relay(&relay) {}

    std::uint32_t listenerCount() const override { return relay->listenerCount(); }
    std::uint32_t oneTimeListenersCount() const override { return relay->oneTimeListenersCount(); }
    bool Contains(const TDelegate& listener) const override { return relay->Contains(listener); }
    bool AddListener(const TDelegate& listener, bool allowDuplicates = false) override {
        return relay->AddListener(listener, allowDuplicates);
    }
    std::unique_ptr<IRelayBinding> BindListener(const TDelegate& listener,
                                                bool allowDuplicates = false) override {
        return relay->BindListener(listener, allowDuplicates);
    }
    bool AddOnce(const TDelegate& listener, bool allowDuplicates = false) override {
        return relay->AddOnce(listener, allowDuplicates);
    }
    bool RemoveListener(const TDelegate& listener) override { return relay->RemoveListener(listener); }
    bool RemoveOnce(const TDelegate& listener) override { return relay->RemoveOnce(listener); }
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        relay->RemoveAll(removePersistentListeners, removeOneTimeListeners);
    }

protected:
    IRelayLinkBase<TDelegate>* relay;
};

/// The listen-only link of a relay with arguments `A...`: forwards listener management and
/// cannot dispatch.
template <class... A>
class RelayLink final : public IRelayLink<A...> {
public:
    using Listener = Engine::Delegate<void(A...)>;
    explicit RelayLink(IRelayLinkBase<Listener>& relay) : forward(relay) {}

    std::uint32_t listenerCount() const override { return forward.listenerCount(); }
    std::uint32_t oneTimeListenersCount() const override { return forward.oneTimeListenersCount(); }
    bool Contains(const Listener& listener) const override { return forward.Contains(listener); }
    bool AddListener(const Listener& listener, bool allowDuplicates = false) override {
        return forward.AddListener(listener, allowDuplicates);
    }
    std::unique_ptr<IRelayBinding> BindListener(const Listener& listener,
                                                bool allowDuplicates = false) override {
        return forward.BindListener(listener, allowDuplicates);
    }
    bool AddOnce(const Listener& listener, bool allowDuplicates = false) override {
        return forward.AddOnce(listener, allowDuplicates);
    }
    bool RemoveListener(const Listener& listener) override { return forward.RemoveListener(listener); }
    bool RemoveOnce(const Listener& listener) override { return forward.RemoveOnce(listener); }
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        forward.RemoveAll(removePersistentListeners, removeOneTimeListeners);
    }

private:
    RelayLinkBase<Listener> forward;
};

/// A typed event with zero to four arguments, held and dispatched by its owner.
template <class... A>
class Relay final : public RelayBase<Engine::Delegate<void(A...)>> {
    static_assert(sizeof...(A) <= 4, "relays take at most four arguments");

public:
    using Listener = Engine::Delegate<void(A...)>;

    /// The listen-only link, made on first access; the same object afterwards.
    IRelayLink<A...>& link() {
        if (!linkObject) {
            linkObject = std::make_unique<RelayLink<A...>>(*this);
            this->hasLink = true;
        }
        return *linkObject;
    }

    /// Calls the listeners synchronously; an error raised by a listener reaches the caller
    /// and ends the dispatch.
    void Dispatch(A... args) { this->DispatchAll(args...); }

private:
    std::unique_ptr<RelayLink<A...>> linkObject;
};

}  // namespace Korvo
