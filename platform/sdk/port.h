#pragma once

#include <modbus.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// An open, locked serial line, on which this side is the Modbus RTU client.
class Port {
public:
    // Null if the rate is not supported, or the device is not a terminal that is free to be used.
    static std::unique_ptr<Port> open(const std::string& device, int baud);

    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    ~Port();

    // Each is true only if that very module has confirmed that very request.
    bool read(std::uint8_t module, std::uint16_t first, std::span<std::uint16_t> values);
    bool write(std::uint8_t module, std::uint16_t first, std::span<const std::uint16_t> values);

private:
    using Frame = std::vector<std::uint8_t>; // without its checksum

    Port(const std::string& device, int baud);

    // Sends a request. Its reply must be the expected bytes and then data_size more: the result.
    std::optional<Frame> exchange(const Frame& request, const Frame& expected,
                                  std::size_t data_size);

    int baud_;
    int descriptor_;
    std::unique_ptr<modbus_t, decltype(&modbus_free)> modbus_;
};
