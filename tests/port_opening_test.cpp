/*
 * Checks uart_Open and uart_Close on a pseudo terminal: the rates and line settings, the texts
 * that are refused, a port already in use and a line that vanishes. Besides the return values, the
 * tests read the settings from the device itself and count the process's open descriptors.
 */
#include "line_fixture.h"

#include <fcntl.h>
#include <termios.h>

using PortOpening = LineTest;

namespace {

// Settings belong to the terminal, not to a descriptor, so a second opening sees what the SDK has
// set. O_NOCTTY keeps the line from becoming the test's controlling terminal.
termios settings_of(const std::string& device)
{
    const Descriptor line(open(device.c_str(), O_RDWR | O_NOCTTY), "opening the line");
    termios settings{};
    EXPECT_EQ(tcgetattr(line.get(), &settings), 0);
    return settings;
}

speed_t speed_of(const std::string& device)
{
    const termios settings = settings_of(device);
    return cfgetospeed(&settings);
}

// The iterator's own descriptor is counted too, so only the difference between two counts means
// anything.
auto count_descriptors()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

} // namespace

TEST_F(PortOpening, EveryRateGivesAnEightNOneLineAndANewHandle)
{
    const std::pair<int, speed_t> rates[] = {{1200, B1200},   {2400, B2400},    {4800, B4800},
                                             {9600, B9600},   {19200, B19200},  {38400, B38400},
                                             {57600, B57600}, {115200, B115200}};
    const auto descriptors = count_descriptors();
    for (const auto& [baud, speed] : rates) {
        const std::int32_t previous = port;
        open_port(baud);
        // Handles grow and are not used again, so an old one cannot reach a port opened later.
        EXPECT_GT(port, previous);
        EXPECT_EQ(speed_of(link), speed);
        // CS8 alone under this mask means eight data bits, no parity, one stop bit and no hardware
        // flow control.
        EXPECT_EQ(settings_of(link).c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8);
        EXPECT_EQ(uart_Close(port), 1);
        EXPECT_EQ(uart_Close(port), 0);
    }
    EXPECT_EQ(count_descriptors(), descriptors);
}

TEST_F(PortOpening, AnythingElseFailsQuietlyAndLeaksNothing)
{
    // These names lead to a working line, so a refusal of COM100, COM01 or COM-1 is due to the
    // text and not to the device.
    for (const char* name : {"PACSDK_COM99", "PACSDK_COM100", "PACSDK_COM01", "PACSDK_COM-1"})
        setenv(name, link.c_str(), 1);
    setenv("PACSDK_COM2", "/no/such/device", 1);
    // Can be opened but is not a terminal, so it must still be refused.
    setenv("PACSDK_COM3", "/dev/null", 1);
    const std::string path = link + ",9600";

    const auto descriptors = count_descriptors();
    testing::internal::CaptureStderr();
    // Two of these would pass if numbers wrapped at 32 bits: 4294967297 would become port 1, and
    // 4294976896 would become 9600.
    for (const char* text : {"",
                             ",9600",
                             "COM1:",
                             "COM1:,",
                             "COM1,9600",
                             "com1:,9600",
                             "COM:,9600",
                             " COM1:,9600",
                             "COM01:,9600",
                             "COM-1:,9600",
                             "COM100:,9600",
                             "COM4294967297:,9600",
                             "COM1:,0",
                             "COM1:,96",
                             "COM1:,-9600",
                             "COM1:,09600",
                             "COM1:,9600,N,8,1",
                             "COM1:,230400",
                             "COM1:,4294976896",
                             "COM2:,9600",
                             "COM3:,9600",
                             path.c_str()})
        EXPECT_EQ(uart_Open(text), -1) << text;
    EXPECT_EQ(uart_Open(nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(count_descriptors(), descriptors);

    // 99 is the highest port number, and it works with the same device.
    EXPECT_EQ(uart_Close(uart_Open("COM99:,9600")), 1);
}

TEST_F(PortOpening, PortInUseIsRefusedAndLeftAsItIs)
{
    open_port(19200);
    // The other rate would show below if the refused call had touched the settings.
    EXPECT_EQ(uart_Open("COM1:,1200"), -1);
    EXPECT_EQ(speed_of(link), B19200);
    EXPECT_EQ(against_module(status), 0);
}

TEST_F(PortOpening, UnpluggedAdapterFailsClosesAndOpensAgain)
{
    open_port();
    // The line goes away after the request has arrived, so the call is left waiting for an answer
    // that cannot come.
    EXPECT_EQ(against([&](const Frame&) { line.reset(); }, refresh), 0);
    EXPECT_EQ(status(), 0xFFFF);
    // The handle stays valid after the loss and still has to be closed.
    EXPECT_EQ(uart_Close(port), 1);
    EXPECT_EQ(uart_Open("COM1:,9600"), -1);

    line.emplace(link);
    open_port();
    EXPECT_EQ(against_module(refresh), 1);
}
