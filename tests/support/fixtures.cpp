/*
 * Gives tests a temporary working directory, a memory image to write into it, and a record of
 * messages and beeps. WorkDir must exist before write() uses its default directory.
 */
#include "fixtures.h"

#include "memory_image.h"
#include "ui.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QValidator>
#include <QWidget>

namespace olv::test {

WorkDir::WorkDir() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

WorkDir::~WorkDir()
{
    // This runs before m_dir is destroyed, so the process has left the directory when it is
    // removed.
    QDir::setCurrent(m_previous);
}

MemoryImage& MemoryImage::set(uint32_t address, uint8_t value)
{
    m_bytes[qsizetype(address)] = char(value);
    return *this;
}

MemoryImage& MemoryImage::set(uint32_t address, std::initializer_list<uint8_t> values)
{
    for (uint8_t v : values)
        set(address++, v);
    return *this;
}

void MemoryImage::write(const QString& dir) const
{
    QFile file(QDir(dir).filePath(QString::fromLatin1(kMemoryImageName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test memory image");
    file.write(m_bytes);
}

UiCapture::UiCapture()
{
    // The hooks capture this, so they must be cleared before the object goes.
    SetMessageHook([this](const QString& text, const QString& caption) {
        messages << text;
        captions << caption;
    });
    SetBeepHook([this] { ++beeps; });
}

UiCapture::~UiCapture()
{
    SetMessageHook({});
    SetBeepHook({});
}

bool KeepsAtMostFour(const QLineEdit* box)
{
    const QValidator* validator = box->validator();
    // A maxLength below 5 would cut the text before the validator saw it.
    if (!validator || box->maxLength() < 5)
        return false;
    QString text = QStringLiteral("12345");
    int pos = 5;
    // validate() edits text and pos through references, so it must come first.
    return validator->validate(text, pos) != QValidator::Invalid && text == QLatin1String("1234") && pos == 4;
}

bool ShowActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

}  // namespace olv::test
