// The network side of the update check: fetches the latest-version file over HTTPS (TLS 1.2
// or newer, the server's certificate verified) and answers its version text (the first line,
// trimmed, printable and short: updates::VersionText), or a text that starts with "Error". It waits
// for the answer in an event loop of its own that lets windows paint but takes no user input, and
// never longer than the time-out.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include "settings/update_check.h"

namespace orvik {

class UpdateClient {
 public:
  struct Options {
    QString url;  // must be an https address
    int timeoutMs = updates::kTimeoutMs;
    // Authorities trusted beyond those of the system (a test server's own certificate).
    QList<QSslCertificate> extraAuthorities;
  };
  // The address from the environment (ORVIK_UPDATE_URL) or the product's web site.
  static Options Default();

  explicit UpdateClient(Options options);

  // The file's updates::VersionText; "Error: " and the status text when the server answers with
  // a status outside 200 to 299; "Error:" and the reason when the request fails (no
  // network, name not resolved, TLS failure, no answer within the time-out).
  QString GetLatestVersion();

 private:
  Options options_;
};

}  // namespace orvik
