#include "support/TestContext.h"

#include <QDir>

TestContext::TestContext() {
    m_app.setAppPath(m_dir.path());
    QDir().mkpath(m_app.dataPath);
    m_app.messages = &messages;
    m_app.errors = &errors;
    m_app.fileDialog = &fileDialog;
    m_app.shell = &shell;
    m_app.sound = &sound;
    m_app.programEnd = &programEnd;
    m_app.windows = &windows;
    m_before = AppContext::install(&m_app);
}

TestContext::~TestContext() {
    AppContext::install(m_before);
}

void fillHallIdentity(HallRecord& h) {
    h.Hall = QStringLiteral("Corner Pocket");
    h.Street = QStringLiteral("12 Main St");
    h.City = QStringLiteral("Springfield");
    h.State = QStringLiteral("IL");
    h.Country = QStringLiteral("USA");
    h.Area = QStringLiteral("123");
    h.Phone = QStringLiteral("555-0100");
}

void TestContext::completeHall() {
    fillHallIdentity(m_app.myhall);
}
