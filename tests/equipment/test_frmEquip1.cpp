// The item editor through its real window in the main window: opening with
// Ctrl+E, the item's rows and address labels, the equipment type shown
// beside row 5, typed changes, and a window that can be resized and
// maximised while its controls stay where they are.
#include "editor_window_fixture.h"
#include "frmEquip1.h"
#include "ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace olv;

namespace {

// Item 00's record. Records are 12 bytes long and the list has 256 items, so the last one ends at
// 62EB8 + C00 = 63AB8, the address the weapon tests start from.
constexpr uint32_t kItem0 = 0x62EB8;
// Row n is byte n of the record. Item 80, row 5 gives 62EB8 + 80 * 0C + 5 = 634BD, which the
// window shows with 300 in front.
uint32_t ItemAddress(int item, int row = 0)
{
    return kItem0 + 12u * uint32_t(item) + uint32_t(row);
}

// Adds the shortcut, the type list and a snapshot of the value boxes to the shared window fixture.
// A test calls open before it touches a control. Calling it without an argument writes an image
// whose unset bytes read as zero, while std::nullopt leaves the file out.
class Equip1Test : public test::EditorWindowTest<frmEquip1> {
protected:
    // Opened with Ctrl+E in the main window (no FFTMEM.BIN at all when the
    // image is absent).
    void open(const std::optional<test::MemoryImage>& image = test::MemoryImage()) { openFromMenu(Qt::Key_E, image); }
    QComboBox* types() const { return find<QComboBox>(QStringLiteral("cbEquipType(1)")); }
    // A copy of the value boxes' texts in row order, taken before an action so that a test can
    // show which rows it left alone.
    std::vector<QString> texts() const { return EditorFixture::texts(frmEquip1::kRows); }
};

}  // namespace

// ------------------------------------------------------------- opening

