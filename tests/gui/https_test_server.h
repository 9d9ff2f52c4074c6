// A local HTTPS server for the update check's tests, in a thread of its own so that it
// answers whatever the thread under test is doing. It gives every request one fixed
// response, or accepts connections and never answers. Its certificate is self-signed for
// 127.0.0.1, made for the test run with the openssl command; a test trusts it explicitly.
#pragma once

#include <QByteArray>
#include <QSsl>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <memory>

namespace orvik::testing {

struct TestCertificate {
  QSslCertificate certificate;
  QSslKey key;
  QString error;  // why none could be made (the certificate is then null)
};
// Made once per run.
const TestCertificate& LocalCertificate();

// A complete HTTP/1.1 response that closes the connection.
QByteArray HttpResponse(int status, const QByteArray& reason, const QByteArray& body);

class HttpsTestServer {
 public:
  // Answers every request with `response`, speaking the given TLS versions only.
  HttpsTestServer(const TestCertificate& certificate, QByteArray response,
                  QSsl::SslProtocol protocol = QSsl::TlsV1_2OrLater);
  // Accepts connections and never sends a byte (not even a TLS handshake).
  static std::unique_ptr<HttpsTestServer> Silent();
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  quint16 port() const;
  // https://127.0.0.1:<port>/download/version.txt
  QString url() const;
  // Connections accepted so far.
  int connections() const;

 private:
  HttpsTestServer();
  class Thread;
  std::unique_ptr<Thread> thread_;
};

// Trusts the certificate for as long as it lives, through the default TLS configuration that
// every request starts from; then puts the previous default back.
class ScopedTrust {
 public:
  explicit ScopedTrust(const QSslCertificate& certificate);
  ~ScopedTrust();

 private:
  QSslConfiguration previous_;
};

}  // namespace orvik::testing
