#include "platform/device/Preferences.h"

#include <map>
#include <variant>

#include "platform/scene/World.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The store's whole state. `entries` mirrors what the file holds plus this frame's writes, so
// reads never leave memory; `pending` is what the next commit must write (absent: delete).
struct Store {
    std::map<std::string, Value, std::less<>> entries;
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool wipePending = false;
    std::optional<std::string> lastFailure;
    bool hooked = false;
};

void ResetStore();

Store& TheStore() {
    static Store store;
    if (!store.hooked) {
        store.hooked = true;
        World::AddResetHook(ResetStore);
    }
    return store;
}

void ResetStore() {
    Preferences::Close();
    TheStore().hooked = false;
}

template <class T>
const T* Find(std::string_view key) {
    auto& entries = TheStore().entries;
    auto it = entries.find(key);
    if (it == entries.end())
        return nullptr;
    return std::get_if<T>(&it->second);
}

void Put(std::string_view key, Value value) {
    auto& store = TheStore();
    store.entries.insert_or_assign(std::string(key), value);
    store.pending.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

bool Preferences::Open(const std::string& path) {
    (void)path;
    return false;
}

void Preferences::Close() {
    CommitFrame();
    auto& store = TheStore();
    store.entries.clear();
    store.pending.clear();
    store.wipePending = false;
    store.lastFailure.reset();
}

void Preferences::OpenInMemory() {
    Close();
}

bool Preferences::IsPersistent() {
    return false;
}

bool Preferences::HasKey(std::string_view key) {
    auto& entries = TheStore().entries;
    return entries.find(key) != entries.end();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    auto& store = TheStore();
    auto it = store.entries.find(key);
    if (it == store.entries.end())
        return;
    store.entries.erase(it);
    store.pending.insert_or_assign(std::string(key), std::nullopt);
}

void Preferences::DeleteAll() {
    auto& store = TheStore();
    store.entries.clear();
    store.pending.clear();
    store.wipePending = true;
}

void Preferences::CommitFrame() {
    auto& store = TheStore();
    store.pending.clear();
    store.wipePending = false;
}

std::optional<std::string> Preferences::LastFailure() {
    return TheStore().lastFailure;
}

}  // namespace Engine
