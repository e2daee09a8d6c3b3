/*
 * Drives an editor window through its controls, found by object name, and compares what they show
 * afterwards. describe() stores the names and the rows' neighbours; the finders look a control up
 * afresh on every call, and the actions and checks are built on them. Typing, leaving and pressing
 * go through QTest events, so the focus must really move from control to control. An ASSERT_ in a
 * helper ends that helper alone, and its caller runs on with the failure recorded.
 */
#include "editor_fixture.h"

#include "conversions.h"
#include "ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

// googletest finds PrintTo by argument-dependent lookup, so both overloads must stand in the
// namespace of the Qt types, which a Qt build can set.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QColor& colour, std::ostream* os)
{
    if (colour == olv::test::kRed)
        *os << "red";
    else if (colour == olv::test::kBlack)
        *os << "black";
    else
        *os << colour.name().toStdString();
}
QT_END_NAMESPACE

namespace olv::test {

void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

QString Element(const QString& name, int index)
{
    // Builds the object name of one control in a row of like ones: "tbValue" and 3 give
    // "tbValue(3)".
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

}  // namespace

// Until this is called the default names of the header hold and companion() returns an empty text
// for every row.
void EditorFixture::describe(const EditorProfile& profile)
{
    boxName = profile.boxName;
    labelName = profile.labelName;
    entryListName = profile.entryList;
    rowLists = profile.lists;
    rowFlags = profile.flagRows;
}

QLineEdit* EditorFixture::box(int row) const
{
    return find<QLineEdit>(Element(boxName, row));
}

QLabel* EditorFixture::label(int row) const
{
    return find<QLabel>(Element(labelName, row));
}

QComboBox* EditorFixture::entries() const
{
    return find<QComboBox>(entryListName);
}

QComboBox* EditorFixture::list(const QString& name) const
{
    return find<QComboBox>(name);
}

QCheckBox* EditorFixture::flag(const QString& name, int k) const
{
    return find<QCheckBox>(Element(name, k));
}

QPushButton* EditorFixture::button(const QString& name) const
{
    return find<QPushButton>(name);
}

QColor EditorFixture::colour(int row) const
{
    // The colour comes from the label's palette, not from rendered pixels.
    return label(row)->palette().color(QPalette::WindowText);
}

int EditorFixture::flagByte(const QString& name) const
{
    // Boxes 0 and 7 ticked give 0x01 | 0x80 = 0x81.
    int byte = 0;
    for (int k = 0; k < 8; ++k)
        if (flag(name, k)->isChecked())
            byte |= 1 << k;
    return byte;
}

std::vector<QString> EditorFixture::texts(int count) const
{
    std::vector<QString> t;
    for (int row = 0; row < count; ++row)
        t.push_back(box(row)->text());
    return t;
}

QString EditorFixture::companion(int row) const
{
    // The first match wins, lists before flag rows, so a row that has both is described by its
    // list alone.
    for (const ListProfile& l : rowLists)
        if (l.row == row)
            return QStringLiteral("item %1").arg(list(l.name)->currentIndex());
    for (const FlagProfile& f : rowFlags)
        if (f.row == row)
            return QStringLiteral("flags ") + Hex(uint32_t(flagByte(f.name)), 2);
    return {};
}

std::vector<QString> EditorFixture::companions(int count) const
{
    std::vector<QString> c;
    for (int row = 0; row < count; ++row)
        c.push_back(companion(row));
    return c;
}

void EditorFixture::expectAddressLabels(std::initializer_list<AddressCase> cases)
{
    for (const AddressCase& c : cases) {
        // Chosen anew for every case, so the window stays on the last case's entry.
        chooseEntry(c.entry);
        EXPECT_EQ(label(c.row)->text(), QLatin1String(c.label)) << "entry " << c.entry << ", row " << c.row;
    }
}

void EditorFixture::expectPlaces(std::initializer_list<Place> places) const
{
    for (const Place& p : places) {
        QWidget* w = find<QWidget>(QLatin1String(p.name));
        ASSERT_NE(w, nullptr);
        // geometry() is relative to the parent widget, so the design place must be too.
        EXPECT_EQ(w->geometry(), TwipRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height())) << p.name;
    }
}

void EditorFixture::expectFont(std::initializer_list<const char*> names, const char* family, double points) const
{
    for (const char* name : names) {
        QWidget* w = find<QWidget>(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        const QFont font = w->font();
        EXPECT_EQ(font.family(), QLatin1String(family)) << name;
        // pointSizeF() is -1 for a font sized in pixels, so such a font fails here.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << name;
    }
}

void EditorFixture::typeInto(int row, const QString& text)
{
    QLineEdit* b = box(row);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(b->hasFocus()) << row;
    // End, then Shift+Home, selects the whole text wherever the click put the cursor. Keys are
    // used because setText() would not emit textEdited. An empty `text` leaves the box empty.
    QTest::keyClick(b, Qt::Key_End);
    QTest::keyClick(b, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
    ASSERT_EQ(b->text(), text) << row;
}

void EditorFixture::leaveByTab()
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), focused);
}

