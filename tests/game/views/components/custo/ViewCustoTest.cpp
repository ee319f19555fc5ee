/*
 * Drives the customisation screen by its public calls, by taps and drags at stage coordinates and
 * by key events, then checks the preview animal and the signals sent. SetUp makes a stored animal,
 * open() builds a screen around it, and the tests read the result back through previewAnimal() and
 * the heard list. Device facts, translations and the web flag are static state, so they are set
 * before open() and reset in TearDown. Tests that touch a panel advance the runtime first, because
 * the coordinates hold only once the slide has ended.
 */
#include "views/components/ViewCusto.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/custo/DataColor.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "views/components/uis/custo/UIPanelSize.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/managers/dialogs/FakeNativeDialog.hpp"
#include "game/views/components/custo/CustoPictures.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::ViewCusto;
using platform::display::KeyboardEvent;
using Names = std::vector<std::string>;

// The screen on the 1920 x 1280 stage. The panels stand at y 170 once slid in: the eye swatches'
// centres at (110 + 166 i, 430), the skin's at y 640, the fur's at y 850; the body slider's track
// runs from x 80 to 640 at y 704. Its signals are noted as "signal:name", the preview's name.
class ViewCustoTest : public WidgetFixture {
protected:
    // Stage position of the body slider, valid only while the size panel stands at its final
    // place.
    static constexpr double BODY_Y = 704;
    // Turns a ratio of the track into a stage x: 0 gives 80, 0.5 gives 360 and 1 gives 640.
    static double bodyX(double ratio) { return 80 + 560 * ratio; }

