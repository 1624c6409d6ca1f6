/*
 * Shows the interface's building blocks outside the game: alerts, popup frames, controls, widgets,
 * tooltips, speech bubbles, transitions and the skin's artwork. Each test places its pieces at
 * fixed spots of a screen 760 units wide and 625 high, lets a set time pass and shoots. Scenes
 * that look different per layout go through inBothLayouts, which builds them twice from nothing.
 * Avatars come from a picture address that the fixture sets up, so every widget that loads one
 * gets the same drawing.
 */
#include "core/config/Config.h"
#include "data/model/EvolutionVO.h"
#include "data/model/UserProfile.h"
#include "runtime/art/Picture.h"
#include "runtime/base/Resources.h"
#include "support/StandinLink.h"
#include "support/UiTest.h"
#include "ui/animation/FXOverlay.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/controls/HRadio.h"
#include "ui/controls/HSlider.h"
#include "ui/controls/InnerShadowItem.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListDataProvider.h"
#include "ui/controls/Reflection.h"
#include "ui/controls/SwitchControl.h"
#include "ui/controls/TextFieldExtended.h"
#include "ui/popups/AlertManager.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/tooltips/TooltipNextLevelInfo.h"
#include "ui/tooltips/TooltipSimple.h"
#include "ui/widgets/BiggestBoard.h"
#include "ui/widgets/LevelupRewardBtn.h"
#include "ui/widgets/LeverageIndicator.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/OpenCloseCountDown.h"
#include "ui/widgets/SocialTrends.h"
#include "ui/widgets/TutorialPointer.h"
#include "ui/widgets/TutorialRectangleMark.h"
#include "ui/widgets/TutorialWidgetsFactory.h"
#include "ui/widgets/WorldLabelArrow.h"

#include <algorithm>
#include <chrono>

namespace vq {

namespace {

using namespace AssetFactory;

// Everything placed on the screen is given in unscaled units; this factor enlarges the result.
// Whatever must keep its own size has to be scaled by the inverse.
constexpr double SCREEN_SCALE = 1.37;

/// What the picture server sends for an avatar. Like the stand-in server's own pictures it is drawn once a process, and
/// the time is the server's, not the game's.
const std::string& avatarPicture() {
    // The first call draws the picture and later ones return the same string, so the reference
    // stays valid for the rest of the process.
    static const std::string png = [] {
        const auto start = std::chrono::steady_clock::now();
        std::string drawn = renderPicturePng(resource("assets/art/ui/TutorialAsset_MHW.svg"), 3);
        StandinLink::serverTime += std::chrono::steady_clock::now() - start;
        return drawn;
    }();
    return png;
}

struct NumberedRow : ListItemRenderer {
    // The shadow is 4 units smaller than the row both ways, which leaves a gap between neighbours
    // in the list.
    NumberedRow() : ListItemRenderer(220, HEIGHT) { addChild(make<InnerShadowItem>())->setSize(216, HEIGHT - 4); }
    void setData(const Value& data) override {
        addChild(TextFieldWithStroke(font_VAG, 0xFFFFFF, 16, "Player " + data.toText(), 0, 0))->setX(6);
    }
};

/// The controls, widgets and frames on their own, outside any screen of the game.
class UiScenes : public UiTest {
protected:
    UiScenes() : UiTest(SCREEN_SCALE) {
        stage().setColor(0x0F8E9C);
        // Must be set before a widget is built: a bare avatar.png is looked up under this address,
        // which is the one the full URL in the widget scene spells out.
        Config::Instance().addValue("ASSET_SERVER_URL", "http://pictures/");
        serve("avatar.png", avatarPicture());
    }

    /// Runs a scene in the web layout and then in the device's.
    void inBothLayouts(const std::string& name, const std::function<void()>& build) {
        // Expects the web layout on entry and switches after the first shot, so a test goes on in
        // the device layout once this returns. The build function runs twice on an emptied screen
        // and must create all its pieces anew each time.
        for (const std::string layout : {"web", "device"}) {
            screen->removeChildren();
            build();
            advance(1500ms);
            shoot("ui-" + name + "-" + layout);
            useDeviceLayout();
        }
    }

