// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A design case: the values the forms hold for the calculations and the
// report, kept in a ".tvk" file that a person can read and diff.
//
// The file is UTF-8 text, one line a value:
//
//   Tarvik design case 1
//   Form1.Text7 = "850"
//   Form1.List1 = row "МФ-100"
//   Form1.Option1 = option Form1.Option2
//
// The first line names the format and its version. Each further line is
//   line  = blank* (entry | "#" comment | "") blank*
//   entry = key blank* "=" blank* (text | "row" blank+ text | "option" blank+ key)
//   key   = a qualified control name: letters, digits, "_" and "."
//   text  = '"' { character | escape } '"'
//   escape = \" | \\ | \n (LF) | \r (CR) | \t (TAB) | \uXXXX (four hex digits)
// where blanks are spaces and tabs. Inside the quotes every character stands
// for itself except the quote and the backslash; the writer escapes control
// characters (U+0000 to U+001F, U+007F to U+009F), the line and paragraph
// separators U+2028 and U+2029 and the byte order mark U+FEFF, so that a value
// is always one visible line. Lines end with LF; the reader also takes CR LF
// and a byte order mark at the start.
namespace cases {

// What an entry restores: the text of a text box, combo box or label; which
// option of a group is selected (the value names that option); or the text of
// a list's selected row (empty when no row is selected). A form restores each
// one directly, without raising the control's events.
enum class EntryKind { Text, Option, Row };

struct Entry {
    std::string key;
    EntryKind kind;
    std::string value;

    friend bool operator==(const Entry&, const Entry&) = default;
};

// A text without a limit of its own: the size of the file bounds it.
inline constexpr std::size_t unlimitedLength = std::size_t(-1);

// A value a case may hold, with what its control takes. An option group is
// keyed by its first option and lists all of its options; a list names its
// rows, one of which (or none, the empty text) a Row entry names; a text box
// takes texts of at most `maxLength` UTF-16 code units, as the control counts
// them (a character beyond U+FFFF counts twice).
struct Field {
    std::string key;
    EntryKind kind;
    std::vector<std::string> options = {};
    std::vector<std::string> rows = {};
    std::size_t maxLength = unlimitedLength;
    // A value that cases of version 1 never held: a case without it keeps its
    // initial value and does not name it as missing.
    bool sinceVersion2 = false;
};

// The first line of a case is the stem and its version; that of every case of
// version 1, which holds no value of version 2, is caseHeader.
inline constexpr std::string_view caseHeaderStem = "Tarvik design case ";
inline constexpr std::string_view caseHeader = "Tarvik design case 1";
// The newest version this reader takes.
inline constexpr int newestCaseVersion = 2;

// A case file larger than this is refused without being read whole.
inline constexpr std::size_t maxCaseSize = std::size_t{1} << 20;

// The bytes of a case file of that version holding the entries in their
// order. Keys and the options named must be qualified control names and texts
// valid UTF-8, the version from 1 to newestCaseVersion; otherwise throws
// std::invalid_argument (a fault of the caller, not of data).
std::string writeCase(const std::vector<Entry>& entries, int version = 1);

enum class ReadError {
    TooLarge,        // over maxCaseSize bytes (line 0)
    CannotRead,      // the stream failed (line 0)
    NotACase,        // the first line is not a case's header
    NewerVersion,    // "Tarvik design case N" with N above newestCaseVersion
    NotUtf8,         // the line is not valid UTF-8
    UnreadableLine,  // the line follows no rule of the format
    UnknownKey,      // the key names no field of a case
    DuplicateKey,    // the key was given on an earlier line
    WrongKind,  // the value does not fit its field: a text for a list, an option of another group
    NotInList,  // a row that its list does not hold (the row is the failure's value)
    TooLong,    // a text longer than its field's maxLength
};

// Why a file cannot be opened as a case: what, on which line (counting from
// 1), the key of that line where there is one, and the value at fault where it
// says more than the key.
struct ReadFailure {
    ReadError error;
    int line;
    std::string key;
    std::string value = {};

    friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

// A case as read: its entries in the order of the file, and the keys of the
// fields it does not hold, in the order of the fields (those since version 2
// left out).
struct Case {
    std::vector<Entry> entries;
    std::vector<std::string> missing;
};

using ReadOutcome = std::variant<Case, ReadFailure>;

// Reads a case holding only the given fields, each value as its control takes
// it. Returns the first failure in the order of the lines; the header is
// checked before anything else.
ReadOutcome readCase(std::string_view bytes, const std::vector<Field>& fields);

// Reads at most maxCaseSize + 1 bytes of the stream, then as above.
ReadOutcome readCase(std::istream& in, const std::vector<Field>& fields);

}  // namespace cases
