/*
 * Writes a date as text by a pattern section, and reads text back into a date by the same kind of
 * section. Both directions start with Tokenize, which cuts the section into fields and literals
 * and then settles which m means minutes. FormatDateSection joins the text of the tokens;
 * ParseDateSection lets each token consume its part of the input and accepts the result only when
 * nothing is left over and the date is valid. Names, day of the year, weekday and quarter can be
 * written but not read back.
 */
#include "functions/date_pattern.h"

#include <vector>

#include "foundation/text.h"
#include "functions/date_serial.h"

namespace lark {

namespace {

// Fields ending in 2 are written with at least two digits. Minute and Minute2 come from n and nn,
// or from m and mm once ResolveMinutes has changed them.
enum class Field {
    Literal,
    Day,
    Day2,
    DayShort,
    DayName,
    Month,
    Month2,
    MonthShort,
    MonthName,
    Minute,
    Minute2,
    DayOfYear,
    Year2,
    Year4,
    Hour,
    Hour2,
    Second,
    Second2,
    Weekday,
    Quarter,
    AmPm,  // AM/PM; text holds the five letters as written
    AP,    // A/P
};

// text is filled for Literal, AmPm and AP only; for the others the field says it all.
struct Token {
    Field field = Field::Literal;
    std::string text;
};

// The fields a run of one letter can name, longest first.
struct LetterFields {
    char letter;
    std::array<std::pair<int, Field>, 4> byLength;
};

// Entries of length 0 are padding that LetterToken skips. A run with no entry of its own length is
// split: yyy gives Year2 and then DayOfYear for the third y.
constexpr std::array<LetterFields, 8> kLetters{{
    {'d', {{{4, Field::DayName}, {3, Field::DayShort}, {2, Field::Day2}, {1, Field::Day}}}},
    {'m', {{{4, Field::MonthName}, {3, Field::MonthShort}, {2, Field::Month2}, {1, Field::Month}}}},
    {'y', {{{4, Field::Year4}, {2, Field::Year2}, {1, Field::DayOfYear}, {0, Field::Literal}}}},
    {'h', {{{2, Field::Hour2}, {1, Field::Hour}, {0, Field::Literal}, {0, Field::Literal}}}},
    {'n', {{{2, Field::Minute2}, {1, Field::Minute}, {0, Field::Literal}, {0, Field::Literal}}}},
    {'s', {{{2, Field::Second2}, {1, Field::Second}, {0, Field::Literal}, {0, Field::Literal}}}},
    {'w', {{{1, Field::Weekday}, {0, Field::Literal}, {0, Field::Literal}, {0, Field::Literal}}}},
    {'q', {{{1, Field::Quarter}, {0, Field::Literal}, {0, Field::Literal}, {0, Field::Literal}}}},
}};

// The raw pieces from `i` on spell `word`, in either case.
bool Spells(const PatternSection& s, size_t i, std::string_view word) {
    if (i + word.size() > s.size()) {
        return false;
    }
    for (size_t k = 0; k < word.size(); ++k) {
        // A literal piece never matches, and only the pattern's side is folded, so word has to be
        // given in lower case.
        if (s[i + k].literal || FoldByte(s[i + k].text[0]) != word[k]) {
            return false;
        }
    }
    return true;
}

// Keeps the case as written, so that AM/PM and am/pm each print their own letters.
std::string RawText(const PatternSection& s, size_t i, size_t count) {
    std::string text;
    for (size_t k = 0; k < count; ++k) {
        text += s[i + k].text;
    }
    return text;
}

// The field of the run of one letter at i, and how many pieces it takes.
Token LetterToken(const PatternSection& s, size_t& i) {
    const char letter = FoldByte(s[i].text[0]);
    for (const LetterFields& fields : kLetters) {
        if (fields.letter != letter) {
            continue;
        }
        int run = 1;
        // Four is the longest run with a meaning, so ddddd is read as dddd followed by d.
        while (run < 4 && i + run < s.size() && !s[i + run].literal &&
               FoldByte(s[i + run].text[0]) == letter) {
            ++run;
        }
        // The lengths fall from left to right, so the first that fits is the longest; i moves past
        // that many pieces, not past the whole run.
        for (const auto& [length, field] : fields.byLength) {
            if (length > 0 && length <= run) {
                i += length;
                return {field, {}};
            }
        }
    }
    // Every letter of the table has an entry of length 1, so only other characters get here, and
    // they stand for themselves.
    return {Field::Literal, s[i++].text};
}

bool IsHour(Field f) {
    return f == Field::Hour || f == Field::Hour2;
}

bool IsSecond(Field f) {
    return f == Field::Second || f == Field::Second2;
}

// m and mm are minutes right after an hour or right before seconds, literals between.
void ResolveMinutes(std::vector<Token>& tokens) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        Field& f = tokens[i].field;
        if (f != Field::Month && f != Field::Month2) {
            continue;
        }
        // Only the nearest field on each side decides. In h:mm the hour makes mm minutes, in mm:ss
        // the seconds do, and in d.m.yyyy m stays the month. In h:m:m the second m follows a
        // minute, not an hour, and stays a month.
        bool minute = false;
        for (size_t j = i; j-- > 0 && !minute;) {
            if (tokens[j].field != Field::Literal) {
                minute = IsHour(tokens[j].field);
                break;
            }
        }
        for (size_t j = i + 1; j < tokens.size() && !minute; ++j) {
            if (tokens[j].field != Field::Literal) {
                minute = IsSecond(tokens[j].field);
                break;
            }
        }
        if (minute) {
            f = f == Field::Month ? Field::Minute : Field::Minute2;
        }
    }
}

