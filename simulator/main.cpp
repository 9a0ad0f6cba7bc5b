// tolvane-sim: a watchdog module on a pseudo-terminal, for running Tolvane without hardware.
#include "pseudo_terminal.h"
#include "responder.h"

#include <poll.h>
#include <sys/signalfd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<std::uint8_t> parse_address(std::string_view text)
{
    // Stays 0 if the text is empty or the number too large: "300" is read to its end but stores
    // nothing, and 0 is outside the 1 to 247 of the usage line.
    std::uint8_t address = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, address).ptr != end ||
        !register_map::is_module_address(address))
        return std::nullopt;
    return address;
}

// From here on SIGINT and SIGTERM do not end the process: they make the result readable.
Descriptor catch_stop_signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the descriptor exists, so that a signal in between stays pending and makes it
    // readable instead of ending the process.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return {signalfd(-1, &signals, SFD_CLOEXEC), "catching signals"};
}

int poll_timeout(std::optional<Watchdog::Time> deadline)
{
    if (!deadline)
        return -1;
    // Rounded up: with 0.4 ms left, a time-out of 0 would make the loop spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    // A deadline already past gives 0, because a negative time-out makes poll() wait for ever.
    return std::max(0, static_cast<int>(left.count()));
}

void serve(const char* link, std::uint8_t address)
{
    std::signal(SIGPIPE, SIG_IGN); // to lose the log's reader is no reason to stop
    // Comes before the terminal, so that a stop signal leaves through the return below and the
    // destructor removes the link.
    const Descriptor stop = catch_stop_signals();
    PseudoTerminal line(link);
    Watchdog watchdog(std::cout);
    Responder responder(address, watchdog);

    for (;;) {
        pollfd events[] = {{stop.get(), POLLIN, 0}, {line.descriptor(), POLLIN, 0}};
        poll(events, std::size(events), poll_timeout(watchdog.deadline()));
        if (events[0].revents)
            return;
        // Time moves before the request is read: a refresh that arrives after the deadline must
        // find the watchdog tripped.
        watchdog.advance_to(Clock::now());
        if (events[1].revents)
            line.send(responder.receive(line.receive()));
    }
}

} // namespace

// Exits with 2 for bad arguments, 1 for a system error and 0 after a stop signal.
int main(int argc, char* argv[])
{
    const auto address = parse_address(argc > 2 ? argv[2] : "1");
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || argv[1][0] == '\0' || !address) {
        std::cerr << "usage: tolvane-sim LINK [ADDRESS]  (ADDRESS is 1 to 247, by default 1)\n";
        return 2;
    }
    try {
        serve(argv[1], *address);
    } catch (const std::system_error& error) {
        std::cerr << "tolvane-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
