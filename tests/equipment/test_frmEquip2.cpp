// The weapon editor through its real window in the main window: opening
// with Ctrl+Q, the weapon's rows and address labels, the weapon flag and
// element rows in both directions, and typing that moves no flag row.
#include "editor_window_fixture.h"
#include "frmEquip2.h"
#include "ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace olv;

namespace {

// Weapon 00's record. Records are 8 bytes long and there are 128 of them, so the last byte is
// 63AB8 + 3FF = 63EB7.
constexpr uint32_t kWeapon0 = 0x63AB8;
// Row n is byte n of the record. Row 1 feeds the weapon flag boxes and row 6 the element boxes.
// Weapon 7F, row 1 gives 63AB8 + 3F8 + 1 = 63EB1.
uint32_t WeaponAddress(int weapon, int row = 0)
{
    return kWeapon0 + 8u * uint32_t(weapon) + uint32_t(row);
}

// Only the shortcut differs from the shared window fixture. A test calls open first. The default
// image reads as zero wherever a test sets nothing, while std::nullopt runs the program without
// the file.
class Equip2Test : public test::EditorWindowTest<frmEquip2> {
protected:
    // Opened with Ctrl+Q in the main window (no FFTMEM.BIN at all when the
    // image is absent).
    void open(const std::optional<test::MemoryImage>& image = test::MemoryImage()) { openFromMenu(Qt::Key_Q, image); }
};

}  // namespace

// ------------------------------------------------------------- opening