TEST_F(Equip1Test, CtrlEOpensOnItem00WithItsLoadedRecord)
{
    // Stands before open, so that a message or beep raised while the window opens is counted as
    // well.
    test::UiCapture ui;
    test::MemoryImage image;
    // Twelve different bytes, so two rows swapped or read from the wrong offset cannot pass. Byte
    // 5 has to be a listed type, here 05, for the type list to show an item.
    image.set(ItemAddress(0), {0x10, 0x21, 0x32, 0x43, 0x54, 0x05, 0x76, 0x87, 0x98, 0xA9, 0xBA, 0xFF});
    // The neighbouring record holds other values, so a read that lands one record too far shows up
    // as EE.
    image.set(ItemAddress(1), {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0x13});
    open(image);

    EXPECT_EQ(window->objectName(), "frmEquip1");
    EXPECT_EQ(window->windowTitle(), "Equipment Modifier 1");
    EXPECT_EQ(sub->windowTitle(), "Equipment Modifier 1");
    EXPECT_EQ(window->size(), QSize(612, 337));  // 9180 x 5055 twips
    EXPECT_EQ(entries()->count(), 256);
    EXPECT_EQ(entries()->currentIndex(), 0);
    EXPECT_EQ(entries()->currentText(), "<BLANK>");
    EXPECT_EQ(entries()->itemText(0x80), "Escutcheon");
    // One item for each type from 00 to 22 hex, which makes 35. The list position equals the type
    // byte.
    EXPECT_EQ(types()->count(), 35);
    EXPECT_EQ(types()->currentText(), "05 = Katana");

    const char* texts[] = {"0010", "0021", "0032", "0043", "0054", "0005",
                           "0076", "0087", "0098", "00A9", "00BA", "00FF"};
    for (int row = 0; row < frmEquip1::kRows; ++row) {
        // The address fills exactly five hex digits, so item 00's first row reads 300 followed by
        // 62EB8. toUpper is needed because arg writes hex digits in lower case.
        EXPECT_EQ(label(row)->text(), QStringLiteral("300%1").arg(ItemAddress(0, row), 5, 16).toUpper()) << row;
        EXPECT_EQ(box(row)->text(), texts[row]) << row;
        EXPECT_TRUE(test::KeepsAtMostFour(box(row))) << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(Equip1Test, ControlsStandAtTheirPlacesWithoutToolTipsOrButtons)
{
    open();
    const struct {
        const char* name;
        const char* text;
        // The row is given explicitly because the label numbers do not follow it: Label2 to
        // Label12 stand beside rows 0 to 10 and Label1 beside row 11.
        int row;
    } captions[] = {
        {"Label2", "BA+00: Palette", 0},
        {"Label3", "BA+01: Graphic", 1},
        {"Label4", "BA+02: WP/EV", 2},
        {"Label5", "BA+03: Eq Type Graphic", 3},
        {"Label6", "BA+04: Identification #", 4},
        {"Label7", "BA+05: Equipment Type", 5},
        {"Label8", "BA+06: Unused", 6},
        {"Label9", "BA+07: Enhancements", 7},
        {"Label10", "BA+08: Price (low)", 8},
        {"Label11", "BA+09: Price(high)", 9},
        {"Label12", "BA+0A: Enemy usage", 10},
        {"Label1", "BA+0B: Unused", 11},
    };
    for (const auto& c : captions) {
        QLabel* caption = find<QLabel>(QLatin1String(c.name));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QLatin1String(c.text)) << c.name;
        EXPECT_EQ(caption->x(), Twips(120)) << c.name;
        EXPECT_EQ(caption->y(), Twips(600 + 360 * c.row)) << c.name;
        // The width may lie anywhere in this range. At the upper limit a caption ends at 120 +
        // 2055 = 2175 twips, still short of the address label at 2280.
        EXPECT_GE(caption->width(), Twips(1215)) << c.name;
        EXPECT_LE(caption->width(), Twips(2055)) << c.name;
        // The caption fits its label in the window's font.
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width()) << c.name;
    }
    for (int row = 0; row < frmEquip1::kRows; ++row) {
        EXPECT_EQ(label(row)->geometry(), TwipRect(2280, 600 + 360 * row, 975, 255)) << row;
        EXPECT_EQ(box(row)->geometry(), TwipRect(3360, 600 + 360 * row, 615, 285)) << row;
        EXPECT_EQ(label(row)->font().family(), "Courier") << row;
        EXPECT_EQ(box(row)->font().family(), "Courier") << row;
    }
    EXPECT_EQ(entries()->geometry(), TwipRect(120, 120, 2655, 315));
    // The top is that of row 5, 600 + 360 * 5 = 2400, and the left edge lies just past the value
    // box, which ends at 3360 + 615 = 3975.
    EXPECT_EQ(types()->geometry(), TwipRect(4080, 2400, 4935, 315));

    // No control has a tool tip, there is no button, and everything but the
    // rows is in the window's font.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        EXPECT_EQ(w->toolTip(), "") << w->objectName().toStdString();
        const bool row = w->objectName().startsWith(QLatin1String("lblCodePrefix(")) ||
                         w->objectName().startsWith(QLatin1String("tbValue("));
        // findChildren also returns the widgets inside the combo boxes, so the font rule is
        // limited to direct children of the window. The address labels and value boxes are exempt
        // because they use Courier.
        if (!row && w->parentWidget() == window) {
            EXPECT_EQ(w->font(), window->font()) << w->objectName().toStdString();
        }
    }
    EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
}