    // The base fixture goes first because the atlas, the stage and the runtime used here build on
    // it. Nothing is opened yet, so a test can still change the device, the web flag, the palettes
    // or the layouts before it calls open().
    void SetUp() override
    {
        WidgetFixture::SetUp();
        registerAtlas(custoPictures());
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"CUSTO_COLORS_TITLE", "Colours"},
                                                   {"CUSTO_COLOR_EYE", "Eyes"},
                                                   {"CUSTO_SIZE_BODY", "Body"},
                                                   {"NATIVE_POPUP_PSEUDO_INPUT", "Name your lamb"},
                                                   {"NATIVE_POPUP_PSEUDO_TITLE", "Your lamb's name"},
                                                   {"NATIVE_POPUP_BUTTON_CONTINUE", "Continue"},
                                                   {"NATIVE_POPUP_BUTTON_CANCEL", "Cancel"},
                                               }))
                .value());
        // The desktop build, whatever this machine is.
        platform::device::Device::setFacts(testing_support::deviceFacts(testing_support::DeviceCase::Linux));
        // Follows setFacts() so that nothing worked out from earlier device facts is kept.
        bramble::SystemProperties::reset();
        stored = custoAnimal();
        // A snapshot taken before any screen exists. It is compared by value at the end of a test,
        // which shows a change to any field that getObject() writes.
        before = stored->getObject();
    }
    // Undoes SetUp in reverse, with the base fixture last. Some tests have already removed their
    // screen, so remove() may run here a second time and has to tolerate that.
    void TearDown() override
    {
        // Stops listening before the screen goes, so that what it may signal while being removed
        // is not noted in heard.
        signals.reset();
        if (screen) {
            screen->remove();
            screen->removeFromParent();
            screen.reset();
        }
        dialog_test::FakeNativeDialog::uninstall();
        // Also clears PLATFORM_WEB, which would otherwise carry over into the next test.
        bramble::ConfigApplication::reset();
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // Switches to an Android device and installs the fake dialog. Call it before open(), as both
    // users do, so that the screen meets the mobile facts from the start.
    void makeMobile()
    {
        platform::device::Device::setFacts(
            testing_support::deviceFacts(testing_support::DeviceCase::Android));
        bramble::SystemProperties::reset();
        dialog = dialog_test::FakeNativeDialog::install();
    }

    // Builds a screen in the order add to stage, register, update with the record, show. A second
    // call replaces both the screen and the listener handle, so a test that opens several must
    // take the old screen off the stage itself.
    void open()
    {
        screen = std::make_shared<ViewCusto>();
        stage->addChild(screen);
        signals = screen->listenSignal([this](const std::string& type, const std::any& data) {
            const auto* animal = std::any_cast<std::shared_ptr<bramble::VOAnimal>>(&data);
            // Keeps what follows the first dot of the type. Without a dot, find() gives npos, and
            // npos + 1 wraps to 0, so the whole type is kept. Data that is not an animal, or a
            // null one, is noted as "-", as in "HIDDEN:-".
            heard.push_back(type.substr(type.find('.') + 1) + ":" +
                            (animal && *animal ? (*animal)->name() : "-"));
        });
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderCusto>();
        record->animal = stored;
        screen->update(record);
        screen->show();
        // Drops whatever was signalled while opening, so the tests see only the effects of their
        // own actions.
        heard.clear();
    }
    // Sends one KEY_DOWN to the stage for each byte, so it suits ASCII text only. The cast through
    // unsigned char keeps a byte above 127 from becoming a huge code by sign extension.
    void type(const std::string& keys)
    {
        for (char c : keys) {
            const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
            KeyboardEvent key(KeyboardEvent::KEY_DOWN, code, KeyboardEvent::keyCodeOf(code));
            stage->dispatchEvent(key);
        }
    }
    // Sends the backspace key to the stage the given number of times, with no key-up between.
    void erase(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            KeyboardEvent key(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACKSPACE, KeyboardEvent::BACKSPACE);
            stage->dispatchEvent(key);
        }
    }
    // Reads the edited copy, not the stored animal. It needs a screen that was given an animal,
    // since previewAnimal() is null otherwise.
    std::string name() const { return screen->previewAnimal()->name(); }
    // Presses the middle of the track, x 360, wherever the knob is, then moves to the ratio and
    // releases there. The size panel must already have slid in.
    void dragBody(double ratio)
    {
        press(bodyX(0.5), BODY_Y);
        moveTo(bodyX(ratio), BODY_Y);
        release(bodyX(ratio), BODY_Y);
    }

    // Handed to the screen by open(); a test may change it before that, as the short palette test
    // does.
    std::shared_ptr<bramble::VOAnimal> stored;
    platform::Value before;
    std::shared_ptr<ViewCusto> screen;
    // Null unless makeMobile() ran.
    std::shared_ptr<dialog_test::FakeNativeDialog> dialog;
    platform::ListenerHandle signals;
    // The signals since the last clear, oldest first. Tests compare the whole list, so an extra or
    // repeated signal fails them too.
    Names heard;
};

// Follows one name through typing, ignored keys, erasing and validation, with every change
// signalled once.
TEST_F(ViewCustoTest, TheNameButtonShowsThePlaceholderAndLettersReplaceIt)
{
    open();
    screen->showPersoName();
    EXPECT_TRUE(screen->listensToKeyboard());
    type("Bo");
    EXPECT_EQ(name(), "Bo");
    // Digits, space and punctuation are ignored; a letter keeps the case it was typed in.
    type("1 .");
    type("b");
    EXPECT_EQ(name(), "Bob");
    // From "Bob", three erasures pass through "Bo" and "B". The third would leave the name empty,
    // and the old name returns instead of the placeholder.
    erase(3);
    EXPECT_EQ(name(), "Dolly");
    // The old name is already back, so validating signals nothing more and just ends the
    // listening.
    screen->onValid();
    EXPECT_EQ(name(), "Dolly");
    EXPECT_FALSE(screen->listensToKeyboard());
    // Seven notes: the placeholder, three letters and three erasures. The three ignored keys and
    // the validation leave none.
    EXPECT_EQ(heard, (Names{"updateAnimalName:_", "updateAnimalName:B", "updateAnimalName:Bo",
                            "updateAnimalName:Bob", "updateAnimalName:Bo", "updateAnimalName:B",
                            "updateAnimalName:Dolly"}));
}

