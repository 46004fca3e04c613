/*
 * Filters the active scene's labels down to those that are enabled, hold text and have some
 * opacity, then tests the text and the layout of each. The key test stands apart from the fit
 * tests, so one label can yield two findings. Nothing is kept between calls.
 */
#include "tools/gallery/LabelAudit.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/text/UILabel.h"

namespace Tools {
namespace {

// A text the dictionary did not know comes back as its key, which starts with "@".
bool LooksLikeKey(const std::string& text) {
    // A lone "@" or "@home" passes as ordinary text. The cast is needed because isupper is
    // undefined for negative char values, which UTF-8 bytes can be.
    return text.size() > 1 && text[0] == '@' &&
           (std::isupper(static_cast<unsigned char>(text[1])) != 0 || text[1] == '_');
}

}  // namespace

std::vector<LabelAudit::Finding> LabelAudit::Run() {
    std::vector<Finding> findings;
    for (Engine::UILabel* label : Engine::SceneManager::Active().FindObjectsOfType<Engine::UILabel>()) {
        if (!label->IsActiveAndEnabled() || label->text().empty() || label->finalAlpha() <= 0.0f)
            continue;
        const Engine::TextLayout& layout = label->layout();
        auto add = [&](std::string problem) {
            findings.push_back(Finding{label->entity().Path(), label->text(), std::move(problem)});
        };
        if (LooksLikeKey(label->text()))
            add("shows a key that the dictionary lacks");
        // Overflow hides the shrink finding. At font size 40, a layout size of 20 passes and 19 is
        // reported.
        if (layout.overflows)
            add(fmt::format("overflows its {:g} x {:g} box ({:g} x {:g} needed)", label->width, label->height,
                            std::ceil(layout.width), std::ceil(layout.height)));
        else if (label->overflowMethod == Engine::UILabel::Overflow::ShrinkContent && layout.size > 0.0f &&
                 layout.size < label->fontSize * readableShare)
            add(fmt::format("shrinks from {:g} to {:g} to fit its {:g} x {:g} box", label->fontSize,
                            std::round(layout.size), label->width, label->height));
    }
    return findings;
}

}  // namespace Tools
