#pragma once

namespace Korvo {

/// The edges of an axis-aligned box that offers `min()` and `max()` corners. `Top` is the
/// smallest y and `Bottom` the largest, as screen layouts count them.
class BoundsExtension {
public:
    template <class B>
    static float Top(const B& bounds) {
        return bounds.min().y;
    }
    template <class B>
    static float Bottom(const B& bounds) {
        return bounds.max().y;
    }
    template <class B>
    static float Left(const B& bounds) {
        return bounds.min().x;
    }
    template <class B>
    static float Right(const B& bounds) {
        return bounds.max().x;
    }
};

}  // namespace Korvo
