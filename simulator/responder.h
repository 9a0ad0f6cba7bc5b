#pragma once

#include "watchdog.h"

#include <vector>

using Frame = std::vector<std::uint8_t>;

// Ends a frame with its Modbus checksum.
Frame with_checksum(Frame frame);

// The Modbus RTU side of a module.
//
// On a wire, silence marks the end of a frame, but a pseudo-terminal keeps no time. So a request is
// recognised by its length and checksum, wherever it starts, and what came before it is noise. (The
// server in libmodbus loses the request that follows noise, or a request for another address.)
class Responder {
public:
    // The watchdog must outlive the responder.
    Responder(std::uint8_t address, Watchdog& watchdog) : address_(address), watchdog_(watchdog) {}

    // Takes bytes from the line, in pieces of any size, and gives the bytes to send back, if any.
    Frame receive(std::span<const std::uint8_t> bytes);

private:
    using Bytes = std::span<const std::uint8_t>;

    std::size_t request_size(Bytes bytes) const;
    Frame answer(Bytes request);
    Refusal read(Bytes request, Frame& reply) const;
    Refusal write(Bytes request, Frame& reply);

    std::uint8_t address_;
    Watchdog& watchdog_;
    Frame pending_;
};