std::vector<Token> Tokenize(const PatternSection& s) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < s.size();) {
        if (s[i].literal) {
            tokens.push_back({Field::Literal, s[i++].text});
        } else if (Spells(s, i, "am/pm")) {
            tokens.push_back({Field::AmPm, RawText(s, i, 5)});
            i += 5;
        } else if (Spells(s, i, "a/p")) {
            tokens.push_back({Field::AP, RawText(s, i, 3)});
            i += 3;
        } else {
            tokens.push_back(LetterToken(s, i));
        }
    }
    // Needs the complete list, because an m also depends on the field after it.
    ResolveMinutes(tokens);
    return tokens;
}

// One marker anywhere switches all hours of the section, including those written before it.
bool HasTwelveHourClock(const std::vector<Token>& tokens) {
    for (const Token& t : tokens) {
        if (t.field == Field::AmPm || t.field == Field::AP) {
            return true;
        }
    }
    return false;
}

// Adds zeros but never cuts: 7 at width 2 gives 07, 123 stays 123.
std::string Padded(int value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string FieldText(const Token& t, const LocalDateTime& d, bool twelveHours,
                      const DateStyle& style) {
    // On a 12-hour clock both 0 and 12 show as 12, and 13 shows as 1.
    const int hour = twelveHours ? (d.hour % 12 == 0 ? 12 : d.hour % 12) : d.hour;
    const bool pm = d.hour >= 12;
    switch (t.field) {
        case Field::Literal:
            return t.text;
        case Field::Day:
            return std::to_string(d.day);
        case Field::Day2:
            return Padded(d.day, 2);
        case Field::DayShort:
            // Weekday is taken to count from 1, the list of names from 0.
            return style.daysShort[Weekday(d) - 1];
        case Field::DayName:
            return style.days[Weekday(d) - 1];
        case Field::Month:
            return std::to_string(d.month);
        case Field::Month2:
            return Padded(d.month, 2);
        case Field::MonthShort:
            return style.monthsShort[d.month - 1];
        case Field::MonthName:
            return style.months[d.month - 1];
        case Field::Minute:
            return std::to_string(d.minute);
        case Field::Minute2:
            return Padded(d.minute, 2);
        case Field::DayOfYear:
            return std::to_string(DayOfYear(d));
        case Field::Year2:
            return Padded(d.year % 100, 2);
        case Field::Year4:
            return Padded(d.year, 4);
        case Field::Hour:
            return std::to_string(hour);
        case Field::Hour2:
            return Padded(hour, 2);
        case Field::Second:
            return std::to_string(d.second);
        case Field::Second2:
            return Padded(d.second, 2);
        case Field::Weekday:
            return std::to_string(Weekday(d));
        case Field::Quarter:
            // March gives (3 - 1) / 3 + 1 = 1, October (10 - 1) / 3 + 1 = 4.
            return std::to_string((d.month - 1) / 3 + 1);
        case Field::AmPm:
            // In the five letters the morning marker is at 0 and the afternoon one at 3, with the
            // slash at 2 between them.
            return pm ? t.text.substr(3, 2) : t.text.substr(0, 2);
        case Field::AP:
            return pm ? t.text.substr(2, 1) : t.text.substr(0, 1);
    }
    return {};
}

// Reads 1 to `most` digits at `pos`.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t most) {
    size_t end = pos;
    // Stops at `most` even when more digits follow: with 2, the text 1234 gives 12 and leaves 34
    // to the next token.
    while (end < text.size() && end - pos < most && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    if (end == pos) {
        return std::nullopt;
    }
    // The callers ask for four digits at most, so the value always fits an int.
    const int value = std::stoi(std::string(text.substr(pos, end - pos)));
    pos = end;
    return value;
}

// The marker of a 12-hour clock at `pos`: 0 for the morning one, 12 for the afternoon.
std::optional<int> ReadMarker(std::string_view text, size_t& pos, const Token& t) {
    const bool letters = t.field == Field::AmPm;
    const std::string am = letters ? t.text.substr(0, 2) : t.text.substr(0, 1);
    const std::string pm = letters ? t.text.substr(3, 2) : t.text.substr(2, 1);
    if (StartsWithNoCase(text.substr(pos), am)) {
        pos += am.size();
        return 0;
    }
    if (StartsWithNoCase(text.substr(pos), pm)) {
        pos += pm.size();
        return 12;
    }
    return std::nullopt;
}

// Stores what one numeric field reads; false when the token cannot be read back.
bool ReadField(const Token& t, std::string_view text, size_t& pos, LocalDateTime& d, int& marker) {
    if (t.field == Field::Literal) {
        // Literals have to match exactly, case included, unlike the markers below.
        if (text.substr(pos, t.text.size()) != t.text) {
            return false;
        }
        pos += t.text.size();
        return true;
    }
    if (t.field == Field::AmPm || t.field == Field::AP) {
        const std::optional<int> m = ReadMarker(text, pos, t);
        marker = m.value_or(-1);
        return m.has_value();
    }
    // This is an upper limit, not a required width: dd also takes 7, and yyyy reads 24 as the year
    // 24 without adding a century.
    const size_t most = t.field == Field::Year4 ? 4 : 2;
    const std::optional<int> value = ReadDigits(text, pos, most);
    if (!value) {
        return false;
    }
    switch (t.field) {
        case Field::Day:
        case Field::Day2:
            d.day = *value;
            return true;
        case Field::Month:
        case Field::Month2:
            d.month = *value;
            return true;
        case Field::Minute:
        case Field::Minute2:
            d.minute = *value;
            return true;
        case Field::Year2:
            // Two-digit years fall between 1930 and 2029: 29 is 2029, 30 is 1930.
            d.year = *value < 30 ? 2000 + *value : 1900 + *value;
            return true;
        case Field::Year4:
            d.year = *value;
            return true;
        case Field::Hour:
        case Field::Hour2:
            d.hour = *value;
            return true;
        case Field::Second:
        case Field::Second2:
            d.second = *value;
            return true;
        default:
            return false;  // names, day of the year, weekday and quarter
    }
}

}  // namespace

