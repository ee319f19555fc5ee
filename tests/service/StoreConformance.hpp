#pragma once

// The behaviour every engine of the service's Store must share. The cases are in
// StoreConformanceTest.cpp; an engine joins them with one line in its own test file:
//
//   INSTANTIATE_TEST_SUITE_P(Engine, StoreConformance,
//                            testing::Values(service_tests::StoreFactory{"Engine", makeEngineStore}),
//                            service_tests::storeName);

#include "Store.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace service_tests {

struct StoreFactory {
    std::string name;
    // A store for the scratch folder of one test, open()ed or not. Called again with the same
    // folder it must reach the same data, as a second service process would.
    std::function<std::unique_ptr<cloudsvc::Store>(const std::filesystem::path& scratch)> make;
};

inline void PrintTo(const StoreFactory& factory, std::ostream* out)
{
    *out << factory.name;
}

inline std::string storeName(const ::testing::TestParamInfo<StoreFactory>& info)
{
    return info.param.name;
}

class StoreConformance : public ::testing::TestWithParam<StoreFactory> {
protected:
    std::unique_ptr<cloudsvc::Store> openStore()
    {
        std::unique_ptr<cloudsvc::Store> store = GetParam().make(scratch.path());
        if (store) {
            const platform::Status opened = store->open();
            EXPECT_TRUE(opened) << opened.error();
        }
        return store;
    }

    void SetUp() override
    {
        store = openStore();
        // An engine whose server cannot run here skips in its factory.
        if (IsSkipped())
            return;
        ASSERT_TRUE(store);
    }

    testing_support::TempDir scratch;
    std::unique_ptr<cloudsvc::Store> store;
};

} // namespace service_tests
