#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What the main window must show, worked out from the user's actions alone
// and never read back from the program: the segment editor's pattern and the
// texts its fields may keep, the polarity, and the rules that tie the code
// memo to the input memo and the digit cells to the code memo.
namespace random_input {

// The segment editor: one lit pattern and the anode mask. Every view shows
// the pattern, every field and the scroll bar the shown code, except that a
// field keeps a text of the user's until the program next rewrites the fields.
class EditorModel {
public:
    enum Field { Char, Dec, Hex, Bin };
    static constexpr int fields = 4;
    static constexpr std::array<int, fields> typingLimit{1, 3, 2, 8};

    int pattern() const { return pattern_; }
    int mask() const { return mask_; }
    int shownCode() const { return pattern_ ^ mask_; }
    // What the field must hold now.
    std::u16string expectedText(int field) const;
    // Whether it holds a text of the user's rather than the shown code.
    bool keepsUserText(int field) const { return kept_[field].has_value(); }

    // The common-anode state reached the editor: the fields show the same
    // pattern with the new mask.
    void setMask(int mask);
    // A click on a segment or a bit box.
    void toggleBit(int bit);
    // The user's own edit left this text and caret in the field (reported
    // after every edit).
    void userEdited(int field, const std::u16string& text, int caret);
    // Where the caret of the field the user just edited must stand once the
    // program has answered: where the edit left it (at the end of a shorter
    // text the program shows), or for a rejected Dec entry where it stood
    // when the entry it goes back to was accepted. Taken once.
    std::optional<std::pair<int, int>> takeEditedCaret();
    // The scroll bar reported a position.
    void scrolled(int position);

private:
    // An entry (a shown code) reaches the editor; false when it repeats the
    // pattern and so changes nothing, not even the fields.
    bool enter(std::int64_t entry);

    int pattern_ = 7; // the start shows 7
    int mask_ = 0;    // nothing counts as 0 until the first broadcast
    std::array<std::optional<std::u16string>, fields> kept_{};
    std::u16string lastAcceptedDec_; // what a rejected Dec entry goes back to
    int lastAcceptedDecCaret_ = 0;
    struct Edit {
        int field;
        int caret;
        bool rejected;
    };
    std::optional<Edit> lastEdit_;
};

// The number-mode reading of the Dec field.
struct DecEntry {
    enum class Kind { Accepted, Unfinished, Rejected };
    Kind kind;
    std::int64_t value = 0;
};
DecEntry readDecEntry(std::string_view text);

// Windows-1251 bytes of the text; characters outside the code page are '?'.
bool withinCp1251(const std::u16string& text);

// A memo's text read as the program reads it, from the text the memo holds
// with its line breaks as CR LF.
std::string memoRead(std::string_view windowsText);
// The memo's text with its line breaks as CR LF, in Windows-1251.
std::string windowsText(const std::u16string& plainText);

// What the code memo must read after a conversion of inputRead with the
// table of that polarity (nothing: before the first broadcast, no table).
std::string expectedCodeMemoRead(const std::string& inputRead, std::optional<bool> anode);

// What the sixteen cells show for a code memo text, with the pad code group
// and the mask the splitter read when it ran.
std::array<int, 16> expectedCells(const std::string& codeMemoRead, const std::string& pad, int mask);

// The polarity the common-anode box has broadcast, and the texts and cells
// that follow it.
struct WindowModel {
    EditorModel editor;
    bool anodeBoxChecked = false;
    std::optional<bool> anode; // broadcast state: nothing before the first check event
    bool stayOnTop = true;     // the start checks the box
    bool reconvertPending = false;
    bool startupTicked = false;

    // The code memo holds a conversion of the input memo's current text,
    // made with the table of this polarity, unless it was edited by hand.
    bool converted = false;
    bool handEdited = false;
    std::optional<bool> conversionPolarity;

    // The cells show the code memo as the splitter read it on its last run.
    bool split = false;
    std::string splitPad;
    int splitMask = 0;

    // The user clicked the common-anode box; the startup timer reset it.
    void anodeClicked();
    void anodeReset();
    // The conversion ran; the code memo changed (the splitter ran).
    void conversionRan();
    void codeMemoChanged();
};

} // namespace random_input
