/*
 * Picks Modbus requests out of a stream of bytes and answers them from the watchdog's registers.
 * receive() adds new bytes to those left over in pending_ and tries each position until
 * request_size() finds an intact request. answer() hands that to read() or write() and turns a
 * refusal into an exception reply. Bytes after the last recognised request wait in pending_ for
 * the next call.
 */
#include "responder.h"

#include <algorithm>

namespace {

constexpr std::uint8_t read_registers = 3;
constexpr std::uint8_t write_registers = 16;
constexpr std::uint8_t refusal_flag = 0x80;

// A request is the address, the function, the first register and the count; for a write, then the
// size of the data and the data; and last the checksum.
constexpr std::size_t function_at = 1;
constexpr std::size_t first_at = 2;
constexpr std::size_t count_at = 4;
constexpr std::size_t head_size = 6;
constexpr std::size_t data_size_at = head_size;
constexpr std::size_t data_at = head_size + 1;
constexpr std::size_t checksum_size = 2;

// Address, function and checksum. With this many bytes present, request_size() can read the
// function without a check of its own.
constexpr std::size_t shortest_frame = 4;
constexpr std::size_t longest_frame = 256;
// Gives 250 bytes of data, and with address, function, size and checksum a reply of 255, within
// the longest frame.
constexpr std::size_t longest_read = 125; // registers

// CRC-16. Over a whole frame, checksum included, it comes to 0.
std::uint16_t checksum(std::span<const std::uint8_t> bytes)
{
    // Starting from 0 would let a run of zero bytes come to 0 and pass for an intact frame.
    std::uint16_t sum = 0xFFFF;
    for (const std::uint8_t byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum & 1 ? (sum >> 1) ^ 0xA001 : sum >> 1;
    }
    return sum;
}

// High byte first: 0x01 0x02 gives 0x0102, or 258. The caller makes sure that both bytes exist.
std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

} // namespace

Frame with_checksum(Frame frame)
{
    const std::uint16_t sum = checksum(frame);
    frame.push_back(static_cast<std::uint8_t>(sum)); // the one word that goes low byte first
    frame.push_back(static_cast<std::uint8_t>(sum >> 8));
    return frame;
}

Frame Responder::receive(Bytes bytes)
{
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());

    Frame replies;
    // Follows the last recognised request, while `rest` also moves over bytes that fit nothing
    // yet. Those may begin a request whose end has not arrived, so they are kept. Both are views
    // into pending_, which must not change during the loop.
    Bytes unanswered = pending_;
    for (Bytes rest = pending_; rest.size() >= shortest_frame;) {
        const std::size_t size = request_size(rest);
        if (size == 0) {
            rest = rest.subspan(1);
            continue;
        }
        // A request for another module is skipped whole, so that its data is not searched for
        // requests.
        if (rest[0] == address_)
            std::ranges::copy(answer(rest.first(size)), std::back_inserter(replies));
        unanswered = rest = rest.subspan(size);
    }

    // The tail may be the start of a request.
    const Bytes tail = unanswered.last(std::min(unanswered.size(), longest_frame));
    // Copied into a new frame first, because the tail points into pending_ itself.
    pending_ = Frame(tail.begin(), tail.end());
    return replies;
}

// The size of the whole, intact request with which the bytes start, or 0.
std::size_t Responder::request_size(Bytes bytes) const
{
    const std::uint8_t function = bytes[function_at];
    std::size_t size = 0;
    if (function == read_registers)
        size = head_size + checksum_size;
    else if (function == write_registers)
        size = bytes.size() > data_size_at ? data_at + bytes[data_size_at] + checksum_size : 0;
    else if (bytes[0] == address_ && !(function & refusal_flag))
        size = bytes.size(); // of unknown length, but its sender is waiting to be refused
    // The length is compared first, since first() needs that many bytes. A write of two registers
    // takes 7 + 4 + 2 = 13 bytes; with 10 present the result is 0, and receive() tries again when
    // more arrive.
    return size <= bytes.size() && checksum(bytes.first(size)) == 0 ? size : 0;
}

Frame Responder::answer(Bytes request)
{
    const std::uint8_t function = request[function_at];
    Frame reply = {address_, function};
    // Stands for functions that neither branch below handles.
    Refusal refusal = Refusal::illegal_function;
    if (function == read_registers)
        refusal = read(request, reply);
    else if (function == write_registers)
        refusal = write(request, reply);

    // Replaces whatever read() or write() put into the reply; a refused function 3 goes back as
    // 0x83.
    if (refusal != Refusal::none)
        reply = {address_, static_cast<std::uint8_t>(function | refusal_flag),
                 static_cast<std::uint8_t>(refusal)};
    return with_checksum(reply);
}

Refusal Responder::read(Bytes request, Frame& reply) const
{
    // Wider than the 16 bits on the line, so that 65535 + 2 does not wrap to 1 and pass the range
    // check.
    const std::size_t first = word_at(request, first_at);
    const std::size_t count = word_at(request, count_at);
    if (count == 0 || count > longest_read)
        return Refusal::illegal_value;
    if (first + count > register_map::register_count)
        return Refusal::illegal_address;

    const Watchdog::Registers registers = watchdog_.read();
    reply.push_back(static_cast<std::uint8_t>(2 * count));
    for (const std::uint16_t value : std::span(registers).subspan(first, count)) {
        reply.push_back(static_cast<std::uint8_t>(value >> 8));
        reply.push_back(static_cast<std::uint8_t>(value));
    }
    return Refusal::none;
}

Refusal Responder::write(Bytes request, Frame& reply)
{
    const std::size_t count = word_at(request, count_at);
    // The frame's length came from the size byte, so this match also keeps the loop below inside
    // the request.
    if (count == 0 || request[data_size_at] != 2 * count)
        return Refusal::illegal_value;

    std::vector<std::uint16_t> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = word_at(request, data_at + 2 * i);
    // A confirmation repeats the address, function, first register and count.
    reply.assign(request.begin(), request.begin() + head_size);
    return watchdog_.write(word_at(request, first_at), values);
}
