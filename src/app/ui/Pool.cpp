#include "app/ui/Pool.h"

Pool::Pool(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Pool"));
    setWindowTitle(QStringLiteral("Marovex"));
    resize(1024, 738);
}
