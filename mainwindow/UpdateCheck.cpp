#include "framework/ShowURL.h"
#include "framework/Text.h"
#include "mainwindow/Window1.h"
#include "shell/App.h"
#include "shell/Settings.h"

namespace ui {

namespace {

// The update file is a version number and an address, and no web address need
// be longer than 8000 bytes to be taken: a larger answer is no update file and
// is not read further.
constexpr int64_t kUpdateFileLimit = 8 * 1024;

// The answer comes over plain HTTP, so anyone on the way can write it: only a
// web address may be offered.
bool IsWebAddress(const QString& address) {
    const QString scheme = fw::URLScheme(address);
    return scheme.isEmpty() || scheme == "http" || scheme == "https";
}

} // namespace

void Window1::thrUpdate_Run() {
    HTTP->SetPageLimit(kUpdateFileLimit);
    HTTP->Get(makerWebHost + "/updates/vxrmac.txt");
}

void Window1::HTTP_PageReceived(const QString&, int, const fw::InternetHeaders&,
                                const QString& content) {
    const auto app = ::App();
    const QString running = fw::CStr(static_cast<long long>(app->MajorVersion())) +
                            fw::CStr(static_cast<long long>(app->MinorVersion())) +
                            fw::CStr(static_cast<long long>(app->BugVersion()));
    const int32_t current = int32_t(fw::Val(running));
    const int32_t offered = int32_t(fw::Val(fw::Left(content, 3)));
    const QString address = fw::Right(content, fw::Len(content) - 3);

    if (current < offered) {
        if (!IsWebAddress(address)) return HTTP_Error(0);
        btnUpdate->SetHelpTag(address);
        btnUpdate->SetEnabled(true);
        btnUpdate->SetBold(true);
    } else {
        btnUpdate->SetCaption("Updated");
        btnUpdate->SetHelpTag("No new updates.");
    }
}

void Window1::HTTP_Error(int) {
    btnUpdate->SetItalic(true);
    btnUpdate->SetHelpTag("Could not check for updates.");
}

void Window1::btnHelp_Action() {
    fw::ShowURL(makerWebHost + "/vexaro.htm#help");
}

void Window1::btnUpdate_Action() {
    fw::ShowURL(btnUpdate->HelpTag());
}

} // namespace ui
