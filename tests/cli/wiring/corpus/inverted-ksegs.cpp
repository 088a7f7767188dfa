// font: a common-anode board's digits as the complement of named segment bits, kSegA at bit 0 to kSegG at bit 6, the point dark
// segments: 7
// anode: yes
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

constexpr uint8_t kSegA = 1 << 0;
constexpr uint8_t kSegB = 1 << 1;
constexpr uint8_t kSegC = 1 << 2;
constexpr uint8_t kSegD = 1 << 3;
constexpr uint8_t kSegE = 1 << 4;
constexpr uint8_t kSegF = 1 << 5;
constexpr uint8_t kSegG = 1 << 6;

constexpr uint8_t kDigits[] = {
    uint8_t(~(kSegA | kSegB | kSegC | kSegD | kSegE | kSegF)),          // 0
    uint8_t(~(kSegB | kSegC)),                                          // 1
    uint8_t(~(kSegA | kSegB | kSegD | kSegE | kSegG)),                  // 2
    uint8_t(~(kSegA | kSegB | kSegC | kSegD | kSegG)),                  // 3
    uint8_t(~(kSegB | kSegC | kSegF | kSegG)),                          // 4
    uint8_t(~(kSegA | kSegC | kSegD | kSegF | kSegG)),                  // 5
    uint8_t(~(kSegA | kSegC | kSegD | kSegE | kSegF | kSegG)),          // 6
    uint8_t(~(kSegA | kSegB | kSegC)),                                  // 7
    uint8_t(~(kSegA | kSegB | kSegC | kSegD | kSegE | kSegF | kSegG)),  // 8
    uint8_t(~(kSegA | kSegB | kSegC | kSegD | kSegF | kSegG)),          // 9
};
