// The single instances behind getInstance(), each with the error text its class gives.
#include "fw/tools/utils/SingleInstance.hpp"

#include "extensions/PushNotification.hpp"
#include "extensions/AdjustIO.hpp"
#include "extensions/JailbreakDetector.hpp"
#include "extensions/SourceTracking.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "vantel/loader/LoaderManagement.hpp"
#include "vantel/loader/bin/BinManager.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace bramble {
namespace {

// Maps a class to the error text its constructor gives. The general template is declared but not
// defined, so a class added to SingleInstances without a specialisation stops the build instead of
// passing unchecked.
template <class T> struct Single;
template <> struct Single<LocalStorage> {
    static constexpr const char* error = "LocalStorage is a Singleton. Use getInstance method.";
};
template <> struct Single<BinManager> {
    static constexpr const char* error = "BinManager is a Singleton. Use getInstance method.";
};
template <> struct Single<LoaderManagement> {
    // The text is compared byte by byte, so the accented letter must be encoded the same way here
    // as in the class.
    static constexpr const char* error =
        "LoaderManagement est un Singleton. Utilise la méthode getInstance().";
};
template <> struct Single<TrackerManager> {
    static constexpr const char* error = "TrackerManager est un Singleton. Utilise la méthode getInstance().";
};
template <> struct Single<PushNotification> {
    static constexpr const char* error =
        "This is a singleton, use getInstance, do not call the constructor directly";
};
template <> struct Single<AdjustIO> {
    static constexpr const char* error =
        "This is a singleton, use getInstance, do not call the constructor directly";
};
template <> struct Single<SourceTracking> {
    static constexpr const char* error =
        "This is a singleton, use getInstance, do not call the constructor directly";
};
template <> struct Single<JailbreakDetector> {
    static constexpr const char* error =
        "This is a singleton, use getInstance, do not call the constructor directly";
};

// Empty, since the typed test needs a fixture template but shares no state between its cases.
template <class T> class SingleInstanceTest : public ::testing::Test {
};

using SingleInstances = ::testing::Types<LocalStorage, BinManager, LoaderManagement, TrackerManager,
                                         PushNotification, AdjustIO, SourceTracking, JailbreakDetector>;
// Runs the test body once for each class in the list, with TypeParam standing for that class.
TYPED_TEST_SUITE(SingleInstanceTest, SingleInstances);

} // namespace

TYPED_TEST(SingleInstanceTest, GetInstanceIsTheOnlyWayToIt)
{
    // Asking first makes sure the instance exists before a second one is attempted.
    TypeParam& first = TypeParam::getInstance();
    EXPECT_EQ(&first, &TypeParam::getInstance());
    try {
        // The constructor can be called from outside, so the guard acts at run time: it throws
        // std::logic_error, and the object never comes into being.
        TypeParam second(nullptr);
        // Without this a constructor that throws nothing would pass unnoticed.
        FAIL() << "a second instance was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), Single<TypeParam>::error);
    }
    // The same address as before shows that the throwing constructor neither replaced nor cleared
    // the stored pointer.
    EXPECT_EQ(&TypeParam::getInstance(), &first) << "a failed construction leaves the instance alone";
}

} // namespace bramble
