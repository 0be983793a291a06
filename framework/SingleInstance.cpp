#include "framework/SingleInstance.h"

#include "framework/Application.h"
#include "framework/OpenDocument.h"
#include "framework/Runtime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <unistd.h>

namespace fw {

namespace {

constexpr int kConnectTimeout = 1000;
constexpr int kAnswerTimeout = 5000;
const char kTaken = '1';

QPointer<QLocalServer> server;

// The running instance: reads each launch's list of files, answers and opens them.
void Receive(QLocalSocket* socket) {
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList files;
    in >> files;
    if (!in.commitTransaction()) return;
    socket->write(&kTaken, 1);
    socket->flush();
    socket->disconnectFromServer();
    for (const QString& file : files)
        OpenDocument(file);
}

void Listen(const QString& name) {
    server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by an instance that ended without closing it.
        QLocalServer::removeServer(name);
        server->listen(name);
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [socket] { Receive(socket); });
            if (socket->bytesAvailable() > 0) Receive(socket);
        }
    });
}

// A later launch: true when a running instance took the files.
bool HandOver(const QString& name, const QStringList& files, bool& instanceAnswered) {
    QLocalSocket socket;
    socket.connectToServer(name);
    instanceAnswered = socket.waitForConnected(kConnectTimeout);
    if (!instanceAnswered) return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << files;
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerTimeout)) return false;
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(kAnswerTimeout)) return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

} // namespace

QString SingleInstanceName() {
    FolderItemPtr executable = ExecutableFile();
    const QByteArray path = executable ? executable->NativePath().toUtf8() : QByteArray();
    const QByteArray digest = QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex();
    return QString("%1-%2-%3")
        .arg(RunningAppInfo().name.isEmpty() ? QString("app") : RunningAppInfo().name)
        .arg(getuid())
        .arg(QString::fromLatin1(digest.left(16)));
}

bool BecomeSingleInstance() {
    const QString name = SingleInstanceName();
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

} // namespace fw
