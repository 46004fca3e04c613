/*
 * Implements the builder's shared instance and its in-place edits. The first thread to call i()
 * becomes the owner of the shared builder for the rest of the process; other threads each get a
 * builder of their own. Edits change the one buffer and return the same object, so calls can be
 * chained.
 */
#include "framework/foundation/StringOp.h"

#include <mutex>
#include <stdexcept>
#include <thread>

#include "framework/foundation/NumberText.h"
#include "platform/device/Log.h"

namespace Korvo {
namespace {

struct Shared {
    std::once_flag owned;
    std::thread::id owner;
};

Shared& SharedState() {
    static Shared state;
    return state;
}

bool IsBlankOnly(const std::string& text) {
    for (char c : text)
        if (!NumberText::IsBlank(c))
            return false;
    return true;
}

}  // namespace

StringOp::StringOp(std::int32_t capacity) {
    if (capacity > 0)
        sb.reserve(static_cast<std::size_t>(capacity));
}

StringOp& StringOp::i() {
    auto& state = SharedState();
    std::call_once(state.owned, [&] { state.owner = std::this_thread::get_id(); });
    if (std::this_thread::get_id() == state.owner) {
        static StringOp instance(1024);
        // clear() empties the text but in practice keeps the buffer for the next chain. The text
        // of an earlier chain is lost here, so it must be copied out before i() is called again.
        instance.sb.clear();
        return instance;
    }
    Engine::Log::Error("Execute from another thread.");
    thread_local StringOp privateBuilder(64);
    privateBuilder.sb.clear();
    return privateBuilder;
}

void StringOp::Capacity(std::int32_t value) {
    // Length() is at least 0, so this also rejects negative values before the cast to an unsigned
    // size.
    if (value < Length())
        throw std::out_of_range("capacity below the length");
    sb.reserve(static_cast<std::size_t>(value));
}

void StringOp::Length(std::int32_t value) {
    if (value < 0)
        throw std::out_of_range("length");
    sb.resize(static_cast<std::size_t>(value));
}

StringOp& StringOp::Clear() {
    // Swapping with a temporary releases the old buffer, which clear() alone would not do.
    std::string().swap(sb);
    return *this;
}

StringOp& StringOp::Remove(std::int32_t startIndex, std::int32_t length) {
    if (startIndex < 0 || length < 0 || startIndex + length > Length())
        throw std::out_of_range("Index and length must refer to a location within the string.");
    sb.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
    return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
    if (oldValue.empty())
        throw std::invalid_argument("oldValue is empty");
    std::string result;
    std::size_t from = 0;
    // The search runs over the old text while the result grows apart, so inserted text is not
    // searched again: replacing "aa" by "a" in "aaa" gives "aa".
    for (std::size_t at = sb.find(oldValue); at != std::string::npos; at = sb.find(oldValue, from)) {
        result.append(sb, from, at - from);
        result += newValue;
        from = at + oldValue.size();
    }
    result.append(sb, from);
    sb.swap(result);
    return *this;
}

// Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are.
StringOp& StringOp::ToLower() {
    for (char& c : sb)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return *this;
}

StringOp& StringOp::ToUpper() {
    for (char& c : sb)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

StringOp& StringOp::TrimStart() {
    // Past this check a non-blank character exists, so the loop below needs no bounds test.
    if (IsBlankOnly(sb))
        return *this;
    std::size_t first = 0;
    while (NumberText::IsBlank(sb[first]))
        ++first;
    sb.erase(0, first);
    return *this;
}

StringOp& StringOp::TrimEnd() {
    if (IsBlankOnly(sb))
        return *this;
    std::size_t end = sb.size();
    while (NumberText::IsBlank(sb[end - 1]))
        --end;
    sb.erase(end);
    return *this;
}

StringOp& StringOp::Trim() {
    TrimEnd();
    return TrimStart();
}

}  // namespace Korvo
