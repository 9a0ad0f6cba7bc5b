#include "port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using std::chrono::microseconds;

constexpr std::size_t checksum_size = 2;
constexpr std::uint8_t refusal_flag = 0x80; // set on the function code of an exception reply

std::optional<speed_t> speed_of(int baud)
{
    constexpr std::pair<int, speed_t> speeds[] = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
        {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    for (const auto& [rate, speed] : speeds) {
        if (rate == baud)
            return speed;
    }
    return std::nullopt;
}

// Raw bytes, 8N1, no flow control.
bool configure(int descriptor, speed_t speed)
{
    termios line{};
    line.c_cflag = CS8 | CREAD | CLOCAL;
    line.c_cc[VMIN] = 1;
    cfsetspeed(&line, speed);

    // tcsetattr succeeds if it could make any of the changes, so see whether the speed took.
    return tcsetattr(descriptor, TCSANOW, &line) == 0 && tcgetattr(descriptor, &line) == 0 &&
           cfgetospeed(&line) == speed;
}

// Half a second for the module, and ten bits for each byte on the wire. The longest exchange, 25
// bytes at 1200 baud, gets 708 ms.
microseconds time_allowed(std::size_t bytes, int baud)
{
    return std::chrono::milliseconds(500) + microseconds(bytes * 10'000'000) / baud;
}

void append(std::vector<std::uint8_t>& frame, std::size_t word)
{
    frame.push_back(static_cast<std::uint8_t>(word >> 8));
    frame.push_back(static_cast<std::uint8_t>(word));
}

// How a request starts, whether it reads or writes.
std::vector<std::uint8_t> request_head(std::uint8_t module, std::uint8_t function,
                                       std::uint16_t first, std::size_t count)
{
    std::vector<std::uint8_t> head = {module, function};
    append(head, first);
    append(head, count);
    return head;
}

} // namespace

Port::Port(const std::string& device, int baud)
    : baud_(baud), descriptor_(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)),
      modbus_(modbus_new_rtu(device.c_str(), baud, 'N', 8, 1), modbus_free)
{}

Port::~Port()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

// libmodbus only does the framing. Its own way to connect would change the line's settings before
// there was a chance to see that another program holds the lock.
std::unique_ptr<Port> Port::open(const std::string& device, int baud)
{
    const auto speed = speed_of(baud);
    if (!speed)
        return nullptr;

    std::unique_ptr<Port> port(new Port(device, baud));
    const int line = port->descriptor_;
    if (!port->modbus_ || !isatty(line) || flock(line, LOCK_EX | LOCK_NB) != 0 ||
        tcflush(line, TCIOFLUSH) != 0 || !configure(line, *speed))
        return nullptr;

    modbus_set_socket(port->modbus_.get(), line);
    modbus_set_byte_timeout(port->modbus_.get(), 0, 0); // one deadline for a reply, not one a byte
    return port;
}

bool Port::read(std::uint8_t module, std::uint16_t first, std::span<std::uint16_t> values)
{
    constexpr std::uint8_t function = MODBUS_FC_READ_HOLDING_REGISTERS;
    const auto size = static_cast<std::uint8_t>(values.size_bytes());
    const auto data = exchange(request_head(module, function, first, values.size()),
                               {module, function, size}, size);
    if (!data)
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint16_t>((*data)[2 * i] << 8 | (*data)[2 * i + 1]);
    return true;
}

// Function 16 even for one register: the reply to function 6 is a copy of the request, so an
// adapter's echo would pass for it.
bool Port::write(std::uint8_t module, std::uint16_t first, std::span<const std::uint16_t> values)
{
    const Frame head =
        request_head(module, MODBUS_FC_WRITE_MULTIPLE_REGISTERS, first, values.size());
    Frame request = head;
    request.push_back(static_cast<std::uint8_t>(values.size_bytes()));
    for (const std::uint16_t value : values)
        append(request, value);
    return exchange(request, head, 0).has_value();
}

// The reply is judged here because libmodbus would take a confirmation of other registers.
std::optional<Port::Frame> Port::exchange(const Frame& request, const Frame& expected,
                                          std::size_t data_size)
{
    const std::size_t reply_size = expected.size() + data_size + checksum_size;
    const microseconds allowed = time_allowed(request.size() + checksum_size + reply_size, baud_);

    // Whatever lies on the line already cannot be the answer to this request.
    modbus_t* modbus = modbus_.get();
    if (tcflush(descriptor_, TCIFLUSH) != 0 || modbus_set_slave(modbus, request[0]) != 0 ||
        modbus_set_response_timeout(modbus, 0, static_cast<std::uint32_t>(allowed.count())) != 0 ||
        modbus_send_raw_request(modbus, request.data(), static_cast<int>(request.size())) < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + allowed;

    std::uint8_t reply[MODBUS_MAX_ADU_LENGTH];
    const int size = modbus_receive_confirmation(modbus, reply);
    if (size == static_cast<int>(reply_size) && std::equal(expected.begin(), expected.end(), reply))
        return Frame(reply + expected.size(), reply + expected.size() + data_size);

    // Unless the module has refused, its answer may still follow the noise or the echo that came
    // instead. Wait out its time, or that answer could pass for the next request's.
    const bool refused =
        size > 0 && reply[0] == request[0] && reply[1] == (request[1] | refusal_flag);
    if (!refused)
        std::this_thread::sleep_until(deadline);
    return std::nullopt;
}
