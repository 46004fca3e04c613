#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The system clipboard for plain text. While the video subsystem is up it is the desktop's
/// clipboard; without one (the headless host, most tests) a clipboard inside the process
/// stands in, so copying never fails for the caller.
class Clipboard {
public:
    /// Puts `text` on the clipboard. The desktop's clipboard takes C text: a zero byte ends it.
    static void SetText(std::string_view text);
    /// The clipboard's text; "" when it holds none.
    static std::string GetText();
};

}  // namespace Engine
