// The local HTTPS server of the update check's tests.
#include "gui/https_test_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace orvik::testing {

const TestCertificate& LocalCertificate() {
  // The lambda runs once, on the first call, and the static keeps its result for the whole run, an
  // error included. Later tests therefore see the same failure without calling openssl again.
  static const TestCertificate made = [] {
    TestCertificate c;
    QTemporaryDir dir;
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", "key.pem", "-out", "cert.pem", "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    // Waits at most 30 seconds. A timeout, a crash or a nonzero exit code leaves the certificate
    // null and puts openssl's error string and standard error into error.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
      c.error = QStringLiteral("openssl could not make a certificate: ") + openssl.errorString() +
                QString::fromLocal8Bit(openssl.readAllStandardError());
      return c;
    }
    // Both files are read inside the lambda, because the QTemporaryDir removes its folder when it
    // goes out of scope at the lambda's end.
    QFile cert(dir.filePath(QStringLiteral("cert.pem")));
    QFile key(dir.filePath(QStringLiteral("key.pem")));
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) {
      c.error = QStringLiteral("the certificate files could not be read");
      return c;
    }
    c.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
    c.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
    if (c.certificate.isNull() || c.key.isNull()) c.error = QStringLiteral("unreadable PEM");
    return c;
  }();
  return made;
}

// Content-Length is the body size in bytes. For example, a body of "3.1" gives "Content-Length:
// 3".
QByteArray HttpResponse(int status, const QByteArray& reason, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

class HttpsTestServer::Thread : public QThread {
 public:
  const TestCertificate* certificate = nullptr;  // none: a plain TCP server that stays silent
  QByteArray response;
  QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater;
  // Released once the server is listening, so the constructors return only when port holds the
  // real port.
  QSemaphore ready;
  // Both counters are atomics because the server thread writes them while the test thread reads
  // them through port() and connections().
  std::atomic<quint16> port{0};
  std::atomic<int> connections{0};

 protected:
  // The server is made inside run, so it belongs to this thread and is served by the event loop
  // that exec starts. It is destroyed when exec returns after quit.
  void run() override {
    std::unique_ptr<QTcpServer> server;
    if (certificate) {
      auto tls = std::make_unique<QSslServer>();
      QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
      configuration.setLocalCertificate(certificate->certificate);
      configuration.setPrivateKey(certificate->key);
      configuration.setProtocol(protocol);
      configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
      tls->setSslConfiguration(configuration);
      server = std::move(tls);
    } else {
      server = std::make_unique<QTcpServer>();
    }
    QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(),
                     [this, s = server.get()] {
                       // Takes every pending socket in one pass and counts each one. Only a server
                       // with a certificate answers, so the silent server leaves its sockets open
                       // without a byte sent.
                       while (QTcpSocket* socket = s->nextPendingConnection()) {
                         ++connections;
                         if (certificate) Answer(socket);
                       }
                     });
    // Port 0 lets the system choose a free port, which is read back right after.
    server->listen(QHostAddress::LocalHost, 0);
    port = server->serverPort();
    ready.release();
    exec();
  }

 private:
  // Reads the request head, sends the response and closes.
  void Answer(QTcpSocket* socket) {
    // The buffer is shared through the lambda, so bytes add up across readyRead calls. The
    // response goes out only once the blank line that ends the request head has arrived, and
    // disconnectFromHost closes after the pending data is written.
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
      request->append(socket->readAll());
      if (!request->contains("\r\n\r\n")) return;
      socket->write(response);
      socket->disconnectFromHost();
    });
    // Each socket deletes itself once the client or the server has closed the connection.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
};

HttpsTestServer::HttpsTestServer() : thread_(std::make_unique<Thread>()) {}

// Builds the thread object through the private constructor, then fills its fields before start, so
// run sees them without any locking.
HttpsTestServer::HttpsTestServer(const TestCertificate& certificate, QByteArray response,
                                 QSsl::SslProtocol protocol)
    : HttpsTestServer() {
  thread_->certificate = &certificate;
  thread_->response = std::move(response);
  thread_->protocol = protocol;
  thread_->start();
  thread_->ready.acquire();
}

std::unique_ptr<HttpsTestServer> HttpsTestServer::Silent() {
  std::unique_ptr<HttpsTestServer> server(new HttpsTestServer());
  server->thread_->start();
  server->thread_->ready.acquire();
  return server;
}

HttpsTestServer::~HttpsTestServer() {
  // Ends the thread's event loop and waits for it, so the server and its sockets are gone before
  // thread_ is freed.
  thread_->quit();
  thread_->wait();
}

quint16 HttpsTestServer::port() const {
  return thread_->port;
}

QString HttpsTestServer::url() const {
  return QStringLiteral("https://127.0.0.1:%1/download/version.txt").arg(port());
}

int HttpsTestServer::connections() const {
  return thread_->connections;
}

ScopedTrust::ScopedTrust(const QSslCertificate& certificate)
    : previous_(QSslConfiguration::defaultConfiguration()) {
  // Copies the current default, adds the certificate as a CA and installs the copy. The destructor
  // puts back exactly the configuration kept in previous_.
  QSslConfiguration trusting = previous_;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
}

ScopedTrust::~ScopedTrust() {
  QSslConfiguration::setDefaultConfiguration(previous_);
}

}  // namespace orvik::testing
