/*
 * Checks one work's section of the catalogue index against what the viewer's filters can read, and
 * reports each problem to the content checker. CheckWorkRecord asks Required for every key. A
 * present time goes through TimeProblem, which compares it against the time bands. Each
 * word-valued key goes through UnknownWords, which decodes the Windows-1251 value, splits comma
 * lists where the filter matches items, and tests each word the way the filter compares. Each
 * unknown word gets a sentence, with a near filter word added when one lies within two case-blind
 * edits.
 */
#include "WorkRecordCheck.h"

#include "ContentProblems.h"
#include "FilterVocabulary.h"
#include "IntegerText.h"
#include "ProfileFile.h"
#include "Win1251.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace {

using namespace FilterVocabulary;

// What the filter finds in the value: one of its words as the whole value, or in each
// comma-separated item.
enum class TMatch { WholeValue, EachItem };

// How one word-valued key of a section is read: the key's name in the index, the filter's words,
// and whether the whole value or each comma item must match.
struct TWordKey {
    std::string_view Key;
    std::span<const std::string_view> Words;
    TMatch Match;
    const char* Filter; // as the user knows it
};

// In the order of TWordField.
constexpr std::array<TWordKey, 5> kWordKeys = {{
    {"complicate", kComplexityWords, TMatch::WholeValue, "complexity"},
    {"materials", kMaterialWords, TMatch::EachItem, "materials"},
    {"temper", kTemperWords, TMatch::WholeValue, "mood"},
    {"color", kColorWords, TMatch::EachItem, "colour"},
    {"theme", kThemeWords, TMatch::WholeValue, "theme"},
}};

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kTimeKey = "time";
// A word this many edits or fewer from a filter's word was probably meant to be it.
constexpr qsizetype kNearEdits = 2;

// Letters inserted, removed or changed to make one text the other, without regard to case.
qsizetype EditDistance(const QString& from, const QString& to)
{
    // One row of the edit table, which starts as 0, 1, 2 and so on: the cost of building each
    // prefix of to from nothing.
    std::vector<qsizetype> row(size_t(to.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar letter : from) {
        // diagonal keeps the previous row's cell at j-1 before it is overwritten; row[0] grows by
        // one per letter of from, the cost of deleting them all.
        qsizetype diagonal = row[0]++;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const bool same = letter.toLower() == to[j - 1].toLower();
            const qsizetype next =
                std::min({row[size_t(j)] + 1, row[size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)});
            // exchange stores the new cost and hands back the old one, which becomes the diagonal
            // for the next column.
            diagonal = std::exchange(row[size_t(j)], next);
        }
    }
    // The last cell is the distance between the whole texts; e.g. "Rde" and "red" give 2, two
    // substitutions, since case is ignored and swapped letters count as two edits.
    return row.back();
}

// The filter's word nearest to text, when one is near enough.
QString NearestWord(const QString& text, std::span<const std::string_view> words)
{
    QString nearest;
    // Starting one above kNearEdits means only words within two edits can be chosen; the strict <
    // keeps the first of equally near words.
    qsizetype fewest = kNearEdits + 1;
    for (const std::string_view word : words) {
        const QString candidate = QString::fromUtf8(word.data(), qsizetype(word.size()));
        if (const qsizetype edits = EditDistance(text, candidate); edits < fewest) {
            fewest = edits;
            nearest = candidate;
        }
    }
    return nearest;
}

// Whether the filter finds one of its words in text as the filter compares.
bool Knows(const std::string& text, const TWordKey& key)
{
    return std::any_of(key.Words.begin(), key.Words.end(), [&](std::string_view word) {
        const std::string bytes = Win1251::FromUtf8(word);
        // A whole value compares case-blind for ASCII letters only; an item is known when it
        // merely contains a filter word anywhere, compared byte for byte.
        return key.Match == TMatch::WholeValue ? Win1251::SameAsciiNoCase(text, bytes)
                                               : text.find(bytes) != std::string::npos;
    });
}

QString Unknown(const QString& text, const TWordKey& key)
{
    QString what = QStringLiteral("\"%1\" is no word the %2 filter knows; it never finds the work "
                                  "by it.")
                       .arg(text, QLatin1String(key.Filter));
    // The hint is added only when some filter word lies within kNearEdits edits of the text.
    if (const QString nearest = NearestWord(text, key.Words); !nearest.isEmpty())
        what += QStringLiteral(" Probably \"%1\".").arg(nearest);
    return what;
}

// Reports every unknown word of the value at the key's place, with the key's remark passed along.
void CheckWords(const ProfileFile& index, std::string_view section, TWordField field,
                const std::string& value)
{
    const std::string_view key = kWordKeys[size_t(field)].Key;
    for (const QString& unknown : UnknownWords(field, value))
        ContentProblems::Report(index.Path(), index.Place(section, key), unknown,
                                index.Remark(section, key));
}

void CheckTime(const ProfileFile& index, std::string_view section, const std::string& value)
{
    if (const std::optional<QString> problem = TimeProblem(value))
        ContentProblems::Report(index.Path(), index.Place(section, kTimeKey), *problem);
}

// The value of a key the work must have; the checker hears when it is missing.
std::optional<std::string> Required(const ProfileFile& index, std::string_view section,
                                    std::string_view key)
{
    // A missing key is reported once and its further checks are skipped; a key that is present but
    // empty reads as empty text and is still checked.
    if (!index.Has(section, key)) {
        ContentProblems::Report(index.Path(), index.Place(section, key),
                                QStringLiteral("Missing."));
        return std::nullopt;
    }
    return index.ReadString(section, key, {});
}

} // namespace

std::vector<QString> UnknownWords(TWordField field, const std::string& value)
{
    const TWordKey& key = kWordKeys[size_t(field)];
    // The value is decoded so that items can be split and trimmed as text, then each word is
    // encoded back for Knows, which compares in the index's bytes.
    const QString text = Win1251::ToUnicode(value);
    const QStringList items =
        key.Match == TMatch::EachItem ? text.split(u',', Qt::SkipEmptyParts) : QStringList{text};
    std::vector<QString> unknown;
    for (const QString& item : items) {
        const QString word = item.trimmed();
        if (!Knows(Win1251::FromUnicode(word), key))
            unknown.push_back(Unknown(word, key));
    }
    return unknown;
}

std::optional<QString> TimeProblem(const std::string& value)
{
    const std::optional<int> time = ParseInteger(value);
    if (!time)
        return QStringLiteral("Not a number: \"%1\", so the time shows as 0.")
            .arg(Win1251::ToUnicode(value));
    // A time passes when it lies between the first band's From and the last band's To, both
    // inclusive.
    const int shortest = kTimeBands.front().From;
    const int longest = kTimeBands.back().To;
    if (*time < shortest || *time > longest)
        return QStringLiteral("%1 lies outside the time filter's %2 to %3, so the filter never "
                              "finds the work.")
            .arg(*time)
            .arg(shortest)
            .arg(longest);
    return std::nullopt;
}

void CheckWorkRecord(const ProfileFile& index, std::string_view section)
{
    // The name is only required; no filter reads it as words.
    Required(index, section, kNameKey);
    if (const auto time = Required(index, section, kTimeKey))
        CheckTime(index, section, *time);
    // The loop index doubles as the TWordField value, which is why kWordKeys follows that enum's
    // order.
    for (size_t field = 0; field < kWordKeys.size(); ++field)
        if (const auto value = Required(index, section, kWordKeys[field].Key))
            CheckWords(index, section, TWordField(field), *value);
}
