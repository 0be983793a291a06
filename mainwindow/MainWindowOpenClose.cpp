/*
 * On opening, sets appDir to the executable's path minus its name, in slash form, accepts drops of
 * the supported types, hides the advanced window and starts the update check; closing also closes
 * the advanced window.
 */
#include "engine/frmAdv.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"
#include "shell/App.h"
#include "shell/SupTypes.h"

namespace ui {

void Window1::Event_Open() {
    auto executable = fw::Deref(::App()->ExecutableFile());
    const QString p = executable.AbsolutePath();
    const QString n = executable.Name();
    appDir = fw::Left(p, fw::Len(p) - fw::Len(n));
    appDir = PosixPath(appDir);

    AcceptFileDrop(fw::Deref(SupTypes::SupportedTypes()).ToString());

    ::frmAdv()->SetVisible(false);

    thrUpdate->Start();

    ::App()->SetAutoQuit(true);
}

void Window1::Event_Close() {
    ::frmAdv()->Close();
}

} // namespace ui
