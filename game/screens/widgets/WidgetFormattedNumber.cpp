/*
 * Turns a big integer into label text in two stages: the short number form first, then the
 * optional format around it.
 */
#include "game/screens/widgets/WidgetFormattedNumber.h"

#include "framework/foundation/Formatter.h"
#include "framework/foundation/NumericExtension.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetFormattedNumber);

std::string WidgetFormattedNumber::TextOf(const Korvo::BigInteger& value) const {
    std::string text = Korvo::NumericExtension::FormatNumber(value);
    if (format.empty())
        return text;
    return Korvo::Formatter::Format(format, {Korvo::Variant(std::move(text))});
}

void WidgetFormattedNumber::Set(const Korvo::BigInteger& value) {
    // Stored before the label is looked at, so amount() is current even without one.
    shown = value;
    if (Engine::UILabel* label = lblAmount.Get())
        label->SetText(TextOf(shown));
}

}  // namespace Tallyplunk
