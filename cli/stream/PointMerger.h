#pragma once

#include "cli/segments/Segments.h"
#include "cli/stream/UnknownReporter.h"

#include <optional>

namespace codes {

// A "." or "," (with dots) or a ":" (with colons) right after a code lights
// that code's point instead of taking a code of its own, once per code. The
// last code waits here until it is known whether a point follows.
class PointMerger {
public:
    PointMerger(bool dots, bool colons, Code point, bool anode)
        : dots_(dots), colons_(colons), point_(point), anode_(anode)
    {
    }

    bool active() const { return dots_ || colons_; }

    void hold(Code code)
    {
        pending_ = code;
        lit_ = false;
    }
    // Whether the piece went into the waiting code's point.
    bool merges(const Piece& piece)
    {
        if (!pending_ || lit_)
            return false;
        const bool dot = piece.utf8 == "." || piece.utf8 == ",";
        if (!(dots_ && dot) && !(colons_ && piece.utf8 == ":"))
            return false;
        pending_ = anode_ ? (*pending_ & ~point_) : (*pending_ | point_);
        lit_ = true;
        return true;
    }
    std::optional<Code> take()
    {
        const std::optional<Code> code = pending_;
        pending_.reset();
        return code;
    }

private:
    bool dots_;
    bool colons_;
    Code point_;
    bool anode_;
    std::optional<Code> pending_;
    bool lit_ = false;
};

} // namespace codes
