/*
 * Checks the simulated module without a serial line: the watchdog's registers and countdown, and
 * the responder that turns request bytes into replies. Registers 0 to 3 hold the switch, the
 * time-out in two words and the options, register 4 takes commands and register 5 tells the output
 * source. The tests supply the time themselves, so hours pass at once and each limit can be hit to
 * the millisecond.
 */
#include <responder.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

using namespace std::chrono_literals;

namespace {

class SimulatedModule : public testing::Test {
protected:
    Refusal write(std::uint16_t first, const std::vector<std::uint16_t>& values)
    {
        return watchdog.write(first, values);
    }

    // The time is a point on the watchdog's clock, not a step, so a test has to call this with
    // rising values.
    int source_at(std::chrono::milliseconds time)
    {
        watchdog.advance_to(Watchdog::Time(time));
        return watchdog.read()[5];
    }

    std::ostringstream log;
    Watchdog watchdog{log};
    Responder module{1, watchdog};

    // Both frames have their checksum written out, low byte first, so they do not rely on
    // with_checksum.
    const Frame status_request = {0x01, 0x03, 0x00, 0x05, 0x00, 0x01, 0x94, 0x0B};
    const Frame status_reply = {0x01, 0x03, 0x02, 0x00, 0x00, 0xB8, 0x44};
};

constexpr std::uint16_t reset = 1;
constexpr std::uint16_t refresh = 2;

} // namespace

TEST_F(SimulatedModule, CountsDownTripsAndStartsAgain)
{
    // Before any configuration both commands are accepted but do nothing, and the log stays empty.
    EXPECT_EQ(write(4, {reset}), Refusal::none);
    EXPECT_EQ(write(4, {refresh}), Refusal::none);
    EXPECT_EQ(watchdog.read(), Watchdog::Registers());

    // The words 1 and 0 make a time-out of 65536 ms.
    write(0, {1, 1, 0, 9});
    EXPECT_EQ(source_at(60'000ms), 2);
    // Refreshed at 60000 ms, the watchdog now trips at 60000 + 65536 = 125536 ms, and not a
    // millisecond earlier.
    EXPECT_EQ(write(4, {refresh}), Refusal::none);
    EXPECT_EQ(source_at(125'535ms), 2);
    EXPECT_EQ(source_at(125'536ms), 0);
    // Once it has tripped, only a reset or a new configuration starts it again.
    EXPECT_EQ(write(4, {refresh}), Refusal::device_failure);
    EXPECT_EQ(source_at(200'000ms), 0);

    EXPECT_EQ(write(4, {reset}), Refusal::none);
    EXPECT_EQ(source_at(265'535ms), 2);
    EXPECT_EQ(source_at(265'536ms), 0);

    // Writes the time-out alone; the switch and options keep their values. 0x7FFFFFFF ms is about
    // 596 hours, so it is still running at 500.
    write(1, {0x7FFF, 0xFFFF});
    EXPECT_EQ(source_at(500h), 2);
    write(0, {0, 0, 0, 0});
    EXPECT_EQ(source_at(1000h), 0);

    // Refused commands leave no entry, and a trip is logged once however far the time moves on.
    EXPECT_EQ(log.str(), "configured: on, time-out 65536 ms, options 9\n"
                         "refreshed\ntripped\nreset\ntripped\n"
                         "configured: on, time-out 2147483647 ms, options 9\n"
                         "configured: off, time-out 0 ms, options 0\n");
}

TEST_F(SimulatedModule, RefusesWithAnExceptionAndNoChange)
{
    // Code 1 stands for an unknown function, 2 for a register out of reach and 3 for a bad value.
    // A write is applied whole or not at all: the options of 7 must not stick when the command
    // after them is refused.
    const struct {
        const char* name;
        Frame request;
        std::uint8_t code;
    } rows[] = {
        {"no time-out", {1, 16, 0, 0, 0, 4, 8, 0, 1, 0, 0, 0, 0, 0, 0}, 3},
        {"too long a time-out", {1, 16, 0, 0, 0, 4, 8, 0, 1, 0x80, 0, 0, 0, 0, 0}, 3},
        {"neither on nor off", {1, 16, 0, 0, 0, 1, 2, 0, 2}, 3},
        {"unknown command", {1, 16, 0, 4, 0, 1, 2, 0, 3}, 3},
        {"unknown command after good options", {1, 16, 0, 3, 0, 2, 4, 0, 7, 0, 0}, 3},
        {"count and size disagree", {1, 16, 0, 0, 0, 4, 2, 0, 0}, 3},
        {"write to the source", {1, 16, 0, 5, 0, 1, 2, 0, 2}, 2},
        {"write far past the end", {1, 16, 0xFF, 0xFF, 0, 1, 2, 0, 0}, 2},
        {"read past the end", {1, 3, 0, 5, 0, 2}, 2},
        {"read of nothing", {1, 3, 0, 0, 0, 0}, 3},
        {"function 6", {1, 6, 0, 4, 0, 1}, 1},
    };
    write(0, {1, 0, 5000, 0});
    // Moves on from the start, so a request that wrongly restarted the countdown would shift the
    // deadline from 5 s to 6 s.
    source_at(1s);
    const auto before = std::tuple(watchdog.read(), watchdog.deadline(), log.str());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An exception reply repeats the function with its top bit set: 16 becomes 0x90.
        const auto flagged = static_cast<std::uint8_t>(row.request[1] | 0x80);
        EXPECT_EQ(module.receive(with_checksum(row.request)),
                  with_checksum({1, flagged, row.code}));
        EXPECT_EQ(std::tuple(watchdog.read(), watchdog.deadline(), log.str()), before);
    }
}

TEST_F(SimulatedModule, IgnoresWhatIsNotForItAndAnswersTheVeryNextRequest)
{
    Frame noise(1000);
    // The generator has its default seed, so the noise is the same in every run.
    std::ranges::generate(noise, std::independent_bits_engine<std::mt19937, 8, std::uint8_t>());
    // The request inside another module's data is valid in itself and must be passed over with the
    // frame around it. The long write announces 200 bytes that never come, and must not swallow
    // the request after it.
    const std::pair<const char*, Frame> rows[] = {
        {"another address", with_checksum({2, 3, 0, 5, 0, 1})},
        {"a broadcast", with_checksum({0, 16, 0, 0, 0, 4, 8, 0, 1, 0, 0, 0, 9, 0, 0})},
        {"a request inside another's data",
         with_checksum({2, 16, 0, 0, 0, 4, 8, 0x01, 0x03, 0x00, 0x05, 0x00, 0x01, 0x94, 0x0B})},
        {"a bad checksum", {1, 3, 0, 5, 0, 1, 0, 0}},
        {"the start of a long write", {1, 16, 0, 0, 0, 100, 200}},
        {"noise", noise},
    };
    for (const auto& [name, bytes] : rows) {
        EXPECT_EQ(module.receive(bytes), Frame()) << name;
        // The reply reports source 0, which also shows that the broadcast did not switch the
        // watchdog on.
        EXPECT_EQ(module.receive(status_request), status_reply) << name;
    }
}

TEST_F(SimulatedModule, TakesARequestInPieces)
{
    const std::span request(status_request);
    // One module serves all splits, so bytes left over from one would spoil the next.
    for (std::size_t split = 1; split < request.size(); ++split) {
        EXPECT_EQ(module.receive(request.first(split)), Frame());
        EXPECT_EQ(module.receive(request.subspan(split)), status_reply);
    }
}