std::string FormatDateSection(const LocalDateTime& date, const PatternSection& section,
                              const DateStyle& style) {
    const std::vector<Token> tokens = Tokenize(section);
    const bool twelveHours = HasTwelveHourClock(tokens);
    std::string result;
    for (const Token& t : tokens) {
        result += FieldText(t, date, twelveHours, style);
    }
    return result;
}

std::optional<LocalDateTime> ParseDateSection(std::string_view text,
                                              const PatternSection& section) {
    // Fields missing from the section keep their defaults, so a time alone becomes that time on
    // 1899-12-30.
    LocalDateTime date;
    int marker = -1;
    size_t pos = 0;
    for (const Token& t : Tokenize(section)) {
        if (!ReadField(t, text, pos, date, marker)) {
            return std::nullopt;
        }
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    // Applied after the loop because the marker may come before the hour. 12 am gives 12 % 12 + 0
    // = 0, 12 pm gives 12 and 3 pm gives 15. A section with a marker but no hour field leaves the
    // hour at 0 and is refused.
    if (marker >= 0) {
        if (date.hour < 1 || date.hour > 12) {
            return std::nullopt;
        }
        date.hour = date.hour % 12 + marker;
    }
    // ReadField stores numbers unchecked, such as 45 for a day, so the ranges are tested here once
    // all fields are in.
    if (!IsValidDateTime(date)) {
        return std::nullopt;
    }
    return date;
}

}  // namespace lark
