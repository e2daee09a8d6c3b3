/*
 * Gives the windows one way to show messages and beep, and the fonts, style and control names they
 * share. Messages and beeps look at a process-wide hook on every call and reach the toolkit only
 * while it is empty; a hook stays set until it is replaced.
 */
#include "ui.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QWidget>

namespace olv {

namespace {
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
std::function<void()>& beepHook()
{
    static std::function<void()> hook;
    return hook;
}
}  // namespace

QString AppTitle()
{
    return QStringLiteral("Olvanta");
}

void ShowMessage(QWidget* parent, const QString& text, const QString& caption)
{
    const QString title = caption.isEmpty() ? AppTitle() : caption;
    // Tested after the title is chosen, so a hook sees "Olvanta" where the caller gave no caption.
    if (messageHook()) {
        messageHook()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void Beep()
{
    if (beepHook()) {
        beepHook()();
        return;
    }
    QApplication::beep();
}

void SetMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void SetBeepHook(std::function<void()> hook)
{
    beepHook() = std::move(hook);
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

namespace {
class DesignMetricsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
            return 3;
        // Metrics not listed here go to the base style, which keeps its own look for them.
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};
}  // namespace

void InstallAppearance()
{
    InstallFontSubstitutes();
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new DesignMetricsStyle);
}

QFont CourierFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(9.75);
    // The hint guides the choice of a face when neither Courier nor its substitute is found.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont ArialFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// ArrayName("tbValue", 3) gives "tbValue(3)".
QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace olv
