/*
 * Tests the disk cache for promotion pictures: how an address becomes a file name, where the file
 * lies, and which downloads are kept. Store takes the bytes of a download and refuses what does
 * not decode or is too large, while Load reads the file back and decodes it again. The name comes
 * from the address alone, so the tests put most weight on names that could lead out of the cache
 * folder and on different addresses that share one file.
 */
#include "services/promotion/PictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlPictureDecoder.h"
#include "platform/store/TempDir.h"
#include "services/promotion/PictureBytes.h"

namespace fs = std::filesystem;

TEST(PictureCache, TheFileNameIsTheAddressesLastSegmentWhenItIsSafe) {
    struct Case {
        std::string url;
        const char* name;  // null: never cached
    };
    // One character over the limit: 101 are refused, while the same name cut to 100 is accepted.
    const std::string longName(101, 'a');
    // The query and fragment are cut off before the last segment is taken, so the slash in
    // "?x=/a.png" does not start a path. Percent escapes are refused, not decoded, which rules out
    // hidden dots and slashes.
    for (const Case& c : {
             Case{"http://host/pics/feature.png", "feature.png"},
             Case{"https://host/a/b/feature_2-x.jpg?size=large#top", "feature_2-x.jpg"},
             Case{"http://other.host/elsewhere/feature.png", "feature.png"},
             Case{"http://host/prefs.sqlite", "prefs.sqlite"},  // in the cache folder only
             Case{"http://host/pics/..", nullptr},
             Case{"http://host/pics/.", nullptr},
             Case{"http://host/pics/.hidden.png", nullptr},
             Case{"http://host/pics/", nullptr},
             Case{"http://host", nullptr},
             Case{"http://host?x=/a.png", nullptr},
             Case{"http://host/pics/%2e%2e", nullptr},
             Case{"http://host/pics/..%2fprefs.sqlite", nullptr},
             Case{"http://host/pics/a%2Fb.png", nullptr},
             Case{"http://host/pics/a\\..\\b.png", nullptr},
             Case{"http://host/pics/na me.png", nullptr},
             Case{"http://host/pics/caf\xc3\xa9.png", nullptr},
             Case{"http://host/" + longName, nullptr},
             Case{"http://host/" + longName.substr(1), "long"},
             Case{"", nullptr},
         }) {
        auto name = PictureCache::FileNameFor(c.url);
        if (!c.name) {
            EXPECT_FALSE(name.has_value()) << c.url;
        } else if (std::string(c.name) == "long") {
            EXPECT_EQ(name, longName.substr(1));
        } else {
            EXPECT_EQ(name, c.name) << c.url;
        }
    }
}

TEST(PictureCache, FilesStayInTheirOwnFolderUnderTheDataFolder) {
    TempDir data;
    PictureCache cache(data.path());
    EXPECT_EQ(cache.PathFor("http://h/prefs.sqlite"),
              data.path() + "/promotion_cache/prefs.sqlite");
    // Host and folders are not part of the name, so a later picture from another address can
    // replace this one.
    EXPECT_EQ(cache.PathFor("http://a/x/f.png"), cache.PathFor("http://b/y/f.png"));
    // Without a data folder there is no path at all, not one relative to the working directory.
    EXPECT_FALSE(PictureCache("").PathFor("http://h/f.png"));
}

TEST(PictureCache, KeepsOnlyPicturesThatDecodeWithinTheLimits) {
    // Store judges a picture by decoding it, so a decoder has to be installed first.
    SdlPictureDecoder::Install();
    TempDir data;
    std::ofstream(data.File("prefs.sqlite")) << "progress";
    PictureCache cache(data.path());
    const std::string png = PngBytes(30, 10);
    EXPECT_TRUE(cache.Store("http://h/prefs.sqlite", png));
    EXPECT_TRUE(cache.IsCached("http://h/prefs.sqlite"));
    std::ifstream progress(data.File("prefs.sqlite"));
    std::string kept;
    std::getline(progress, kept);
    EXPECT_EQ(kept, "progress") << "the player's store is never touched";

    // The header is intact and still says 30 by 10. The cut removes the 12-byte end chunk and 8
    // bytes before it, so only decoding the whole picture reveals the damage.
    EXPECT_FALSE(cache.Store("http://h/cut.png", png.substr(0, png.size() - 20)));
    // Claims 400 million pixels in a tiny file, which a limit on the number of bytes alone would
    // let through.
    EXPECT_FALSE(cache.Store("http://h/vast.png", PngClaiming(20000, 20000)));
    // The picture at the front is complete; the padding alone takes the download over the byte
    // limit.
    EXPECT_FALSE(
        cache.Store("http://h/big.png", png + std::string(PictureCache::kMaxPictureBytes, 'x')));
    for (const char* url : {"http://h/cut.png", "http://h/vast.png", "http://h/big.png"})
        EXPECT_FALSE(cache.IsCached(url)) << url;

    // A bad download does not spoil the good picture kept before under the same name.
    ASSERT_TRUE(cache.Store("http://h/f.png", png));
    EXPECT_FALSE(cache.Store("http://other/f.png", "<html>"));
    auto loaded = cache.Load("http://h/f.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 30);

    // A file spoilt on the disk later does not load.
    std::ofstream(data.path() + "/promotion_cache/f.png", std::ios::trunc) << "spoilt";
    EXPECT_FALSE(cache.Load("http://h/f.png"));
    // After accepted and refused downloads alike, no partly written file may remain in the folder.
    for (const auto& entry : fs::directory_iterator(data.path() + "/promotion_cache"))
        EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
}
