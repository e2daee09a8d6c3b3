#include "frmAbout.h"

#include "ui.h"

#ifdef _WIN32
#include "registry_win32.h"
#else
#include "registry_memory.h"
#endif

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

namespace olv {

namespace {

std::unique_ptr<sysinfo::Registry> SystemRegistry()
{
#ifdef _WIN32
    return std::make_unique<sysinfo::Win32Registry>();
#else
    return std::make_unique<sysinfo::MemoryRegistry>();  // no registry here: left empty
#endif
}

// Registry texts are Windows paths in the system's 8-bit code page; Qt
// takes "/" as the separator on every system.
QString PathText(const std::string& path)
{
    return QString::fromLocal8Bit(path.data(), qsizetype(path.size())).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

class QtFileTest final : public sysinfo::FileTest {
public:
    bool IsFile(const std::string& path) override
    {
        const QFileInfo info(PathText(path));
        return info.exists() && info.isFile();
    }
};

class QtProgramStart final : public sysinfo::ProgramStart {
public:
    bool Start(const std::string& program) override
    {
        const QString file = PathText(program);
        return !file.isEmpty() && QProcess::startDetached(file, {});
    }
};

class QtMessages final : public sysinfo::MessageSink {
public:
    explicit QtMessages(QWidget* parent) : m_parent(parent) {}
    void Show(const std::string& text) override { ShowMessage(m_parent, QString::fromStdString(text)); }

private:
    QWidget* m_parent;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, bool black)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

// One line of the etched separator: a bar of one colour.
void MakeLine(QWidget* parent, int index, const QRect& place, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(ArrayName("Line1", index));
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(QWidget* mainWindow, std::unique_ptr<sysinfo::Registry> registry)
    : QDialog(nullptr), m_main(mainWindow), m_registry(registry ? std::move(registry) : SystemRegistry())
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(ArialFont());
    // The stored place of the client area on the screen.
    setGeometry(TwipRect(2340, 1935, 5730, 3555));
    setFixedSize(size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(TwipRect(240, 240, 540, 540));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    if (icon->pixmap().isNull())
        icon->setPixmap(QIcon(QStringLiteral(":/olvanta/olvanta.png")).pixmap(32, 32));

    MakeLabel(this, "lblTitle", TwipRect(1050, 240, 3885, 480), true);
    MakeLabel(this, "lblVersion", TwipRect(1050, 780, 3885, 225), false);
    MakeLabel(this, "lblDescription", TwipRect(1050, 1125, 3885, 930), true)
        ->setText(QStringLiteral("This is what happens when the contractors working on the nearby parking lot cut "
                                 "the phone cord and my internet access for almost four days. Thanks a lot, "
                                 "contractors!"));
    // The etched separator: a white line of width 2 with a grey one over its
    // upper half.
    MakeLine(this, 0, QRect(Twips(105), Twips(2280), Twips(5654) - Twips(105) + 1, 2), Qt::white);
    MakeLine(this, 1, QRect(Twips(120), Twips(2280), Twips(5684) - Twips(120), 1), QColor(128, 128, 128));
    MakeLabel(this, "lblDisclaimer", TwipRect(255, 2400, 3870, 945), true)
        ->setText(QStringLiteral("Thanks to everyone who tried these codes, told me what worked and what did not, "
                                 "and kept playing."));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(TwipRect(4245, 2625, 1260, 345));
    ok->setDefault(true);
    // Esc rejects the dialog, which closes it as OK does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    sysInfo->setGeometry(TwipRect(4260, 3075, 1245, 345));
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    // Stays in front of the main window and out of the task bar, while the
    // main window's disabled state does not reach it (it is no child).
    if (m_main && m_main->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(m_main->windowHandle());
    }

    Load();
    ok->setFocus();
}

void frmAbout::Load()
{
    setWindowTitle(QStringLiteral("About ") + AppTitle());
    findChild<QLabel*>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Version %1.%2.%3")
                      .arg(OLVANTA_VERSION_MAJOR)
                      .arg(OLVANTA_VERSION_MINOR)
                      .arg(OLVANTA_VERSION_PATCH));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(AppTitle());
}

void frmAbout::Unload()
{
    if (m_main)
        m_main->setEnabled(true);
}

// OK, Enter and Esc end here, and so does the close box (through reject).
void frmAbout::done(int result)
{
    QDialog::done(result);
    Unload();
}

void frmAbout::StartSysInfo()
{
    QtFileTest files;
    QtProgramStart programs;
    QtMessages messages(this);
    sysinfo::StartSysInfo(*m_registry, files, programs, messages);
}

}  // namespace olv
