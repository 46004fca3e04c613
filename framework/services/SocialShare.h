#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
struct Image;
}

namespace Korvo {

/// The base of the share-sheet back-ends. Sharing does nothing here; no share sheet is
/// connected in this edition.
class SocialShareImpl {
public:
    virtual ~SocialShareImpl() = default;

    virtual void Share(const Engine::Image& /*image*/, std::string_view /*message*/,
                       std::optional<std::string_view> /*title*/) {}
    virtual void Share(std::string_view /*message*/, std::optional<std::string_view> /*title*/) {}

    /// Encodes the image as PNG and writes it into the writable data folder under `filepath`;
    /// returns the written path, also when encoding or writing failed (reported to analytics).
    static std::string WriteImage(const Engine::Image& image, std::string_view filepath = "screenshot.png");
};

/// The share sheet the game would offer; forwards to its back-end, which does nothing in
/// this edition. A world reset returns to the base back-end.
class SocialShare {
public:
    SocialShare() = delete;

    static SocialShareImpl& impl();
    static void SetImpl(std::unique_ptr<SocialShareImpl> backEnd);

    static void Share(const Engine::Image& image, std::string_view message,
                      std::optional<std::string_view> title = std::nullopt) {
        impl().Share(image, message, title);
    }
    static void Share(std::string_view message, std::optional<std::string_view> title) {
        impl().Share(message, title);
    }
};

}  // namespace Korvo
