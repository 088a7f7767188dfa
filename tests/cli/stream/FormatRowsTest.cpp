// Each format refuses exactly what its row says it does not take.

#include "InProcess.h"

#include "cli/formats/Format.h"

#include <gtest/gtest.h>

using testing_support::InProcessRun;
using testing_support::runInProcess;

namespace {

// An option and whether a format's row says it takes it.
struct AcceptCase {
    std::vector<std::string> arguments;
    bool (*takes)(const codes::Accepts&);
};

const AcceptCase acceptCases[] = {
    {{"--font"}, [](const codes::Accepts& a) { return a.font; }},
    {{"--frames", "--digits", "2"}, [](const codes::Accepts& a) { return a.frames; }},
    {{"--frames", "--digits", "2", "--transpose"}, [](const codes::Accepts& a) { return a.frames && a.transpose; }},
    {{"--rotate", "180"}, [](const codes::Accepts& a) { return a.moves; }},
    {{"--mirror"}, [](const codes::Accepts& a) { return a.moves; }},
    {{"--order", "HGFEDCBA"}, [](const codes::Accepts& a) { return a.order; }},
    {{"--merge-dots"}, [](const codes::Accepts& a) { return a.textOptions; }},
    {{"--encoding", "cp1251"}, [](const codes::Accepts& a) { return a.textOptions; }},
    {{"--blank-zeros"}, [](const codes::Accepts& a) { return a.blankZeros; }},
};

} // namespace

// The command line is refused (status 2) exactly where the format's row
// says it does not take the option.
TEST(FormatRows, EachFormatRefusesWhatItsRowDoesNotAccept)
{
    for (const codes::FormatRow& format : codes::formats()) {
        std::vector<std::string> base{"--format", std::string(format.name)};
        if (format.accepts.segments != 0)
            base.insert(base.end(), {"--segments", std::to_string(format.accepts.segments)});
        for (const AcceptCase& c : acceptCases) {
            std::vector<std::string> arguments = base;
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const bool takesText = format.accepts.text && c.arguments.front() != "--font";
            const InProcessRun run = runInProcess(arguments, takesText ? "12" : "");
            EXPECT_EQ(run.status == 2, !c.takes(format.accepts)) << format.name << " " << c.arguments.front();
        }
        base.push_back("12");
        const InProcessRun withText = runInProcess(base);
        EXPECT_EQ(withText.status == 2, !format.accepts.text) << format.name << " TEXT";
    }
}
