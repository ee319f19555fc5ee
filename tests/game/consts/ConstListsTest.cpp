// The plain constant lists: exact values of the odd ones, the lists read as lists, and how the
// lists refer to each other.
#include "consts/ActionsFooter.hpp"
#include "consts/ExternalList.hpp"
#include "consts/GroupItemsList.hpp"
#include "consts/LayersList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/NotificationList.hpp"
#include "consts/PopupsList.hpp"
#include "consts/SkillsList.hpp"
#include "consts/TexturesList.hpp"
#include "consts/TransformList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/ViewSheepModesList.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace bramble;

TEST(ConstListsTest, ExactValues)
{
    // The values are written out because they can't be derived from the names: PUSH_RATE is
    // "popupRate", and SHOW_OFFER_WALL_CALLBACK is "offerCallback" although INVITE_CALLBACK
    // follows its id as "inviteCallback".
    struct Row {
        const char* constant;
        std::string_view value;
    };
    const Row rows[] = {
        {TexturesList::FOOTER, "header"}, // the footer draws from the header's atlas
        {TexturesList::HEADER, "header"},
        {TexturesList::SCREEN_SPONSORSHEEP, "sponsorsheepScreen"},
        {TexturesList::SPONSOR_PREVIEW_WORLD_1, "sponsorPreview_world1"},
        {TexturesList::SPONSOR_WORLD_2, "world2"},
        {TexturesList::MAP_0, "map0"},
        {TexturesList::POPUP_PUSH_RATE, "popupRate"},
        {TexturesList::POPUP_PUSH_LIKE, "popupLike"},
        {TexturesList::SPLASH, "splash"},
        {PopupsList::ERROR, "popupError"},
        {PopupsList::PUSH_RATE, "popupRate"},
        {PopupsList::UNLOCK_SPONSOR, "popupUnlockSponsor"},
        {LayersList::POPUP_HIGH, "popupHigh"},
        {LayersList::SHEEP, "sheep"},
        {TransitionsList::NONE, "none"},
        {TransitionsList::RIGHT_TO_LEFT, "RightToLeft"},
        {TransitionsList::LEFT_TO_RIGHT, "LeftToRight"},
        {TransitionsList::SHOW, "SHOW"},
        {TransitionsList::HIDE, "HIDE"},
        {TransitionsList::BACK, "BACK"},
        {TransitionsList::CLOSE, "CLOSE"},
        {ActionsFooter::RACE_CONTINUE, "RACE_CONTINUE"},
        {MoneysList::NONE, "none"},
        {MoneysList::SOFT, "soft"},
        {MoneysList::HARD, "hard"},
        {GroupItemsList::HEAD, "head"},
        {GroupItemsList::FOOT, "foot"},
        {GroupItemsList::BODY, "body"},
        {GroupItemsList::BACK, "back"},
        {GroupItemsList::SHOULDER, "shoulder"},
        {ViewSheepModesList::ALL, "all"},
        {ViewSheepModesList::ONE, "one"},
        {ViewSheepModesList::NONE, "none"},
        {ViewSheepModesList::PODIUM, "podium"},
        {NotificationList::UTM_NOTIF_WP_1, "utm_source=notification&utm_medium=wp&utm_campaign=WP1"},
        {NotificationList::UTM_NOTIF_WP_4, "utm_source=notification&utm_medium=wp&utm_campaign=WP4"},
        {NotificationList::UTM_NOTIF_TICKET,
         "utm_source=notification&utm_medium=actions&utm_campaign=tickets"},
        {NotificationList::UTM_NOTIF_DELIVERY_SHEEP,
         "utm_source=notification&utm_medium=actions&utm_campaign=deliverysheep"},
        {NotificationList::UTM_NOTIF_DELIVERY_ITEM,
         "utm_source=notification&utm_medium=actions&utm_campaign=deliveryitem"},
        {ExternalList::OPEN_FB_PAYMENT, "openFBPayment"},
        {ExternalList::OPEN_FB_PAYMENT_CALLBACK, "openFBPaymentCallback"},
        {ExternalList::INVITE, "invite"},
        {ExternalList::INVITE_CALLBACK, "inviteCallback"},
        {ExternalList::SHOW_OFFER_WALL, "showOfferWall"},
        {ExternalList::SHOW_OFFER_WALL_CALLBACK, "offerCallback"},
    };
    // Both sides are string_views, so the characters are compared and not the addresses of the
    // literals.
    for (const Row& r : rows)
        EXPECT_EQ(std::string_view(r.constant), r.value);
}

