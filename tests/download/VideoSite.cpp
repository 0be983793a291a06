#include "VideoSite.h"

#include "shell/Settings.h"

QByteArray HttpAnswer(const QByteArray& statusLine, const QByteArray& body,
                      const QByteArray& headers, bool contentLength) {
    QByteArray answer = "HTTP/1.0 " + statusLine + "\r\n" + headers;
    // Content-Length counts only the body; without it the body ends when the connection does.
    if (contentLength) answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return answer + "\r\n" + body;
}

QByteArray VideoSite::Page(const QByteArray& title, const QByteArray& token) {
    // The token sits in the quoted "t" value, after the fixed video_id "abc".
    return "<html><head><title>" + title +
           "</title></head><body><script>var swfArgs = {\"video_id\": \"abc\", \"t\": \"" + token +
           "\", \"hl\": \"en\"};</script></body></html>";
}

QByteArray VideoSite::Redirect() {
    return HttpAnswer("303 See Other", "", "Location: " + FileLocation() + "\r\n");
}

VideoSite::VideoSite() {
    page = [](ServerConnection& c) { c.Send(HttpAnswer("200 OK", Page("Clip", "TOKEN"))); };
    redirect = [](ServerConnection& c) { c.Send(Redirect()); };
    file = [this](ServerConnection& c) { c.Send(HttpAnswer("200 OK", video)); };
    server_ = std::make_unique<LoopbackServer>([this](ServerConnection& c) { Serve(c); });
    server_->ServeHost(videoSiteHost);
}

VideoSite::~VideoSite() {
    OpenGate();
    server_.reset();
}

void VideoSite::Serve(ServerConnection& connection) {
    // The target is recorded before routing, so requests that get the 404 also appear in
    // Targets().
    const QByteArray target = RequestTarget(connection.ReadRequest());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        targets_ << target;
    }
    if (target.startsWith("/watch"))
        page(connection);
    else if (target.startsWith("/get_video"))
        redirect(connection);
    else if (target.startsWith("/files/"))
        file(connection);
    else
        connection.Send(HttpAnswer("404 Not Found", "no such page"));
}

QList<QByteArray> VideoSite::Targets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
}

void VideoSite::WaitAtGate() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate returns at once if the gate is already open and also covers spurious wakeups.
    gate_.wait(lock, [this] { return open_; });
}

void VideoSite::OpenGate() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the lock so a waiter cannot miss the notify.
        open_ = true;
    }
    gate_.notify_all();
}
