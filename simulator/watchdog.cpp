/*
 * Keeps the configuration and an optional deadline, which together tell the three states apart:
 * enabled without a deadline means tripped. A write is tried on a copy of the registers, then goes
 * through configure(), execute() or both. Countdowns start from the time last given to
 * advance_to(), so the caller must advance it before it writes.
 */
#include "watchdog.h"

#include <algorithm>

using namespace register_map;

namespace {

std::chrono::milliseconds timeout_of(const Watchdog::Registers& registers)
{
    return std::chrono::milliseconds(join(registers[timeout_high], registers[timeout_low]));
}

} // namespace

void Watchdog::advance_to(Time now)
{
    now_ = now;
    if (deadline_ && now_ >= *deadline_) {
        // Without a deadline the next call does nothing, so a trip is logged once.
        deadline_.reset();
        log_ << "tripped" << std::endl;
    }
}

Watchdog::Registers Watchdog::read() const
{
    Registers registers = configuration_;
    // A write of configuration and command together stores the command as well; it must not read
    // back.
    registers[command] = 0;
    registers[output_source] = deadline_ ? host : module_defaults;
    return registers;
}

Refusal Watchdog::write(std::uint16_t first, std::span<const std::uint16_t> values)
{
    const std::size_t end = first + values.size();
    // Keeps the output source read-only and the copy below within the array.
    if (end > output_source)
        return Refusal::illegal_address;

    // Registers outside the write keep their present values.
    Registers wanted = configuration_;
    std::ranges::copy(values, wanted.begin() + first);
    const bool has_command = end > command;
    if (has_command && wanted[command] != reset && wanted[command] != refresh)
        return Refusal::illegal_value;

    // After a configuration no known command is refused, so a write of both is all or nothing too.
    const Refusal refusal = first < configuration_count ? configure(wanted) : Refusal::none;
    return refusal == Refusal::none && has_command ? execute(wanted[command]) : refusal;
}

Refusal Watchdog::configure(const Registers& wanted)
{
    const auto timeout = timeout_of(wanted);
    const bool on = wanted[enabled] == 1;
    // The time-out is checked only when switching on, so off with 0 is accepted. The upper limit
    // also lets the wait fit poll()'s int.
    if (wanted[enabled] > 1 || (on && (timeout.count() < 1 || timeout.count() > INT32_MAX)))
        return Refusal::illegal_value;

    configuration_ = wanted;
    deadline_ = on ? std::optional(now_ + timeout) : std::nullopt;
    log_ << "configured: " << (on ? "on" : "off") << ", time-out " << timeout.count()
         << " ms, options " << wanted[options] << std::endl;
    return Refusal::none;
}

Refusal Watchdog::execute(std::uint16_t code)
{
    if (!configuration_[enabled])
        return Refusal::none;
    // Once tripped, only a reset or a new configuration starts the countdown again.
    if (code == refresh && !deadline_)
        return Refusal::device_failure;

    deadline_ = now_ + timeout_of(configuration_);
    log_ << (code == reset ? "reset" : "refreshed") << std::endl;
    return Refusal::none;
}
