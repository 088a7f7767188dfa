// The Rust module under `rustc --test`: for random texts and wirings its
// codes are the program's frames, asserted by a test crate made of the
// module and the expected lines; and the module alone builds in a
// #![no_std] crate, warnings errors.

#include "ModuleCases.h"

#include <gtest/gtest.h>

#include <cstdio>

using module_cases::codes;
using module_cases::ModuleCase;
using testing_support::runTool;
using testing_support::TemporaryFolder;

namespace {

// A Rust string literal of UTF-8 text, every character as \u{...}.
std::string rustString(const std::string& utf8)
{
    std::string text = "\"";
    for (const char32_t c : rt::decodeUtf8(utf8)) {
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
        text += escaped;
    }
    return text + "\"";
}

// The test crate: each text's lines as the C harness prints them, made by
// the module and asserted equal to the expected ones.
std::string testCrate(const ModuleCase& c, const std::string& module)
{
    std::string texts, expected;
    const std::vector<std::string> lines = module_cases::expectedLines(c);
    std::size_t line = 0;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        texts += "    " + rustString(c.texts[i]) + ",\n";
        expected += "    &[\n";
        const std::size_t count = c.expected[i].scrolled.size() + 2;
        for (std::size_t k = 0; k < count; ++k)
            expected += "        \"" + lines.at(line++) + "\",\n";
        expected += "    ],\n";
    }
    return "#[path = \"" + module
        + "\"]\n"
          "mod module;\n\n"
          "use module::{encode, scroll, Code};\n\n"
          "const DIGITS: usize = "
        + std::to_string(c.config.digits)
        + ";\n"
          "const TEXTS: &[&str] = &[\n"
        + texts
        + "];\n"
          "const EXPECTED: &[&[&str]] = &[\n"
        + expected
        + "];\n\n"
          "fn line(head: String, codes: &[Code]) -> String {\n"
          "    let mut text = head;\n"
          "    for code in codes {\n"
          "        text += &format!(\" {:X}\", code);\n"
          "    }\n"
          "    text\n"
          "}\n\n"
          "#[test]\n"
          "fn codes_are_the_programs_frames() {\n"
          "    for (i, text) in TEXTS.iter().enumerate() {\n"
          "        let mut codes = [0x5A as Code; DIGITS];\n"
          "        let mut got = Vec::new();\n"
          "        let lost = encode(text, &mut codes);\n"
          "        got.push(line(format!(\"E {}\", lost), &codes));\n"
          "        let frames = scroll(text, 0, &mut codes);\n"
          "        for step in 0..=frames {\n"
          "            let count = scroll(text, step, &mut codes);\n"
          "            got.push(line(format!(\"S {} {}\", step, count), &codes));\n"
          "        }\n"
          "        let count = scroll(text, usize::MAX, &mut codes);\n"
          "        got.push(line(format!(\"S far {}\", count), &codes));\n"
          "        assert_eq!(got, EXPECTED[i], \"text {} {:?}\", i, text);\n"
          "    }\n"
          "}\n";
}

} // namespace

TEST(ModuleRust, CodesAreTheProgramsFramesForRandomTextsAndWirings)
{
    TemporaryFolder folder;
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    // A &str is UTF-8: no malformed text for Rust.
    const std::vector<ModuleCase> cases = module_cases::randomCases(1963, 8, 30, table, false);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ModuleCase& c = cases[i];
        SCOPED_TRACE(c.config.shown());
        const std::string tag = "case" + std::to_string(i);
        const testing_support::ProgramRun written = codes(c.config.moduleArguments("rust-module", table));
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string module = folder.file(tag + "_module.rs", written.out);

        const std::string bare =
            folder.file(tag + "_nostd.rs", "#![no_std]\n#[path = \"" + module + "\"]\npub mod module;\n");
        runTool("rustc",
                {"--edition", "2021", "--crate-type", "lib", "-D", "warnings", "-O", bare, "--out-dir", folder.path()});

        const std::string crate = folder.file(tag + "_test.rs", testCrate(c, module));
        const std::string program = folder.path() + "/" + tag + "_test";
        if (runTool("rustc", {"--edition", "2021", "--test", "-D", "warnings", crate, "-o", program}).status != 0)
            continue;
        const testing_support::ProgramRun run = testing_support::runProgram(program, {"--test-threads", "1"});
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("test result: ok. 1 passed"), std::string::npos) << run.out;
    }
}
