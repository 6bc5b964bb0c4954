#pragma once

#include <QWidget>

class ResourcePictures;
class SetupModel;

// picLock: the white picture of the locked setup's summary, painted from the summary the
// setup model holds as last drawn.
class SummaryPicture : public QWidget {
    Q_OBJECT
public:
    SummaryPicture(const SetupModel& model, ResourcePictures& pictures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SetupModel& m_model;
    ResourcePictures& m_pictures;
};
