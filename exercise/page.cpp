// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page.h"

#include "description.h"

namespace exercise {

namespace {

    // The right panel begins at its dashed edge.
    int rightPanelLeft()
    {
        // The name has to match a row of kControls in mainwindow.cpp. That row has left = 4680, so
        // the page gets 4680 twips.
        const ControlSpec *edge = controlNamed(mainWindow(), "Line2");
        // With no such control the panel is taken to begin at the window's right edge, 7680 twips,
        // which leaves nothing to its right to fold.
        return edge ? edge->left : mainWindow().clientWidth;
    }

} // namespace

// The description is built on the first call, and later calls return the same object, so a caller
// may keep the reference.
const PageDescription &page()
{
    // Not constexpr, because rightPanelLeft() calls mainWindow(), an ordinary function. The
    // initializers must keep the order of PageDescription's fields, and a text left out here would
    // be a null pointer.
    static const PageDescription kPage {
        .title = "Задача 2 — вероятность вынуть белый шар из урны с тремя секциями",
        .description = "Упражнение по теории вероятностей: урна поделена на три одинаковые "
                       "секции; впишите, сколько в каждой белых и черных шаров, и найдите "
                       "вероятность вынуть белый шар с первой попытки по формуле полной "
                       "вероятности и без перегородок.",
        .heading = "Задача 2: белый шар из урны с тремя секциями",
        .instruction = "Впишите в окне задачи, сколько белых и сколько черных шаров в каждой "
                       "секции урны, по одной цифре в поле, и нажмите «Расчет»: окно покажет "
                       "вероятность вынуть белый шар из каждой секции и из всей урны по формуле "
                       "полной вероятности, а кнопка «Проверить>» — вероятность без перегородок. "
                       "Ход решения появляется вверху окна, «Справка» объясняет решение, а "
                       "панели рядом с окном помогают проверить себя и провести опыт.",
        .actualSizeSwitch = "Окно в его собственном размере",
        .fontsLicence = "Шрифт PT Sans © ParaType: лицензионное соглашение",
        .teacherTitle = "Задача 2 — для учителя: варианты для класса и ответы",
        .teacherDescription = "Варианты задачи 2 для класса: урны с тремя секциями, ссылка на "
                              "каждую и ответы с точными дробями, для печати на A4.",
        .loadFailed = "Задача не загрузилась. Обновите страницу; если это не поможет, "
                      "откройте ее в другом браузере.",
        .actionFailed = "Задача не смогла выполнить это действие. Обновите страницу, чтобы "
                        "начать заново.",
        .rightPanelLeft = rightPanelLeft(),
    };
    // The texts are string literals, so pointers copied from the description stay valid too.
    return kPage;
}

} // namespace exercise
