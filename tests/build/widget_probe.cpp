// Compiled with the model library's settings; it must not build.
#include <QtWidgets/QWidget>

int probe() { return sizeof(QWidget); }
