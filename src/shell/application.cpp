#include "shell/application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <future>

#include "layout/fonts.h"

namespace kobrix {

namespace {

// The classic Windows style (the plain bevels these screens were drawn for,
// and quicker to paint than gradients), with the marks of option buttons
// growing with their type, so that they keep their size beside the text when
// the screens are scaled up.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const bool mark = metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight ||
                          metric == PM_IndicatorWidth || metric == PM_IndicatorHeight;
        if (!mark || widget == nullptr) return base;
        // The screens' option type is 13 pixels high at their own size.
        const int pixels = widget->font().pixelSize();
        if (pixels <= 13) return base;
        return static_cast<int>(std::lround(base * pixels / 13.0));
    }
};

}  // namespace

void setUpApplication() {
    // One style everywhere, so the screens look alike on every desktop.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(new ScaledStyle(classic));
    }
    loadEmbeddedFonts();
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(13);
    QApplication::setFont(font);
}

void connectSessionBusAhead() {
    static const std::future<bool> connected =
        std::async(std::launch::async, [] { return QDBusConnection::sessionBus().isConnected(); });
    (void)connected;
}

}  // namespace kobrix
