/*
 * Builds the converter window and keeps its two boxes in step. A change in either box converts its
 * text and writes it to the other, whose own handler then converts back; SetText ends the exchange
 * by writing nothing when the text already matches.
 */
#include "frmTexConv.h"

#include "char_codes.h"
#include "ui.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <limits>

namespace olv {

namespace {

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setFont(ArialFont());
    box->setMaxLength(std::numeric_limits<int>::max());  // no length limit
    return box;
}

// Setting the text a box already holds does nothing: no change handler, and
// the caret stays where it is.
void SetText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

void CaretToEnd(QLineEdit* box)
{
    box->setCursorPosition(int(box->text().size()));
}

}  // namespace

frmTexConv::frmTexConv(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTexConv"));
    setWindowTitle(QStringLiteral("FFT Text Converter"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ArialFont());
    setFixedSize(Twips(5325), Twips(1065));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());

    m_english = MakeBox(this, "tbEnglish", TwipRect(120, 120, 5055, 285));
    m_codes = MakeBox(this, "tbCodes", TwipRect(120, 600, 5055, 285));
    setTabOrder(m_english, m_codes);
    connect(m_english, &QLineEdit::textChanged, this, &frmTexConv::tbEnglish_Change);
    connect(m_codes, &QLineEdit::textChanged, this, &frmTexConv::tbCodes_Change);
    // The handlers must be connected by now, since Load relies on them to fill the code box.
    Load();
    m_english->setFocus();
}

void frmTexConv::Load()
{
    // Runs the English box's handler once, which fills the code box.
    m_english->setText(QStringLiteral("Your text goes here"));
}

void frmTexConv::tbEnglish_Change()
{
    // Typing "0" into an empty box shows the exchange: it beeps and writes FA, the nested code
    // handler turns that into a blank in the English box, and the blank gives FA again, which
    // stops it.
    SetText(m_codes, EnglishToCodes(m_english->text()));
    CaretToEnd(m_codes);
}

void frmTexConv::tbCodes_Change()
{
    const QString codes = m_codes->text();
    // An odd length means a code is half typed, so the English box waits for the second digit.
    if (codes.size() % 2 != 0)
        return;
    SetText(m_english, CodesToEnglish(codes));
    CaretToEnd(m_english);
}

}  // namespace olv
