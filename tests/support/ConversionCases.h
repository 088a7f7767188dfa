#pragma once

// Texts and the code text each becomes in common cathode and in common
// anode: the one table of cases that the conversion scheme, the window and
// the command line are each tested with. UTF-8; a line break is CR LF, as
// the memo reads it.
namespace testing_support {

struct ConversionCase {
    const char* input;
    const char* cathode;
    const char* anode;
};

inline constexpr ConversionCase conversionCases[] = {
    {"12", "$06,$5B,", "$F9,$A4,"},
    {"A b", "$77,$00,$7C,", "$88,$FF,$83,"},
    {"A#", "$77,#", "$88,#"},
    {"Ёж", "$79,$76,", "$86,$89,"},
    {"Ее", "$79,$79,", "$86,$86,"},
    {"I1O0", "$06,$06,$3F,$3F,", "$F9,$F9,$C0,$C0,"},
    {"AB\r\nCD", "$77,$7C,\r\n$39,$5E,", "$88,$83,\r\n$C6,$A1,"},
    // The token's characters are converted before it could be seen.
    {"<#13#10>", "$58,#$06,$4F,#$06,$3F,$4C,", "$A7,#$F9,$B0,#$F9,$C0,$B3,"},
    // Characters without a row are copied.
    {"#;\\`{|}~\t", "#;\\`{|}~\t", "#;\\`{|}~\t"},
    {"€ёЁ№", "€$79,$79,№", "€$86,$86,№"},
    {"a€z", "$DC,€$5B,", "$23,€$A4,"},
    // A no-break space has no row: it stays, as the memo keeps it (0xA0).
    {"A\u00A0B", "$77,\u00A0$7C,", "$88,\u00A0$83,"},
    {"", "", ""},
};

} // namespace testing_support
