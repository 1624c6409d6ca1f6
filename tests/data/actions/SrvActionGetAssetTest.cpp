/*
 * Loads pictures from a scripted server and checks when each reaches its callback, and that
 * whatever is no picture ends as an error. The fixture serves one real picture and one HTML page
 * under a picture's name; its loads note the width of what arrives and pass errors to the shared
 * outcomes. The tests move time on themselves, so they can look between a reply and its unpacking.
 */
#include "data/actions/SrvActionGetAsset.h"
#include "data/DataTest.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PixelWork.h"

namespace vq {
namespace {

class RemotePicture : public DataTest {
protected:
    RemotePicture() {
        serve("good.png", freshPngFile({8, 4}, 0x3060A0));
        serve("page.png", "<html>Not found</html>");
    }

    Ref<SrvActionGetAsset> load(const std::string& address) {
        const auto noteWidth = [this](const Ref<BitmapData>& picture) { widths.push_back(picture->width()); };
        return make<SrvActionGetAsset>(address, detached(noteWidth), outcomes.error());
    }

    std::vector<double> widths;
};

TEST_F(RemotePicture, ArrivesThoughNobodyHoldsItsLoaderAndNotAfterACancel) {
    load("http://images.test/good.png");
    // Were this one to arrive too, widths would hold 8 twice; a cancel must not count as an error
    // either.
    load("http://images.test/good.png")->cancel();
    // The returned references are gone by now, so the first load must live on through its own
    // pending work.
    Object::freeUnreferenced();
    advance(BACKGROUND_WORK_TIME);
    EXPECT_THAT(widths, testing::ElementsAre(8));
    EXPECT_TRUE(outcomes.errors.empty());
}

TEST_F(RemotePicture, ReachesItsViewOnceUnpackedAndNotBefore) {
    const auto logo = make<Bitmap>();
    for (int copy = 0; copy < 2; ++copy) {
        make<SrvActionGetAsset>("http://images.test/good.png",
                                detached([logo](const Ref<BitmapData>& picture) { logo->setBitmapData(picture); }));
    }
    settle();
    EXPECT_FALSE(logo->bitmapData());
    advance(BACKGROUND_WORK_TIME);
    ASSERT_TRUE(logo->bitmapData());
    EXPECT_EQ(logo->width(), 8);
    EXPECT_EQ(logo->bitmapData()->pixelAt({4, 2}), 0xFF3060A0);

    // The file arrives again for the next screen, and shows at once.
    const auto nextLogo = make<Bitmap>();
    make<SrvActionGetAsset>("http://images.test/good.png",
                            detached([nextLogo](const Ref<BitmapData>& picture) { nextLogo->setBitmapData(picture); }));
    settle();
    ASSERT_TRUE(nextLogo->bitmapData());
    // The first logo still holds its picture, and equal keys show that both views got the same
    // one.
    EXPECT_EQ(nextLogo->bitmapData()->key(), logo->bitmapData()->key());
}

TEST_F(RemotePicture, WhateverIsNoPictureFails) {
    load("");
    EXPECT_THAT(outcomes.errorMessages(), testing::ElementsAre("RSActionGetAsset - please supply an asset name!"));
    for (const char* address : {"http://images.test/page.png", "http://images.test/missing.png", "file:///good.png"})
        load(address);
    advance(BACKGROUND_WORK_TIME);
    // One from the empty name, noted before any time passed, and one from each of the three
    // addresses.
    EXPECT_EQ(outcomes.errors.size(), 4u);
    EXPECT_TRUE(widths.empty());
}

} // namespace
} // namespace vq
