/*
 * Maps characters to code numbers and back by ranges, and builds the two text conversions on that.
 * CodesOfText and TextOfCodes put in a substitute where the range functions find nothing, and hand
 * back the count only if the caller gave a pointer. CharacterCode and CodeCharacter mirror each
 * other, so a range changed in one must be changed in the other.
 */
#include "char_table.h"

#include "conversions.h"

namespace olv {

int CharacterCode(char32_t c)
{
    if (c >= U'1' && c <= U'9')
        return int(c - U'0');
    // 'A' is 65 and gives 10 (0A), 'Z' is 90 and gives 35 (23); below, 'a' is 97 and gives 36
    // (24).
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

char16_t CodeCharacter(int32_t code)
{
    if (code >= 1 && code <= 9)
        return char16_t(code + 48);
    if (code >= 10 && code <= 35)
        return char16_t(code + 55);
    if (code >= 36 && code <= 61)
        return char16_t(code + 61);
    if (code == 0xFA)
        return u' ';
    if (code == 0xFE)
        return u'#';
    // No code stands for '\0', so callers can take it as a miss; code 0 ends here too.
    return u'\0';
}

namespace {

void AppendCode(QString& out, int code)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += QLatin1Char(kDigits[(code >> 4) & 0xF]);
    out += QLatin1Char(kDigits[code & 0xF]);
}

}  // namespace

QString CodesOfText(const QString& text, int* substituted)
{
    QString out;
    out.reserve(text.size() * 2);
    int missing = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        char32_t character = c.unicode();
        // A surrogate without its partner stays a character by itself, finds no code and counts as
        // one substitute.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            character = QChar::surrogateToUcs4(c, text.at(++i));
        int code = CharacterCode(character);
        if (code < 0) {
            ++missing;
            code = 0xFA;
        }
        AppendCode(out, code);
    }
    if (substituted)
        *substituted = missing;
    return out;
}

QString TextOfCodes(const QString& codes, int* substituted)
{
    QString out;
    out.reserve(codes.size() / 2);
    int missing = 0;
    QString pair(2, QLatin1Char(' '));  // reused: no allocation per pair
    for (qsizetype i = 0; i + 1 < codes.size(); i += 2) {
        pair[0] = codes.at(i);
        pair[1] = codes.at(i + 1);
        // Two characters read at most two hex digits: 0 to 255.
        const char16_t c = CodeCharacter(int32_t(uint16_t(HexReading(pair))));
        if (c == u'\0')
            ++missing;
        out += QChar(c == u'\0' ? u'?' : c);
    }
    if (substituted)
        *substituted = missing;
    return out;
}

}  // namespace olv
