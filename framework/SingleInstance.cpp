#include "framework/SingleInstance.h"

#include "framework/Application.h"
#include "framework/OpenDocument.h"
#include "framework/PrivateFolder.h"
#include "framework/Runtime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

namespace fw {

namespace {

constexpr int kConnectTimeout = 1000;
constexpr int kAnswerTimeout = 5000;
const char kTaken = '1';

QPointer<QLocalServer> server;

// A launch's files: the payload's length (4 bytes, big-endian), then the
// absolute paths in UTF-8, each ended by a NUL.
QByteArray Message(const QStringList& files) {
    QByteArray payload;
    for (const QString& file : files)
        payload += file.toUtf8() + '\0';
    QByteArray length(4, '\0');
    qToBigEndian(quint32(payload.size()), length.data());
    return length + payload;
}

// The files of a payload; false when it is no list of absolute paths.
bool ReadFiles(const QByteArray& payload, QStringList& files) {
    if (!payload.isEmpty() && !payload.endsWith('\0')) return false;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(payload);
    if (utf8.hasError()) return false;
    files = text.split(QChar(0), Qt::SkipEmptyParts);
    for (const QString& file : files)
        if (!file.startsWith('/')) return false;
    return true;
}

// One launch's connection to the running instance. It is dropped when it
// announces more than HandOverMessageLimit, stays silent for
// HandOverIdleTime, or sends no list of files.
class HandOverReader : public QObject {
  public:
    explicit HandOverReader(QLocalSocket* socket) : QObject(socket), socket_(socket) {
        idle_.setSingleShot(true);
        idle_.setInterval(HandOverIdleTime);
        connect(&idle_, &QTimer::timeout, this, &HandOverReader::Drop);
        connect(socket, &QLocalSocket::readyRead, this, &HandOverReader::Read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        idle_.start();
        if (socket->bytesAvailable() > 0) Read();
    }

  private:
    void Read() {
        idle_.start();
        if (length_ < 0 && socket_->bytesAvailable() >= 4) {
            const QByteArray head = socket_->read(4);
            const quint32 length = qFromBigEndian<quint32>(head.constData());
            if (length > quint32(HandOverMessageLimit)) return Drop();
            length_ = qint64(length);
        }
        if (length_ < 0 || socket_->bytesAvailable() < length_) return;
        QStringList files;
        if (!ReadFiles(socket_->read(length_), files)) return Drop();
        idle_.stop();
        socket_->write(&kTaken, 1);
        socket_->flush();
        socket_->disconnectFromServer();
        for (const QString& file : files)
            OpenDocument(file);
    }
    void Drop() {
        idle_.stop();
        socket_->abort();
        socket_->deleteLater();
    }

    QLocalSocket* socket_;
    QTimer idle_;
    qint64 length_ = -1;
};

void Listen(const QString& name) {
    server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by an instance that ended without closing it.
        QLocalServer::removeServer(name);
        server->listen(name);
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            new HandOverReader(socket);
    });
}

// A later launch: true when a running instance took the files.
bool HandOver(const QString& name, const QStringList& files, bool& instanceAnswered) {
    QLocalSocket socket;
    socket.connectToServer(name);
    instanceAnswered = socket.waitForConnected(kConnectTimeout);
    if (!instanceAnswered) return false;
    const QByteArray message = Message(files);
    if (message.size() - 4 > HandOverMessageLimit) return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kAnswerTimeout)) return false;
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(kAnswerTimeout)) return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

} // namespace

QString SingleInstanceName() {
    const QString folder = PrivateFolderPath();
    if (folder.isEmpty()) return QString();
    FolderItemPtr executable = ExecutableFile();
    const QByteArray path = executable ? executable->NativePath().toUtf8() : QByteArray();
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex();
    return folder + "/instance-" + QString::fromLatin1(digest.left(16));
}

bool BecomeSingleInstance() {
    const QString name = SingleInstanceName();
    // Without a private place there is no hand-over: this process runs on its own.
    if (name.isEmpty()) return true;
    bool instanceAnswered = false;
    if (HandOver(name, DocumentsAtStart(), instanceAnswered)) {
        ForgetDocumentsAtStart();
        return false;
    }
    // An instance that accepts the connection but takes nothing keeps its
    // socket; this process then runs on its own.
    if (!instanceAnswered) Listen(name);
    return true;
}

void EndSingleInstance() {
    delete server;
}

} // namespace fw