// Validating with nothing typed must not leave "_" as the name. Here the validation does change
// the name, so it signals the restored one.
TEST_F(ViewCustoTest, ValidatingThePlaceholderRestoresTheOldName)
{
    open();
    screen->showPersoName();
    screen->onValid();
    EXPECT_EQ(name(), "Dolly");
    EXPECT_EQ(heard, (Names{"updateAnimalName:_", "updateAnimalName:Dolly"}));
    // Listening stopped: keys change nothing.
    type("x");
    EXPECT_EQ(name(), "Dolly");
}

// Covers the upper limit of the name and the case where the typed text equals the old name.
TEST_F(ViewCustoTest, ANameTakesTenLettersAndTheOldNameTypedAgainStartsANewOne)
{
    open();
    screen->showPersoName();
    type("Abcdefghij");
    heard.clear();
    // The eleventh letter is dropped without a signal, and the ten before it stay.
    type("k");
    EXPECT_EQ(name(), "Abcdefghij");
    EXPECT_TRUE(heard.empty());

    // The name button again only resets the name: one key still types one letter.
    screen->showPersoName();
    type("Dolly");
    EXPECT_EQ(name(), "Dolly");
    heard.clear();
    // The old name is still "Dolly", not the "Abcdefghij" typed before the second press. A name
    // equal to it counts as nothing typed, so the next letter replaces it and gives "x" rather
    // than "Dollyx".
    type("x");
    EXPECT_EQ(name(), "x");
    EXPECT_EQ(heard, Names{"updateAnimalName:x"});
}

// Tries the three ways out of typing, each on a fresh screen.
TEST_F(ViewCustoTest, OpeningAPanelOrRemovingTheScreenStopsTheKeyboard)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        open();
        screen->showPersoName();
        if (way == 0)
            screen->showColorPannel();
        else if (way == 1)
            screen->showSizePannel();
        else
            screen->remove();
        EXPECT_FALSE(screen->listensToKeyboard());
        // Asks the stage itself, so a listener left behind is found even if the screen says it has
        // stopped.
        EXPECT_FALSE(stage->hasEventListener(KeyboardEvent::KEY_DOWN));
        heard.clear();
        type("q");
        EXPECT_TRUE(heard.empty());
        // Takes this round's screen away before open() overwrites the pointer, or it would stay on
        // the stage. In the third round this is a second remove().
        screen->remove();
        screen->removeFromParent();
        screen.reset();
    }
}

// On a mobile device the name comes from a native dialog. Spaces are taken out first and the rest
// is cut to ten characters; an empty result gives the old name back.
TEST_F(ViewCustoTest, OnMobileTheDialogsTextBecomesTheName)
{
    makeMobile();
    struct Case {
        const char* text;
        const char* name;
    };
    // "Fluffy Lamb Pie" becomes "FluffyLambPie" and is cut after 6 + 4 letters. The accented cases
    // show that the limit counts characters, not bytes: ten "É" take twenty bytes in UTF-8.
    const std::vector<Case> cases = {
        {"Fluffy Lamb Pie", "FluffyLamb"},
        {"   ", "Dolly"},
        {"", "Dolly"},
        // The dialog's own title handed back counts as nothing typed.
        {"Name your lamb", "Dolly"},
        {"Élodie Rosé", "ÉlodieRosé"},
        {"ÉÉÉÉÉ ÉÉÉÉÉ É", "ÉÉÉÉÉÉÉÉÉÉ"},
    };
    open();
    // One screen serves all the cases, so the blank answer after "FluffyLamb" shows that the name
    // falls back to the stored "Dolly" and not to the previous answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        heard.clear();
        screen->showPersoName();
        EXPECT_FALSE(screen->listensToKeyboard());
        ASSERT_TRUE(dialog->showing());
        // The first argument is the index of the button pressed: "0" is Continue and "1" is
        // Cancel, in the order checked below.
        dialog->answer("0", c.text);
        EXPECT_EQ(name(), c.name);
        // One signal per answer, and no "_" before it: the placeholder belongs to keyboard typing.
        EXPECT_EQ(heard, Names{"updateAnimalName:" + std::string(c.name)});
    }
    const auto& input = dialog->shown.back();
    EXPECT_EQ(input.title, "Name your lamb");
    EXPECT_EQ(input.prompt, "Your lamb's name");
    EXPECT_EQ(input.buttons, (Names{"Continue", "Cancel"}));

    // Cancel does nothing; an answer after the screen went is dropped.
    heard.clear();
    screen->showPersoName();
    dialog->answer("1", "Ignored");
    screen->showPersoName();
    screen->remove();
    // The dialog outlives the screen here, so its answer must find nothing left to rename.
    dialog->answer("0", "Late");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(name(), "ÉÉÉÉÉÉÉÉÉÉ");
}

