#include "form1.h"

#include "appearance.h"
#include "captions.h"
#include "controlbuilder.h"
#include "form1layout.h"
#include "form2.h"
#include "linedlabel.h"
#include "probability.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <string_view>

// Each input box sets one count and rewrites one caption by its rule.
struct InputTie {
    const char *box;
    double urn::UrnCounts::*count;
    const char *caption;
    std::string_view (*captionRule)(std::string_view text) noexcept;
};

namespace {

constexpr InputTie kInputTies[] = {
    { "Text1", &urn::UrnCounts::White1, "Label18", urn::WhiteCaption },
    { "Text2", &urn::UrnCounts::Black1, "Label19", urn::BlackCaption },
    { "Text3", &urn::UrnCounts::White2, "Label20", urn::WhiteCaption },
    { "Text4", &urn::UrnCounts::Black2, "Label22", urn::BlackCaption },
    { "Text5", &urn::UrnCounts::White3, "Label21", urn::WhiteCaption },
    { "Text6", &urn::UrnCounts::Black3, "Label23", urn::BlackCaption },
};

QSize ClientSize(Form1::PanelMode mode)
{
    const int width = mode == Form1::PanelMode::Expanded ? form1layout::kExpandedClientWidth
                                                         : form1layout::kCollapsedClientWidth;
    return QSize(twips::ToPixels(width), twips::ToPixels(form1layout::kClientHeight));
}

std::string_view View(const QByteArray &utf8)
{
    return std::string_view(utf8.constData(), std::size_t(utf8.size()));
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    appearance::SetUpFixedWindow(this, QString::fromUtf8(form1layout::kTitle),
        ClientSize(PanelMode::Expanded), form1layout::kBackground);
    BuildControls(this, form1layout::Controls());

    // "1:", "2:", "3:" of the statement lie level with the input rows.
    auto *statement = control<LinedLabel>(form1layout::kStatement);
    QList<qreal> rowTops;
    for (const char *row : form1layout::kStatementRows)
        rowTops.append(control<QWidget>(row)->y() - statement->y());
    statement->setParagraphTops(rowTops);

    for (const InputTie &tie : kInputTies) {
        connect(control<QLineEdit>(tie.box), &QLineEdit::textChanged, this,
            [this, &tie](const QString &text) { inputChanged(tie, text); });
    }
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this,
        &Form1::calculateSectionProbabilities);
    connect(control<QPushButton>("Command2"), &QPushButton::clicked, this,
        &Form1::calculateTotalProbability);
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this,
        &Form1::calculatePooledProbability);
    connect(control<QPushButton>("Command6"), &QPushButton::clicked, this,
        [this] { setPanelMode(PanelMode::Expanded); });
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this,
        [this] { setPanelMode(PanelMode::Collapsed); });
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &Form1::openHelp);

    load();

    // The first focus goes to the focusable control with the lowest tab
    // index; the window is first shown in the middle of the screen.
    control<QLineEdit>("Text6")->setFocus();
    appearance::CentreOnScreen(this);
}

Form1::~Form1() = default;

template <typename Control> Control *Form1::control(const char *name) const
{
    auto *found = findChild<Control *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, name, "no such control on Form1");
    return found;
}

void Form1::load()
{
    setPanelMode(PanelMode::Collapsed);
}

void Form1::inputChanged(const InputTie &tie, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    m_counts.*tie.count = urn::CountFromText(View(utf8));
    const std::string_view caption = tie.captionRule(View(utf8));
    control<QLabel>(tie.caption)
        ->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
}

QString Form1::ResultText(double value)
{
    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();
    return QString::fromStdString(urn::ResultText(value, View(separator)));
}

void Form1::writeResult(const char *box, double value)
{
    // A box too narrow for the whole text shows its beginning; the boxes of
    // P(A) and of the pooled probability keep only 8 characters.
    auto *result = control<QLineEdit>(box);
    result->setText(ResultText(value));
    result->setCursorPosition(0);
}

void Form1::calculateSectionProbabilities()
{
    writeResult("Text7", urn::SectionProbability(m_counts.White1, m_counts.Black1));
    writeResult("Text8", urn::SectionProbability(m_counts.White2, m_counts.Black2));
    writeResult("Text9", urn::SectionProbability(m_counts.White3, m_counts.Black3));
}

void Form1::calculateTotalProbability()
{
    writeResult("Text10", urn::TotalProbability(m_counts));
}

void Form1::calculatePooledProbability()
{
    writeResult("Text14", urn::PooledProbability(m_counts));
}

void Form1::setPanelMode(PanelMode mode)
{
    m_panelMode = mode;
    // Only the width changes; the right panel's controls stay enabled and in
    // the focus chain outside the narrow window.
    setFixedSize(ClientSize(mode));
    control<QWidget>("Line2")->setVisible(mode == PanelMode::Expanded);
}

void Form1::openHelp()
{
    if (!m_help) {
        m_help = std::make_unique<Form2>();
        // The help window hides itself first; this window comes back as it
        // was left.
        connect(m_help.get(), &Form2::backRequested, this, &QWidget::show);
    }
    hide();
    m_help->show();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
