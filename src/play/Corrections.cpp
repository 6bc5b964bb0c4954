#include "play/Corrections.h"

#include "context/AppContext.h"

#include <QtDebug>

void UpdateScore() {
    AppContext& c = ctx();
    if (c.chart.blink.ContenderBlink) {
        c.chart.blink.flashContender();
        return;
    }
    if (c.app.frame.caption(MenuItem::mnuMess).startsWith(u"Match completed"))
        qInfo("The match result editor is not built yet; nothing opens.");
}
