#include "models/ModelFacebook.hpp"

#include "controllers/events/EventApplication.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

class ModelFacebookTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        user->setStorage(storage);
        user->create();
        user->user()->setNid("10001");
        user->user()->setFbToken("token");
        modelSave->saveType = "remote";
        injector->mapValue<ModelUser>(user);
        injector->mapValue<ModelSave>(modelSave);
        injector->mapSingleton<ModelFacebook>();
        hear({EventUI::CMD_BUILD_WAITING, EventUI::HIDE});
        // What the save request would write.
        bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            const bool counted = dynamic_cast<EventApplication&>(event).dataValue().asBool(false);
            heard.push_back(std::string("save ") + (counted ? "counted " : "") + modelSave->saveType +
                            " nid \"" + user->user()->nid() + "\" token \"" + user->user()->fbToken() + "\"");
        });
    }

    std::shared_ptr<SQLStorageFake> storage = std::make_shared<SQLStorageFake>();
    std::shared_ptr<ModelUser> user = std::make_shared<ModelUser>();
    std::shared_ptr<ModelSave> modelSave = std::make_shared<ModelSave>();
};

TEST_F(ModelFacebookTest, ALogoutUnlinksTheSaveSavesItCountedAndCompletesOnceTheOverlayIsGone)
{
    auto facebook = injector->getInstance<ModelFacebook>();
    facebook->logout([this] { heard.push_back("complete"); });
    EXPECT_EQ(heard, (Lines{"UIEvent.CMD_BUILD_WAITING ViewWaiting high RightToLeft",
                            "save counted local nid \"\" token \"\"",
                            "UIEvent.HIDE ViewWaiting high RightToLeft", "complete"}));
    EXPECT_FALSE(facebook->isLogged());
}

} // namespace
} // namespace bramble::test
