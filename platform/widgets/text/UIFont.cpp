/*
 * Follows the chain of replacements to the name of its last font, in at most sixteen steps.
 */
#include "platform/widgets/text/UIFont.h"

namespace Engine {

ENGINE_ASSET(UIFont);

const std::string& UIFont::EffectiveName() const {
    const UIFont* at = this;
    for (int steps = 0; steps < 16; ++steps) {
        const UIFont* next = at->replacement.Get();
        if (next == nullptr || next == this)
            break;
        at = next;
    }
    return at->fontName;
}

}  // namespace Engine
