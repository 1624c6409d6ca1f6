#include "data/actions/SrvActionGetAsset.h"
#include "data/DataTest.h"
#include "runtime/art/Picture.h"
#include "runtime/display/BitmapData.h"

namespace vq {
namespace {

class RemotePicture : public DataTest {
protected:
    RemotePicture() {
        serve("good.png", renderPicturePng(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4"/>)", 1));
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
    load("http://images.test/good.png")->cancel();
    Object::freeUnreferenced();
    settle();
    EXPECT_THAT(widths, testing::ElementsAre(8));
    EXPECT_TRUE(outcomes.errors.empty());
}

TEST_F(RemotePicture, WhateverIsNoPictureFails) {
    load("");
    EXPECT_THAT(outcomes.errorMessages(), testing::ElementsAre("RSActionGetAsset - please supply an asset name!"));
    for (const char* address : {"http://images.test/page.png", "http://images.test/missing.png", "file:///good.png"})
        load(address);
    settle();
    EXPECT_EQ(outcomes.errors.size(), 4u);
    EXPECT_TRUE(widths.empty());
}

} // namespace
} // namespace vq
