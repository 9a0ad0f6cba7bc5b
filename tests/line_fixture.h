// Gives the real SDK a serial line as COM1:, and lets the test play whatever is at the far end.
#pragma once

#include <pacsdk.h>
#include <pseudo_terminal.h>
#include <responder.h>

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <sstream>

using namespace std::chrono_literals;

// The number in the low bits is the module's address on the line, and 0x1000 is the mark that the
// calls insist on.
constexpr std::int32_t module_1 = 0x1001;

// A time-out (0) and an error (-1) from poll both give false.
inline bool is_readable(int descriptor, std::chrono::milliseconds within)
{
    pollfd event = {descriptor, POLLIN, 0};
    return poll(&event, 1, static_cast<int>(within.count())) == 1;
}

class LineTest : public testing::Test {
protected:
    using Call = std::function<std::int32_t()>;
    using Peer = std::function<void(const Frame& request)>;

    LineTest() { setenv("PACSDK_COM1", link.c_str(), 1); }
    // The body runs before the members are destroyed, so the port is closed while the line still
    // exists.
    ~LineTest() override { uart_Close(port); }

    void open_port(int baud = 9600)
    {
        port = uart_Open(("COM1:," + std::to_string(baud)).c_str());
        ASSERT_GT(port, 0);
    }

    // Makes a call while the peer waits for its request. Returns once both are done.
    std::int32_t against(const Peer& peer, const Call& call)
    {
        // The future's destructor waits for the thread. The result of call() is ready by then, and
        // last_request can be read without a lock after the return.
        const auto far_end = std::async(std::launch::async, [&] {
            ASSERT_TRUE(is_readable(line->descriptor(), 10s)) << "no request came";
            last_request = line->receive();
            peer(last_request);
        });
        return call();
    }

    std::int32_t against_module(const Call& call)
    {
        return against([this](const Frame& request) { line->send(module.receive(request)); }, call);
    }

    const std::string link = testing::TempDir() + "tolvane-line-" + std::to_string(getpid());
    // Optional so that a test can take the line away and put a new one at the same path. It is
    // built from link, which must stay declared before it.
    std::optional<PseudoTerminal> line{link};
    std::int32_t port = PAC_NO_PORT;
    Frame last_request;

    std::ostringstream log;
    Watchdog watchdog{log};
    Responder module{1, watchdog};

    // These read port when they are called, so they follow a later open_port.
    const Call configure = [this] { return pac_SetModuleWDTConfig(port, module_1, 1, 5000, 0); };
    const Call reset = [this] { return pac_ResetModuleWDT(port, module_1); };
    const Call refresh = [this] { return pac_RefreshModuleWDT(port, module_1); };
    const Call status = [this] { return pac_GetModuleLastOutputSource(port, module_1); };
};
