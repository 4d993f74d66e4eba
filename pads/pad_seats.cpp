/*
 * Keeps a pad in at most one place, a seat or the queue, by searching both before adding it.
 */
#include "pads/pad_seats.h"

#include <algorithm>

namespace korvane {

void PadSeats::connect(PadId pad) {
    if (seatOf(pad) || std::ranges::find(waiting_, pad) != waiting_.end()) return;
    for (auto& seat : seats_)
        if (!seat) {
            seat = pad;
            return;
        }
    waiting_.push_back(pad);
}

void PadSeats::disconnect(PadId pad) {
    std::erase(waiting_, pad);
    for (auto& seat : seats_)
        if (seat == pad) {
            seat.reset();
            // With pads 5 and 6 seated and 7 waiting, disconnecting 5 puts 7 in seat 0, while 6
            // keeps seat 1.
            if (!waiting_.empty()) {
                seat = waiting_.front();
                waiting_.pop_front();
            }
        }
}

std::optional<int> PadSeats::seatOf(PadId pad) const {
    for (int s = 0; s < kSeats; ++s)
        if (seats_[static_cast<std::size_t>(s)] == pad) return s;
    return std::nullopt;
}

}  // namespace korvane
