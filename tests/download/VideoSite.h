#pragma once
// A loopback server that plays the video site: the video page, the /get_video
// redirect and the video file, each answer replaceable by a test. It records
// the request targets in the order they came.
#include "support/LoopbackServer.h"

#include <QByteArray>
#include <QList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class VideoSite {
  public:
    using Answer = std::function<void(ServerConnection&)>;

    // The page's title is placed between <title> and </title> as given.
    static QByteArray Page(const QByteArray& title, const QByteArray& token);
    // "303 See Other" to the file on this site.
    static QByteArray Redirect();
    static QByteArray FileLocation() { return "http://www.youtube.com/files/clip.flv"; }

    VideoSite();
    ~VideoSite();

    // Answers for targets beginning "/watch", "/get_video" and "/files/".
    Answer page, redirect, file;
    // The body that the default file answer sends, with a Content-length.
    QByteArray video = "FLV\x01 not really a video, but bytes all the same";

    QList<QByteArray> Targets() const;
    // A gate that an answer may wait at until the test opens it.
    void WaitAtGate();
    void OpenGate();

  private:
    void Serve(ServerConnection& connection);
    mutable std::mutex mutex_;
    std::condition_variable gate_;
    bool open_ = false;
    QList<QByteArray> targets_;
    std::unique_ptr<LoopbackServer> server_;
};

// A whole answer: the status line and headers, then the body.
QByteArray HttpAnswer(const QByteArray& statusLine, const QByteArray& body,
                      const QByteArray& headers = "", bool contentLength = true);
