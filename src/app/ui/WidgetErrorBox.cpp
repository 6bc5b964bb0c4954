/*
 * Keeps one message window alive between reports, reading the answer before a window that was
 * unloaded is destroyed, since the answer lives in it.
 */
#include "app/ui/WidgetErrorBox.h"

#include "app/ui/MyMsgbox.h"

WidgetErrorBox::WidgetErrorBox() = default;
WidgetErrorBox::~WidgetErrorBox() = default;

int WidgetErrorBox::WittyShow(const QString& msgText, const QString& errReport) {
    if (!m_box) m_box = std::make_unique<MyMsgbox>();
    m_box->setMessage(msgText, errReport);
    m_box->WittyShow();
    const int answer = m_box->msgResult();
    if (m_box->unloaded()) m_box.reset();
    return answer;
}
