// What every editor window does with its rows, checked on each registered
// editor through its profile (editor_profiles.cpp) over a memory image of
// random bytes: it opens on its first entry with every row black; its
// address labels follow the entry; each flag row and each list writes its
// own row (a display-only list writes nothing); leaving a value box
// refreshes its companion or not; the copy button puts exactly the changed
// rows on the clipboard in row order; showing another entry after edits
// leaves every row black with the loaded texts.
#include "editor_fixture.h"
#include "editor_profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace olv::test {
namespace {

constexpr uint32_t kImageSize = 416953;  // holds every table

// A seed of the editor's own, the same in every run.
uint32_t SeedOf(const QString& name)
{
    uint32_t h = 2166136261u;
    for (const QChar c : name)
        h = (h ^ c.unicode()) * 16777619u;
    return h;
}

class EditorSuite : public EditorFixture, public ::testing::WithParamInterface<EditorProfile> {
protected:
    void SetUp() override
    {
        describe(p);
        std::mt19937 random(SeedOf(p.name));
        image = QByteArray(qsizetype(kImageSize), '\0');
        for (char& b : image)
            b = char(random() & 0xFF);
        MemoryImage(image).write();
        window.reset(p.create());
        ASSERT_TRUE(ShowActive(window.get()));
    }
    QWidget* editor() const override { return window.get(); }

    int entry() const { return entries()->currentIndex(); }
    QString loadedText(int row) const { return p.loadedText(image, row, entry()); }
    std::vector<QString> texts() const { return EditorFixture::texts(p.rows); }

    // The text that choosing `position` in a list writes.
    static QString textOf(const ListProfile& l, int position)
    {
        return l.text ? l.text(position) : Hex(uint32_t(position), 4);
    }
    // The position whose text is the row's reading as a list shows it (for a
    // slot list, with the ninth bit its high-bit box holds); -1 when no
    // position stands for it.
    int positionShowing(const ListProfile& l, const QString& text) const
    {
        const bool high = l.highBit && flag(l.highBit->flagRow, l.highBit->box)->isChecked();
        for (int position = 0; position < list(l.name)->count(); ++position)
            if (textOf(l, position) == text && (!l.highBit || high == (position > 255)))
                return position;
        return -1;
    }
    QString typedForm(const QString& text) const
    {
        // The same value without leading zeros, in lower case: another text
        // with the same reading.
        return QString::number(text.toUInt(nullptr, 16), 16);
    }

    // Every row's label reads its address and code type for the entry, and is
    // red exactly when its box's text is not the loaded text.
    void expectRows(const char* when) const
    {
        for (int row = 0; row < p.rows; ++row) {
            EXPECT_EQ(label(row)->text(), p.addressText(row, entry())) << when << ", row " << row;
            EXPECT_EQ(colour(row), box(row)->text() == loadedText(row) ? kBlack : kRed)
                << when << ", row " << row << " holds " << box(row)->text().toStdString();
        }
    }
    // Right after an entry is shown: every row holds its loaded text and is
    // black, and every flag row and list shows its row's loaded value.
    void expectShown(const char* when) const
    {
        for (int row = 0; row < p.rows; ++row) {
            EXPECT_EQ(box(row)->text(), loadedText(row)) << when << ", row " << row;
            EXPECT_EQ(colour(row), kBlack) << when << ", row " << row;
        }
        expectRows(when);
        for (const FlagProfile& f : p.flagRows)
            EXPECT_EQ(flagByte(f.name), p.loaded(image, f.row, entry()) & 0xFF) << when << ", " << f.name.toStdString();
        for (const ListProfile& l : p.lists) {
            EXPECT_EQ(list(l.name)->currentIndex(), positionShowing(l, loadedText(l.row)))
                << when << ", " << l.name.toStdString();
            if (l.shownPosition) {
                EXPECT_EQ(list(l.name)->currentIndex(), l.shownPosition(p.loaded(image, l.row, entry())))
                    << when << ", " << l.name.toStdString();
            }
        }
    }
    // Every row but `except` (and `alsoExcept`) still holds its text of `before`.
    void expectOthersKept(const std::vector<QString>& before, int except, int alsoExcept, const QString& what) const
    {
        for (int row = 0; row < p.rows; ++row) {
            if (row != except && row != alsoExcept) {
                EXPECT_EQ(box(row)->text(), before[size_t(row)]) << what.toStdString() << ": row " << row;
            }
        }
    }

    const EditorProfile& p = GetParam();
    QByteArray image;
    std::unique_ptr<QWidget> window;
};

TEST_P(EditorSuite, OpensOnItsFirstEntryWithEveryRowBlack)
{
    EXPECT_EQ(window->objectName(), p.name);
    ASSERT_EQ(entries()->count(), p.entries);
    ASSERT_EQ(entry(), p.firstEntry);
    expectShown("on opening");
    for (int row = 0; row < p.rows; ++row)
        EXPECT_TRUE(test::KeepsAtMostFour(box(row))) << row;
    if (p.copyButton.isEmpty())
        EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("cbCopy")), nullptr);
    else
        EXPECT_NE(button(p.copyButton), nullptr);
}