TEST_F(Equip1Test, WithoutMemoryImageEveryRowIsZeroAndTheTypeIs00)
{
    test::UiCapture ui;
    open(std::nullopt);
    for (int row = 0; row < frmEquip1::kRows; ++row) {
        EXPECT_EQ(box(row)->text(), "0000") << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    // Zero is itself a listed type, so a missing image selects the first item and does not leave
    // the list empty.
    EXPECT_EQ(types()->currentText(), "00 = ???");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Equip1Test, OpensWithNoTypeWhenItem00HasNoListedType)
{
    test::MemoryImage image;
    // 23 is the first value past the end of the list, whose last type is 22.
    image.set(ItemAddress(0, 5), 0x23);
    open(image);
    EXPECT_EQ(box(5)->text(), "0023");
    EXPECT_TRUE(isBlack(5));
    EXPECT_EQ(types()->currentIndex(), -1);
}

// ------------------------------------------------------------- entries

TEST_F(Equip1Test, AddressLabelsFollowTheItem)
{
    open();
    expectAddressLabels({
        {0x00, 0, "30062EB8"},
        {0x01, 0, "30062EC4"},
        {0x80, 5, "300634BD"},
        {0xFF, 0, "30063AAC"},
        {0xFF, 11, "30063AB7"},
    });
}

TEST_F(Equip1Test, TheTypeListShowsTheShownItemsTypeOrNone)
{
    test::MemoryImage image;
    // The values sit on the edges: 22 is the last listed type, 23 the first unlisted one, FF the
    // highest byte, and 80 the first that would turn negative in a signed byte.
    const uint8_t typeOf[] = {0x05, 0x13, 0x23, 0x22, 0xFF, 0x00, 0x13, 0x80};
    for (int item = 0; item < 8; ++item)
        image.set(ItemAddress(item, 5), typeOf[item]);
    open(image);
    // Each in turn: a listed type is chosen, a type 23 to FF shows none
    // (never the type of the item shown before).
    const struct {
        int item;
        // Null means that the list must show no item. The order mixes listed and unlisted types,
        // and item 00 comes last because the window already opens on it.
        const char* shown;
    } cases[] = {
        {1, "13 = Shield"}, {2, nullptr}, {3, "22 = Chemist item"}, {4, nullptr}, {5, "00 = ???"},
        {6, "13 = Shield"}, {7, nullptr}, {0, "05 = Katana"},
    };
    for (const auto& c : cases) {
        chooseEntry(c.item);
        if (c.shown)
            EXPECT_EQ(types()->currentText(), QLatin1String(c.shown)) << c.item;
        else
            EXPECT_EQ(types()->currentIndex(), -1) << c.item;
        // The box shows the byte even where the list has no item for it: item 02 reads 0023 beside
        // an empty list.
        EXPECT_EQ(box(5)->text(), QStringLiteral("00%1").arg(typeOf[c.item], 2, 16, QLatin1Char('0')).toUpper());
        EXPECT_TRUE(isBlack(5)) << c.item;
    }
}

TEST_F(Equip1Test, ShowingAnItemBlackensEveryRowAlsoOneTypedToItsLoadedText)
{
    test::MemoryImage image;
    image.set(ItemAddress(1), {0x01, 0x02, 0x03, 0x05, 0x00, 0x13});
    open(image);
    // Typing the text that item 01 will load is the hard case: setting a QLineEdit to the text it
    // already holds emits no textChanged, so the colour has to be reset without that signal.
    typeInto(3, QStringLiteral("0005"));  // item 01's byte +03
    typeInto(7, QStringLiteral("zz"));
    typeInto(5, QStringLiteral("13"));
    EXPECT_TRUE(isRed(3));
    EXPECT_TRUE(isRed(7));

    chooseEntry(1);
    const char* texts[] = {"0001", "0002", "0003", "0005", "0000", "0013"};
    for (int row = 0; row < frmEquip1::kRows; ++row) {
        // The array covers the six bytes written for item 01. The row test keeps the index inside
        // it, and the remaining rows read zero.
        EXPECT_EQ(box(row)->text(), row < 6 ? texts[row] : "0000") << row;
        EXPECT_TRUE(isBlack(row)) << row;
    }
    EXPECT_EQ(types()->currentText(), "13 = Shield");
}

// ------------------------------------------------------------- typing

TEST_F(Equip1Test, TypingMarksTheRowChangedAndMovesNothingElse)
{
    test::MemoryImage image;
    image.set(ItemAddress(0, 2), 0xFF);
    image.set(ItemAddress(0, 5), 0x05);
    open(image);
    const struct {
        int row;
        const char* typed;
        // The colour depends on the text, not on its value: FF and 00ff both mean the loaded 00FF
        // and still turn the row red. Text that is no hex number, such as G1, is accepted too.
        bool red;
    } cases[] = {
        {2, "00ff", true},  // the comparison is case-sensitive
        {2, "00FF", false}, {2, "FF", true},    {2, "", true},    {5, "5", true},
        {5, "0013", true},  {5, "0005", false}, {11, "G1", true}, {11, "0000", false},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, because rows typed into earlier keep their text: row 2 is
        // still empty when the cases reach row 5.
        const std::vector<QString> before = texts();
        typeInto(c.row, QLatin1String(c.typed));
        leaveByTab();  // leaving a box refreshes nothing here
        EXPECT_EQ(box(c.row)->text(), QLatin1String(c.typed)) << c.typed;
        EXPECT_EQ(isRed(c.row), c.red) << c.typed;
        EXPECT_EQ(isBlack(c.row), !c.red) << c.typed;
        // Typing 0013 into row 5 does not bring the list to Shield; it follows the shown item
        // only.
        EXPECT_EQ(types()->currentText(), "05 = Katana") << c.typed;
        for (int other = 0; other < frmEquip1::kRows; ++other)
            if (other != c.row) {
                EXPECT_EQ(box(other)->text(), before[size_t(other)]) << c.typed << " moved " << other;
            }
    }
}

TEST_F(Equip1Test, ChoosingATypeWritesNothing)
{
    test::MemoryImage image;
    image.set(ItemAddress(0, 5), 0x05);
    open(image);
    // Gives the test a red row with unsaved text, which must survive each choice in the type list.
    typeInto(2, QStringLiteral("ab"));
    const std::vector<QString> before = texts();
    // Each position differs from the one before it, starting from the loaded 05, so each choice
    // really changes the list.
    for (int position : {0x13, 0, 0x22}) {
        choose(types(), position);
        EXPECT_EQ(texts(), before) << position;
        EXPECT_TRUE(isBlack(5)) << position;
        EXPECT_TRUE(isRed(2)) << position;
    }
    // The next item shown brings the list back to that item's type.
    chooseEntry(1);
    EXPECT_EQ(types()->currentText(), "00 = ???");
}

// ------------------------------------------------------------- the window

TEST_F(Equip1Test, ResizingAndMaximisingMoveAndResizeNoControl)
{
    open();
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(sub->windowIcon().cacheKey(), main->windowIcon().cacheKey());
    EXPECT_NE(sub->minimumSize(), sub->maximumSize());

    const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The rows alone give 36 controls and the two lists make 38. Without this check an empty list
    // would let the geometry comparisons pass unnoticed.
    ASSERT_GT(controls.size(), 30);
    // The geometry before the first resize, in the same order as controls, so one index serves
    // both.
    std::vector<QRect> design;
    for (QWidget* c : controls)
        design.push_back(c->geometry());
    auto unmoved = [&](const char* when) {
        for (qsizetype i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), design[size_t(i)])
                << when << ": " << controls[i]->objectName().toStdString();
    };

    const QSize designSize = sub->size();
    sub->resize(designSize + QSize(250, 160));
    // Lets the resize events be handled before the controls are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), designSize + QSize(250, 160));
    unmoved("larger");

    // Measured from the design size, not from the enlarged one, so the window really becomes
    // smaller than its design.
    sub->resize(designSize - QSize(200, 120));
    QCoreApplication::processEvents();
    EXPECT_LT(sub->width(), designSize.width());
    unmoved("smaller");

    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sub->isMaximized());
    // Shows that the editor itself grew with its frame; otherwise unmoved controls would prove
    // nothing.
    EXPECT_GT(window->width(), 612);
    unmoved("maximised");

    sub->showNormal();
    QCoreApplication::processEvents();
    unmoved("restored");
    EXPECT_EQ(box(0)->text(), "0000");
}
