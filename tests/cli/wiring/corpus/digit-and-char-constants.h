// font: constants named DIGIT_0 to DIGIT_F and CHAR_ for the rest (bit 7 the point, then A to G)
// segments: 7
// anode: no
// order: HABCDEFG
// taken: the characters from the constants' names
// wrong: none

static const uint8_t DIGIT_0 = 0x7E;
static const uint8_t DIGIT_1 = 0x30;
static const uint8_t DIGIT_2 = 0x6D;
static const uint8_t DIGIT_3 = 0x79;
static const uint8_t DIGIT_4 = 0x33;
static const uint8_t DIGIT_5 = 0x5B;
static const uint8_t DIGIT_6 = 0x5F;
static const uint8_t DIGIT_7 = 0x70;
static const uint8_t DIGIT_8 = 0x7F;
static const uint8_t DIGIT_9 = 0x7B;
static const uint8_t DIGIT_A = 0x77;
static const uint8_t DIGIT_B = 0x1F;
static const uint8_t DIGIT_C = 0x4E;
static const uint8_t DIGIT_D = 0x3D;
static const uint8_t DIGIT_E = 0x4F;
static const uint8_t DIGIT_F = 0x47;
static const uint8_t CHAR_MINUS = 0x01;
static const uint8_t CHAR_UNDERSCORE = 0x08;
