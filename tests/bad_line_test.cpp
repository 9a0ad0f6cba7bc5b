#include "line_fixture.h"

#include <thread>

namespace {

// What a peer sends when the request and the good reply to it are given. It sends each piece after
// a pause, which stands for a slow line or module.
using Pieces = std::vector<Frame>;
struct Misbehaviour {
    const char* name;
    Pieces (*pieces)(const Frame& request, const Frame& reply);
    std::chrono::milliseconds pause = 0ms;
};

// The reply with one byte changed, under a correct checksum.
Frame forged(Frame reply, std::size_t at, int value)
{
    reply.resize(reply.size() - 2);
    reply[at] = static_cast<std::uint8_t>(value);
    return with_checksum(reply);
}

Pieces byte_by_byte(const Frame& frame)
{
    Pieces pieces;
    for (const std::uint8_t byte : frame)
        pieces.push_back({byte});
    return pieces;
}

using F = const Frame&;
const Misbehaviour misbehaviours[] = {
    {"Silence", [](F, F) { return Pieces(); }},
    {"BadChecksum",
     [](F, F reply) {
         Frame damaged = reply;
         damaged.back() ^= 1;
         return Pieces{damaged};
     }},
    {"CutReply", [](F, F reply) { return Pieces{Frame(reply.begin(), reply.end() - 1)}; }},
    {"AnotherModule", [](F, F reply) { return Pieces{forged(reply, 0, 2)}; }},
    {"BroadcastAddress", [](F, F reply) { return Pieces{forged(reply, 0, 0)}; }},
    {"AnotherFunction",
     [](F, F reply) { return Pieces{forged(reply, 1, reply[1] == 3 ? 4 : 15)}; }},
    {"OtherRegisters", [](F, F reply) { return Pieces{forged(reply, 2, 1)}; }},
    {"Refusal",
     [](F request, F) {
         return Pieces{forged({1, 0, 4, 0, 0}, 1, request[1] | 0x80)};
     }},
    {"Noise", [](F, F) { return Pieces{Frame(300, 0xA5)}; }},
    {"Trickle",
     [](F, F) {
         return byte_by_byte({1, 3, 200, 0, 0, 0, 0, 0});
     },
     200ms},
    {"LateReply", [](F, F reply) { return Pieces{reply}; }, 1000ms},
    {"Echo", [](F request, F) { return Pieces{request}; }},
};

class BadLine : public LineTest {
protected:
    void send(const Pieces& pieces, std::chrono::milliseconds pause)
    {
        for (const Frame& piece : pieces) {
            std::this_thread::sleep_for(pause);
            line->send(piece);
        }
    }
};

class BadPeer : public BadLine, public testing::WithParamInterface<Misbehaviour> {};

} // namespace

TEST_P(BadPeer, FailsWithinASecondAndTheNextCallWorks)
{
    open_port(1200); // which is allowed the most time
    const Peer peer = [&](const Frame& request) {
        send(GetParam().pieces(request, module.receive(request)), GetParam().pause);
    };
    const auto timed = [](const Call& call) {
        return [&call] {
            const auto start = std::chrono::steady_clock::now();
            const std::int32_t result = call();
            EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
            return result;
        };
    };

    // Each good call has another answer than the bad one before it would have had.
    EXPECT_EQ(against(peer, timed(configure)), 0);
    EXPECT_EQ(against_module(status), 2);
    EXPECT_EQ(against(peer, timed(status)), 0xFFFF);
    watchdog.advance_to(Watchdog::Time(1h));
    EXPECT_EQ(against_module(status), 0);
}

INSTANTIATE_TEST_SUITE_P(, BadPeer, testing::ValuesIn(misbehaviours),
                         [](const auto& row) { return row.param.name; });

TEST_F(BadLine, SlowReplyInPiecesIsTaken)
{
    open_port(115200);
    const Peer slow = [&](F request) { send(byte_by_byte(module.receive(request)), 30ms); };
    EXPECT_EQ(against(slow, configure), 1);
}

TEST_F(BadLine, ReplyThatFollowsAnEchoDoesNotConfirmTheNextRequest)
{
    open_port();
    const Peer echo_then_answer_only_the_first = [&](F request) {
        line->send(request);
        send({module.receive(request)}, 100ms);
    };
    const Call reset_then_refresh = [&] { return reset() | refresh(); };
    EXPECT_EQ(against(echo_then_answer_only_the_first, reset_then_refresh), 0);
}

// The echo of a write starts as its confirmation does. Only the two bytes after that tell them
// apart, and they would not if they happened to be the checksum.
TEST_F(BadLine, NoEchoOfAWriteStartsWithItsConfirmationAtAnyAddress)
{
    open_port();
    for (std::uint8_t address = 1; address <= 247; ++address) {
        Responder addressed(address, watchdog);
        const Peer peer = [&](F request) {
            const Frame reply = addressed.receive(request);
            EXPECT_FALSE(std::equal(reply.begin(), reply.end(), request.begin())) << +address;
            line->send(reply);
        };
        const std::int32_t marked = address | 0x1000;
        EXPECT_EQ(against(peer, [&] { return pac_SetModuleWDTConfig(port, marked, 1, 1, 0); }), 1);
        EXPECT_EQ(against(peer, [&] { return pac_RefreshModuleWDT(port, marked); }), 1);
    }
}
