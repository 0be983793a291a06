// The single-instance getters: the open window of each class, made when none is.
#include "clipedit/frmCrop.h"
#include "clipedit/frmTrim.h"
#include "download/frmYouTube.h"
#include "engine/frmAdv.h"
#include "framework/WindowRegistry.h"
#include "mainwindow/Window1.h"
#include "mainwindow/frmAbout.h"

// _MakeDefaultView calls this at start-up to open the main window.
std::shared_ptr<ui::Window1> Window1() {
    return fw::SingleInstance<ui::Window1>("Window1.Window1");
}

std::shared_ptr<ui::frmAdv> frmAdv() {
    return fw::SingleInstance<ui::frmAdv>("frmAdv.frmAdv");
}

std::shared_ptr<ui::frmAbout> frmAbout() {
    return fw::SingleInstance<ui::frmAbout>("frmAbout.frmAbout");
}

// Each key has the form "Class.Class". The crop test finds the open crop window through the
// registry under this same key.
std::shared_ptr<ui::frmCrop> frmCrop() {
    return fw::SingleInstance<ui::frmCrop>("frmCrop.frmCrop");
}

std::shared_ptr<ui::frmTrim> frmTrim() {
    return fw::SingleInstance<ui::frmTrim>("frmTrim.frmTrim");
}

std::shared_ptr<ui::frmYouTube> frmYouTube() {
    return fw::SingleInstance<ui::frmYouTube>("frmYouTube.frmYouTube");
}
