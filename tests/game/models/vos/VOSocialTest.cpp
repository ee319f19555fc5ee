/*
 * Covers the Facebook records and the holder that groups a share, an invite and a request. Copying
 * the holder copies the members that are set and leaves the others null. The parameter tests fix
 * which fields reach the outgoing object: an unset optional or a null value is dropped, whereas an
 * empty text is kept.
 */
#include "models/vos/VOSocial.hpp"

#include "models/vos/VOFacebookOG.hpp"

#include <gtest/gtest.h>

using namespace bramble;
using platform::Value;

TEST(VOSocial, ACopyHoldsCopiesOfTheMembersAndNoneStaysNone)
{
    VOSocial social;
    // Built with false because a default share is explicit; a copy that lost the flag would come
    // back as true.
    auto share = std::make_shared<VOFacebookShare>(false);
    share->setAction_type("use");
    share->setObject_id("equipment");
    share->setTitle("Title");
    social.setFacebookShare(share);
    social.setFacebookInvite(std::make_shared<VOFacebookInvite>("Help", "Please", ""));

    auto copy = social.cloneSocial();
    ASSERT_NE(copy->facebookShare(), nullptr);
    ASSERT_NE(copy->facebookInvite(), nullptr);
    EXPECT_EQ(copy->facebookRequest(), nullptr);
    EXPECT_NE(copy->facebookShare(), share);
    EXPECT_NE(copy->facebookInvite(), social.facebookInvite());
    EXPECT_FALSE(copy->facebookShare()->isExplicit());
    EXPECT_EQ(copy->facebookShare()->action_type(), "use");
    EXPECT_EQ(copy->facebookShare()->object_id(), "equipment");
    EXPECT_EQ(copy->facebookInvite()->getParameters(), social.facebookInvite()->getParameters());

    // The copied share must be its own object, so a new title on it leaves the original's alone.
    copy->facebookShare()->setTitle("Changed");
    EXPECT_EQ(share->title(), "Title");

    // The reverse case: just the request is set, and the other two members stay null in the copy.
    VOSocial requestOnly;
    requestOnly.setFacebookRequest(std::make_shared<VOFacebookRequest>("me/friends"));
    auto requestCopy = requestOnly.cloneSocial();
    ASSERT_NE(requestCopy->facebookRequest(), nullptr);
    EXPECT_NE(requestCopy->facebookRequest(), requestOnly.facebookRequest());
    EXPECT_EQ(requestCopy->facebookRequest()->graphPath(), "me/friends");
    EXPECT_EQ(requestCopy->facebookRequest()->httpMethod(), "GET");
    EXPECT_EQ(requestCopy->facebookShare(), nullptr);
    EXPECT_EQ(requestCopy->facebookInvite(), nullptr);
}

TEST(VOFacebookInvite, ParametersHoldWhatIsSetAndAlwaysFrictionless)
{
    // Even an invite with nothing set carries frictionless, as the text "1" and not as a boolean.
    EXPECT_EQ(VOFacebookInvite().getParameters(), Value::object({{"frictionless", "1"}}));

    VOFacebookInvite invite(std::nullopt, "Send me a ticket", "", nullptr, std::nullopt, "askfor",
                            "123456789012345", "ticket");
    // An empty recipient list is a value: the dialog then lets the player choose.
    EXPECT_EQ(invite.getParameters(), Value::object({{"message", "Send me a ticket"},
                                                     {"to", ""},
                                                     {"action_type", "askfor"},
                                                     {"object_id", "123456789012345"},
                                                     {"object_type", "ticket"},
                                                     {"frictionless", "1"}}));
    // Data appears once it holds a value, and setting the recipients to nullopt takes the key
    // away, unlike the empty text above, which kept it.
    invite.setData(Value::object({{"k", 1}}));
    invite.setTo(std::nullopt);
    const Value parameters = invite.getParameters();
    EXPECT_FALSE(parameters.has("to"));
    EXPECT_EQ(parameters.get("data"), Value::object({{"k", 1}}));
}

TEST(VOFacebookShare, ParametersLeaveOutTheDialogFlagAndACloneKeepsTheClass)
{
    VOFacebookShare share(true, "//links.example/links/go/id/23", std::nullopt, std::nullopt, "Won",
                          "A race was won", "OG_Winarace.png", nullptr, true);
    // Action type and object id are set here, yet they do not show up in parameters(), and neither
    // do the explicit and dialog flags. The clone therefore needs its own checks for these four.
    share.setAction_type("win");
    share.setObject_id("race");
    EXPECT_EQ(share.parameters(), Value::object({{"link", "//links.example/links/go/id/23"},
                                                 {"title", "Won"},
                                                 {"description", "A race was won"},
                                                 {"pictureUrl", "OG_Winarace.png"}}));

    // Cloning through a reference to the base must still give a full VOFacebookShare; a copy cut
    // down to the base class would make the cast return null.
    const VOFacebookShareLink& asLink = share;
    std::shared_ptr<VOFacebookShareLink> copy = asLink.clone();
    auto typed = std::dynamic_pointer_cast<VOFacebookShare>(copy);
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->isExplicit());
    EXPECT_TRUE(typed->webDialog());
    EXPECT_EQ(typed->action_type(), "win");
    EXPECT_EQ(typed->object_id(), "race");
    EXPECT_EQ(typed->parameters(), share.parameters());

    EXPECT_TRUE(VOFacebookShare().isExplicit());
    EXPECT_FALSE(VOFacebookShare().action_type().has_value());
}

TEST(VOFacebookOG, ParametersHoldWhatIsSetAndAlwaysFrictionless)
{
    EXPECT_EQ(VOFacebookOG().parameters(), Value::object({{"frictionless", "1"}}));
    // The nested object is passed on whole under graphObject, while the nullopt and null arguments
    // leave no key behind.
    VOFacebookOG story("win", Value::object({{"race", "1"}}), std::nullopt, nullptr);
    EXPECT_EQ(story.parameters(), Value::object({{"actionType", "win"},
                                                 {"graphObject", Value::object({{"race", "1"}})},
                                                 {"frictionless", "1"}}));
    EXPECT_EQ(story.clone()->parameters(), story.parameters());
}
