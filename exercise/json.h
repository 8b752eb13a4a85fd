// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"
#include "look.h"
#include "operations.h"
#include "page.h"
#include "panels.h"
#include "scorm.h"

#include <span>
#include <string>
#include <string_view>

// The descriptions and the effects as JSON (UTF-8, keys in a fixed order),
// for a front end that reads the exercise across a language boundary, and
// for the test that compares two builds of it.
namespace exercise {

std::string windowJson(const WindowSpec &window);
std::string messageBoxJson(const MessageBoxSpec &box);
// The operations of an event, in order, as an array of objects (json.md).
std::string operationsJson(const Operations &operations);
// One of them as an object: what tells two operations apart.
std::string operationJson(const Operation &operation);
std::string panelJson(const PanelDescription &panel);
std::string lookJson(const Look &look);
// Names as an array of strings.
std::string namesJson(std::span<const std::string_view> names);
// Values of a learning management system's data model to set, in order, as
// an array of [element, value] pairs.
std::string scormValuesJson(const ScormValues &values);
// What a call with a name that names nothing answers: {"error": message}.
std::string errorJson(std::string_view message);
std::string pageJson(const PageDescription &page);

} // namespace exercise