TEST_P(EditorSuite, AddressLabelsFollowTheFirstAndTheLastEntry)
{
    chooseEntry(0);
    expectShown("entry 0");
    EXPECT_EQ(label(0)->text(), p.addressText(0, 0));
    chooseEntry(p.entries - 1);
    expectShown("the last entry");
    EXPECT_EQ(label(p.rows - 1)->text(), p.addressText(p.rows - 1, p.entries - 1));
}

TEST_P(EditorSuite, EachFlagRowWritesItsOwnRow)
{
    for (const FlagProfile& f : p.flagRows) {
        for (int k = 0; k < 8; ++k) {
            const QString what = QStringLiteral("%1(%2)").arg(f.name).arg(k);
            QCheckBox* b = flag(f.name, k);
            ASSERT_NE(b, nullptr);
            const std::vector<QString> before = texts();
            const bool ticked = b->isChecked();
            click(b);
            if (f.highBit) {
                // Only the program sets a high-bit box.
                EXPECT_FALSE(b->isEnabled()) << what.toStdString();
                EXPECT_EQ(b->isChecked(), ticked) << what.toStdString();
                expectOthersKept(before, -1, -1, what);
                continue;
            }
            EXPECT_NE(b->isChecked(), ticked) << what.toStdString();
            EXPECT_EQ(box(f.row)->text(), Hex(uint32_t(flagByte(f.name)), 4)) << what.toStdString();
            EXPECT_TRUE(isRed(f.row)) << what.toStdString();
            expectOthersKept(before, f.row, -1, what);
            expectRows(qPrintable(what));

            click(b);  // and back: the loaded text again
            EXPECT_EQ(box(f.row)->text(), loadedText(f.row)) << what.toStdString();
            EXPECT_TRUE(isBlack(f.row)) << what.toStdString();
        }
    }
}

TEST_P(EditorSuite, EachListWritesItsOwnRowAndADisplayListNothing)
{
    for (const ListProfile& l : p.lists) {
        QComboBox* combo = list(l.name);
        ASSERT_NE(combo, nullptr);
        const int start = combo->currentIndex();
        const int count = combo->count();
        const int highRow = l.highBit ? p.flagRow(l.highBit->flagRow)->row : -1;
        for (const int position : {count - 1, 0, count / 2, 1}) {
            const QString what = QStringLiteral("choosing %1 in %2").arg(position).arg(l.name);
            const std::vector<QString> before = texts();
            const int at = combo->currentIndex();
            choose(combo, position);
            if (!l.writes || position == at) {
                expectOthersKept(before, -1, -1, what);
            } else {
                EXPECT_EQ(box(l.row)->text(), textOf(l, position)) << what.toStdString();
                if (l.highBit) {
                    EXPECT_EQ(flag(l.highBit->flagRow, l.highBit->box)->isChecked(), position > 255)
                        << what.toStdString();
                    EXPECT_EQ(box(highRow)->text(), Hex(uint32_t(flagByte(l.highBit->flagRow)), 4))
                        << what.toStdString();
                }
                expectOthersKept(before, l.row, highRow, what);
            }
            expectRows(qPrintable(what));
        }
        if (l.writes && start >= 0) {
            // Choosing the entry's own item again writes its loaded text back.
            choose(combo, start);
            EXPECT_EQ(box(l.row)->text(), loadedText(l.row)) << l.name.toStdString();
            EXPECT_TRUE(isBlack(l.row)) << l.name.toStdString();
            if (highRow >= 0) {
                EXPECT_EQ(box(highRow)->text(), loadedText(highRow)) << l.name.toStdString();
                EXPECT_TRUE(isBlack(highRow)) << l.name.toStdString();
            }
        }
    }
}

TEST_P(EditorSuite, LeavingABoxRefreshesItsFlagRowOrNot)
{
    for (const FlagProfile& f : p.flagRows) {
        const int loaded = p.loaded(image, f.row, entry()) & 0xFF;
        const int other = loaded ^ 0x81;
        const QString typed = QString::number(other, 16);
        const QString what = QStringLiteral("%1 typed into row %2 of %3").arg(typed).arg(f.row).arg(f.name);
        const std::vector<QString> before = texts();
        typeInto(f.row, typed);
        EXPECT_EQ(flagByte(f.name), loaded) << "typing alone moves nothing: " << what.toStdString();
        if (f.row % 2)
            leaveByClick(f.row == 0 ? 1 : 0);
        else
            leaveByTab();
        if (p.refreshOnLeave) {
            EXPECT_EQ(flagByte(f.name), other) << what.toStdString();
            // A flag row that moves rewrites its box; a high-bit row does not.
            EXPECT_EQ(box(f.row)->text(), f.highBit ? typed : Hex(uint32_t(other), 4)) << what.toStdString();
        } else {
            EXPECT_EQ(flagByte(f.name), loaded) << what.toStdString();
            EXPECT_EQ(box(f.row)->text(), typed) << what.toStdString();
        }
        EXPECT_TRUE(isRed(f.row)) << what.toStdString();
        expectOthersKept(before, f.row, -1, what);
        expectRows(qPrintable(what));
    }
}

