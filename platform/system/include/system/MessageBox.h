#pragma once

#include <system/Types.h>

enum MessageBoxStyle : UINT {
    MB_OK = 0, // one OK button and no icon
};

// Shows a message and returns once the operator has dismissed it. The box has no owner, yet it
// blocks the program's dialog and stays above it.
void MessageBox(LPCWSTR text, LPCWSTR caption, MessageBoxStyle style);