    // A full-size screen with one mascot pose in the middle, told from the next by pose and
    // colour. The journal is passed on by reference and has to outlive the view.
    static Ref<BaseController> poster(std::string& journal, int pose, uint32_t color) {
        const auto view = make<SpyScreen>("poster", journal, 760, 625);
        view->setBackgroundColor(color);
        const auto mascot = view->addChild(makeSymbol(SkinAssets::LEVEL_UP_BULL));
        mascot->gotoAndStop(pose);
        mascot->setPosition(380, 480);
        return view;
    }

    static Ref<TooltipData> tip(std::string text, Point anchor) {
        const auto data = make<TooltipData>(std::move(text));
        data->position = anchor;
        return data;
    }

    /// Every state of a four-state button symbol side by side, at `at` and rightwards.
    Point placeButtonStates(std::string_view symbol, Point at, double scale) {
        // Each state's art is wrapped in a button of its own that has no other state, so it stays
        // as drawn wherever the pointer is.
        const Ref<SimpleButton> source = makeButtonSymbol(symbol);
        for (const Ref<DisplayObject>& art : {source->upState(), source->overState(), source->downState()}) {
            const auto still = place(make<SimpleButton>(art), at);
            // Scaled before its width is read, so the step to the right fits the size shown. With
            // art 40 units wide after scaling, a row from 430 has its pieces at 430, 476 and 522
            // and returns 568, where a further row can start.
            still->setScale(scale);
            at.x += still->width() + 6;
        }
        return at;
    }

