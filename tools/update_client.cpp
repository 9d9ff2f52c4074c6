// The HTTPS request of the update check.
#include "update_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

namespace orvik {
namespace {

// The file holds one line; a server that sends more than this is not the one we mean.
constexpr qint64 kMaxBodyBytes = 64 * 1024;

}  // namespace

UpdateClient::Options UpdateClient::Default() {
  Options options;
  // getenv answers null when the variable is unset. LatestVersionUrl receives that null and must
  // choose the address itself.
  options.url =
      QString::fromStdString(updates::LatestVersionUrl(std::getenv(updates::kUrlVariable)));
  return options;
}

UpdateClient::UpdateClient(Options options) : options_(std::move(options)) {}

QString UpdateClient::GetLatestVersion() {
  const QUrl url(options_.url);
  // Checked before any network activity. A malformed or non-https address is answered as an Error
  // text.
  if (!url.isValid() || url.scheme() != QLatin1String("https")) {
    return QStringLiteral("Error:not an https address: ") + options_.url;
  }
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setProtocol(QSsl::TlsV1_2OrLater);
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!options_.extraAuthorities.isEmpty()) tls.addCaCertificates(options_.extraAuthorities);
  request.setSslConfiguration(tls);
  // NoLessSafeRedirectPolicy refuses redirects from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orvik"));

  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  bool timedOut = false;
  bool tooLong = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  // Both the time-out and the size limit abort the reply. The reply then finishes and quits the
  // loop, and the flags record which of them ended it.
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
    // received counts body bytes so far. Beyond 65536 the download stops.
    if (received > kMaxBodyBytes) {
      tooLong = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(options_.timeoutMs);
  // A reply that has already finished would send no further finished signal, so the loop is not
  // entered.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  QString answer;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // An abort also sets the reply's error, so the flags are checked first to report the real
  // reason. A status outside 200–299 comes before the generic network error.
  if (timedOut) {
    // Example: a timeoutMs of 5000 gives "no answer within 5 s".
    answer = QStringLiteral("Error:no answer within %1 s").arg(options_.timeoutMs / 1000.0);
  } else if (tooLong) {
    answer = QStringLiteral("Error:the answer is longer than a version file");
  } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
    answer = QStringLiteral("Error: ") +
             reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  } else if (reply->error() != QNetworkReply::NoError) {
    answer = QStringLiteral("Error:") + reply->errorString();
  } else {
    answer = QString::fromStdString(updates::VersionText(reply->readAll().toStdString()));
  }
  // The reply is deleted here, before the manager that made it goes out of scope.
  delete reply;
  return answer;
}

}  // namespace orvik
