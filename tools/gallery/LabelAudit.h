#pragma once

#include <string>
#include <vector>

namespace Tools {

/// Looks at every visible label of the active scene as it was last set and says which ones
/// do not sit well in their boxes: text larger than the box even at the smallest size, text
/// shrunk below a readable share of its size, or a dictionary key shown instead of its text.
/// Call it after a frame has been drawn, so that the labels are set at the output's scale.
class LabelAudit {
public:
    struct Finding {
        /// The label's entity path in the scene.
        std::string label;
        std::string text;
        std::string problem;
    };

    /// A label shrunk to fit may go down to this share of its font size and still be read.
    static constexpr float readableShare = 0.5f;

    static std::vector<Finding> Run();
};

}  // namespace Tools
