// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"
#include "urncounts.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

class Announcer;
class Form2;
class PushButton;
class QLabel;
class QLineEdit;
class QRect;
class WorkingBalloon;
namespace form1layout {
struct InputTie;
}

// The exercise window. It is built from its control table (form1layout.h)
// and holds the one record of ball counts for the whole run. Its handlers
// tie each input box to its count and caption, write the results of the
// three "Расчет" buttons, switch between the narrow window (left panel
// only) and the wide one, and hand over to the help window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    enum class PanelMode { Collapsed, Expanded };

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    PanelMode panelMode() const { return m_panelMode; }
    const urn::UrnCounts &counts() const { return m_counts; }

protected:
    // Closing the window through its frame ends the program, also when the
    // help window is hidden in memory.
    void closeEvent(QCloseEvent *event) override;

private:
    // Before the window is first shown: the narrow form.
    void load();
    // A change of an input box's text, typed, deleted or pasted.
    void inputChanged(const form1layout::InputTie &tie, QLabel *caption, const QString &text);
    void calculateSectionProbabilities(); // Command1
    void calculateTotalProbability(); // Command2
    void calculatePooledProbability(); // Command4
    void setPanelMode(PanelMode mode); // Command6, Command3
    // The help window is made and prepared when "Справка" goes down, so
    // that the click itself only has it shown.
    void prepareHelp();
    void openHelp(); // Command5

    // The decimal separator of the user's regional settings, in UTF-8.
    static QByteArray decimalSeparator();
    // A result's display text, with that separator.
    static QString ResultText(double value);
    static void writeResult(QLineEdit *box, double value);
    // The working of a result (working.h), kept with its box until the next
    // press: the box's tooltip, and its description for a screen reader.
    static void writeWorking(QLineEdit *box, const std::string &working);
    // Reads the boxes just written out to a screen reader, which follows
    // only the focus: the button that was pressed.
    struct AnnouncedResult {
        const QLineEdit *box;
        urn::Fraction value; // exact, as the working has it
    };
    void announceResults(std::initializer_list<AnnouncedResult> results);
    // Shows the working of the results just written in view, over an area
    // of form1layout, until the next key or click.
    void showWorking(const QRect &area, const QString &working);

    // The controls the handlers write, taken from the built window once.
    std::array<QLineEdit *, 3> m_sectionResults {}; // Text7, Text8, Text9
    QLineEdit *m_totalResult = nullptr; // Text10
    QLineEdit *m_pooledResult = nullptr; // Text14
    QWidget *m_panelEdge = nullptr; // Line2, shown only in the wide window
    PushButton *m_helpButton = nullptr; // Command5

    urn::UrnCounts m_counts;
    PanelMode m_panelMode = PanelMode::Expanded; // as designed, until loaded
    std::unique_ptr<Form2> m_help; // made on the first "Справка"
    Announcer *m_announcer;
    WorkingBalloon *m_workingBalloon = nullptr;
};
