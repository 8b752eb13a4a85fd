#include "form2.h"

// Placeholder until the help window's layout lands.
Form2::Form2(QWidget *parent) : QWidget(parent) {}
