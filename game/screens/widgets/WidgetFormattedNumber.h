#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/BigInteger.h"
#include "platform/scene/Component.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// A label that shows a whole number in the game's short number form: grouped digits below
/// a million, a shortened number with its magnitude suffix from there on. A non-empty
/// `template` is a composite format whose argument {0} receives that text ("x{0}").
class WidgetFormattedNumber : public Engine::Component {
public:
    static void Describe(Engine::Fields<WidgetFormattedNumber>& fields) {
        fields.Add("lblAmount", &WidgetFormattedNumber::lblAmount);
        fields.Add("template", &WidgetFormattedNumber::format);
    }

    Engine::Ref<Engine::UILabel> lblAmount;
    /// The format the short text is placed into; empty shows the text alone. A format that
    /// does not parse is an error of the data and throws.
    std::string format;

    void Init(std::int32_t value) { Set(value); }
    void Init(const Korvo::BigInteger& value) { Set(value); }
    void Set(std::int32_t value) { Set(Korvo::BigInteger(value)); }
    /// Stores the amount and shows it.
    void Set(const Korvo::BigInteger& value);

    /// The value shown last.
    const Korvo::BigInteger& amount() const { return shown; }
    /// The text the label shows for a value.
    std::string TextOf(const Korvo::BigInteger& value) const;

    bool WantsUpdates() const override { return false; }

private:
    Korvo::BigInteger shown;
};

}  // namespace Tallyplunk
