#pragma once

#include <string>
#include <vector>

namespace Tools {

/// Looks at every enabled button of the active scene's UI and notes what a player would
/// stumble on: a button partly off the screen, one that reaches into the banner's strip at
/// the bottom, or one lower than a finger needs. Notes, not failures: the gallery prints
/// them beside its pictures.
class LayoutNotes {
public:
    /// The least height of a touch target, in design units.
    static constexpr float touchHeight = 110.0f;
    /// The banner's height as a share of the output's width.
    static constexpr float bannerShare = 144.0f / 1080.0f;

    /// The notes for an output of `width` × `height` pixels, each "button NAME: what".
    static std::vector<std::string> Run(int width, int height);
};

}  // namespace Tools
