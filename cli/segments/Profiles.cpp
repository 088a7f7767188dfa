/*
 * Keeps a constant table of chip bit orders and hands it out as a span that stays valid for the
 * whole run.
 */
#include "cli/segments/Profiles.h"

namespace codes {

namespace {

// A name may recur with another segment count, as ht16k33 does for 7 and 14, so only both together
// pick a row.
constexpr Profile profileTable[] = {
    {"tm1637", 7, "HGFEDCBA", "bit 0 = A ... bit 6 = G, bit 7 = point"},
    {"ht16k33", 7, "HGFEDCBA", ""},
    {"max7219", 7, "HABCDEFG", "no-decode mode"},
    {"kernel", 14, "M,L,K,J,I,H,G2,G1,F,E,D,C,B,A",
     "bit 0 = A ... bit 13 = M, the point never set "
     "(linux/map_to_14segment.h)"},
    {"ht16k33", 14, "DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A",
     "the kernel's bits 0 to 13, the point at bit 14, as HT16K33 backpack libraries write them"},
};

} // namespace

std::span<const Profile> profiles()
{
    return profileTable;
}

} // namespace codes
