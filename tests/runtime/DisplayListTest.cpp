#include "runtime/base/Error.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Props.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/tween/Tween.h"
#include "support/Boxes.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::ElementsAre;

class DisplayList : public HeadlessTest {
protected:
    void watchStageEvents(const Ref<Sprite>& view, const std::string& name) {
        view->addEventListener(Event::ADDED_TO_STAGE, {view, [this, name] { log.push_back("+" + name); }});
        view->addEventListener(Event::REMOVED_FROM_STAGE, {view, [this, name](Event& event) {
                                                               EXPECT_TRUE(event.targetAs<Sprite>()->stage());
                                                               log.push_back("-" + name);
                                                           }});
    }

    std::vector<std::string> log;
};

TEST_F(DisplayList, AddingMovesAChildAndMisuseThrows) {
    const auto first = make<Sprite>();
    const auto second = make<Sprite>();
    const auto low = first->addChild(make<Sprite>());
    const auto high = first->addChild(make<Sprite>());
    first->addChild(low);
    EXPECT_THAT(first->children(), ElementsAre(high.get(), low.get()));
    second->addChild(low);
    EXPECT_EQ(first->numChildren(), 1);
    EXPECT_EQ(low->parent(), second.get());

    EXPECT_THROW(first->removeChild(low), Error);
    EXPECT_THROW(first->getChildAt(1), Error);
    EXPECT_THROW(first->addChildAt(low, -1), Error);
    EXPECT_THROW(first->addChild(Ref<Sprite>()), Error);
    EXPECT_THROW(high->addChild(first), Error);
    EXPECT_THROW(high->setMask(first), Error);
}

TEST_F(DisplayList, ChildrenAreFoundByPathAndType) {
    const auto root = make<Sprite>();
    const auto header = root->addChild(make<Sprite>());
    const auto icon = header->addChild(make<Shape>());
    header->setName("header");
    icon->setName("icon");
    EXPECT_EQ(root->child<Shape>("header.icon").get(), icon.get());
    EXPECT_FALSE(root->findChild("header.icon.more"));
    EXPECT_THAT([&] { root->child<Sprite>("header.icon"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("another type")));
    EXPECT_THAT([&] { root->child("footer"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("\"footer\"")));
}

TEST_F(DisplayList, SizeIsTheDrawnBoundsInTheParentsUnits) {
    const auto holder = make<Sprite>();
    holder->setWidth(50);
    EXPECT_EQ(holder->scaleX(), 1) << "an empty view has no size to scale";

    const auto box = holder->addChild(makeBox({10, 10, 40, 20}));
    holder->addChild(make<Sprite>())->setPosition(900, 900);
    EXPECT_EQ(holder->localBounds(), (Rect{10, 10, 40, 20}));
    box->setRotation(90);
    EXPECT_EQ(holder->localBounds(), (Rect{-10, 10, 20, 40}));
    box->setWidth(60);
    EXPECT_EQ(box->bounds().size(), (Size{60, 40}));

    box->setRotation(0);
    box->setScaleX(-1);
    box->setWidth(80);
    EXPECT_EQ(box->scaleX(), -2);
    box->setWidth(0);
    box->setWidth(NOT_A_NUMBER);
    box->setX(NOT_A_NUMBER);
    box->setWidth(20);
    EXPECT_EQ(box->bounds(), (Rect{-10, 10, 20, 60}));
}

TEST_F(DisplayList, ASlicedPictureResizesWithoutScaling) {
    const auto sliced = make<ScaleBitmap>(makeBox({0, 0, 30, 30}), Rect{10, 10, 10, 10});
    sliced->setScaleX(-1);
    sliced->setSize(200, 50);
    EXPECT_EQ(sliced->bounds(), (Rect{-200, 0, 200, 50}));
    EXPECT_EQ(sliced->scaleX(), -1);
}

TEST_F(DisplayList, PointsConvertThroughEveryContainer) {
    const auto outer = stage().addChild(make<Sprite>());
    const auto inner = outer->addChild(makeBox({10, 0, 5, 5}));
    outer->setPosition(100, 50);
    outer->setRotation(90);
    inner->setScaleX(-2);
    EXPECT_EQ(inner->localToGlobal({3, 4}), (Point{96, 54}));
    EXPECT_EQ(inner->globalToLocal({96, 54}), (Point{3, 4}));
    EXPECT_EQ(inner->boundsIn(stage()), (Rect{95, 50, 5, 10}));
    hover({96, 54});
    EXPECT_EQ(inner->pointerX(), 3);
    outer->setScale(0);
    EXPECT_EQ(inner->globalToLocal({96, 54}), Point{});
}

TEST_F(DisplayList, AWholeSubtreeHearsOfTheStageOnce) {
    const auto parent = make<Sprite>();
    const auto late = make<Sprite>();
    watchStageEvents(parent, "parent");
    watchStageEvents(parent->addChild(make<Sprite>()), "child");
    watchStageEvents(late, "late");
    parent->addEventListener(Event::ADDED_TO_STAGE, {parent, [&] { parent->addChild(late); }});

    stage().addChild(parent);
    stage().addChild(parent);
    parent->removeFromParent();
    EXPECT_THAT(log, ElementsAre("+parent", "+late", "+child", "-parent", "-child", "-late"));
    EXPECT_FALSE(late->stage());
}

TEST_F(DisplayList, AViewMayRemoveItselfAgainWhileItLeaves) {
    const auto view = stage().addChild(make<Sprite>());
    watchStageEvents(view->addChild(make<Sprite>()), "child");
    view->addEventListener(Event::REMOVED_FROM_STAGE, {view, &Sprite::removeFromParent});
    stage().removeChild(view);
    EXPECT_THAT(log, ElementsAre("-child"));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DisplayList, RetiringStopsTheWholeSubtree) {
    const auto root = make<Sprite>();
    const auto leaf = root->addChild(make<Sprite>())->addChild(make<Sprite>());
    tween(*leaf).to(prop::x, 100).seconds(1);
    leaf->addEventListener(Event::ENTER_FRAME, {leaf, [] { ADD_FAILURE(); }});
    root->retire();
    advance(2s);
    EXPECT_EQ(leaf->x(), 0);
}

TEST_F(DisplayList, AConstructorMayThrowAfterAddingChildrenAndListeners) {
    struct Faulty : Sprite {
        Faulty(const Ref<Sprite>& survivor, Stage& stage) {
            addChild(survivor);
            setMask(addChild(makeBox({0, 0, 5, 5})));
            addEventListener(Event::ENTER_FRAME, {this, &Faulty::removeFromParent});
            stage.addEventListener(PointerEvent::CLICK, {this, &Faulty::removeFromParent});
            throw Error("Faulty");
        }
    };
    const auto survivor = make<Sprite>();
    EXPECT_THROW(make<Faulty>(survivor, stage()), Error);
    EXPECT_FALSE(survivor->parent());
    survivor->setX(1);
    tap({1, 1});
    advance(100ms);
}

TEST_F(DisplayList, TheOverlayStaysOnTopAndOutOfTheCount) {
    const auto dialog = stage().overlay().addChild(makeBox({0, 0, 10, 10}));
    const auto game = stage().addChild(makeBox({0, 0, 50, 50}));
    stage().addChildAt(makeBox({0, 0, 20, 20}), 1);
    stage().setChildIndex(game, 1);
    EXPECT_EQ(stage().viewAt({5, 5}), dialog.get());
    EXPECT_EQ(stage().viewAt({15, 15}), game.get());
    stage().removeChildren();
    EXPECT_TRUE(dialog->stage());
}

} // namespace
} // namespace vq
