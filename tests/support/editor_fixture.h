// The fixture of every editor window test: a fresh working directory, the
// controls found by object name, and the user's hands: typing into a value
// box, leaving it by Tab or by a click, ticking check boxes, choosing in
// lists, pressing buttons; and what the user sees: texts, label colours, the
// clipboard.
#pragma once

#include "fixtures.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Readable texts and colours in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QColor& colour, std::ostream* os);
QT_END_NAMESPACE

namespace olv::test {

class EditorFixture : public ::testing::Test {
protected:
    // The editor window under test (owned by the derived fixture).
    virtual QWidget* editor() const = 0;

    // The control named `name`; a test fails when there is none.
    template <class T>
    T* find(const QString& name) const
    {
        T* control = editor()->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    QLineEdit* box(int row) const;
    QLabel* label(int row) const;
    QComboBox* entries() const;
    QComboBox* list(const QString& name) const;
    QCheckBox* flag(const QString& name, int k) const;
    QPushButton* button(const QString& name) const;

    // The text colour of a row's address label.
    QColor colour(int row) const;
    bool isRed(int row) const { return colour(row) == kRed; }
    bool isBlack(int row) const { return colour(row) == kBlack; }
    // The byte that flag row `name` shows: 2^k for each ticked box k.
    int flagByte(const QString& name) const;
    // Every value box's text, in row order (rows 0 .. count - 1).
    std::vector<QString> texts(int count) const;

    // Clicks into the row's value box and replaces its text by typing (at
    // most four characters: the test fails when the box does not hold them).
    void typeInto(int row, const QString& text);
    // Leaves the focused control with Tab.
    void leaveByTab();
    // Leaves the focused control by clicking into the value box of `row`.
    void leaveByClick(int row);
    void typeAndLeave(int row, const QString& text)
    {
        typeInto(row, text);
        leaveByTab();
    }
    // Ticks or clears a check box with the mouse, on its indicator.
    void click(QCheckBox* box);
    void clickFlag(const QString& name, int k) { click(flag(name, k)); }
    void press(const QString& buttonName);
    // Chooses `position` in a list as a user does: the list takes the focus,
    // as by a click, then the first or last item by Home or End, any other
    // as a click on it in the open list.
    void choose(QComboBox* list, int position);
    void chooseEntry(int position) { choose(entries(), position); }

    static QString clipboardText();
    static void setClipboardText(const QString& text);

    // Object names of the rows and of the entry list.
    QString boxName = QStringLiteral("tbValue");
    QString labelName = QStringLiteral("lblCodePrefix");
    QString entryListName = QStringLiteral("cboAbility");

    WorkDir dir;
};

}  // namespace olv::test
