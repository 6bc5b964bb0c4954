#pragma once

#include <QMainWindow>

// The main window: the frame that holds the chart, the tables and the panels.
class Pool : public QMainWindow {
    Q_OBJECT
public:
    explicit Pool(QWidget* parent = nullptr);
};
