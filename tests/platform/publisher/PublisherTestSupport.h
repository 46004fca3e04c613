/*
 * Shared helpers that let the publisher tests run without real time or real ads. A test keeps a
 * PublisherWorld for its whole length, gives RecordingListener objects to the ad plugin, steps the
 * program with RunFrames and then compares the words collected.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device/Preferences.h"
#include "platform/publisher/HalvorenAdListeners.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace Engine::Testing {

// Each frame counts as a sixtieth of a second, so 60 frames make one second.
inline void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        FrameLoop::RunFrame(1.0f / 60.0f);
}

// A fresh world with an empty store in memory, torn down again at the end of the test.
class PublisherWorld {
public:
    PublisherWorld() {
        World::Reset();
        Preferences::OpenInMemory();
    }
    ~PublisherWorld() { World::Reset(); }
    // A copy would reset the world a second time when destroyed, in the middle of a test.
    PublisherWorld(const PublisherWorld&) = delete;
    PublisherWorld& operator=(const PublisherWorld&) = delete;
};

// Writes down every ad callback as one word, in order.
class RecordingListener final : public IRewardedVideoListener, public IInterstitialAdListener {
public:
    explicit RecordingListener(std::vector<std::string>& calls) : calls(calls) {}
    void onRewardedVideoStarted(const std::string&, const AdInfo&) override { calls.push_back("started"); }
    void onRewardedVideoPlaybackError(const std::string&, int, const std::string&) override {
        calls.push_back("error");
    }
    void onRewardedVideoClicked(const std::string&, const AdInfo&) override { calls.push_back("clicked"); }
    void onRewardedVideoClosed(const std::string&, const AdInfo&) override { calls.push_back("closed"); }
    void onRewardedVideoCompleted(const std::string&, const AdInfo&) override {
        calls.push_back("completed");
    }
    void onInterstitialShown(const std::string&, const AdInfo&) override { calls.push_back("shown"); }
    // Both kinds of ad write the same word for a click, so calls alone cannot tell them apart.
    void onInterstitialClicked(const std::string&, const AdInfo&) override { calls.push_back("clicked"); }
    void onInterstitialDismissed(const std::string&, const AdInfo&) override { calls.push_back("dismissed"); }

private:
    // Belongs to the test and must outlive the listener.
    std::vector<std::string>& calls;
};

}  // namespace Engine::Testing
