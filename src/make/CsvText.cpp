/*
 * Reads and writes CSV tables. ReadCsv drops a UTF-8 byte order mark, rejects text that is not
 * valid UTF-8 with the line of the first bad byte, and guesses the separator from the first line.
 * TCsvReader then takes one record at a time, and blank lines are dropped. Quoted fields may hold
 * separators, doubled quotes and line ends, and line numbers are tracked through them for the
 * faults. WriteCsv writes comma-separated records with a byte order mark and CR LF, quoting only
 * the fields that need it.
 */
#include "CsvText.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The separator the first line uses more, quoted text aside; a comma where it uses neither.
char SeparatorOf(std::string_view text)
{
    // Quotes toggle the state without regard to doubling: a doubled quote toggles twice and so
    // stays inside the field.
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (IsLineEnd(c))
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
    }
    // A tie, including none of either, gives a comma; e.g. "a;b;c,d" has two semicolons to one
    // comma and gives ';'.
    return semicolons > commas ? ';' : ',';
}

// The line, counted from 1, that the byte at offset stands on.
int LineAt(std::string_view text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset; ++i)
        line += int(text[i] == '\n' ||
                    (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')));
    return line;
}

// The line of the first byte that is no part of UTF-8 text, if any.
std::optional<int> FirstLineNotUtf8(std::string_view text)
{
    // Decoding replaces each invalid sequence, so any invalid byte makes the round trip differ,
    // and the first difference gives the line reported.
    const QByteArray decoded = QString::fromUtf8(text.data(), qsizetype(text.size())).toUtf8();
    const auto [original, again] = std::ranges::mismatch(text, decoded);
    if (original == text.end() && again == decoded.end())
        return std::nullopt;
    return LineAt(text, size_t(original - text.begin()));
}

// Reads record after record; each step leaves the position at the next record's start.
class TCsvReader {
public:
    TCsvReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    std::variant<TCsvRecord, TCsvFault> NextRecord()
    {
        // The record keeps the line it starts on, even when a quoted field runs over several
        // lines.
        TCsvRecord record{line_, {}};
        while (true) {
            std::optional<TCsvFault> fault;
            record.Fields.push_back(NextField(fault));
            if (fault)
                return *fault;
            // Text that ends without a line end still closes its last record.
            if (AtEnd())
                return record;
            // The separator or line end that ended the field is consumed here.
            const char ended = text_[pos_++];
            if (ended == separator_)
                continue;
            // A line end closes the record; SkipLineEnd also takes the LF of CR LF and counts the
            // line.
            SkipLineEnd(ended);
            return record;
        }
    }

private:
    void SkipLineEnd(char ended)
    {
        if (ended == '\r' && !AtEnd() && text_[pos_] == '\n')
            ++pos_;
        ++line_;
    }

    // Up to the separator or line end that ends it, which stays unread.
    std::string NextField(std::optional<TCsvFault>& fault)
    {
        if (AtEnd() || text_[pos_] != '"') {
            // An unquoted field runs to the next separator, CR, LF or the end of text; quotes
            // inside it are kept as plain characters.
            const size_t end = text_.find_first_of(std::string{separator_, '\r', '\n'}, pos_);
            const size_t stop = std::min(end, text_.size());
            std::string field(text_.substr(pos_, stop - pos_));
            pos_ = stop;
            return field;
        }
        const int opened = line_;
        std::string field;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c != '"') {
                // CR LF is one line end; the quote before the field is never the CR.
                if (c == '\r' || (c == '\n' && text_[pos_ - 1] != '\r'))
                    ++line_;
                field += c;
                continue;
            }
            // A doubled quote inside quotes stands for one quote, e.g. "a""b" reads as a"b.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                field += '"';
                ++pos_;
                continue;
            }
            ++pos_;
            // After the closing quote, only a separator, a line end or the end of text may follow;
            // anything else is a fault at the line where the quote closed.
            if (!AtEnd() && text_[pos_] != separator_ && !IsLineEnd(text_[pos_]))
                fault = TCsvFault{line_, "Text after the closing quote of a field."};
            return field;
        }
        // Reaching the end of text inside quotes reports the line where the quote opened, not the
        // last line.
        fault = TCsvFault{opened, "A quote opened here is never closed."};
        return field;
    }

    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    int line_ = 1;
};

bool IsBlank(const TCsvRecord& record)
{
    // A blank line reads as one empty field; a line of only separators has more fields and is
    // kept.
    return record.Fields.size() == 1 && record.Fields[0].empty();
}

} // namespace

std::variant<std::vector<TCsvRecord>, TCsvFault> ReadCsv(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (const std::optional<int> line = FirstLineNotUtf8(text))
        return TCsvFault{*line, "Not UTF-8 text: save the table as CSV in UTF-8."};
    TCsvReader reader(text, SeparatorOf(text));
    std::vector<TCsvRecord> records;
    while (!reader.AtEnd()) {
        std::variant<TCsvRecord, TCsvFault> next = reader.NextRecord();
        if (auto* fault = std::get_if<TCsvFault>(&next))
            return *fault;
        if (auto& record = std::get<TCsvRecord>(next); !IsBlank(record))
            records.push_back(std::move(record));
    }
    return records;
}

std::string WriteCsv(const std::vector<std::vector<std::string>>& records)
{
    // The output starts with the byte order mark, which ReadCsv strips again.
    std::string text(kByteOrderMark);
    for (const std::vector<std::string>& record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            const std::string& field = record[i];
            if (i > 0)
                text += ',';
            // Fields holding a comma, quote, CR or LF are quoted with their quotes doubled; e.g.
            // say "hi" becomes "say ""hi""".
            if (field.find_first_of(",\"\r\n") == std::string::npos) {
                text += field;
                continue;
            }
            text += '"';
            for (const char c : field)
                text += c == '"' ? std::string("\"\"") : std::string(1, c);
            text += '"';
        }
        // Every record ends with CR LF, the last one included.
        text += "\r\n";
    }
    return text;
}
