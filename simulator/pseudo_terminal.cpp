/*
 * Makes a pseudo-terminal, publishes its client device under a symbolic link, and moves raw bytes
 * through the module's end without waiting. Construction runs in the order in which the members
 * are declared: the module's end is opened, then unlocked and named, and only then can the client
 * end be opened. System errors become exceptions in require().
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace {

// O_NONBLOCK makes an idle or full line answer EAGAIN; O_NOCTTY keeps the terminal from becoming
// the process's controlling one.
constexpr int open_flags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

// Reads errno, so nothing may come between the failed call and this one.
void require(bool succeeded, const char* purpose)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), purpose);
}

std::filesystem::path unlock_client_end(int module_end)
{
    require(grantpt(module_end) == 0 && unlockpt(module_end) == 0, "unlocking the terminal");
    const char* device = ptsname(module_end);
    require(device != nullptr, "naming the terminal");
    return device;
}

} // namespace

Descriptor::Descriptor(int descriptor, const char* purpose) : descriptor_(descriptor)
{
    // If this throws, the destructor does not run, so close() never gets the negative value.
    require(descriptor >= 0, purpose);
}

Descriptor::~Descriptor()
{
    close(descriptor_);
}

PseudoTerminal::PseudoTerminal(std::filesystem::path link)
    : link_(std::move(link)), module_end_(posix_openpt(open_flags), "making a terminal"),
      device_(unlock_client_end(module_end_.get())),
      client_end_(open(device_.c_str(), open_flags), "opening the terminal")
{
    // A new terminal echoes and edits lines, which a serial port does not.
    termios line{};
    require(tcgetattr(client_end_.get(), &line) == 0, "reading the terminal's settings");
    cfmakeraw(&line);
    require(tcsetattr(client_end_.get(), TCSANOW, &line) == 0, "setting up the terminal");

    // The last step, so that a failure before it leaves no link behind.
    require(symlink(device_.c_str(), link_.c_str()) == 0, link_.c_str());
}

PseudoTerminal::~PseudoTerminal()
{
    // By now the name may be somebody else's.
    std::error_code ignored;
    // An unreadable link gives an empty path, which does not match the device.
    if (std::filesystem::read_symlink(link_, ignored) == device_)
        std::filesystem::remove(link_, ignored);
}

std::vector<std::uint8_t> PseudoTerminal::receive()
{
    std::uint8_t bytes[512];
    const ssize_t count = read(descriptor(), bytes, sizeof bytes);
    if (count < 0) {
        require(errno == EAGAIN, "reading the line");
        return {};
    }
    return {bytes, bytes + count};
}

void PseudoTerminal::send(std::span<const std::uint8_t> bytes)
{
    require(write(descriptor(), bytes.data(), bytes.size()) >= 0 || errno == EAGAIN,
            "writing to the line");
}
