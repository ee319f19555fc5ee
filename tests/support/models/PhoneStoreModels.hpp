#pragma once

#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"

#include "support/models/CloudGateway.hpp"

#include <initializer_list>
#include <memory>
#include <string>

namespace testing_support {

// The pushes of the cloud save belong to other tests.
class QuietCloudSave : public bramble::ModelCloudSave {
public:
    void saveCloud() override {}
};

// One run of the game as far as a purchase goes: the player, the pending purchases and the save
// over the database file of the storage folder, the save command, the cloud gateway on the given
// client and the store model. A new one over the same file is the next run.
struct PhoneStoreModels {
    PhoneStoreModels(std::shared_ptr<bramble::ICloudService> client, const std::string& deviceId)
    {
        storage->openDB("DBBrambleSprint");
        for (bramble::ModelStorage* model :
             std::initializer_list<bramble::ModelStorage*>{users.get(), transactions.get(), ftu.get()})
            model->setStorage(storage);
        save->setStorage(storage);
        save->setModels({users, nullptr, nullptr, nullptr, nullptr, nullptr, transactions, ftu}, users);
        save->buildDB();
        save->pullDB();
        if (!users->user())
            users->create();
        users->user()->setDid(deviceId);
        injector->mapValue<platform::EventDispatcher>(bus);
        injector->mapValue<bramble::ModelSave>(save);
        injector->mapValue<bramble::ModelUser>(users);
        injector->mapValue<bramble::ModelFTU>(ftu);
        injector->mapValue<bramble::ModelTransactions>(transactions);
        mapCloudGateway(*injector, std::move(client));
        injector->mapValue<bramble::ModelCloudSave>(std::make_shared<QuietCloudSave>());
        injector->mapSingleton<bramble::ModelInApp>();
        commands->mapEvent<bramble::CmdSave, bramble::EventApplication>(bramble::EventApplication::CMD_SAVE);
        inApp = injector->getInstance<bramble::ModelInApp>();
        cloud = injector->getInstance<bramble::ModelCloud>();
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    std::unique_ptr<platform::mvc::CommandMap> commands = std::make_unique<platform::mvc::CommandMap>(bus, injector);
    std::shared_ptr<bramble::SQLStorage> storage = std::make_shared<bramble::SQLStorage>();
    std::shared_ptr<bramble::ModelUser> users = std::make_shared<bramble::ModelUser>();
    std::shared_ptr<bramble::ModelTransactions> transactions = std::make_shared<bramble::ModelTransactions>();
    std::shared_ptr<bramble::ModelFTU> ftu = std::make_shared<bramble::ModelFTU>();
    std::shared_ptr<bramble::ModelSave> save = std::make_shared<bramble::ModelSave>();
    std::shared_ptr<bramble::ModelInApp> inApp;
    std::shared_ptr<bramble::ModelCloud> cloud;
};

} // namespace testing_support
