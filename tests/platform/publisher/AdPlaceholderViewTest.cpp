/*
 * Checks the wording of the ad placeholder: Countdown puts a number into a pattern, and
 * CurrentTexts asks the installed source or, without one, gives the English defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/publisher/AdPlaceholderView.h"

namespace {

using Engine::AdPlaceholderView;

TEST(AdPlaceholderViewTest, CountdownPutsTheSecondsInEverySlot) {
    struct Case {
        const char* pattern;
        int seconds;
        const char* expected;
    };
    // "{0}/{0}" with 3 becomes "3/3", while {1} and an unclosed {0 pass through unchanged.
    const Case cases[] = {
        {"Reward in {0} s", 4, "Reward in 4 s"},
        {"あと{0}秒で報酬", 12, "あと12秒で報酬"},
        {"{0}", 0, "0"},
        {"{0}/{0}", 3, "3/3"},
        {"no slot", 5, "no slot"},
        {"{1} {0", 7, "{1} {0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdPlaceholderView::Countdown(c.pattern, c.seconds), c.expected) << c.pattern;
}

TEST(AdPlaceholderViewTest, TextsComeFromTheSourceAndFallBackToEnglish) {
    EXPECT_EQ(AdPlaceholderView::CurrentTexts().rewardIn, "Reward in {0} s");
    std::string language = "de";
    AdPlaceholderView::SetTexts([&language] {
        AdPlaceholderView::Texts texts;
        texts.sampleVideo = language == "de" ? "Beispielvideo" : "サンプル動画";
        return texts;
    });
    EXPECT_EQ(AdPlaceholderView::CurrentTexts().sampleVideo, "Beispielvideo");
    // The source is asked again on the next CurrentTexts call, so a language change needs no
    // second SetTexts.
    language = "ja";
    EXPECT_EQ(AdPlaceholderView::CurrentTexts().sampleVideo, "サンプル動画");
    // Must come before language goes out of scope, since the lambda refers to it.
    AdPlaceholderView::SetTexts({});
    EXPECT_EQ(AdPlaceholderView::CurrentTexts().sampleVideo, "Sample video");
}

}  // namespace
