#include "form2.h"

#include "aboutbox.h"
#include "appearance.h"
#include "controlbuilder.h"
#include "form2layout.h"

#include <QCloseEvent>
#include <QPushButton>

Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    appearance::SetUpFixedWindow(
        this, QStringLiteral("Справка"), form2layout::kClientSize, form2layout::kBackground);
    BuildControls(this, form2layout::Controls());

    auto *back = findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *about = findChild<QPushButton *>(QStringLiteral("Command2"));
    connect(back, &QPushButton::clicked, this, &Form2::goBack);
    connect(about, &QPushButton::clicked, this, &Form2::showAboutBox);

    // "Назад" has the lowest tab index of the controls that take the focus.
    back->setFocus();
    appearance::CentreOnScreen(this);
}

void Form2::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (isVisible())
        goBack();
}

void Form2::goBack()
{
    hide();
    emit backRequested();
}

void Form2::showAboutBox()
{
    AboutBox box(this);
    box.exec();
}
