/*
 * Converts between text and two-digit code strings through one fixed table, written out once for
 * each direction: CodeOf maps a character to its number, Hex2Letter a number to its character. The
 * two must change together, or text would not survive the trip there and back. Anything outside
 * the table is replaced, with one beep for each character or number, while "A b" gives 0AFA25
 * silently.
 */
#include "char_codes.h"

#include "code_rows.h"
#include "ui.h"

namespace olv {

namespace {

// The code number of a character of the table, or -1.
int CodeOf(char32_t c)
{
    if (c >= U'1' && c <= U'9')
        return int(c - U'0');
    // The offsets carry one run of numbers across the letters: 'A' is 65 - 55 = 10 and 'Z' 35,
    // then 'a' is 97 - 61 = 36 and 'z' 61.
    if (c >= U'A' && c <= U'Z')
        return int(c) - 55;
    if (c >= U'a' && c <= U'z')
        return int(c) - 61;
    if (c == U' ')
        return 0xFA;
    if (c == U'#')
        return 0xFE;
    return -1;
}

void AppendCode(QString& out, int code)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += QLatin1Char(kDigits[(code >> 4) & 0xF]);
    out += QLatin1Char(kDigits[code & 0xF]);
}

void AppendLetter2Hex(QString& out, char32_t character)
{
    int code = CodeOf(character);
    if (code < 0) {
        Beep();
        code = 0xFA;
    }
    AppendCode(out, code);
}

}  // namespace

QString Letter2Hex(char32_t character)
{
    QString out;
    AppendLetter2Hex(out, character);
    return out;
}

QChar Hex2Letter(int32_t code)
{
    if (code >= 1 && code <= 9)
        return QChar(char16_t(code + 48));
    if (code >= 10 && code <= 35)
        return QChar(char16_t(code + 55));
    if (code >= 36 && code <= 61)
        return QChar(char16_t(code + 61));
    if (code == 0xFA)
        return QLatin1Char(' ');
    if (code == 0xFE)
        return QLatin1Char('#');
    Beep();
    return QLatin1Char('?');
}

QString EnglishToCodes(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // A pair becomes one character, so it gives one FA and one beep; a lone surrogate goes on
        // as a single unit and ends the same way.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            AppendLetter2Hex(out, QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            AppendLetter2Hex(out, c.unicode());
        }
    }
    return out;
}

QString CodesToEnglish(const QString& codes)
{
    QString out;
    out.reserve(codes.size() / 2);
    QString pair(2, QLatin1Char(' '));  // reused: no allocation per pair
    for (qsizetype i = 0; i + 1 < codes.size(); i += 2) {
        pair[0] = codes.at(i);
        pair[1] = codes.at(i + 1);
        // Two characters read at most two hex digits: 0 to 255.
        out += Hex2Letter(int32_t(uint16_t(HexReading(pair))));
    }
    return out;
}

}  // namespace olv
