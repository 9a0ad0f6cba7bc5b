// A watchdog module's holding registers, numbered as on the wire. docs/module.md has the details.
#pragma once

#include <cstdint>

namespace register_map {

enum Register : std::uint16_t {
    enabled,      // 0 or 1
    timeout_high, // milliseconds
    timeout_low,
    options,
    command,
    output_source, // read-only
    register_count,
};

// The registers before the command hold the configuration.
constexpr std::uint16_t configuration_count = command;

enum Command : std::uint16_t { reset = 1, refresh = 2 };

enum OutputSource : std::uint16_t { module_defaults = 0, host = 2 };

// Address 0 is Modbus's broadcast, and those above 247 are reserved.
constexpr bool is_module_address(std::int32_t address)
{
    return address >= 1 && address <= 247;
}

constexpr std::uint32_t join(std::uint16_t high, std::uint16_t low)
{
    return std::uint32_t{high} << 16 | low;
}

} // namespace register_map
