/*
 * Turns a row of picture labels into buttons by filtering their mouse events. A press clicks and
 * sinks the label; a release raises it again and then runs the callback given at construction.
 * Construction, placing and event matching all walk frame::ToolIcons, so that list alone decides
 * which icons exist and in what order. The pressed state is not stored but read back from the
 * label's frame.
 */
#include "app/ui/PoolToolbar.h"

#include "context/AppContext.h"
#include "app/FrameCommands.h"
#include "platform/Twips.h"
#include "platform/ui/ResourcePictures.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr int IconWidth = 570;
constexpr int IconHeight = 315;
} // namespace

QString PoolToolbar::tooltip(int index) {
    switch (index) {
    case 0: return QStringLiteral("Open existing Tournament...");
    case 1: return QStringLiteral("New Tournament");
    case 4: return QStringLiteral("Tournament printing options...");
    case 5: return QStringLiteral("Current ranking");
    case 6: return QStringLiteral("Pool Hall setup");
    case 7: return QStringLiteral("Tournament setup");
    case 8: return QStringLiteral("Show tables");
    case 9: return QStringLiteral("Calcutta pool manager");
    default: return {};
    }
}

// The place follows from the icon's position in the list, not from its index, so unused indexes
// leave no hole. The third icon listed stands at 315 + 2 * 585 = 1485 twips; the step of 585
// leaves 15 twips between icons 570 wide. An index that is not listed gives -1.
int PoolToolbar::left(int index) {
    int slot = 0;
    for (int i : frame::ToolIcons) {
        if (i == index) return 315 + slot * 585;
        ++slot;
    }
    return -1;
}

PoolToolbar::PoolToolbar(QWidget* parent, std::function<void(int)> command)
    : QObject(parent)
    , m_command(std::move(command)) {
    for (int i : frame::ToolIcons) {
        auto* icon = new QLabel(parent);
        icon->setObjectName(QStringLiteral("imaTool%1").arg(i));
        icon->setGeometry(twips::rect(left(i), 0, IconWidth, IconHeight));
        icon->setAlignment(Qt::AlignCenter);
        icon->setAutoFillBackground(true);
        icon->setPixmap(pictures::pixmap(QStringLiteral(":/pictures/tool%1.png").arg(i)));
        icon->setToolTip(tooltip(i));
        icon->installEventFilter(this);
        icon->raise(); // the chart viewport below starts a pixel higher than the icons end
        // The label must be stored before setPressed, which looks it up here and does nothing when
        // it finds null.
        m_icons(i) = icon;
        setPressed(i, false);
    }
}

bool PoolToolbar::isPressed(int index) const {
    const QLabel* icon = m_icons(index);
    // An index without an icon holds null and counts as not pressed.
    return icon && icon->frameShadow() == QFrame::Sunken;
}

void PoolToolbar::setPressed(int index, bool pressed) {
    QLabel* icon = m_icons(index);
    if (!icon) return;
    // Flat: a single dark border. Pressed: a sunken bevel, pushed in.
    icon->setFrameStyle(pressed ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
    icon->setLineWidth(pressed ? 2 : 1);
    icon->update();
}

void PoolToolbar::imaTool_MouseDown(int index) {
    frame::clickSound();
    setPressed(index, true);
}

void PoolToolbar::imaTool_MouseUp(int index) {
    // The icon is raised before the command runs; a command that opens a modal window would
    // otherwise leave it looking pressed until that window closed.
    setPressed(index, false);
    guard(QStringLiteral("ImaToolMU"), [&] {
        if (m_command) m_command(index);
    });
}

bool PoolToolbar::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        for (int i : frame::ToolIcons) {
            if (watched != m_icons(i)) continue;
            if (type == QEvent::MouseButtonPress)
                imaTool_MouseDown(i);
            else
                imaTool_MouseUp(i);
            // The event ends here and the label itself does not see it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
