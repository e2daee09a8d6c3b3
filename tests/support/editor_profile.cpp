/*
 * Works out what an editor should show from its profile and a memory image. Row and entry become
 * an address, ImageValue reads the value there, and Hex turns it into the text to compare. No
 * state is kept, but the address-based functions need the profile's address function set, since
 * calling an empty std::function throws.
 */
#include "editor_profile.h"

#include <algorithm>

namespace olv::test {

int32_t EditorProfile::loaded(const QByteArray& image, int row, int entry) const
{
    if (loadedValue)
        return loadedValue(image, row, entry);
    return ImageValue(image, address(row, entry), typeOf(row));
}

QString EditorProfile::loadedText(const QByteArray& image, int row, int entry) const
{
    return Hex(uint32_t(loaded(image, row, entry)), 4);
}

QString EditorProfile::addressText(int row, int entry) const
{
    return Hex(uint32_t(typeOf(row)), 2) + Hex(address(row, entry), 6);
}

uint32_t EditorProfile::firstAddress() const
{
    // Rows need not lie in address order, so every row is compared.
    uint32_t first = address(0, 0);
    for (int row = 1; row < rows; ++row)
        first = std::min(first, address(row, 0));
    return first;
}

uint32_t EditorProfile::endOf(int entry) const
{
    uint32_t end = 0;
    for (int row = 0; row < rows; ++row)
        end = std::max(end, address(row, entry) + uint32_t(widthOf(row)));
    return end;
}

const FlagProfile* EditorProfile::flagRow(const QString& flagName) const
{
    // The pointer leads into flagRows and holds only while the profile and that vector stay
    // unchanged.
    for (const FlagProfile& f : flagRows)
        if (f.name == flagName)
            return &f;
    return nullptr;
}

void PrintTo(const EditorProfile& profile, std::ostream* os)
{
    *os << profile.name.toStdString();
}

std::function<uint32_t(int row, int entry)> ByteRows(uint32_t base, int recordSize)
{
    return [base, recordSize](int row, int entry) {
        // With base 0x5EBF8 and size 8, row 3 of entry 2 gives 0x5EC0B.
        return base + uint32_t(recordSize) * uint32_t(entry) + uint32_t(row);
    };
}

int32_t ImageByte(const QByteArray& image, uint32_t address)
{
    // Going through uint8_t keeps a byte FF at 255 where char is signed.
    return address < uint32_t(image.size()) ? int32_t(uint8_t(image.at(qsizetype(address)))) : 0;
}

int32_t ImageValue(const QByteArray& image, uint32_t address, CodeType type)
{
    const int32_t low = ImageByte(image, address);
    // Bytes 34 12 give 0x34 + 256 * 0x12 = 0x1234.
    return type == CodeType::Word ? low + 256 * ImageByte(image, address + 1) : low;
}

QString Hex(uint32_t value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString ExpectedClipboard(const EditorProfile& profile, const QByteArray& image, int entry,
                          const std::vector<QString>& texts)
{
    QString expected;
    for (int row = 0; row < profile.rows; ++row) {
        // The index is unchecked, so texts needs at least profile.rows items; comparing as text
        // makes 1a differ from 001A.
        const QString& text = texts[size_t(row)];
        if (text != profile.loadedText(image, row, entry))
            expected += profile.addressText(row, entry) + QLatin1Char(' ') + text + QStringLiteral("\r\n");
    }
    return expected;
}

}  // namespace olv::test
