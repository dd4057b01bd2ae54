/*
 * Feeds JSON texts to PromotionDocument::Parse and checks what comes back. Two kinds of failure
 * are kept apart: a document of the wrong shape gives no list at all, while a well-formed entry
 * with a value the game cannot use is dropped and its neighbours stay in their order.
 */
#include "services/promotion/PromotionDocument.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> Packages(const std::vector<Promotion>& list) {
    std::vector<std::string> packages;
    for (const auto& p : list)
        packages.push_back(p.package);
    return packages;
}
}  // namespace

TEST(PromotionDocument, ReadsEveryMemberOfAPromotion) {
    auto list = PromotionDocument::Parse(R"({"promotes": [{
        "type": 0, "package": "com.example.bubbles", "featureUrl": "http://h/p/f.png",
        "featureWidth": 480, "featureHeight": 200, "message": "Try it!",
        "rewardType": 2, "rewardValue": 30, "rewardMessage": "30 rubies"}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const Promotion& p = (*list)[0];
    EXPECT_EQ(p.place, PromotionPlace::QuitDialog);
    EXPECT_EQ(p.package, "com.example.bubbles");
    EXPECT_EQ(p.featureUrl, "http://h/p/f.png");
    EXPECT_EQ(p.featureWidth, 480);
    EXPECT_EQ(p.featureHeight, 200);
    EXPECT_EQ(p.message, "Try it!");
    EXPECT_EQ(p.rewardType, InstallReward::Currency);
    EXPECT_EQ(p.rewardValue, 30);
    EXPECT_EQ(p.rewardMessage, "30 rubies");
}

// One bad member is enough to refuse the whole list. A "type" of 0.5 fails here because it is not
// a whole number, while the whole but unknown 5 in the next test costs just its own entry. A
// repeated "package" is refused too, so neither of the two values is picked.
TEST(PromotionDocument, ABrokenDocumentGivesNoListAtAll) {
    for (const char* text : {
             "",
             "not json",
             R"({"promotes": [)",
             R"([])",
             R"({"other": []})",
             R"({"promotes": {}})",
             R"({"promotes": [{"package": "a.b", "featureWidth": "wide"}]})",
             R"({"promotes": [{"package": 7}]})",
             R"({"promotes": [{"package": "a.b", "type": 0.5}]})",
             R"({"promotes": [{"package": "a.b"}, 3]})",
             R"({"promotes": [{"package": "a.b", "package": "c.d"}]})",
         }) {
        EXPECT_FALSE(PromotionDocument::Parse(text)) << text;
    }
}

TEST(PromotionDocument, PromotionsThisGameCannotUseAreLeftOutAndTheRestKept) {
    auto list = PromotionDocument::Parse(R"({"promotes": [
        {"type": 0, "package": "good.one"},
        {"type": 5, "package": "unknown.place"},
        {"type": -1, "package": "negative.place"},
        {"type": 1, "package": "popup.one"},
        {"rewardType": 9, "package": "unknown.reward"},
        {"package": "bad package&id=evil"},
        {"package": ""},
        {"package": "x/../y"}
    ]})");
    ASSERT_TRUE(list);
    EXPECT_EQ(Packages(*list), (std::vector<std::string>{"good.one", "popup.one"}));
    EXPECT_EQ((*list)[1].place, PromotionPlace::PopupDialog);
    // The 151 letters are refused for their length, since lowercase letters themselves pass in the
    // next line.
    EXPECT_FALSE(PromotionDocument::IsSafePackage(std::string(151, 'a')));
    EXPECT_TRUE(PromotionDocument::IsSafePackage("com.Example_2-b"));
}
