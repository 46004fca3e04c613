#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/Object.h"

namespace Engine {

template <class Signature>
class Delegate;

/// A callback that compares equal by object and method, so that it can be removed again.
///
/// A delegate bound to an object holds it through a `Ref`: once the object is destroyed
/// the delegate is dead and calling it does nothing (a non-void result is value-initialised).
/// A delegate made from a lambda compares by the key given with it, or equals only its copies.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <class T>
    static Delegate Bind(T* object, R (T::*method)(A...)) {
        Delegate d;
        d.target = Ref<Object>(static_cast<Object*>(object));
        d.bound = true;
        d.SetKey(method);
        Ref<T> handle(object);
        d.invoke = Share([handle, method](A... args) -> R {
            T* self = handle.Get();
            if (self == nullptr) {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            return (self->*method)(std::forward<A>(args)...);
        });
        return d;
    }

    template <class T>
    static Delegate Bind(T& object, R (T::*method)(A...)) {
        return Bind(&object, method);
    }

    static Delegate From(R (*function)(A...)) {
        Delegate d;
        d.SetKey(function);
        d.invoke = Share(function);
        return d;
    }

    /// A callback with an explicit identity: two delegates with the same owner and key are equal.
    template <class F>
    static Delegate Lambda(F&& function, const Object* owner = nullptr, const void* key = nullptr) {
        Delegate d;
        if (owner != nullptr) {
            d.target = Ref<Object>(const_cast<Object*>(owner));
            d.bound = true;
        }
        if (key != nullptr)
            d.SetKey(key);
        else
            d.SetKey(NextUniqueId());
        d.invoke = Share(std::forward<F>(function));
        return d;
    }

    explicit operator bool() const { return invoke != nullptr && static_cast<bool>(*invoke) && IsAlive(); }

    /// False once the bound object has been destroyed.
    bool IsAlive() const { return !bound || static_cast<bool>(target); }

    /// The object the delegate is bound to, or empty.
    const Ref<Object>& Target() const { return target; }

    R operator()(A... args) const {
        if (invoke == nullptr || !*invoke || !IsAlive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        // Keep the callable alive while it runs: the callback may replace or drop the
        // delegate that holds it. Holding a share of it allocates nothing.
        const std::shared_ptr<const Function> call = invoke;
        return (*call)(std::forward<A>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target == b.target && a.key == b.key && a.keySize == b.keySize;
    }

private:
    using Function = std::function<R(A...)>;

    // The callable is made once and never changed, so that copies of a delegate (every
    // listener list copies before it calls) share it instead of copying its captures.
    template <class F>
    static std::shared_ptr<const Function> Share(F&& function) {
        return std::make_shared<const Function>(std::forward<F>(function));
    }

    template <class P>
    void SetKey(P pointer) {
        static_assert(sizeof(P) <= sizeof(key), "member pointer too large for a delegate key");
        key.fill(0);
        std::memcpy(key.data(), &pointer, sizeof(P));
        keySize = sizeof(P);
    }

    // Keys of lambdas without an identity: a count that no pointer key can collide with,
    // because its size is recorded too.
    struct UniqueId {
        unsigned long long value;
        unsigned long long tag;
    };
    static UniqueId NextUniqueId() {
        static unsigned long long next = 0;
        return UniqueId{++next, ~0ull};
    }

    Ref<Object> target;
    bool bound = false;
    std::array<unsigned char, 16> key{};
    std::size_t keySize = 0;
    std::shared_ptr<const Function> invoke;
};

}  // namespace Engine
