#pragma once

#include <register_map.h>

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <span>

// The outcome of a request: a Modbus exception code, or none.
enum class Refusal : std::uint8_t {
    none = 0,
    illegal_function = 1,
    illegal_address = 2,
    illegal_value = 3,
    device_failure = 4,
};

// A module's watchdog, as its registers show it. It is off, counting down, or tripped. It reads no
// clock: time passes only through advance_to().
class Watchdog {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Registers = std::array<std::uint16_t, register_map::register_count>;

    // The log gets a line for each change, and must outlive the watchdog.
    explicit Watchdog(std::ostream& log) : log_(log) {}

    void advance_to(Time now);

    // When it will trip, if it is counting down.
    std::optional<Time> deadline() const { return deadline_; }

    Registers read() const;

    // Takes all of the values or, with a refusal, none of them.
    Refusal write(std::uint16_t first, std::span<const std::uint16_t> values);

private:
    Refusal configure(const Registers& wanted);
    Refusal execute(std::uint16_t code);

    std::ostream& log_;
    Registers configuration_{};
    Time now_;
    std::optional<Time> deadline_;
};
