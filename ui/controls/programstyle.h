// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QProxyStyle>

// Fusion, as the layout is measured against its metrics, with what the
// program's fixed colours need, and with the same look under every desktop
// theme:
// - text boxes and push buttons are outlined in a neutral grey that stands
//   out from the light window colours, and the focused one gets a second,
//   inner ring in the focus colour;
// - frames are drawn as desktop styles draw them: the caption is set into
//   the top border, which runs through the middle of its capitals, and the
//   inside is the frame's own background, unshaded;
// - dialog buttons carry no icons, and the information box shows the
//   toolkit's own information icon, not one of the desktop's icon theme;
// - windows that bring no palette of their own (the information box,
//   context menus) get the program's.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QPalette standardPalette() const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

    // Where a frame's top border runs, from the frame's top, for its font.
    static qreal frameBorderY(const QFontMetricsF &metrics);
};
