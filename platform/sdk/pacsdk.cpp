#include <pacsdk.h>

#include "port.h"

#include <register_map.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>

using std::int32_t;
using std::uint16_t;

namespace {

using Configuration = std::array<uint16_t, register_map::configuration_count>;

std::map<int32_t, std::unique_ptr<Port>> ports;
int32_t last_handle = 0;

// Takes the prefix and a plain decimal number, with no sign or leading zero, off the text's front.
std::optional<int> take_number(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return std::nullopt;
    text.remove_prefix(prefix.size());

    int number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string digits = std::to_string(number);
    if (number < 0 || !text.starts_with(digits))
        return std::nullopt;
    text.remove_prefix(digits.size());
    return number;
}

std::string device_of(int port_number)
{
    const std::string number = std::to_string(port_number);
    const char* named = std::getenv(("PACSDK_COM" + number).c_str());
    return named && *named ? named : "/dev/ttyS" + number;
}

struct Module {
    Port& port;
    std::uint8_t address;
};

// The only way from a caller's handle and address to the line.
std::optional<Module> find_module(int32_t handle, int32_t address)
{
    const auto found = ports.find(handle);
    const int32_t unmarked = address & ~PAC_ON_SERIAL_LINE;
    if (found == ports.end() || unmarked == address || !register_map::is_module_address(unmarked))
        return std::nullopt;
    return Module{*found->second, static_cast<std::uint8_t>(unmarked)};
}

bool read_registers(int32_t handle, int32_t address, uint16_t first, std::span<uint16_t> values)
{
    const auto module = find_module(handle, address);
    return module && module->port.read(module->address, first, values);
}

bool write_registers(int32_t handle, int32_t address, uint16_t first,
                     std::span<const uint16_t> values)
{
    const auto module = find_module(handle, address);
    return module && module->port.write(module->address, first, values);
}

bool send_command(int32_t handle, int32_t address, uint16_t command)
{
    return write_registers(handle, address, register_map::command, {&command, 1});
}

} // namespace

int32_t uart_Open(const char* text)
{
    std::string_view rest = text ? text : "";
    const auto number = take_number(rest, "COM");
    const auto baud = take_number(rest, ":,");
    if (!number || *number > 99 || !baud || !rest.empty() || last_handle == INT32_MAX)
        return PAC_NO_PORT;

    auto port = Port::open(device_of(*number), *baud);
    if (!port)
        return PAC_NO_PORT;
    ports[++last_handle] = std::move(port);
    return last_handle;
}

int32_t uart_Close(int32_t handle)
{
    return ports.erase(handle) == 1;
}

int32_t pac_SetModuleWDTConfig(int32_t handle, int32_t address, int32_t enabled, int32_t timeout,
                               int32_t options)
{
    // Cut to fit its register, a value would mean something else.
    if ((enabled != 0 && enabled != 1) || !std::in_range<uint16_t>(options))
        return false;

    Configuration values{};
    values[register_map::enabled] = static_cast<uint16_t>(enabled);
    values[register_map::timeout_high] = static_cast<uint16_t>(timeout >> 16);
    values[register_map::timeout_low] = static_cast<uint16_t>(timeout);
    values[register_map::options] = static_cast<uint16_t>(options);
    return write_registers(handle, address, register_map::enabled, values);
}

int32_t pac_GetModuleWDTConfig(int32_t handle, int32_t address, int32_t* enabled, int32_t* timeout,
                               int32_t* options)
{
    Configuration values{};
    if (!enabled || !timeout || !options ||
        !read_registers(handle, address, register_map::enabled, values))
        return false;

    *enabled = values[register_map::enabled];
    *timeout = static_cast<int32_t>(
        register_map::join(values[register_map::timeout_high], values[register_map::timeout_low]));
    *options = values[register_map::options];
    return true;
}

int32_t pac_ResetModuleWDT(int32_t handle, int32_t address)
{
    return send_command(handle, address, register_map::reset);
}

int32_t pac_RefreshModuleWDT(int32_t handle, int32_t address)
{
    return send_command(handle, address, register_map::refresh);
}

int32_t pac_GetModuleLastOutputSource(int32_t handle, int32_t address)
{
    uint16_t source = 0;
    const bool answered =
        read_registers(handle, address, register_map::output_source, {&source, 1});
    return answered ? source : PAC_NO_ANSWER;
}
