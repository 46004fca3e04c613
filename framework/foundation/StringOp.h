#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/TextForm.h"

namespace Korvo {

/// A fluent text builder: `StringOp::i() + "stage:" + stage + "\n"` and so on, converted to a
/// text at the end. The shared builder `i()` is reused for every chain on the thread that
/// first read it, so long debug texts cost no new builder; reading it again empties it.
class StringOp {
public:
    static StringOp Create(std::int32_t capacity) { return StringOp(capacity); }
    static StringOp small() { return StringOp(64); }
    static StringOp medium() { return StringOp(256); }
    static StringOp large() { return StringOp(1024); }
    /// The shared builder, emptied. A thread other than its owner gets a private builder
    /// instead, after the error log "Execute from another thread.".
    static StringOp& i();

    /// Appends the value's text form: flags "True"/"False", integers in decimal, floats with
    /// up to 7 digits; an absent text adds nothing.
    template <class T>
    friend StringOp& operator+(StringOp& builder, const T& value) {
        builder.Append(value);
        return builder;
    }
    template <class T>
    friend StringOp& operator+(StringOp&& builder, const T& value) {
        builder.Append(value);
        return builder;
    }

    operator std::string() const { return sb; }
    const std::string& ToString() const { return sb; }

    std::int32_t Capacity() const { return static_cast<std::int32_t>(sb.capacity()); }
    void Capacity(std::int32_t value);
    std::int32_t Length() const { return static_cast<std::int32_t>(sb.size()); }
    /// A shorter length cuts the text; a longer one pads with NUL characters.
    void Length(std::int32_t value);

    /// Replaces the buffer by a new empty one without capacity.
    StringOp& Clear();
    /// Throws `std::out_of_range` for a range outside the text.
    StringOp& Remove(std::int32_t startIndex, std::int32_t length);
    StringOp& Replace(std::string_view oldValue, std::string_view newValue);
    StringOp& ToLower();
    StringOp& ToUpper();
    /// The trims leave a text made only of white space unchanged.
    StringOp& TrimStart();
    StringOp& TrimEnd();
    StringOp& Trim();

private:
    explicit StringOp(std::int32_t capacity);

    void Append(const StringOp& other) { sb += other.sb; }
    void Append(const std::string& text) { sb += text; }
    void Append(std::string_view text) { sb += text; }
    void Append(const char* text) {
        if (text != nullptr)
            sb += text;
    }
    void Append(char c) { sb.push_back(c); }
    template <std::size_t N>
    void Append(const char (&text)[N]) {
        sb += std::string_view(text);
    }
    template <class T>
    void Append(const T& value) {
        sb += TextForm(value);
    }

    std::string sb;
};

}  // namespace Korvo
