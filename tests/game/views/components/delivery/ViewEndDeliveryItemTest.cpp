/*
 * Checks the delivery pop-up's fitting of an item into a box as plain arithmetic, then its button
 * on a live stage. The second part follows one tap through its signals and the timed exit.
 */
#include "views/components/ViewEndDeliveryItem.hpp"

#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "views/components/uis/UIButton.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::ViewEndDeliveryItem;

// Two steps: scale down to the width limit, then to the height limit. A 1000 x 1000 item becomes
// 500 x 500, then 300 x 300. Small items are not enlarged, and 0 x 0 must stay 0 rather than turn
// into a division by zero.
TEST(ViewEndDeliveryItemFit, TheWidthComesDownFirstThenTheHeightEachInProportion)
{
    struct Case {
        double width, height, fittedWidth, fittedHeight;
    };
    const Case cases[] = {
        {400, 200, 400, 200},       // fits already
        {500, 300, 500, 300},       // on the edges
        {1000, 200, 500, 100},      // too wide
        {200, 900, 200.0 / 3, 300}, // too tall
        {1000, 1000, 300, 300},     // both: the width first leaves it too tall
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto fitted = ViewEndDeliveryItem::fitItem(c.width, c.height, 500, 300);
        EXPECT_DOUBLE_EQ(fitted.x, c.fittedWidth);
        EXPECT_DOUBLE_EQ(fitted.y, c.fittedHeight);
    }
}

class ViewEndDeliveryItemTest : public WidgetFixture {};

// The exit slide moves one static display; the button closes, then signals once.
TEST_F(ViewEndDeliveryItemTest, TheButtonFlattensThePopupBeforeItsExitAndSignalsItsClick)
{
    auto popup = std::make_shared<ViewEndDeliveryItem>();
    stage->addChild(popup);
    popup->registerView();
    popup->update(std::make_shared<bramble::DataBuilderEndDeliveryItem>());
    popup->show();
    std::vector<std::string> signals;
    popup->addSignal([&signals](const std::string& type, const std::any&) { signals.push_back(type); });
    // Lets the entrance play before the tap; the pop-up is not flattened until the button is used.
    runtime.advance(0.35);
    EXPECT_FALSE(popup->isFlattened());
    ASSERT_NE(popup->button(), nullptr);
    // Bounds are taken in stage coordinates, so the tap hits the button's centre wherever the
    // layout puts it.
    const auto bounds = popup->button()->content()->getBounds(stage.get());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_TRUE(popup->isFlattened());
    // CLICK comes with the tap itself, while the closing signal waits for the 0.35 s exit.
    EXPECT_EQ(signals, std::vector<std::string>{ViewEndDeliveryItem::CLICK});
    runtime.advance(0.35);
    EXPECT_EQ(signals, (std::vector<std::string>{ViewEndDeliveryItem::CLICK, "PopupView.CLICK_CLOSE"}));
    popup->remove();
}

} // namespace
} // namespace widget_test
