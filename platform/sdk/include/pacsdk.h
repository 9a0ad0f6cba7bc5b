// The controller SDK: serial ports, and the watchdogs of the modules on them.
//
// Calls come from one thread and block for less than a second. Each sends one request at most, and
// none for a handle or an address that is not valid. A truth value is 1 only if the addressed
// module has confirmed the request, and otherwise 0. No pointer is kept beyond the call.
#pragma once

#include <cstdint>

// What uart_Open gives on failure.
constexpr std::int32_t PAC_NO_PORT = -1;

// A module's address is its Modbus address, 1 to 247, with this bit set.
constexpr std::int32_t PAC_ON_SERIAL_LINE = 0x1000;

// What pac_GetModuleLastOutputSource gives on failure.
constexpr std::int32_t PAC_NO_ANSWER = 0xFFFF;

extern "C" {

// Opens and locks a port, given as "COM<n>:,<baud>" with n from 0 to 99. The device is the one that
// the environment variable PACSDK_COM<n> names, or else /dev/ttyS<n>. The line is 8N1 at 1200,
// 2400, 4800, 9600, 19200, 38400, 57600 or 115200 baud. Handles are positive and never reused.
std::int32_t uart_Open(const char* text);

// A truth value. Closing an open port always succeeds, even if its device is gone.
std::int32_t uart_Close(std::int32_t handle);

// A truth value. enabled is 0 or 1, timeout is in milliseconds, and options is 0 to 65535.
std::int32_t pac_SetModuleWDTConfig(std::int32_t handle, std::int32_t address, std::int32_t enabled,
                                    std::int32_t timeout, std::int32_t options);

// A truth value. The three cells are written on success only.
std::int32_t pac_GetModuleWDTConfig(std::int32_t handle, std::int32_t address,
                                    std::int32_t* enabled, std::int32_t* timeout,
                                    std::int32_t* options);

// A truth value. Starts the countdown again, even after it has run out.
std::int32_t pac_ResetModuleWDT(std::int32_t handle, std::int32_t address);

// A truth value. Starts the countdown again, unless it has run out.
std::int32_t pac_RefreshModuleWDT(std::int32_t handle, std::int32_t address);

// 2 for the host, under a running watchdog; 0 for the module's own defaults; or PAC_NO_ANSWER.
std::int32_t pac_GetModuleLastOutputSource(std::int32_t handle, std::int32_t address);
}
