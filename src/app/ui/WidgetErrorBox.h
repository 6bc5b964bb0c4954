#pragma once

#include "app/ErrorBox.h"

#include <memory>

class MyMsgbox;

// The error box as a window: loaded by the first report, hidden between reports, and loaded
// afresh after the user closed it with its close box.
class WidgetErrorBox : public ErrorBox {
public:
    WidgetErrorBox();
    ~WidgetErrorBox() override;

    int WittyShow(const QString& msgText, const QString& errReport) override;

    // The loaded window, null while none is loaded.
    MyMsgbox* window() const { return m_box.get(); }

private:
    std::unique_ptr<MyMsgbox> m_box;
};