// The web flag wins over the device: with Android facts the screen still listens to the keyboard
// and opens no dialog.
TEST_F(ViewCustoTest, TheWebBuildTypesOnTheKeyboardEvenOnAPhone)
{
    makeMobile();
    bramble::ConfigApplication::PLATFORM_WEB = true;
    open();
    screen->showPersoName();
    EXPECT_TRUE(screen->listensToKeyboard());
    EXPECT_TRUE(dialog->shown.empty());
    EXPECT_EQ(name(), "_");
}

// The size is min + (max - min) * ratio, rounded to one decimal. For 0.8 to 1.3, ratio 0.47 gives
// 1.035 and so 1.0, while 0.5 gives 1.05 and so 1.1.
TEST_F(ViewCustoTest, TheSizeRoundsToOneDecimalHalvesUpward)
{
    using bramble::UIPanelSize;
    struct Case {
        double min;
        double max;
        double ratio;
        double size;
    };
    const std::vector<Case> cases = {
        {0.8, 1.3, 0.47, 1.0}, {0.8, 1.3, 0, 0.8},    {0.8, 1.3, 1, 1.3},    {0.8, 1.3, 0.5, 1.1},
        {0.9, 1.2, 0.5, 1.1},  {0.9, 1.2, 0.49, 1.0}, {0.8, 1.2, 0.25, 0.9}, {0.8, 1.2, 0.62, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(UIPanelSize::sizeAt(c.min, c.max, c.ratio), c.size) << c.min << " " << c.ratio;
}

// The knob starts at 560 * (size - min) / (max - min). For the body that is 560 * 0.4 / 0.5 = 448;
// the head is at its minimum, hence 0, and the nose is halfway, hence 280.
TEST_F(ViewCustoTest, TheSlidersStartAtTheAnimalsSizesAndSignalOncePerRoundedValue)
{
    open();
    auto* panel = screen->sizePanel();
    ASSERT_NE(panel, nullptr);
    // Body 1.2 of 0.8 to 1.3, head 0.9 of 0.9 to 1.2, nose 1.0 of 0.8 to 1.2.
    EXPECT_NEAR(panel->scroller("body")->knob()->x(), 448, 1e-9);
    EXPECT_NEAR(panel->scroller("head")->knob()->x(), 0, 1e-9);
    EXPECT_NEAR(panel->scroller("nose")->knob()->x(), 280, 1e-9);

    screen->showSizePannel();
    // Longer than the slide, so the panel rests at x 0 and the track lies where bodyX() expects
    // it.
    runtime.advance(0.6);
    dragBody(0.47);
    EXPECT_DOUBLE_EQ(screen->previewAnimal()->bodySize(), 1.0);
    // Still 1.0 under the finger: the knob follows, nothing is signalled.
    dragBody(0.44);
    EXPECT_NEAR(panel->scroller("body")->knob()->x(), 0.44 * 560, 1e-6);
    // 0.8 + 0.5 * 0.62 = 1.11, which rounds to 1.1 and is a new value.
    dragBody(0.62);
    EXPECT_DOUBLE_EQ(screen->previewAnimal()->bodySize(), 1.1);
    // Three drags, two signals. The presses at the middle, where the ratio 0.5 would round to 1.1,
    // add none of their own.
    EXPECT_EQ(heard, (Names{"previewAnimal:Dolly", "previewAnimal:Dolly"}));
}

// Checks what each swatch offers, then taps by position, so the layout and the link from swatch to
// colour are tested together.
TEST_F(ViewCustoTest, ASwatchSetsItsPartsColourAndSignalsEvenWhenChosenAgain)
{
    open();
    screen->showColorPannel();
    runtime.advance(0.6);
    auto* panel = screen->colorPanel();
    ASSERT_NE(panel, nullptr);
    // The fifth eye colour is never offered.
    const auto* offered = std::any_cast<bramble::DataColor>(&panel->swatch("fur", 3)->data());
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->color, 0x00DD00);
    EXPECT_EQ(offered->part, "fur");
    EXPECT_EQ(panel->swatch("eye", 4), nullptr);

    // x 442 is the centre of the third eye swatch, index 2, whose palette colour is 0x333333.
    tap(110 + 166 * 2, 430);
    EXPECT_EQ(screen->previewAnimal()->eyesColor(), 0x333333u);
    tap(110 + 166 * 2, 430);
    tap(110 + 166 * 1, 640);
    EXPECT_EQ(screen->previewAnimal()->skinColor(), 0xBB0000u);
    tap(110 + 166 * 3, 850);
    EXPECT_EQ(screen->previewAnimal()->coatColor(), 0x00DD00u);
    // The colour already set still redraws.
    tap(110, 850);
    tap(110, 850);
    EXPECT_EQ(screen->previewAnimal()->coatColor(), 0x00AA00u);
    // Six taps, six signals, though two of the taps repeat the colour just chosen.
    EXPECT_EQ(heard.size(), 6u);
}

// A palette of the data file shorter than four: the swatches without a colour are not offered.
TEST_F(ViewCustoTest, ASwatchWithoutAColourInThePaletteIsHidden)
{
    // Must come before open(), which hands the animal and its palettes to the screen.
    stored->setEyesColors({0x111111, 0x222222});
    open();
    auto* panel = screen->colorPanel();
    EXPECT_NE(panel->swatch("eye", 1), nullptr);
    // swatch() gives null for a place without a colour although its button is still in the layout,
    // as the lookup by path below shows.
    EXPECT_EQ(panel->swatch("eye", 2), nullptr);
    auto third = panel->resolveUI("sColorPannel.sEyePart.sBtn2");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->visible());
    EXPECT_NE(panel->swatch("skin", 3), nullptr);
}

