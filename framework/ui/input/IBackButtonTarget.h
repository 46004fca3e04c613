#pragma once

namespace Korvo {

/// Something that decides what the device's back key does while it holds the key: scene
/// components and panel controllers. The object that receives the key decides whether it
/// closes, cancels or ignores.
class IBackButtonTarget {
public:
    virtual ~IBackButtonTarget() = default;
    /// Whether a back press should reach `GoBack` now.
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
};

}  // namespace Korvo
