#include "support/TestContext.h"

#include <QDir>

TestContext::TestContext() {
    m_app.setAppPath(m_dir.path());
    QDir().mkpath(m_app.dataPath);
    m_app.messages = &messages;
    m_app.errors = &errors;
    m_before = AppContext::install(&m_app);
}

TestContext::~TestContext() { AppContext::install(m_before); }
