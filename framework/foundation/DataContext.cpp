/*
 * Keeps observable values under text keys and tells their listeners about changes. A write goes
 * from SetData to the key's provider, which compares, stores and then calls its callbacks.
 */
#include "framework/foundation/DataContext.h"

namespace Korvo {

DataContext<>::~DataContext() {
    if (globalContext == this)
        globalContext = nullptr;
}

void DataContext<>::AddData(std::string_view type, std::unique_ptr<IDataProvider> dataProvider) {
    auto it = data.find(type);
    if (it == data.end()) {
        data.emplace(std::string(type), std::move(dataProvider));
        return;
    }
    // Callers may still hold the raw pointer that GetData gave them, so the old provider lives on
    // until the context is destroyed.
    replaced.push_back(std::move(it->second));
    it->second = std::move(dataProvider);
}

IDataProvider* DataContext<>::GetData(std::string_view type) const {
    auto it = data.find(type);
    return it == data.end() ? nullptr : it->second.get();
}

void DataContext<>::SetData(std::string_view type, const Variant& value) {
    if (IDataProvider* provider = GetData(type))
        provider->SetValue(value);
}

void PropertyData<>::AddOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) {
    onValueChanged.push_back(callback);
}

void PropertyData<>::RemoveOnValueChanged(const DataContext<>::ValueChangedDelegate& callback) {
    for (auto it = onValueChanged.rbegin(); it != onValueChanged.rend(); ++it) {
        if (*it == callback) {
            // The base of a reverse iterator lies one past its element, hence the extra step.
            onValueChanged.erase(std::next(it).base());
            return;
        }
    }
}

void PropertyData<>::SetValue(const Variant& value) {
    if (value == current)
        return;
    // A callback may edit the live list, which would invalidate this loop's iterators.
    auto callbacks = onValueChanged;
    Variant old = std::move(current);
    current = value;
    for (const auto& callback : callbacks)
        callback(current, old);
}

}  // namespace Korvo
