/*
 * Adds the beep to the conversions of char_table. The text conversions say how many characters
 * they substituted, and Beeping sounds that many beeps and returns the text as it came; Hex2Letter
 * sees the table's '\0' itself, beeps once and gives "?".
 */
#include "char_codes.h"

#include "char_table.h"
#include "ui.h"

namespace olv {

namespace {

// One beep for each character that had to be substituted.
QString Beeping(QString text, int substituted)
{
    for (int i = 0; i < substituted; ++i)
        Beep();
    return text;
}

}  // namespace

QString Letter2Hex(char32_t character)
{
    int substituted = 0;
    // A character above FFFF becomes two UTF-16 units here; CodesOfText joins them again, so it
    // gives one "FA", not two.
    QString code = CodesOfText(QString::fromUcs4(&character, 1), &substituted);
    return Beeping(std::move(code), substituted);
}

QChar Hex2Letter(int32_t code)
{
    const char16_t c = CodeCharacter(code);
    if (c == u'\0') {
        Beep();
        return QLatin1Char('?');
    }
    return QChar(c);
}

QString EnglishToCodes(const QString& text)
{
    int substituted = 0;
    QString codes = CodesOfText(text, &substituted);
    return Beeping(std::move(codes), substituted);
}

QString CodesToEnglish(const QString& codes)
{
    int substituted = 0;
    QString text = TextOfCodes(codes, &substituted);
    return Beeping(std::move(text), substituted);
}

}  // namespace olv