TEST_F(Equip2Test, CtrlQOpensOnWeapon00WithItsLoadedRecord)
{
    // Created before the window opens, so messages and beeps from opening are recorded for the
    // checks at the end.
    test::UiCapture ui;
    test::MemoryImage image;
    // The eight bytes differ from one another, so a row read from the wrong offset fails. The EE
    // bytes of weapon 01 below would reveal a read from the next record.
    image.set(WeaponAddress(0), {0x04, 0x81, 0x22, 0xFF, 0x0A, 0x14, 0x06, 0x7E});
    image.set(WeaponAddress(1), {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
    open(image);

    EXPECT_EQ(window->objectName(), "frmEquip2");
    EXPECT_EQ(window->windowTitle(), "Equipment Modifiers 2");
    EXPECT_EQ(sub->windowTitle(), "Equipment Modifiers 2");
    EXPECT_EQ(window->size(), QSize(836, 240));  // 12540 x 3600 twips
    // Weapons 00 to 7F, half as many as the items in the item editor.
    EXPECT_EQ(entries()->count(), 128);
    EXPECT_EQ(entries()->currentIndex(), 0);
    EXPECT_EQ(entries()->currentText(), "<BLANK>");
    EXPECT_EQ(entries()->itemText(0x7F), "Lightning Ball");

    const char* texts[] = {"0004", "0081", "0022", "00FF", "000A", "0014", "0006", "007E"};
    for (int row = 0; row < frmEquip2::kRows; ++row) {
        EXPECT_EQ(label(row)->text(), QStringLiteral("300%1").arg(WeaponAddress(0, row), 5, 16).toUpper()) << row;
        EXPECT_EQ(box(row)->text(), texts[row]) << row;
        EXPECT_TRUE(test::KeepsAtMostFour(box(row))) << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    // Box k stands for bit k, so 81 means boxes 0 and 7, and the 06 of the element row means boxes
    // 1 and 2, Holy and Water.
    EXPECT_EQ(flagByte("cbFlags1"), 0x81);
    EXPECT_EQ(flagByte("cbElement"), 0x06);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(Equip2Test, AFixedWindowWithoutIconMaximiseButtonToolTipsOrButtons)
{
    open();
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what make the window fixed, in contrast to the item
    // editor, where the two differ.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    // No icon of its own: the title bar shows nothing where the icon stands.
    const QImage icon = sub->windowIcon().pixmap(16, 16).toImage();
    // A null image has no pixels, so the loop below would pass without checking anything.
    ASSERT_FALSE(icon.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;

    for (QWidget* w : window->findChildren<QWidget*>())
        EXPECT_EQ(w->toolTip(), "") << w->objectName().toStdString();
    EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
}

TEST_F(Equip2Test, RowsAndFlagBoxesStandAtTheirPlacesWithTheirCaptions)
{
    open();
    const char* captions[] = {"BA+00: Range",        "BA+01: Flags",        "BA+02: Cool stuff", "BA+03: FF",
                              "BA+04: Weapon Power", "BA+05: Weapon Evade", "BA+06: Elemental",  "BA+07: Spell/Status"};
    for (int row = 0; row < frmEquip2::kRows; ++row) {
        // The caption numbers run from Label2 for row 0 to Label9 for row 7.
        QLabel* caption = find<QLabel>(QStringLiteral("Label%1").arg(row + 2));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QLatin1String(captions[row]));
        EXPECT_EQ(caption->pos(), QPoint(Twips(120), Twips(600 + 360 * row))) << row;
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << row;
        // The caption's width is not prescribed; it only has to hold the text and end before the
        // address label begins.
        EXPECT_LE(caption->geometry().right(), label(row)->x()) << row;
        EXPECT_EQ(label(row)->geometry(), TwipRect(2280, 600 + 360 * row, 975, 255)) << row;
        EXPECT_EQ(box(row)->geometry(), TwipRect(3360, 600 + 360 * row, 615, 285)) << row;
        EXPECT_EQ(box(row)->font().family(), "Courier") << row;
    }
    EXPECT_EQ(entries()->geometry(), TwipRect(120, 120, 2655, 315));

    const struct {
        const char* name;
        // The bit this box stands for, which is also its index in the array.
        int k;
        const char* caption;
        int left;
        int width;
        // The top ties a flag row to its value row: 960 is 600 + 360 for row 1, and 2760 is 600 +
        // 360 * 6 for row 6. The left edges are listed one by one because the boxes are not evenly
        // spaced.
        int top;
    } boxes[] = {
        {"cbFlags1", 0, "2-hands only", 4080, 1215, 960},   {"cbFlags1", 1, "?? (2)", 5400, 735, 960},
        {"cbFlags1", 2, "2 Hands OK", 6120, 1335, 960},     {"cbFlags1", 3, "2 Swords OK", 7320, 1335, 960},
        {"cbFlags1", 4, "Arc trajectory", 8640, 1335, 960}, {"cbFlags1", 5, "LOS", 9960, 975, 960},
        {"cbFlags1", 6, "Lunging", 10680, 975, 960},        {"cbFlags1", 7, "Striking", 11640, 975, 960},
        {"cbElement", 0, "Dark", 4080, 735, 2760},          {"cbElement", 1, "Holy", 4800, 615, 2760},
        {"cbElement", 2, "Water", 5520, 735, 2760},         {"cbElement", 3, "Earth", 6360, 735, 2760},
        {"cbElement", 4, "Wind", 7080, 735, 2760},          {"cbElement", 5, "Ice", 7800, 615, 2760},
        {"cbElement", 6, "Bolt", 8400, 615, 2760},          {"cbElement", 7, "Fire", 9000, 615, 2760},
    };
    for (const auto& b : boxes) {
        QCheckBox* box = flag(b.name, b.k);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QLatin1String(b.caption)) << b.name << b.k;
        EXPECT_EQ(box->geometry(), TwipRect(b.left, b.top, b.width, 255)) << b.name << b.k;
        EXPECT_TRUE(box->isEnabled()) << b.name << b.k;
        // The caption fits beside the box in the window's font.
        const int room = box->width() - box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                         box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        EXPECT_EQ(box->font(), window->font()) << b.name << b.k;
        // The room is the box's width less the tick square and the gap after it, both asked from
        // the style. Comparing with the full width would accept a caption that is cut off at its
        // end.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << b.name << b.k;
    }
}

TEST_F(Equip2Test, WithoutMemoryImageEveryRowIsZeroAndBothFlagRowsClear)
{
    test::UiCapture ui;
    open(std::nullopt);
    for (int row = 0; row < frmEquip2::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), "0000") << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    // With no image the bytes count as zero, so no box may be ticked and no message may appear.
    EXPECT_EQ(flagByte("cbFlags1"), 0);
    EXPECT_EQ(flagByte("cbElement"), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// ------------------------------------------------------------- entries

TEST_F(Equip2Test, AddressLabelsFollowTheWeapon)
{
    open();
    // The step from one weapon to the next is 8, from 63AB8 to 63AC0. Weapon 7F is the last, and
    // its row 7 is the last byte of the table.
    expectAddressLabels({
        {0x00, 0, "30063AB8"},
        {0x01, 0, "30063AC0"},
        {0x7F, 0, "30063EB0"},
        {0x7F, 1, "30063EB1"},
        {0x7F, 7, "30063EB7"},
    });
}

TEST_F(Equip2Test, ShowingAWeaponSetsBothFlagRowsFromItsBytes)
{
    test::MemoryImage image;
    // Weapons 01 and 02 hold 81 and 7E, which are complements: going from one to the other has to
    // flip all eight flag boxes.
    image.set(WeaponAddress(1, 1), 0x81);
    image.set(WeaponAddress(2, 1), 0x7E);
    image.set(WeaponAddress(2, 6), 0xFF);
    image.set(WeaponAddress(3, 6), 0x80);
    open(image);
    const struct {
        int weapon;
        int flags;
        // The cases run in order and each starts from the weapon before it. Weapon 01 appears
        // twice, the second time after weapon 03, and weapon 00 at the end must clear what was
        // ticked.
        int elements;
    } cases[] = {{1, 0x81, 0x00}, {2, 0x7E, 0xFF}, {3, 0x00, 0x80}, {1, 0x81, 0x00}, {0, 0x00, 0x00}};
    for (const auto& c : cases) {
        chooseEntry(c.weapon);
        EXPECT_EQ(flagByte("cbFlags1"), c.flags) << c.weapon;
        EXPECT_EQ(flagByte("cbElement"), c.elements) << c.weapon;
        // The box and the tick marks must agree: flags 7E read as 007E beside boxes 1 to 6.
        EXPECT_EQ(box(1)->text(), QStringLiteral("%1").arg(c.flags, 4, 16, QLatin1Char('0')).toUpper()) << c.weapon;
        EXPECT_EQ(box(6)->text(), QStringLiteral("%1").arg(c.elements, 4, 16, QLatin1Char('0')).toUpper()) << c.weapon;
        // Setting the tick boxes from the loaded bytes must not count as an edit, so no row may
        // turn red.
        for (int row = 0; row < frmEquip2::kRows; ++row)
            EXPECT_TRUE(isBlack(row)) << c.weapon << " row " << row;
    }
    // Weapon 01 after weapon 00: "2-hands only" and "Striking", no other.
    chooseEntry(0);
    chooseEntry(1);
    EXPECT_TRUE(flag("cbFlags1", 0)->isChecked());
    EXPECT_TRUE(flag("cbFlags1", 7)->isChecked());
    EXPECT_EQ(flag("cbFlags1", 0)->text(), "2-hands only");
    EXPECT_EQ(flag("cbFlags1", 7)->text(), "Striking");
}

TEST_F(Equip2Test, ChoosingAnotherWeaponUndoesTicksAndTyping)
{
    test::MemoryImage image;
    // The flag byte 04 and the element byte 40 avoid the boxes ticked below, so a tick that was
    // left over would change the result.
    image.set(WeaponAddress(5), {0x01, 0x04, 0x02, 0x03, 0x04, 0x05, 0x40, 0x07});
    open(image);
    click(flag("cbFlags1", 3));
    click(flag("cbElement", 0));
    typeInto(6, QStringLiteral("FF"));
    typeInto(0, QStringLiteral("x"));
    // Makes sure there is an edit to undo; otherwise black rows after the switch would say
    // nothing.
    ASSERT_TRUE(isRed(1));

    chooseEntry(5);
    const char* texts[] = {"0001", "0004", "0002", "0003", "0004", "0005", "0040", "0007"};
    for (int row = 0; row < frmEquip2::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), texts[row]) << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    // Only box 2 may remain ticked. The click on box 3 would have left 0C if it had survived.
    EXPECT_EQ(flagByte("cbFlags1"), 0x04);
    EXPECT_EQ(flagByte("cbElement"), 0x40);
}

// ------------------------------------------------------------- clicks and typing

TEST_F(Equip2Test, AClickWritesTheRowsByteIntoItsValueBox)
{
    open();
    const struct {
        const char* name;
        int k;
        int row;
        const char* text;
        // The steps build on each other: bits 0 and 7 go on, then off in the same order, which
        // gives 01, 81, 80 and 00. The row is black again once its text equals the loaded 0000.
        bool red;
    } steps[] = {
        {"cbElement", 7, 6, "0080", true},   // "Fire" on
        {"cbElement", 7, 6, "0000", false},  // and off again
        {"cbFlags1", 0, 1, "0001", true},   {"cbFlags1", 7, 1, "0081", true},
        {"cbFlags1", 0, 1, "0080", true},   {"cbFlags1", 7, 1, "0000", false},
    };
    for (const auto& s : steps) {
        click(flag(s.name, s.k));
        EXPECT_EQ(box(s.row)->text(), QLatin1String(s.text)) << s.name << s.k;
        EXPECT_EQ(isRed(s.row), s.red) << s.name << s.k;
    }
    EXPECT_EQ(flag("cbElement", 7)->text(), "Fire");
}

TEST_F(Equip2Test, TypingMovesNoFlagBoxUntilTheNextClick)
{
    test::MemoryImage image;
    image.set(WeaponAddress(0, 1), 0x04);
    open(image);

    typeInto(6, QStringLiteral("FF"));
    leaveByTab();  // leaving the box refreshes nothing
    EXPECT_EQ(box(6)->text(), "FF");
    EXPECT_TRUE(isRed(6));
    // The typed FF has not reached the tick boxes, which still show the loaded zero.
    EXPECT_EQ(flagByte("cbElement"), 0);
    click(flag("cbElement", 1));  // "Holy"
    EXPECT_EQ(flag("cbElement", 1)->text(), "Holy");
    // The click builds the byte from the tick boxes alone. They were all clear, so ticking bit 1
    // gives 02 and the typed FF is lost.
    EXPECT_EQ(box(6)->text(), "0002");
    EXPECT_TRUE(isRed(6));

    typeInto(1, QStringLiteral("0000"));
    leaveByTab();
    EXPECT_TRUE(isRed(1));
    // The reverse case: the row reads 0000 while box 2 keeps the tick from the loaded 04.
    EXPECT_EQ(flagByte("cbFlags1"), 0x04);
    typeInto(1, QStringLiteral("0004"));
    // Typing the loaded text again is enough to make the row black, without a click or leaving the
    // box.
    EXPECT_TRUE(isBlack(1));
    // The rows that were neither typed into nor clicked still show their loaded zeros.
    for (int row : {0, 2, 3, 4, 5, 7})
        EXPECT_EQ(box(row)->text(), "0000") << row;
}
