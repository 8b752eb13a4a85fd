// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "announcement.h"
#include "announcer.h"
#include "appearance.h"
#include "controlbuilder.h"
#include "exactprobability.h"
#include "form1layout.h"
#include "form2.h"
#include "linedlabel.h"
#include "placement.h"
#include "probability.h"
#include "pushbutton.h"
#include "twips.h"
#include "windowshowing.h"
#include "working.h"
#include "workingballoon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <string_view>
#include <utility>

namespace {

QSize clientSize(Form1::PanelMode mode)
{
    const int width = mode == Form1::PanelMode::Expanded ? form1layout::kExpandedClientWidth
                                                         : form1layout::kCollapsedClientWidth;
    return QSize(twips::toPixels(width), twips::toPixels(form1layout::kClientHeight));
}

std::string_view utf8View(const QByteArray &utf8)
{
    return std::string_view(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
    , m_announcer(new Announcer(this))
{
    m_workingBalloon = new WorkingBalloon(this);
    setObjectName(QStringLiteral("Form1"));
    // The result boxes are disabled and carry their working as tooltips,
    // which must show also while another window is active, or with no
    // window manager to make this one active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    appearance::setUpFixedWindow(this, QString::fromUtf8(form1layout::kTitle),
        clientSize(PanelMode::Expanded), form1layout::kBackground);
    const BuiltControls built = buildControls(this, form1layout::controls());
    m_sectionResults = { built.control<QLineEdit>("Text7"), built.control<QLineEdit>("Text8"),
        built.control<QLineEdit>("Text9") };
    m_totalResult = built.control<QLineEdit>("Text10");
    m_pooledResult = built.control<QLineEdit>("Text14");
    m_panelEdge = built.control<QWidget>("Line2");

    // "1:", "2:", "3:" of the statement lie level with the input rows.
    auto *statement = built.control<LinedLabel>(form1layout::kStatement);
    QList<qreal> rowTops;
    for (const char *row : form1layout::kStatementRows)
        rowTops.append(built.control<QWidget>(row)->y() - statement->y());
    statement->setParagraphTops(rowTops);

    for (const form1layout::InputTie &tie : form1layout::kInputTies) {
        auto *caption = built.control<QLabel>(tie.caption);
        connect(built.control<QLineEdit>(tie.box), &QLineEdit::textChanged, this,
            [this, &tie, caption](const QString &text) { inputChanged(tie, caption, text); });
    }
    connect(built.control<QPushButton>("Command1"), &QPushButton::clicked, this,
        &Form1::calculateSectionProbabilities);
    connect(built.control<QPushButton>("Command2"), &QPushButton::clicked, this,
        &Form1::calculateTotalProbability);
    connect(built.control<QPushButton>("Command4"), &QPushButton::clicked, this,
        &Form1::calculatePooledProbability);
    connect(built.control<QPushButton>("Command6"), &QPushButton::clicked, this,
        [this] { setPanelMode(PanelMode::Expanded); });
    connect(built.control<QPushButton>("Command3"), &QPushButton::clicked, this,
        [this] { setPanelMode(PanelMode::Collapsed); });
    m_helpButton = built.control<PushButton>("Command5");
    connect(m_helpButton, &QPushButton::pressed, this, &Form1::prepareHelp);
    connect(m_helpButton, &QPushButton::clicked, this, &Form1::openHelp);

    load();

    // The first focus goes to the focusable control with the lowest tab
    // index; the window is first shown in the middle of the screen, and
    // stays on it when "Проверить>" widens it.
    built.control<QLineEdit>("Text6")->setFocus();
    placement::centreAndKeepOnScreen(this);
}

Form1::~Form1() = default;

void Form1::load()
{
    setPanelMode(PanelMode::Collapsed);
}

void Form1::inputChanged(const form1layout::InputTie &tie, QLabel *caption, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    m_counts.*tie.count = urn::CountFromText(utf8View(utf8));
    const std::string_view captionText = tie.captionRule(utf8View(utf8));
    caption->setText(QString::fromUtf8(captionText.data(), qsizetype(captionText.size())));
}

QByteArray Form1::decimalSeparator()
{
    return QLocale::system().decimalPoint().toUtf8();
}

QString Form1::ResultText(double value)
{
    return QString::fromStdString(urn::ResultText(value, utf8View(decimalSeparator())));
}

void Form1::writeResult(QLineEdit *box, double value)
{
    // A box too narrow for the whole text shows its beginning; the boxes of
    // P(A) and of the pooled probability keep only 8 characters.
    box->setText(ResultText(value));
    box->setCursorPosition(0);
}

void Form1::writeWorking(QLineEdit *box, const std::string &working)
{
    const QString text = QString::fromStdString(working);
    box->setToolTip(text);
    box->setAccessibleDescription(text);
}

void Form1::announceResults(std::initializer_list<AnnouncedResult> results)
{
    // Each box by its accessible name, with its value once; its working is
    // on the screen and in its description, not read out again.
    std::string message;
    for (const auto &[box, value] : results) {
        if (!message.empty())
            message += urn::kAnnouncementSeparator;
        const QByteArray name = box->accessibleName().toUtf8();
        const QByteArray shown = box->text().toUtf8();
        message += urn::resultAnnouncement(utf8View(name), value, utf8View(shown));
    }
    m_announcer->announce(QString::fromStdString(message));
}

void Form1::calculateSectionProbabilities()
{
    const QByteArray separator = decimalSeparator();
    const std::array<std::pair<double, double>, 3> sections {
        { { m_counts.White1, m_counts.Black1 }, { m_counts.White2, m_counts.Black2 },
            { m_counts.White3, m_counts.Black3 } }
    };
    QStringList workings;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto [white, black] = sections[i];
        writeResult(m_sectionResults[i], urn::SectionProbability(white, black));
        writeWorking(m_sectionResults[i],
            urn::sectionWorking(int(i) + 1, white, black, utf8View(separator)));
        workings.append(m_sectionResults[i]->toolTip());
    }
    showWorking(form1layout::kLeftWorkingArea, workings.join(QLatin1Char('\n')));
    announceResults(
        { { m_sectionResults[0], urn::sectionFraction(m_counts.White1, m_counts.Black1) },
            { m_sectionResults[1], urn::sectionFraction(m_counts.White2, m_counts.Black2) },
            { m_sectionResults[2], urn::sectionFraction(m_counts.White3, m_counts.Black3) } });
}

void Form1::calculateTotalProbability()
{
    writeResult(m_totalResult, urn::TotalProbability(m_counts));
    writeWorking(m_totalResult, urn::totalWorking(m_counts, utf8View(decimalSeparator())));
    showWorking(form1layout::kLeftWorkingArea, m_totalResult->toolTip());
    announceResults({ { m_totalResult, urn::totalFraction(m_counts) } });
}

void Form1::calculatePooledProbability()
{
    writeResult(m_pooledResult, urn::PooledProbability(m_counts));
    writeWorking(m_pooledResult, urn::pooledWorking(m_counts, utf8View(decimalSeparator())));
    // Where it can be seen: the right panel shows only in the wide window.
    showWorking(m_panelMode == PanelMode::Expanded ? form1layout::kRightWorkingArea
                                                   : form1layout::kLeftWorkingArea,
        m_pooledResult->toolTip());
    announceResults({ { m_pooledResult, urn::pooledFraction(m_counts) } });
}

void Form1::showWorking(const QRect &area, const QString &working)
{
    m_workingBalloon->showIn(area,
        QString::fromUtf8(urn::kWorkingHeading.data(), qsizetype(urn::kWorkingHeading.size())),
        working);
}

void Form1::setPanelMode(PanelMode mode)
{
    m_panelMode = mode;
    // Only the width changes; the right panel's controls stay enabled and in
    // the focus chain outside the narrow window.
    appearance::setFixedClientSize(this, clientSize(mode));
    m_panelEdge->setVisible(mode == PanelMode::Expanded);
}

void Form1::prepareHelp()
{
    if (!m_help) {
        m_help = std::make_unique<Form2>();
        // The help window hides itself first; this window comes back as it
        // was left.
        connect(m_help.get(), &Form2::backRequested, this,
            [this](windowshowing::ShownBy by) { windowshowing::show(this, by); });
        m_help->prepare();
    }
}

void Form1::openHelp()
{
    prepareHelp();
    hide();
    windowshowing::show(m_help.get(),
        m_helpButton->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                            : windowshowing::ShownBy::Pointer);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