TEST(ConstListsTest, Numbers)
{
    // The order matters here, because each code is checked against its position in this array.
    const int codes[] = {
        NotificationList::CODE_NOTIF_WP_1,           NotificationList::CODE_NOTIF_WP_2,
        NotificationList::CODE_NOTIF_WP_3,           NotificationList::CODE_NOTIF_WP_4,
        NotificationList::CODE_NOTIF_ICON,           NotificationList::CODE_NOTIF_TICKETS,
        NotificationList::CODE_NOTIF_DELIVERY_SHEEP, NotificationList::CODE_NOTIF_DELIVERY_ITEM};
    // The codes run without a gap from 110001 at index 0 to 110008 at index 7. A ninth code needs
    // the bound raised as well, or it goes unchecked.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(codes[i], 110001 + i);

    // The two ground heights differ by 870 - 836 = 34, and the last check takes that 34 from the
    // sphere's 2315 to reach 2281. Changing one of these three numbers therefore moves the circle
    // too.
    EXPECT_EQ(TransformList::GROUND_POSITION_Y, 836);
    EXPECT_EQ(TransformList::GROUND_SHEEP_Y, 870);
    EXPECT_EQ(TransformList::HEADER_HEIGHT, 182);
    EXPECT_EQ(TransformList::GROUND_SPHERE_HEIGHT, 2315);
    EXPECT_EQ(TransformList::FOOTER_BUTTON_WIDTH, 360);
    // The animals' circle around the ground sphere's centre.
    EXPECT_EQ(TransformList::GROUND_SPHERE_HEIGHT -
                  (TransformList::GROUND_SHEEP_Y - TransformList::GROUND_POSITION_Y),
              2281);
}

TEST(ConstListsTest, StartUpAtlasListsLoadFromTheLastEntry)
{
    using List = std::vector<std::string_view>;
    // Copying the whole range into a vector checks length and order together, so an added, dropped
    // or moved atlas fails.
    EXPECT_EQ(List(TexturesList::BASE_LIST.begin(), TexturesList::BASE_LIST.end()),
              (List{"buttons", "popupBase", "hud"}));
    EXPECT_EQ(List(TexturesList::STARTUP_LIST.begin(), TexturesList::STARTUP_LIST.end()),
              (List{"header", "background", "homeScreen", "ftu"}));

    // Read from the back, "hud" comes first and "buttons" last. An atlas appended to the list
    // would therefore be the first one met in this direction.
    EXPECT_EQ(List(TexturesList::BASE_LIST.rbegin(), TexturesList::BASE_LIST.rend()),
              (List{"hud", "popupBase", "buttons"}));
    EXPECT_EQ(List(TexturesList::STARTUP_LIST.rbegin(), TexturesList::STARTUP_LIST.rend()),
              (List{"ftu", "homeScreen", "background", "header"}));
}

TEST(ConstListsTest, SkillsInOrder)
{
    using List = std::vector<std::string_view>;
    EXPECT_EQ(List(SkillsList::LIST.begin(), SkillsList::LIST.end()),
              (List{"attack", "defense", "speed", "agility"}));
    // Ties the named constants to their positions, so that code using an index and code using a
    // name mean the same skill.
    EXPECT_EQ(SkillsList::LIST[0], SkillsList::ATTACK);
    EXPECT_EQ(SkillsList::LIST[3], SkillsList::AGILITY);
}

TEST(ConstListsTest, LayersBottomToTop)
{
    // The table's order is the stacking order, with the first entry at the bottom. Inserting a
    // layer in the middle changes what is drawn over what, even if no existing id changes.
    std::vector<std::string_view> layers;
    for (const NamedConst& entry : LayersList::entries())
        layers.push_back(entry.value);
    EXPECT_EQ(layers, (std::vector<std::string_view>{"background", "sheep", "screen", "hud", "popup", "high",
                                                     "popupHigh"}));
}

TEST(ConstListsTest, PopupsWithAnAtlasOfTheirOwn)
{
    // The split further down accounts for each of these pop-ups: 14 with an atlas and 3 without
    // make 17. A new pop-up must be added to one side or the other.
    ASSERT_EQ(PopupsList::entries().size(), 17u);
    EXPECT_EQ(TexturesList::entries().size(), 36u);

    // Duplicates collapse here, such as the "header" shared by FOOTER and HEADER, so the set's
    // size says nothing about the table's size.
    std::set<std::string_view> atlases;
    for (const NamedConst& entry : TexturesList::entries())
        atlases.insert(entry.value);

    // Holds constant names, unlike the set of atlases, which holds values.
    std::set<std::string_view> without;
    int with = 0;
    for (const NamedConst& popup : PopupsList::entries()) {
        // A pop-up has its own atlas when its id is also a texture's value: "popupRate" is found,
        // "popupError" is not.
        if (atlases.count(popup.value)) {
            ++with;
            // Each such popup has a texture constant named after it.
            bool named = false;
            // Name and value must match in the same entry: the pop-up PUSH_RATE with "popupRate"
            // needs a texture POPUP_PUSH_RATE that is also "popupRate". A texture with the right
            // value under another name does not count.
            for (const NamedConst& texture : TexturesList::entries())
                named |= texture.name == "POPUP_" + std::string(popup.name) && texture.value == popup.value;
            EXPECT_TRUE(named) << popup.name;
        } else {
            without.insert(popup.name);
        }
    }
    EXPECT_EQ(with, 14);
    // Comparing the whole set names the pop-ups concerned, where a count alone would miss one
    // pop-up gaining an atlas while another loses its own.
    EXPECT_EQ(without, (std::set<std::string_view>{"UNLOCK_SPONSOR", "ASK_TICKETS", "ERROR"}));
}

TEST(ConstListsTest, FooterActionIdsEqualTheirNames)
{
    EXPECT_EQ(ActionsFooter::entries().size(), 16u);
    // The footer's text keys are looked up as "FOOTER_" plus the action's value, so an id that
    // strayed from its name would also lose its label.
    for (const NamedConst& entry : ActionsFooter::entries())
        EXPECT_EQ(entry.name, entry.value);
}