// `row` must not be the box being left: a click there keeps the focus, and the check below would
// pass with nothing left.
void EditorFixture::leaveByClick(int row)
{
    QLineEdit* other = box(row);
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(other->hasFocus()) << row;
}

void EditorFixture::click(QCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    // Without a position the click goes to the widget's centre, which on a wide check box can lie
    // beyond its text, where a click does not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void EditorFixture::press(const QString& buttonName)
{
    QPushButton* b = button(buttonName);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

void EditorFixture::choose(QComboBox* list, int position)
{
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(list->hasFocus()) << list->objectName().toStdString();
    // Home or End on the item already current emits no signal, while the last branch emits
    // activated even then.
    if (position == 0) {
        QTest::keyClick(list, Qt::Key_Home);
    } else if (position == list->count() - 1) {
        QTest::keyClick(list, Qt::Key_End);
    } else {
        // What a click on an item of the open list does. (The list is not
        // opened: offscreen, the closing pop-up does not give the activation
        // back to the window.)
        list->setCurrentIndex(position);
        // setCurrentIndex() emits currentIndexChanged at most, never activated, which a user's
        // choice also brings.
        emit list->activated(position);
    }
    ASSERT_EQ(list->currentIndex(), position) << list->objectName().toStdString();
}

void EditorFixture::showEntry(int position)
{
    // Neither moves the focus nor emits activated, unlike chooseEntry().
    entries()->setCurrentIndex(position);
}

void EditorFixture::chooseByKeys(QComboBox* list, int steps)
{
    ASSERT_NE(list, nullptr);
    list->setFocus(Qt::TabFocusReason);
    // Each key is a choice of its own, so the items between are chosen on the way; -2 presses Up
    // twice. The position reached is not checked.
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

QString EditorFixture::copied(const QString& copyButton)
{
    // Getting "earlier" back shows that the button put no text on the clipboard.
    setClipboardText(QStringLiteral("earlier"));
    press(copyButton);
    return clipboardText();
}

void EditorFixture::expectTyping(const TypingCase& c, int rows)
{
    // When the entry is already shown nothing is chosen, so texts typed into its rows before stay.
    if (entries()->currentIndex() != c.entry)
        chooseEntry(c.entry);
    // Taken after the entry is chosen, since that choice may itself change what stands beside the
    // rows.
    const std::vector<QString> before = companions(rows);
    typeAndLeave(c.row, QString::fromLatin1(c.typed));
    EXPECT_EQ(box(c.row)->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(companion(c.row), QString::fromLatin1(c.companion));
    EXPECT_EQ(colour(c.row), kRed);
    for (int row = 0; row < rows; ++row) {
        if (row == c.row)
            continue;
        EXPECT_EQ(colour(row), kBlack) << row;
        EXPECT_EQ(companion(row), before[size_t(row)]) << row;
    }
}

void EditorFixture::expectReportRefusedByDirectory(const QString& name, const QString& button,
                                                   const QStringList& messages)
{
    // No user, root included, can replace a directory by a file.
    ASSERT_TRUE(QDir().mkdir(name));
    // `messages` must be empty before this press and must refer to the live list, as the counts 1
    // and 2 are read from it after each press.
    press(button);

    ASSERT_EQ(messages.size(), 1);
    const QString message = messages.first();
    const QString prefix = name + QStringLiteral(" could not be written: ");
    EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
    EXPECT_GT(message.size(), prefix.size()) << "no reason given";
    EXPECT_TRUE(QFileInfo(name).isDir());
    EXPECT_TRUE(QDir(name).isEmpty());
    // QDir::Files leaves out directories, so the one standing in the way is not listed. FFTMEM.BIN
    // must already exist in the working directory.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{QStringLiteral("FFTMEM.BIN")}) << "no file left behind";

    // The editor goes on, and once the way is free it writes the report.
    ASSERT_TRUE(QDir().rmdir(name));
    press(button);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.last(), name + QStringLiteral(" written"));
}

QByteArray EditorFixture::fileBytes(const QString& name)
{
    QFile file(name);
    // On a failed open the test goes on, and readAll() returns an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QString EditorFixture::clipboardText()
{
    return QApplication::clipboard()->text();
}

void EditorFixture::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

}  // namespace olv::test
