/*
 * Checks the clock and the sources of chance that three kinds of platform give the engine. The
 * fake one stands still and answers queued values first, the real one reads a device by its token,
 * and the seeded one draws from a single generator while its clock follows a function of elapsed
 * time. The tests compare each with known dates, with a second instance or with a reference
 * generator, so the order of the draws matters.
 */
#include "engine/FakePlatform.h"
#include "engine/RealPlatform.h"
#include "engine/SeededPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(PlatformTest, CalendarFieldsFollowTheCLibraryConventions) {
    // Months count from 0 and days from 1; the last two fields are the weekday from Sunday as 0
    // and the day of the year from 0. 15 June 2025 is a Sunday with 151 + 14 = 165 days before it.
    // Overflowing fields carry over, so second 60 on 31 December becomes 1 January, and 32 January
    // becomes 1 February.
    const struct {
        LocalTime made;
        LocalTime expected;
    } cases[] = {
        {makeLocalTime(2025, 5, 15, 10, 30, 0), {2025, 5, 15, 10, 30, 0, 0, 165}},
        {makeLocalTime(2024, 1, 29), {2024, 1, 29, 0, 0, 0, 4, 59}},
        {makeLocalTime(2024, 11, 31, 23, 59, 60), {2025, 0, 1, 0, 0, 0, 3, 0}},
        {makeLocalTime(2025, 0, 32), {2025, 1, 1, 0, 0, 0, 6, 31}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.made, c.expected) << c.made;
}

TEST(PlatformTest, TheFakeClockStaysPutUntilMoved) {
    FakePlatform platform;
    EXPECT_EQ(platform.getLocalTime(), FakePlatform::defaultTime());
    EXPECT_EQ(platform.getLocalTime(), platform.getLocalTime());
    platform.setLocalTime(makeLocalTime(2025, 0, 31, 23, 59, 59));
    platform.advanceLocalTime(1);
    EXPECT_EQ(platform.getLocalTime(), makeLocalTime(2025, 1, 1));
    // Two days back from midnight of 1 February is midnight of 30 January, and one more second
    // lands on the 29th at 23:59:59.
    platform.advanceLocalTime(-2 * 86400 - 1);
    EXPECT_EQ(platform.getLocalTime(), makeLocalTime(2025, 0, 29, 23, 59, 59));
    platform.advanceLocalTime(365LL * 86400);
    EXPECT_EQ(platform.getLocalTime(), makeLocalTime(2026, 0, 29, 23, 59, 59));
}

TEST(PlatformTest, FakeChanceAnswersTheQueueThenRepeatsAFixedSequence) {
    FakePlatform first;
    FakePlatform second;
    first.queueRandom({7, 0xFFFFFFFFu});
    first.queueRandomDevice({123});
    EXPECT_EQ(first.nextRandom(), 7u);
    EXPECT_EQ(first.nextRandom(), 0xFFFFFFFFu);
    EXPECT_EQ(first.readRandomDevice("/dev/urandom"), 123u);
    // After the queue, every fake gives the same values.
    std::vector<std::uint32_t> a, b;
    // The first fake has already answered queued values and the second has not, yet they must
    // agree: a queued answer does not use up a place in the fixed sequence.
    for (int i = 0; i < 4; ++i) {
        a.push_back(first.nextRandom());
        b.push_back(second.nextRandom());
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.readRandomDevice("/dev/urandom"), second.readRandomDevice("/dev/urandom"));
    EXPECT_EQ(first.getRandomDeviceTokens(), (std::vector<std::string>{"/dev/urandom", "/dev/urandom"}));
    first.seedRandom(9);
    second.seedRandom(9);
    EXPECT_EQ(first.nextRandom(), second.nextRandom());
}

TEST(PlatformTest, TheRealRandomDeviceFallsBackWhenItsTokenCannotBeOpened) {
    RealPlatform platform;
    platform.readRandomDevice("/dev/urandom");
    // The standard random_device may throw on a token it cannot open, so the platform has to deal
    // with that itself. The value is left unchecked because it is random.
    platform.readRandomDevice("/no/such/device");  // must not throw
    platform.seedRandom(5);
    const std::uint32_t first = platform.nextRandom();
    platform.seedRandom(5);
    EXPECT_EQ(platform.nextRandom(), first);
}

TEST(PlatformTest, TheRealRandomDeviceIsReadOnOneHandleInOrder) {
    // A file stands in for the device: a new handle per value would answer its first value again.
    const mqtest::TemporaryFolder folder;
    const std::string device = (folder.path / "device").string();
    const std::uint32_t values[] = {7, 0xFFFFFFFFu, 123456789};
    {
        std::ofstream out(device, std::ios::binary);
        out.write(reinterpret_cast<const char*>(values), sizeof values);
    }
    RealPlatform platform;
    for (const std::uint32_t value : values) EXPECT_EQ(platform.readRandomDevice(device), value);
    // Past its end the default device answers; after another token the file starts over.
    platform.readRandomDevice(device);
    platform.readRandomDevice("/dev/urandom");
    EXPECT_EQ(platform.readRandomDevice(device), values[0]);
}

TEST(PlatformTest, ASeededPlatformDrawsEveryChanceFromOneSourceAndItsClockFollowsVirtualTime) {
    // Both clocks capture this variable by reference, so assigning to it moves them without any
    // call on the platforms.
    double elapsed = 0;
    SeededPlatform first(42, makeLocalTime(2024, 1, 28, 23, 59, 0), [&] { return elapsed; });
    SeededPlatform second(42, makeLocalTime(2024, 1, 28, 23, 59, 0), [&] { return elapsed; });
    // The reference generator has to be drawn from once for each draw of the first platform, in
    // the same order.
    std::mt19937 one(42);
    // The system random function and the device share the one sequence.
    EXPECT_EQ(first.nextRandom(), one());
    EXPECT_EQ(first.readRandomDevice("/dev/urandom"), one());
    EXPECT_EQ(first.readRandomDevice("anything"), one());
    EXPECT_EQ(second.nextRandom(), std::mt19937(42)());
    SeededPlatform other(43, SeededPlatform::defaultStart(), [] { return 0.0; });
    EXPECT_NE(other.nextRandom(), std::mt19937(42)());

    EXPECT_EQ(first.getLocalTime(), makeLocalTime(2024, 1, 28, 23, 59, 0));
    // 59.99 seconds after 23:59:00 still reads 23:59:59, as the fraction is cut off and not
    // rounded up.
    elapsed = 59.99;  // whole seconds only
    EXPECT_EQ(first.getLocalTime(), makeLocalTime(2024, 1, 28, 23, 59, 59));
    elapsed = 60.0;  // into the leap day
    EXPECT_EQ(first.getLocalTime(), makeLocalTime(2024, 1, 29, 0, 0, 0));
    // A day and a minute after 23:59 on 28 February passes through the whole of the 29th and ends
    // at midnight of 1 March.
    elapsed = 86400.0 + 60.0;
    EXPECT_EQ(first.getLocalTime(), makeLocalTime(2024, 2, 1, 0, 0, 0));
    EXPECT_EQ(SeededPlatform::defaultStart(), FakePlatform::defaultTime());
}

}  // namespace
}  // namespace engine
