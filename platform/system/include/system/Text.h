// Conversions between text and numbers. None of them depends on the locale.
#pragma once

#include <system/Types.h>

#include <initializer_list>
#include <string_view>
#include <variant>

// Reads leading white space, a sign, and decimal digits up to the first other character; no digits
// give 0. The value is clamped to -2147483648..4294967295 and its low 32 bits are returned, so that
// a printed unsigned number reads back bit for bit and a huge one never wraps round to a small one.
INT TextToInt(std::u16string_view text);

// What %ls, %d and %u take, in that order.
using FormatArgument = std::variant<LPCWSTR, INT, UINT>;
using FormatArguments = std::initializer_list<FormatArgument>;

// Prints terminated text into a buffer, whole or not at all: a cut number is a different number.
// If the text does not fit, or the arguments do not match the format, the buffer is left empty and
// the result is false. 8-bit text is UTF-8.
bool FormatText(std::span<WCHAR> buffer, std::u16string_view format,
                FormatArguments arguments = {});
bool FormatText(std::span<char> buffer, std::string_view format, FormatArguments arguments = {});