// Checks the resting place of both panels, the slide in, and the change from one to the other.
TEST_F(ViewCustoTest, OnePanelAtATimeSlidesInFromTheLeft)
{
    open();
    auto* colors = screen->colorPanel();
    auto* sizes = screen->sizePanel();
    EXPECT_FALSE(colors->visible());
    EXPECT_FALSE(sizes->visible());
    // A closed panel waits just off the left edge, at minus its own width, here -720.
    EXPECT_DOUBLE_EQ(colors->x(), -colors->panelWidth());
    EXPECT_DOUBLE_EQ(colors->panelWidth(), 720);
    auto title = std::dynamic_pointer_cast<platform::display::TextField>(
        colors->resolveUI("sColorPannel.sEyePart.txtTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Eyes");

    screen->showColorPannel();
    EXPECT_TRUE(colors->visible());
    runtime.advance(0.5);
    EXPECT_NEAR(colors->x(), 0, 1e-9);
    screen->showSizePannel();
    // The old panel needs a moment to leave: it is still visible after 0.05 s, and hidden and back
    // at -720 by 0.15 s.
    runtime.advance(0.05);
    EXPECT_TRUE(colors->visible());
    runtime.advance(0.1);
    EXPECT_FALSE(colors->visible());
    EXPECT_DOUBLE_EQ(colors->x(), -720);
    EXPECT_TRUE(sizes->visible());
    runtime.advance(0.5);
    EXPECT_NEAR(sizes->x(), 0, 1e-9);
}

// Makes one edit of each kind, colour, size and name, then compares the stored animal with the
// snapshot from SetUp. It guards the rule that the screen edits a copy.
TEST_F(ViewCustoTest, TheStoredAnimalIsNeverChanged)
{
    open();
    EXPECT_EQ(screen->animal(), stored);
    EXPECT_NE(screen->previewAnimal(), stored);
    screen->showColorPannel();
    runtime.advance(0.6);
    tap(110 + 166 * 3, 430);
    screen->showSizePannel();
    runtime.advance(0.6);
    dragBody(0.1);
    screen->showPersoName();
    type("Bramble");
    screen->onValid();
    EXPECT_EQ(name(), "Bramble");
    EXPECT_EQ(screen->previewAnimal()->eyesColor(), 0x444444u);
    EXPECT_EQ(stored->getObject(), before);
}

// The signal has to wait for the exit: nothing at 1 s, one "HIDDEN" by 1.05 s. It carries no
// animal, hence the "-".
TEST_F(ViewCustoTest, HidingSignalsAfterItsExitAndRemovingDropsTheAtlas)
{
    auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
    auto atlas = platform::display::TextureAtlas::fromXmlText(
        texture.value(), "<TextureAtlas><SubTexture name=\"custoProbe\" x=\"0\" y=\"0\" width=\"4\" "
                         "height=\"4\"/></TextureAtlas>");
    ASSERT_TRUE(atlas.ok());
    // Registered under the screen's own atlas name, so that its disappearance can be seen after
    // remove(). The picture inside does not matter.
    bramble::GetVantelAssets::addTextureAtlas("custoScreen", atlas.value());
    open();
    screen->hide();
    runtime.advance(1);
    EXPECT_TRUE(heard.empty());
    runtime.advance(0.05);
    EXPECT_EQ(heard, Names{"HIDDEN:-"});
    screen->remove();
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("custoScreen"));
}

