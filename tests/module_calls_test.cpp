/*
 * Checks the bytes that the module calls put on the line and the results they make of the answers.
 * In the first test a simulated module replies, and its registers carry over from one row to the
 * next. The second passes unusable handles, addresses and values, then finds that nothing was
 * sent.
 */
#include "line_fixture.h"

using ModuleCalls = LineTest;

TEST_F(ModuleCalls, SpeakTheDocumentedRegisters)
{
    open_port();
    std::int32_t enabled = 0;
    std::int32_t timeout = 0;
    std::int32_t options = 0;
    // The rows depend on their order: status is 0 before the module is configured and 2 after. A
    // 32-bit time-out travels as two registers, high word first, so 0x0D0A8113 goes out as 0x0D0A,
    // then 0x8113.
    const struct {
        Call call;
        Frame request;
        std::int32_t result;
    } rows[] = {
        {status, {1, 3, 0, 5, 0, 1}, 0},
        {[&] { return pac_SetModuleWDTConfig(port, module_1, 1, 0x0D0A8113, 0xFEDC); },
         {1, 16, 0, 0, 0, 4, 8, 0, 1, 0x0D, 0x0A, 0x81, 0x13, 0xFE, 0xDC},
         1},
        {[&] { return pac_GetModuleWDTConfig(port, module_1, &enabled, &timeout, &options); },
         {1, 3, 0, 0, 0, 4},
         1},
        {reset, {1, 16, 0, 4, 0, 1, 2, 0, 1}, 1},
        {refresh, {1, 16, 0, 4, 0, 1, 2, 0, 2}, 1},
        {status, {1, 3, 0, 5, 0, 1}, 2},
        {[&] { return pac_SetModuleWDTConfig(port, module_1, 1, -1, 0); }, // the module refuses
         {1, 16, 0, 0, 0, 4, 8, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0},
         0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(against_module(row.call), row.result);
        EXPECT_EQ(last_request, with_checksum(row.request));
    }
    // Options must come back as 65244; sign extension of 0xFEDC would make them negative.
    EXPECT_EQ(std::tuple(enabled, timeout, options), std::tuple(1, 0x0D0A8113, 0xFEDC));
}

TEST_F(ModuleCalls, BadArgumentsFailAndSendNothing)
{
    open_port();
    const std::int32_t closed = port;
    uart_Close(closed);
    open_port();
    EXPECT_EQ(against_module(status), 0); // so that there is a previous address to fall back on

    // Module addresses run from 1 to 247. 0x11001 and INT32_MIN | module_1 would pass for module 1
    // if their high bits were dropped.
    const std::pair<std::int32_t, std::int32_t> rows[] = {
        {0, module_1},   {-1, module_1},       {closed, module_1},
        {port, 0x1000},  {port, 0x1000 + 248}, {port, 0x1101},
        {port, 0x11001}, {port, -1},           {port, INT32_MIN | module_1},
        {port, 1},
    };
    // Stays 42 only if no failed call writes to its outputs.
    std::int32_t cell = 42;
    for (const auto& [handle, address] : rows) {
        SCOPED_TRACE(testing::Message() << "handle " << handle << ", address " << address);
        EXPECT_EQ(pac_SetModuleWDTConfig(handle, address, 1, 5000, 0), 0);
        EXPECT_EQ(pac_GetModuleWDTConfig(handle, address, &cell, &cell, &cell), 0);
        EXPECT_EQ(pac_ResetModuleWDT(handle, address), 0);
        EXPECT_EQ(pac_RefreshModuleWDT(handle, address), 0);
        // Failure cannot be 0 here, as that is a valid source.
        EXPECT_EQ(pac_GetModuleLastOutputSource(handle, address), 0xFFFF);
    }
    // The switch and the options have one 16-bit register each; cut to fit, 0x10000 would go out
    // as 0.
    EXPECT_EQ(pac_SetModuleWDTConfig(port, module_1, 0x10000, 5000, 0), 0);
    EXPECT_EQ(pac_SetModuleWDTConfig(port, module_1, 1, 5000, 0x10000), 0);
    EXPECT_EQ(pac_GetModuleWDTConfig(port, module_1, &cell, nullptr, &cell), 0);
    EXPECT_EQ(cell, 42);
    EXPECT_EQ(line->receive(), Frame());

    Responder last_module(247, watchdog);
    EXPECT_EQ(against([&](const Frame& request) { line->send(last_module.receive(request)); },
                      [&] { return pac_ResetModuleWDT(port, 0x1000 + 247); }),
              1);
}