TEST_P(EditorSuite, LeavingABoxMakesItsListFollowOrNot)
{
    for (const ListProfile& l : p.lists) {
        QComboBox* combo = list(l.name);
        ASSERT_NE(combo, nullptr);
        const bool high = l.highBit && flag(l.highBit->flagRow, l.highBit->box)->isChecked();
        const int at = combo->currentIndex();
        // Another position among those the row's high bit allows (a slot
        // list: the slot byte alone and the high bit the row holds).
        const int span = high ? combo->count() - 256 : std::min(256, combo->count());
        const int position = (high ? 256 : 0) + ((at < 0 ? 0 : at % 256) + 1) % span;
        const QString typed = typedForm(textOf(l, position));
        const QString what = QStringLiteral("%1 typed into row %2 beside %3").arg(typed).arg(l.row).arg(l.name);
        const std::vector<QString> before = texts();
        typeInto(l.row, typed);
        EXPECT_EQ(combo->currentIndex(), at) << "typing alone moves nothing: " << what.toStdString();
        leaveByTab();
        if (p.refreshOnLeave) {
            EXPECT_EQ(combo->currentIndex(), position) << what.toStdString();
            EXPECT_EQ(box(l.row)->text(), l.writes ? textOf(l, position) : typed) << what.toStdString();
        } else {
            EXPECT_EQ(combo->currentIndex(), at) << what.toStdString();
            EXPECT_EQ(box(l.row)->text(), typed) << what.toStdString();
        }
        expectOthersKept(before, l.row, -1, what);
        expectRows(qPrintable(what));
    }
}

TEST_P(EditorSuite, CopyPutsExactlyTheChangedRowsInRowOrder)
{
    if (p.copyButton.isEmpty())
        GTEST_SKIP() << p.name.toStdString() << " has no copy button";

    // Nothing changed: the clipboard is emptied.
    setClipboardText(QStringLiteral("earlier"));
    press(p.copyButton);
    EXPECT_EQ(clipboardText(), QString());

    // Every other row, from the last row up, takes another text of its own
    // value, which no refresh rewrites; row 1 is typed to its loaded text
    // again and is not copied. The last box typed stays focused until the
    // button is pressed.
    std::vector<QString> expected = texts();
    std::vector<int> changed;
    for (int row = p.rows - 1; row >= 0; --row) {
        if (row % 2 == 1 && row != 1)
            continue;
        const QString typed = row == 1 ? loadedText(row) : typedForm(loadedText(row));
        if (typed == loadedText(row) && row != 1)
            continue;  // four decimal digits: no other text reads the same
        typeInto(row, typed);
        if (row != 0)
            leaveByTab();
        expected[size_t(row)] = typed;
        if (row != 1)
            changed.push_back(row);
    }
    ASSERT_GE(changed.size(), 2u);
    for (int row = 0; row < p.rows; ++row) {
        const bool isChanged = std::find(changed.begin(), changed.end(), row) != changed.end();
        EXPECT_EQ(colour(row), isChanged ? kRed : kBlack) << row;
    }

    setClipboardText(QStringLiteral("earlier"));
    press(p.copyButton);
    EXPECT_EQ(texts(), expected);
    QString lines;
    for (int row = 0; row < p.rows; ++row)
        if (std::find(changed.begin(), changed.end(), row) != changed.end())
            lines += p.addressText(row, entry()) + QLatin1Char(' ') + expected[size_t(row)] + QStringLiteral("\r\n");
    EXPECT_EQ(clipboardText(), lines);
    EXPECT_EQ(clipboardText(), ExpectedClipboard(p, image, entry(), texts()));
}

TEST_P(EditorSuite, ShowingAnotherEntryAfterEditsLeavesEveryRowBlack)
{
    const int next = p.firstEntry + 1 < p.entries ? p.firstEntry + 1 : p.firstEntry - 1;
    // Ticked boxes and chosen items...
    for (const FlagProfile& f : p.flagRows)
        if (!f.highBit)
            clickFlag(f.name, 0);
    for (const ListProfile& l : p.lists)
        choose(list(l.name), 1);
    // ...then typed texts: every other row and the last one take the next
    // entry's loaded text, which showing that entry finds in the box already
    // (so only its own repaint can turn the row black), the others a text
    // no entry loads. The first row's text is still in its box when the
    // entry is shown.
    for (int row = p.rows - 1; row >= 0; --row) {
        const QString nextText = p.loadedText(image, row, next);
        const bool asNext = (row % 2 == 0 || row == p.rows - 1) && nextText != loadedText(row);
        typeInto(row, asNext ? nextText : QStringLiteral("zz"));
        if (row != 0)
            leaveByTab();
    }
    expectRows("after edits");

    chooseEntry(next);
    expectShown("after edits, the next entry");
    chooseEntry(p.firstEntry);
    expectShown("after edits, the first entry again");
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorSuite, ::testing::ValuesIn(Editors()),
                         [](const ::testing::TestParamInfo<EditorProfile>& info) {
                             return info.param.name.toStdString();
                         });

}  // namespace
}  // namespace olv::test