    void placeFitted(const Ref<DisplayObject>& view, const Rect& cell) {
        const Rect bounds = view->localBounds();
        // Shrinks to fit with a margin of 2 units on every side and never enlarges. Art of 200 by
        // 100 in a cell of 76 by 62 gives the smaller of 72/200 and 58/100, thus 0.36. The bounds
        // must not be empty, as they are divided by.
        const double scale = std::min({1.0, (cell.width - 4) / bounds.width, (cell.height - 4) / bounds.height});
        view->setScale(scale);
        // Subtracting the scaled centre of the bounds allows for art whose origin is not its top
        // left corner. In the example above, with bounds from 0, the centre (100, 50) becomes (36,
        // 18), and the art goes to (2, 13) in a cell at the origin.
        place(view, cell.center() - bounds.center() * scale);
    }
};

TEST_F(UiScenes, Alerts) {
    place(makeSymbol(SkinAssets::GAME_BACKGROUND), {});
    const char* text = "We could not reach the market. Check your connection and try again.";
    int buttons = 0;
    for (const int bit : {Alert::YES, Alert::NO, Alert::OK, Alert::CANCEL}) {
        // The buttons add up from pass to pass, so the alert grows from Yes alone to all four.
        // Close is joined in from the second pass on but is not kept in the sum.
        buttons |= bit;
        AlertManager::shared().showAlert("Connection Error", text, buttons | (bit == Alert::YES ? 0 : Alert::CLOSE));
        advance(1100ms);
        shoot(fmt::format("ui-alert-{}-buttons", findAll<Button>(*root).size()));
    }
    useDeviceLayout();
    AlertManager::shared().showAlert("Notice", "Game already started", Alert::CLOSE);
    shoot("ui-alert-notice");
}

TEST_F(UiScenes, PopupFrame) {
    place(makeSymbol(SkinAssets::GAME_BACKGROUND), {});
    const auto content = make<BaseView>(626, 400);
    content->setCornerRadius(12);
    content->setBackgroundColor(0x0F8E9C);
    content->addChild(makeSymbol(SkinAssets::GIFTS_COLLECT_BACK))->setY(100);
    const auto popup = make<PopupBase>(
        content, PopupFrame{.title = "My Portfolio", .buttons = {{"Share", 0x0389E8}, {"Buy Coins!", 0xFF8000}}});
    openPopup(popup, Capture::Yes);
    // Early enough to catch the frame on its way in; the second after it brings the popup to rest.
    advance(150ms);
    shoot("ui-popup-flying-in");
    advance(1s);
    shoot("ui-popup");
    // Blocked before the alert comes, so the popup has two reasons to be covered. Once the alert
    // is hidden, its own block is still in force.
    popup->setBlockUserInteractions(true);
    AlertManager::shared().showAlert("Notice", "One blocker lies between the two.");
    advance(1100ms);
    shoot("ui-popup-beneath-alert");
    AlertManager::shared().hideAlert();
    shoot("ui-popup-blocked");
}

TEST_F(UiScenes, Controls) {
    std::vector<Ref<Button>> glossy;
    for (const char* label : {"Up", "Over", "Selected", "Disabled"}) {
        const auto button =
            GlossyButtonWithStrokedText(150, 64, 0xEB6E00, 30, label, font_Badaboom, 27, 0xFFFFFF, 0, 6);
        // The place follows from the number of buttons so far, giving 20, 180, 340 and 500. The
        // order matters further down, where the buttons are selected, disabled, hovered and
        // pressed by index.
        glossy.push_back(place(button, {20 + 160.0 * glossy.size(), 20}));
    }
    glossy[2]->setSelected(true);
    glossy[3]->setEnabled(false);
    place(GlossyButtonWithStrokedText2(80, 28, 0x4CC43C, 12, "Sell", font_VAG, 14, 0xFFFFFF, 0, 0, 2), {665, 20});
    place(NavigationBarButton("Debug"), {665, 58});

    const auto titles = place(make<HRadio>(628, 32, 0), {20, 104});
    // The widths add up to 628, the full width of the radio, which has no gap between its buttons.
    for (const auto& [width, title] :
         {std::pair{188, "Products"}, {85, "Investment"}, {85, "Power Play"}, {100, "Current Value"}, {170, "Change"}})
        titles->addChild(ButtonForPortfolioTitle(width, 32, title));
    titles->setValue(3);

    place(TextFieldWithStroke(font_Badaboom, 0xFCE640, 40, "Stroked", 6, 4), {20, 150});
    place(TitleTextField(font_VAG, 0xFFFFFF, 28, "Title", 4, 3), {180, 156});
    place(make<TextFieldExtended>(font_Badaboom, 0x7FDAFF, 40, "Extended", 8, 3), {280, 150});

    const auto provider = make<ListDataProvider>(ItemRenderer::of<NumberedRow>());
    // A list this long shows whether scrolling still lands on the right rows far from either end.
    for (int number = 1; number <= 10'000; ++number)
        provider->push(number);
    const auto listBox = place(make<ListBox>(240, 370), {20, 230});
    listBox->list()->setProvider(provider);
    listBox->slider()->setValue(0.4003);

    for (const int value : {1, 3, 5}) {
        const char* thumb =
            value < 5 ? SkinAssets::TO_INVESTMENT_SLIDER_GADGET_IMAGE : SkinAssets::TO_LEVERAGE_SLIDER_GADGET_IMAGE;
        // The values 1, 3 and 5 put the sliders at heights of 235, 305 and 375, at the start, the
        // middle and the end of their range.
        const auto slider = place(make<HSlider>(140, 10, makeSymbol(thumb), 1, 5, 1), {300, 200.0 + 35 * value});
        slider->bgContainer()->addChild(make<InnerShadowItem>())->setSize(140, 10);
        slider->setTrack(make<ProgressBar>(140, box(4, 10, 0xFFB820)));
        slider->setValue(value);
        const std::vector<std::string> labels{"x1", "x2", "x3", "x4", "x5"};
        // The slider counts from 1 and the labels from 0, hence the minus one: value 3 marks x3 at
        // index 2.
        place(make<LeverageIndicator>(140, 20, labels), slider->position() + Point{0, 16})->setValue(value - 1);
    }
    const auto shield = place(makeSymbol(SkinAssets::LEVEL_UP_SHIELD_7), {475, 220});
    // Takes the shield itself as its source, so the shield must exist first.
    place(make<Reflection>(shield, ReflectionStyle{.gradientSpread = 120}), {475, 380});

    // The pack choices of the stores: one radio of each colour under one switch, the middle one chosen.
    const auto packs = make<SwitchControl>();
    const char* radioSkins[] = {SkinAssets::POPUP_BUY_RADIO_BUTTON_SOURCE_MC,
                                SkinAssets::POPUP_BUY_BLUE_RADIO_BUTTON_SOURCE_MC,
                                SkinAssets::POPUP_BUY_BROWN_RADIO_BUTTON_SOURCE_MC};
    for (int index = 0; index < 3; ++index) {
        const auto radio = place(ButtonFromMC(makeSymbol(radioSkins[index])), {300 + 40.0 * index, 486});
        // The index as text is the value under which the switch knows the radio.
        packs->addButton(radio, std::to_string(index));
    }
    packs->setValue("1");
    Point states = placeButtonStates("asset_popup_close_button", {430, 478}, 0.9);
    placeButtonStates(SkinAssets::TOOLTIP_ACTIVITY_CLOSE_BUTTON, states + Point{10, 8}, 1);
    // The pointer moves once everything is placed, as the over state depends on what lies beneath
    // it.
    hover(*glossy[1]);
    advance(100ms);
    shoot("ui-controls");
    // The middle of a button of 150 by 64, converted to the stage because of the screen's scale.
    press(glossy[1]->localToGlobal({75, 32}));
    shoot("ui-controls-pressed");
}

TEST_F(UiScenes, Widgets) {
    inBothLayouts("widgets", [&] {
        place(make<BiggestBoard>(), {20, 20})->init({}, BiggestBoard::GAINER, 12450, 12.3456, "avatar.png");
        place(make<BiggestBoard>(), {350, 20})->init({}, BiggestBoard::LOSER, -3200, -8.5);
        // A board that has no change to show, next to one that has.
        place(make<BiggestBoardSmall>(), {20, 150})->init("Total now", BiggestBoard::GAINER, 128450, NOT_A_NUMBER);
        place(make<BiggestBoardSmall>(), {240, 150})->init("Since last time", BiggestBoard::LOSER, -1250, -3.14);
        // Read as seconds, 45725 is 12:42:05 and 421 is 7:01, so one countdown needs hours and the
        // other does not.
        place(make<OpenCloseCountDown>(OpenCloseCountDown::MARKET_CLOSED, 45725), {470, 155});
        place(make<OpenCloseCountDown>(OpenCloseCountDown::MARKET_OPEN, 421), {570, 155});

        const auto player = make<UserProfile>();
        player->profileImg = "http://pictures/avatar.png";
        const auto trends = place(make<SocialTrends>(), {20, 250});
        // The count is set apart from the list of users, so 250 can stand beside a single face.
        trends->setCount(250);
        trends->updateUsers({player});
        // The odd colours, 1 and 3, are mirrored.
        for (int color = 0; color < 5; ++color)
            place(make<WorldLabelArrow>(color, WorldLabelArrow::Mirrored(color % 2)), {260.0 + 80 * color, 280});

        place(make<LevelupRewardBtn>(makeSymbol("Reward")), {90, 400});
        const auto shining = place(make<LevelupRewardBtn>(makeSymbol("Reward")), {230, 400});
        // Starts 400 milliseconds before the shot, which comes at 1500, so the shine is caught on
        // its way across.
        after(1100ms, {shining, &LevelupRewardBtn::startShine});
        for (const int angle : {0, 90, 180, 270})
            screen->addChild(make<TutorialPointer>(angle, 450, 430));
    });
}

TEST_F(UiScenes, Tooltips) {
    inBothLayouts("tooltips", [&] {
        // Three anchors lie 10 units from the top, left and right edges and the fourth further
        // down, so each tooltip has to find room on a different side.
        for (const Point anchor : {Point{380, 10}, {10, 130}, {750, 130}, {380, 290}})
            make<TooltipSimple>(screen)->show(*tip("Buy more power play NOW!", anchor));

        const auto level = make<EvolutionVO>();
        level->number = 12;
        level->cashValue = 5000;
        level->maxInvestment = 2500;
        level->maxLeverage = 300;
        const auto next = make<TooltipNextLevelData>(*level);
        next->position = Point{430, 440};
        make<TooltipNextLevelInfo>(screen)->show(*next);

        place(makeSymbol("TutorialAsset_MHW"), {70, 550});
        const auto clue = tip("Not sure where to start? Let me pick for you!", {120, 550});
        // This tooltip is told its side and offset, where the two after it are left with their
        // defaults.
        clue->direction = TooltipData::RIGHT;
        clue->offset = 0.8;
        clue->closeButtonVisible = true;
        clue->actionButtonLabel = "Pick one";
        make<TooltipActivity>(screen)->show(*clue);
        make<TooltipActivity>(screen)->show(*tip("Tap UP or DOWN to start trading.", {100, 390}));
        make<TooltipActivity>(screen)->show(*tip("Hello!", {740, 350}));
    });
}

TEST_F(UiScenes, SpeechBubbles) {
    // Undoes the screen's scale for the shared overlay. It hangs on the root and not on the
    // screen, so clearing the screen between the layouts leaves it in place.
    root->addChild(&FXOverlay::shared())->setScale(1 / SCREEN_SCALE);
    inBothLayouts("speech-bubbles", [&] {
        using TutorialWidgetsFactory::getSpeechBubble;
        place(getSpeechBubble("This is the world map. Every island is a way to trade.", {}), {150, 130});
        const char* text =
            "Oh no, the price is falling! Do not worry: prices move up and down all the time. Let us wait "
            "a moment and see whether it comes back.";
        place(getSpeechBubble(text, {}, {.buttonLabel = "Next", .direction = TutorialSB::DIRECTION_RIGHT, .faceId = 4}),
              {620, 340});
        screen->addChild(make<TutorialRectangleMark>(Rect{60, 470, 170, 110}));
    });
}

TEST_F(UiScenes, TransitionAndCardFlipHalfway) {
    const auto stack = place(make<ControllerContainerStack>(760, 625), {});
    // Put in without animation, so the transition in the picture belongs to the second poster
    // alone.
    stack->addController(poster(journal, 1, 0x2E9BF0), Animate::No);
    stack->addController(poster(journal, 3, 0x8E55E8));
    advance(100ms);
    shoot("ui-transition");

    stack->removeFromParent();
    for (const MotionBlur blur : {MotionBlur::No, MotionBlur::Yes}) {
        const auto card = place(make<BiggestBoard>(), {220, blur == MotionBlur::No ? 120.0 : 360.0});
        card->init({}, BiggestBoard::GAINER, 12450, 12.5);
        AnimationManager::cardRotateTo2(card, 0, 90, 1, 0.3, Ease::Linear, blur);
        // Hidden after the turn has begun, so that the picture shows what the animation draws and
        // not the card at rest.
        card->setVisible(false);
    }
    // Half of the 0.3 seconds, which with linear easing is 45 of the 90 degrees.
    advance(150ms);
    shoot("ui-card-flip");
}

TEST_F(UiScenes, Skin) {
    // Index 13 in 10 columns of 76 by 62 gives column 3 and row 1, thus a cell at (228, 62). The
    // row relies on integer division coming before the multiplication.
    const auto cell = [](int index, int columns, Size size) {
        return Rect{index % columns * size.width, index / columns * size.height, size.width, size.height};
    };
    int index = 0;
    // Ten rows of 62 units fit the screen's height, so there is room for 100 pictures before the
    // sheet runs over.
    for (const std::string_view name : SkinAssets::pictureNames())
        placeFitted(SkinAssets::createByName(name), cell(index++, 10, {76, 62}));
    shoot("ui-skin");

    screen->removeChildren();
    // Frames count from 1 and cells from 0. The 17 poses fill four rows of 156 units, 624 in all.
    for (int pose = 1; pose <= 17; ++pose) {
        const auto mascot = makeSymbol(SkinAssets::LEVEL_UP_BULL);
        mascot->gotoAndStop(pose);
        placeFitted(mascot, cell(pose - 1, 5, {152, 156}));
    }
    shoot("ui-mascot-poses");
}

} // namespace

} // namespace vq
