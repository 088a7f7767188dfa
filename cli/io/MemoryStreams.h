#pragma once

#include "cli/io/Streams.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace codes {

// Input from a text in memory, which must outlive the source. Without
// sizes it hands out as much as each read asks for; with them, reads of the
// sizes in turn (the last one repeated, each at least 1), none longer than
// asked for: the block edges of a pipe or a terminal, put where a test
// wants them.
class MemorySource : public Source {
public:
    explicit MemorySource(std::string_view text, std::vector<std::size_t> sizes = {});
    // Only a view of the text is kept: a temporary string would be gone
    // before it is read.
    template <class Text>
    requires std::is_same_v<Text, std::string> MemorySource(Text&&, std::vector<std::size_t> = {})
    = delete;

    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view text_;
    std::vector<std::size_t> sizes_;
    std::size_t at_ = 0;
    std::size_t reads_ = 0;
};

// Output into a string; a terminal when told so, as far as a writer asks.
class MemorySink : public Sink {
public:
    explicit MemorySink(bool terminal = false) : terminal_(terminal) {}

    void write(std::string_view bytes) override;
    bool isTerminal() const override { return terminal_; }

    const std::string& text() const { return text_; }
    // How many writes there were, and how many of them wrote nothing.
    std::size_t writes() const { return writes_; }
    std::size_t emptyWrites() const { return emptyWrites_; }

private:
    bool terminal_;
    std::string text_;
    std::size_t writes_ = 0;
    std::size_t emptyWrites_ = 0;
};

} // namespace codes
