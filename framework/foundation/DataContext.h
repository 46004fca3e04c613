#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Variant.h"
#include "platform/scene/Delegate.h"
#include "platform/scene/World.h"

namespace Korvo {

class IDataProvider;

template <class T = void>
class DataContext;
template <class T = void>
class PropertyData;

/// The table of observable values keyed by text that the user interface binds to. A model
/// derives from `DataContext<Model>`, registers one provider per key in its `Init` and
/// changes values by key; bound components hear of every change. `DataContext<>` is the
/// untyped base that bindings see.
template <>
class DataContext<void> {
public:
    using ValueChangedDelegate = Engine::Delegate<void(const Variant& newValue, const Variant& oldValue)>;

    virtual ~DataContext();
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    /// Registers the model's values; runs once, after construction and before the model is
    /// published. Does nothing here.
    virtual void Init() {}
    /// Registers `dataProvider` under `type`; a key already present is given the new provider.
    /// The old provider is not notified and stays alive, so that bindings made to it before
    /// the replacement keep working (they keep hearing only the old provider).
    virtual void AddData(std::string_view type, std::unique_ptr<IDataProvider> dataProvider);
    /// The provider under the key, or nullptr when it is not registered.
    virtual IDataProvider* GetData(std::string_view type) const;
    /// Hands the value to the key's provider; an unregistered key is ignored silently.
    virtual void SetData(std::string_view type, const Variant& value);

    /// The global context: empty until the first model is published.
    static DataContext<>* context() { return globalContext; }
    static void context(DataContext<>* value) { globalContext = value; }

protected:
    DataContext() = default;

private:
    static inline DataContext<>* globalContext = nullptr;
    std::map<std::string, std::unique_ptr<IDataProvider>, std::less<>> data;
    std::vector<std::unique_ptr<IDataProvider>> replaced;
};

/// An observable value.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual void AddOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) = 0;
    virtual void RemoveOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) = 0;
    virtual const Variant& Value() const = 0;
    virtual void SetValue(const Variant& value) = 0;
};

/// An untyped observable value: storing a value equal to the current one (same type, same
/// contents) notifies nobody; any other value is stored and then every callback is called,
/// in the order added, with (new value, old value). Callbacks added or removed while the
/// callbacks run take effect from the next change; an error raised by a callback leaves the
/// setter at once, the value already stored. `PropertyData<>` is the untyped form.
template <>
class PropertyData<void> : public IDataProvider {
public:
    PropertyData() = default;
    explicit PropertyData(Variant value) : current(std::move(value)) {}

    void AddOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) override;
    /// Removes the most recently added equal callback; nothing when there is none.
    void RemoveOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) override;
    const Variant& Value() const override { return current; }
    void SetValue(const Variant& value) override;

private:
    std::vector<DataContext<>::ValueChangedDelegate> onValueChanged;
    Variant current;
};

/// A typed view of a `PropertyData<>`. `Get` reads an empty value as T's default and throws
/// `InvalidCastError` when the untyped setter stored another type.
template <class T>
class PropertyData final : public PropertyData<> {
public:
    PropertyData() = default;
    explicit PropertyData(T value) : PropertyData<>(Variant(std::move(value))) {}

    T Get() const {
        const Variant& v = Value();
        if (v.IsEmpty())
            return T{};
        return v.template As<T>();
    }
    void Set(T value) { PropertyData<>::SetValue(Variant(std::move(value))); }
    using PropertyData<>::SetValue;
    void SetValue(T value) { Set(std::move(value)); }
};

/// The base of the one model of type `T`. `instance()` creates it on first use, runs `Init`,
/// and only then stores it and makes it the global context (so that nothing sees a model
/// half set up). Only `instance()` can make the `Token` that T's constructor takes, which
/// keeps anyone else from constructing a second model:
///
///     class GameData : public DataContext<GameData> {
///     public:
///         explicit GameData(Token) {}
///         void Init() override;
///     };
///
/// The world's reset drops the model and clears the global context.
template <class T>
class DataContext : public DataContext<> {
public:
    class Token {
        friend class DataContext<T>;
        Token() = default;
    };

    static T& instance() {
        if (!storage) {
            auto made = std::make_unique<T>(Token());
            made->Init();
            storage = std::move(made);
            DataContext<>::context(storage.get());
            Engine::World::AddResetHook([] {
                if (DataContext<>::context() == storage.get())
                    DataContext<>::context(nullptr);
                storage.reset();
            });
        }
        return *storage;
    }
    static bool IsCreated() { return storage != nullptr; }

protected:
    DataContext() = default;

private:
    static inline std::unique_ptr<T> storage;
};

}  // namespace Korvo