// An interface file without the panels' layouts (an older or damaged one) and an atlas without
// their pictures: the panels are empty, and the name and validation still work.
TEST_F(ViewCustoTest, WithoutItsLayoutsAndPicturesTheScreenStillNamesAndValidates)
{
    // Both replacements come before open(), so the screen is built without its pictures and
    // layouts from the start.
    registerAtlas(widgetPictures());
    auto bare = platform::xml::XmlDocument::parse("<root/>");
    ASSERT_TRUE(bare.ok());
    bramble::XMLManager::CONFIGS["ui"] = bare.value();
    open();
    // The lookups give null for missing parts, so a caller has to check them before use.
    EXPECT_EQ(screen->colorPanel()->swatch("eye", 0), nullptr);
    EXPECT_EQ(screen->sizePanel()->scroller("body"), nullptr);
    screen->showColorPannel();
    screen->showSizePannel();
    runtime.advance(0.6);
    screen->showPersoName();
    type("Ab");
    screen->onValid();
    EXPECT_EQ(name(), "Ab");
    screen->hide();
    runtime.advance(1.1);
    EXPECT_EQ(heard.back(), "HIDDEN:-");
}

// Builds the screen by hand because open() always supplies a record. With no record there is no
// preview, and the calls below must return without touching one or starting the keyboard.
TEST_F(ViewCustoTest, WithoutAnAnimalTheScreenWarnsAndEditsNothing)
{
    screen = std::make_shared<ViewCusto>();
    stage->addChild(screen);
    screen->registerView();
    screen->update(nullptr);
    screen->showPersoName();
    screen->showColorPannel();
    screen->onValid();
    EXPECT_EQ(screen->previewAnimal(), nullptr);
    EXPECT_FALSE(screen->listensToKeyboard());
}

} // namespace
} // namespace widget_test
