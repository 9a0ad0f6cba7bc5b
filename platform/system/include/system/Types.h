#pragma once

#include <cstdint>
#include <span>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using INT = std::int32_t;
using UINT = std::uint32_t;

// Text is UTF-16. That rules out wchar_t, which has 32 bits on Linux.
using WCHAR = char16_t;
using LPCWSTR = const WCHAR*;

using Bytes = std::span<const BYTE>;
