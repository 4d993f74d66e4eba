#pragma once
#include <array>
#include <deque>
#include <optional>

namespace korvane {

// Who plays with which pad: the first pad connected drives player 1 (seat 0), the second
// player 2 (seat 1). A pad connected while both seats are taken waits, in order of
// connection, until a seat frees; a pad unplugged frees its seat.
class PadSeats {
public:
    using PadId = int;
    static constexpr int kSeats = 2;

    void connect(PadId pad);
    void disconnect(PadId pad);
    std::optional<PadId> padAt(int seat) const { return seats_[static_cast<std::size_t>(seat)]; }
    std::optional<int> seatOf(PadId pad) const;

private:
    std::array<std::optional<PadId>, kSeats> seats_;
    std::deque<PadId> waiting_;
};

}  // namespace korvane
