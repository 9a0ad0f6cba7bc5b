// bench TOLVANE ONE_BUTTON: run by scripts/bench, with a window manager and a module on COM1:.
// Each figure and its yardstick are sampled in turns, so that both meet the same machine.
#include <pacsdk.h>
#include <register_map.h>

#include <modbus.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// A failure ends the whole run: the exception goes up to main, destroying any running Program on
// the way.
void require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

double microseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's samples in order. There must be at least one
// sample; with an odd count, such as 41, index 20 is the exact middle.
double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// Compares medians, so a few slow turns hardly count. A ratio equal to the limit still passes: 250
// beside 200 gives 1.25, which meets a limit of 1.25.
bool report(const char* figure, const Samples& ours, const Samples& yardstick, double limit)
{
    const double ratio = median(ours) / median(yardstick);
    std::printf("%-30s %8.1f beside %8.1f  ratio %.2f (at most %.2f)\n", figure, median(ours),
                median(yardstick), ratio, limit);
    return ratio <= limit;
}

// The key includes its colon and must begin the line, so the voluntary switches are not confused
// with the nonvoluntary ones. The conversion skips the blanks before the number and stops at a
// unit such as kB. A file that cannot be opened yields no lines and ends in the exception.
long status_value(const std::filesystem::path& process, const std::string& key)
{
    std::ifstream status(process / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::stol(line.substr(key.size()));
    }
    throw std::runtime_error("a process has no " + key);
}

// A child process that lives as long as this object. Copying is barred because two owners would
// signal and await the same process.
class Program {
public:
    explicit Program(char* path)
    {
        char* arguments[] = {path, nullptr};
        require(posix_spawn(&id_, path, nullptr, nullptr, arguments, environ) == 0,
                "a program did not start");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program()
    {
        kill(id_, SIGTERM);
        // Waits until the process is gone, so that it neither runs on into the next turn nor stays
        // behind as a zombie.
        waitpid(id_, nullptr, 0);
    }

    double peak_megabytes() const
    {
        // The kernel gives the peak in units of 1024 bytes, so 20480 becomes 20.
        return static_cast<double>(status_value(folder(), "VmHWM:")) / 1024;
    }

    // The kernel counts these switches per thread, and the status file of the process covers its
    // main thread only, so the counts of all threads are added up.
    long times_asleep() const
    {
        long count = 0;
        for (const auto& thread : std::filesystem::directory_iterator(folder() / "task"))
            count += status_value(thread, "voluntary_ctxt_switches:");
        return count;
    }

private:
    std::filesystem::path folder() const { return "/proc/" + std::to_string(id_); }

    pid_t id_ = 0;
};

// Sees top-level windows come and go.
class Display {
public:
    Display()
    {
        require(!xcb_connection_has_error(x_.get()), "there is no display");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x_.get())).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_.get(), root, XCB_CW_EVENT_MASK, &events);
        // Requests wait in a buffer until flushed; a program started before this one reached the
        // server could show its window unseen.
        xcb_flush(x_.get());
    }

    void wait_for_a_window()
    {
        // Events already queued inside the library no longer make the descriptor readable, so the
        // queue is emptied before poll may wait. The 30 seconds bound each wait, not the whole
        // call.
        for (;;) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(
                xcb_poll_for_event(x_.get()), free);
            if (event && event->response_type == XCB_MAP_NOTIFY)
                return;
            pollfd more = {xcb_get_file_descriptor(x_.get()), POLLIN, 0};
            require(event || poll(&more, 1, 30'000) == 1, "no window came");
        }
    }

    // Leftover events of an earlier window would otherwise pass for the next program's window and
    // stop its clock too soon.
    void forget_events()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_.get()))
            free(event);
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x_{xcb_connect(nullptr, nullptr),
                                                                    xcb_disconnect};
};

bool measure_start_up(Display& display, char* programs[2])
{
    Samples times[2];
    Samples memory[2];
    // Even turns run Tolvane and odd ones the yardstick, 41 times each. The Program of a turn is
    // ended as the turn closes, before the next pause.
    for (int turn = 0; turn < 2 * 41; ++turn) {
        std::this_thread::sleep_for(50ms); // for the last window to go
        display.forget_events();
        const auto start = Clock::now();
        const Program program(programs[turn % 2]);
        display.wait_for_a_window();
        times[turn % 2].push_back(microseconds_since(start) / 1000);
        std::this_thread::sleep_for(200ms); // to be painted
        memory[turn % 2].push_back(program.peak_megabytes());
    }
    // Reported into a variable first, so that a missed time limit does not keep the memory figure
    // from being printed.
    const bool fast = report("start to window shown, ms", times[0], times[1], 1.25);
    return report("peak resident memory, MiB", memory[0], memory[1], 1.15) && fast;
}

// Times the same register read through the SDK and through bare libmodbus, both at 115200 baud and
// module address 1, so the ratio shows what the SDK adds.
bool measure_round_trip()
{
    const std::int32_t port = uart_Open("COM1:,115200");
    const std::unique_ptr<modbus_t, decltype(&modbus_free)> bare(
        modbus_new_rtu(std::getenv("PACSDK_COM1"), 115200, 'N', 8, 1), modbus_free);
    require(port != PAC_NO_PORT && bare && modbus_set_slave(bare.get(), 1) == 0 &&
                modbus_connect(bare.get()) == 0,
            "the port did not open");

    Samples times[2];
    for (int turn = 0; turn < 2 * 10'001; ++turn) {
        std::uint16_t source = 0;
        const auto start = Clock::now();
        // An unanswered request aborts the run, so neither a timeout nor a quick failure enters
        // the samples.
        require(turn % 2 == 0
                    ? pac_GetModuleLastOutputSource(port, 1 | PAC_ON_SERIAL_LINE) != PAC_NO_ANSWER
                    : modbus_read_registers(bare.get(), register_map::output_source, 1, &source) ==
                          1,
                "the module did not answer");
        times[turn % 2].push_back(microseconds_since(start));
    }
    modbus_close(bare.get());
    uart_Close(port);
    return report("status round trip, us", times[0], times[1], 1.25);
}

bool measure_idling(Display& display, char* tolvane)
{
    display.forget_events();
    const Program program(tolvane);
    display.wait_for_a_window();
    // Leaves time for the work of starting up to settle before the first count.
    std::this_thread::sleep_for(2s);
    const long before = program.times_asleep();
    std::this_thread::sleep_for(10s);
    const long wake_ups = program.times_asleep() - before;
    std::printf("%-30s %8ld (must be none)\n", "wake-ups in 10 s of idling", wake_ups);
    return wake_ups == 0;
}

} // namespace

// Exits with 0 if every limit is met, 1 if one is missed and 2 if something could not be measured.
// Joining with &= rather than && lets the later measurements run after a miss.
int main(int argc, char* argv[])
{
    try {
        require(argc == 3, "usage: bench TOLVANE ONE_BUTTON");
        Display display;
        bool met = measure_start_up(display, argv + 1);
        met &= measure_round_trip();
        met &= measure_idling(display, argv[1]);
        return met ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 2;
    }
}
