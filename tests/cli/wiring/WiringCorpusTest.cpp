// A corpus of boards' tables, each file under wiring_corpus/ with what the
// learner must make of it in its header: the comment lines before the first
// blank line, "KEY: VALUE" each, which the table is read without.
//
//   segments: 7            the layout learned
//   anode: yes | no        the polarity learned
//   order: HABCDEFG        the bit order learned, as --order writes it
//   chars: "0123"          given as --wiring-chars (\" and \\ escaped)
//   taken: a font from 32  words the report's first line says they were taken for
//   wrong: 3 17 | none     the entries (from 1) taken for mistakes
//   point: 2 4             the entries taken for their character with the point
//   shared: G              segments two bits drive
//   refused: fits two      words of the refusal, where the table is refused
//   font: ...              where the codes come from (not checked)

#include "cli/table/CodeTable.h"
#include "cli/wiring/WiringLearner.h"
#include "cli/wiring/WiringReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using codes::wiring::LearnedWiring;

struct CorpusCase {
    std::string name, table;
    std::map<std::string, std::string> expected;
};

std::string unquoted(const std::string& value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

// The header's lines left blank, so that the table's lines keep their
// numbers.
CorpusCase corpusCase(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    CorpusCase c{path.filename().string(), {}, {}};
    std::istringstream lines(content.str());
    std::string line;
    bool inHeader = true;
    while (std::getline(lines, line)) {
        if (inHeader && line.empty())
            inHeader = false;
        if (inHeader) {
            const std::size_t start = line.find_first_not_of("/#;- ");
            const std::size_t colon = line.find(": ", start);
            if (start != std::string::npos && colon != std::string::npos)
                c.expected[line.substr(start, colon - start)] = line.substr(colon + 2);
            line.clear();
        }
        c.table += line + "\n";
    }
    return c;
}

std::vector<CorpusCase> corpus()
{
    std::vector<CorpusCase> cases;
    for (const auto& entry : std::filesystem::directory_iterator(WIRING_CORPUS))
        if (!entry.path().filename().string().starts_with("."))
            cases.push_back(corpusCase(entry.path()));
    std::sort(cases.begin(), cases.end(), [](const CorpusCase& a, const CorpusCase& b) { return a.name < b.name; });
    return cases;
}

std::string entryNumbers(const LearnedWiring& learned, bool (*which)(const codes::wiring::LearnedEntry&))
{
    std::string numbers;
    for (std::size_t i = 0; i < learned.entries.size(); ++i)
        if (which(learned.entries[i]))
            numbers += (numbers.empty() ? "" : " ") + std::to_string(i + 1);
    return numbers.empty() ? "none" : numbers;
}

std::string sharedSegments(const LearnedWiring& learned)
{
    std::string names;
    const std::vector<int>& bits = learned.order.segmentOfBit;
    for (std::size_t s = 0; s < learned.layout->names.size(); ++s)
        if (std::count(bits.begin(), bits.end(), static_cast<int>(s)) > 1)
            names += (names.empty() ? "" : " ") + std::string(learned.layout->names[s]);
    return names.empty() ? "none" : names;
}

TEST(WiringCorpus, EachTableIsLearnedAsItsHeaderSays)
{
    const std::vector<CorpusCase> cases = corpus();
    ASSERT_FALSE(cases.empty());
    for (const CorpusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto has = [&](const char* key) { return c.expected.count(key) > 0; };
        codes::wiring::WiringRequest request{c.table, c.name, {}, {}};
        if (has("chars"))
            request.characters = unquoted(c.expected.at("chars"));
        if (has("refused")) {
            try {
                codes::wiring::learnWiring(request);
                ADD_FAILURE() << "learned, not refused";
            } catch (const codes::TableError& error) {
                EXPECT_NE(std::string(error.what()).find(c.expected.at("refused")), std::string::npos) << error.what();
            }
            continue;
        }
        LearnedWiring learned;
        try {
            learned = codes::wiring::learnWiring(request);
        } catch (const codes::TableError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const std::string report = codes::wiring::wiringReport(learned);
        ASSERT_TRUE(has("segments") && has("anode") && has("wrong")) << "the header names no wiring";
        EXPECT_EQ(std::to_string(learned.layout->count), c.expected.at("segments")) << report;
        EXPECT_EQ(learned.anode ? "yes" : "no", c.expected.at("anode")) << report;
        if (has("order"))
            EXPECT_EQ(codes::orderText(*learned.layout, learned.order), c.expected.at("order")) << report;
        if (has("taken"))
            EXPECT_NE(learned.characters.find(c.expected.at("taken")), std::string::npos) << report;
        EXPECT_EQ(entryNumbers(learned, [](const auto& e) { return e.likelyWrong(); }), c.expected.at("wrong"))
            << report;
        if (has("point"))
            EXPECT_EQ(entryNumbers(learned, [](const auto& e) { return e.withPoint; }), c.expected.at("point"))
                << report;
        if (has("shared"))
            EXPECT_EQ(sharedSegments(learned), c.expected.at("shared")) << report;
    }
}

} // namespace
