#pragma once
// Starts the program in the test process as its start-up routine does, without
// entering the event loop, and gives access to its windows.
#include "mainwindow/Window1.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QtTest/QTest>
#include <functional>
#include <memory>

// Runs the start-up routine: file types, application object, main window.
std::shared_ptr<ui::Window1> StartVexaro();

// Processes events until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);
