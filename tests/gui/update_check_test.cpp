// The update check against a real HTTPS server on this machine (never the network): the
// client's answers for the server's answers, TLS versions, certificate checks, a refused
// connection and a server that never answers; then the check as the user meets it, at
// start-up and from the about box.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QTimer>
#include <cstdlib>

#include "app/commands/tool_commands.h"
#include "gui/https_test_server.h"
#include "gui/window_fixture.h"
#include "i18n/update_texts.h"
#include "support/case_names.h"
#include "tools/about_box.h"
#include "tools/update_client.h"
#include "tools/version_window.h"

namespace orvik::testing {
namespace {
using testing::PrintTo;

const TestCertificate& Certificate() {
  const TestCertificate& c = LocalCertificate();
  EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
  return c;
}

QString Fetch(const QString& url, bool trusted = true, int timeoutMs = 3000) {
  UpdateClient::Options options;
  options.url = url;
  options.timeoutMs = timeoutMs;
  if (trusted) options.extraAuthorities = {Certificate().certificate};
  return UpdateClient(options).GetLatestVersion();
}

QByteArray Ok(const QByteArray& body) {
  return HttpResponse(200, "OK", body);
}

struct AnswerCase {
  const char* name;
  QByteArray response;
  QString expected;
};

class ClientAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ClientAnswers, FirstLineOrError) {
  HttpsTestServer server(Certificate(), GetParam().response);
  EXPECT_EQ(Fetch(server.url()), GetParam().expected);
  EXPECT_EQ(server.connections(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Server, ClientAnswers,
    ::testing::Values(
        AnswerCase{"NewerWithFurtherLines", Ok("3.1.0\r\nnotes\r\n"), "3.1.0"},
        AnswerCase{"OneLineWithoutEnd", Ok("3.0.4"), "3.0.4"},
        AnswerCase{"LineFeedOnly", Ok("3.1.0\nnotes\n"), "3.1.0"}, AnswerCase{"Empty", Ok(""), ""},
        // The server's text as one short printable line, markup and all.
        AnswerCase{"Markup", Ok("<b>3.1</b><img src=x>\r\n"), "<b>3.1</b><img src=x>"},
        AnswerCase{"ControlsAndOverrides", Ok("3.1\x1b[2J\xe2\x80\xae!\r\n"), "3.1?[2J?!"},
        AnswerCase{"Long", Ok(QByteArray(60000, 'W')), QString(40, 'W') + QChar(0x2026)},
        AnswerCase{"NotFound", HttpResponse(404, "Not Found", "nothing here"), "Error: Not Found"},
        AnswerCase{"ServerError", HttpResponse(500, "Internal Server Error", ""),
                   "Error: Internal Server Error"}),
    testing::CaseName());

TEST(UpdateClient, SpeaksTls12AndTls13) {
  for (QSsl::SslProtocol protocol : {QSsl::TlsV1_2, QSsl::TlsV1_3}) {
    HttpsTestServer server(Certificate(), Ok("3.1.0\r\n"), protocol);
    EXPECT_EQ(Fetch(server.url()), "3.1.0") << protocol;
  }
}

TEST(UpdateClient, AServerWithoutATrustedCertificateIsNotAsked) {
  HttpsTestServer server(Certificate(), Ok("3.1.0\r\n"));
  const QString answer = Fetch(server.url(), false);
  EXPECT_TRUE(answer.startsWith("Error:")) << answer.toStdString();
  EXPECT_EQ(server.connections(), 0);  // no request went out
}

TEST(UpdateClient, ARefusedConnectionIsAnError) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  const QString answer = Fetch(QString("https://127.0.0.1:%1/download/version.txt").arg(port));
  EXPECT_TRUE(answer.startsWith("Error:")) << answer.toStdString();
}

TEST(UpdateClient, OnlyHttpsAddressesAreAsked) {
  HttpsTestServer server(Certificate(), Ok("3.1.0\r\n"));
  QString url = server.url();
  url.replace("https:", "http:");
  EXPECT_TRUE(Fetch(url).startsWith("Error:"));
  EXPECT_EQ(server.connections(), 0);
}

TEST(UpdateClient, AnAnswerLongerThanAVersionFileIsRefused) {
  HttpsTestServer server(Certificate(), Ok(QByteArray(1 << 20, 'x')));
  EXPECT_TRUE(Fetch(server.url()).startsWith("Error:"));
}

TEST(UpdateClient, AServerThatNeverAnswersEndsInTheTimeOutWhileWindowsKeepPainting) {
  auto server = HttpsTestServer::Silent();
  // Something the event loop runs while the check waits, as it paints the start-up window.
  bool ranWhileWaiting = false;
  QTimer::singleShot(50, [&] { ranWhileWaiting = true; });
  const QString answer = Fetch(server->url(), true, 400);
  EXPECT_TRUE(answer.startsWith("Error:no answer within")) << answer.toStdString();
  EXPECT_EQ(server->connections(), 1);
  EXPECT_TRUE(ranWhileWaiting);
}

TEST(UpdateClient, TheAddressComesFromTheEnvironmentOrTheWebSite) {
  const QByteArray saved = qgetenv(updates::kUrlVariable);
  qputenv(updates::kUrlVariable, "https://mirror.example/version.txt");
  EXPECT_EQ(UpdateClient::Default().url, "https://mirror.example/version.txt");
  qunsetenv(updates::kUrlVariable);
  EXPECT_EQ(UpdateClient::Default().url, updates::kLatestVersionUrl);
  qputenv(updates::kUrlVariable, saved);
  EXPECT_LE(UpdateClient::Default().timeoutMs, 5000);
}

// ---- the check as the user meets it ------------------------------------------------------

class UpdateCheck : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    savedUrl_ = qgetenv(updates::kUrlVariable);
  }
  void TearDown() override {
    WindowTest::TearDown();
    qputenv(updates::kUrlVariable, savedUrl_);
  }
  // A server announcing `body`, asked by the program and trusted for this test.
  void serve(const QByteArray& response) {
    server_ = std::make_unique<HttpsTestServer>(Certificate(), response);
    qputenv(updates::kUrlVariable, server_->url().toUtf8());
  }
  int asked() const { return server_->connections(); }

  // Answers the next version window: records its texts, ticks or unticks its box as asked
  // (nothing: leaves it), and closes it with OK or otherwise.
  void answerVersionWindow(std::optional<bool> tick, bool ok) {
    dialogs.dialogAnswers.push_back([this, tick, ok](QDialog& d) {
      auto& w = dynamic_cast<TfmVersion&>(d);
      shown.push_back(
          {w.currentVersionText(), w.latestVersionText(), w.downloadText(), w.doNotShowAgain()});
      if (tick) w.setDoNotShowAgain(*tick);
      return ok ? QDialog::Accepted : QDialog::Rejected;
    });
  }
  // Opens the about box and presses its check button, then OK.
  void checkFromAboutBox() {
    dialogs.dialogAnswers.push_front([](QDialog& about) {
      about.findChild<QPushButton*>("btCheckUpdates")->click();
      return QDialog::Accepted;
    });
    window->tools().about();
  }

  struct Shown {
    QString current, latest, download;
    bool ticked;
  };
  std::vector<Shown> shown;
  ScopedTrust trust_{Certificate().certificate};

 private:
  QByteArray savedUrl_;
  std::unique_ptr<HttpsTestServer> server_;
};

TEST_F(UpdateCheck, AtStartUpOnlyWhenSwitchedOn) {
  serve(Ok("3.1.0\r\n"));
  start();
  EXPECT_EQ(asked(), 0);
  EXPECT_TRUE(dialogs.executed.isEmpty());
  // The about box's switch, kept in the settings file, turns it on for the next start.
  dialogs.dialogAnswers.push_back([](QDialog& about) {
    about.findChild<QCheckBox*>("CbAutoCheckUpdates")->click();
    return QDialog::Accepted;
  });
  window->tools().about();
  EXPECT_TRUE(app->updates.AutoCheckUpdates);
  window.reset();
  answerVersionWindow(std::nullopt, true);
  start();
  EXPECT_EQ(asked(), 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].current, "Your current ORVIK version is 3.0.4");
  EXPECT_EQ(shown[0].latest, "The latest ORVIK version is 3.1.0");
  EXPECT_EQ(shown[0].download,
            QString("Please download the latest version from \n") + updates::kProductWebSite);
  EXPECT_FALSE(shown[0].ticked);
}

TEST_F(UpdateCheck, TickingTheBoxSilencesThatVersionUntilANewerOne) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  serve(Ok("3.1.0\r\n"));
  answerVersionWindow(true, true);
  start();
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");
  window.reset();  // writes the settings
  start();
  EXPECT_EQ(asked(), 2);
  EXPECT_EQ(shown.size(), 1u);  // silent about 3.1.0
  window.reset();
  serve(Ok("3.1.1\r\n"));
  answerVersionWindow(std::nullopt, true);
  start();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");  // box left unticked
}

TEST_F(UpdateCheck, TheRunningVersionIsNewsOnlyOnRequest) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  serve(Ok("3.0.4\r\nrelease notes\r\n"));
  start();
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(shown.empty());
  answerVersionWindow(std::nullopt, true);
  checkFromAboutBox();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].latest, "The latest ORVIK version is 3.0.4");
  EXPECT_EQ(shown[0].download, "");
  EXPECT_EQ(dialogs.executed, QStringList({"TfmAbout", "TfmVersion"}));
}

// The version is the first line whatever ends it, and the window compares what it keeps.
TEST_F(UpdateCheck, ALineEndingInLineFeedOnlyIsTheVersionLine) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  serve(Ok("3.0.4\n"));
  start();  // the running version: nothing to tell
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(shown.empty());
  window.reset();
  serve(Ok("3.1.0\nrelease notes\n"));
  answerVersionWindow(true, true);
  start();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].latest, "The latest ORVIK version is 3.1.0");
  window.reset();  // writes the settings
  start();
  EXPECT_EQ(asked(), 2);
  EXPECT_EQ(shown.size(), 1u);  // silenced, as the user asked
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");
}

// Whatever the server sends is shown as plain text on one short line, in a window that fits
// on the screen.
TEST_F(UpdateCheck, TheServersTextIsPlainTextAndTheWindowFitsTheScreen) {
  serve(
      Ok("<h1 style='color:red'>URGENT: install</h1><a href='https://x'>"
         "<img src='https://127.0.0.1:1/i.png'></a>" +
         QByteArray(60000, 'W') + "\r\n"));
  start();
  QStringList texts;
  std::vector<Qt::TextFormat> formats;
  int width = 0;
  dialogs.dialogAnswers.push_back([&](QDialog& d) {
    for (const QLabel* label : d.findChildren<QLabel*>()) {
      texts.append(label->text());
      formats.push_back(label->textFormat());
    }
    width = d.width();
    return QDialog::Accepted;
  });
  checkFromAboutBox();
  ASSERT_EQ(formats.size(), 3u);
  for (const Qt::TextFormat format : formats) EXPECT_EQ(format, Qt::PlainText);
  EXPECT_TRUE(
      texts.contains("The latest ORVIK version is <h1 style='color:red'>URGENT: install"
                     "</h" +
                     QString(QChar(0x2026))))
      << texts.join('|').toStdString();
  EXPECT_GT(width, 0);
  EXPECT_LE(width, window->screen()->availableGeometry().width());
}

// A notice longer than any the check makes still gives a window no wider than the screen,
// with its OK button on it.
TEST(VersionWindow, NeverWiderThanTheScreen) {
  updates::VersionNotice notice;
  notice.currentVersion = "Your current ORVIK version is 3.0.4";
  notice.latestVersion = "The latest ORVIK version is " + std::string(60000, 'W');
  notice.running = "3.0.4";
  notice.latest = std::string(60000, 'W');
  TfmVersion version(notice);
  const QRect screen = version.screen()->availableGeometry();
  EXPECT_LE(version.width(), screen.width());
  EXPECT_LE(version.height(), screen.height());
  const QPushButton* ok = version.findChild<QPushButton*>("OKButton");
  version.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&version));
  EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())))
      << ok->mapToGlobal(QPoint(0, 0)).x();
}

// At start-up a check without an answer stays silent; the user who asked is told, in the
// window's language.
TEST_F(UpdateCheck, NoAnswerIsToldOnlyToTheUserWhoAsked) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  serve(HttpResponse(404, "Not Found", ""));
  start();
  EXPECT_TRUE(dialogs.messages.isEmpty());
  checkFromAboutBox();
  EXPECT_EQ(asked(), 2);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(dialogs.executed, QStringList({"TfmAbout"}));
  EXPECT_EQ(dialogs.messages,
            QStringList({"The update server could not be reached. Please try again later."}));
}

TEST_F(UpdateCheck, AnUnreachableServerIsToldInTheWindowsLanguage) {
  writeIni("[Settings]\nLanguage=2\n");
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const QByteArray url =
      QString("https://127.0.0.1:%1/download/version.txt").arg(probe.serverPort()).toUtf8();
  probe.close();
  qputenv(updates::kUrlVariable, url);
  start();
  checkFromAboutBox();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_EQ(dialogs.messages[0], i18n::UpdateServerUnreachable(Language::Deutsch));
  EXPECT_TRUE(dialogs.messages[0].startsWith("Der Update-Server"))
      << dialogs.messages[0].toStdString();
}

TEST_F(UpdateCheck, OnRequestTheBoxFollowsAndSetsTheIgnoredVersion) {
  writeIni("[Settings]\nAutoCheckUpdatesIgnoreVersion=3.1.0\n");
  serve(Ok("3.1.0\r\n"));
  start();
  // Shown ticked, because 3.1.0 is the ignored version; unticking with OK forgets it.
  answerVersionWindow(false, true);
  checkFromAboutBox();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].ticked);
  EXPECT_EQ(shown[0].download,
            QString("Please download the latest version from ") + updates::kProductWebSite);
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "");
  // Ticking and closing otherwise than with OK changes nothing.
  answerVersionWindow(true, false);
  checkFromAboutBox();
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "");
  answerVersionWindow(true, true);
  checkFromAboutBox();
  EXPECT_EQ(app->updates.AutoCheckUpdatesIgnoreVersion, "3.1.0");
}

TEST_F(UpdateCheck, AnUnreachableServerLetsTheWindowStart) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const QByteArray url =
      QString("https://127.0.0.1:%1/download/version.txt").arg(probe.serverPort()).toUtf8();
  probe.close();
  qputenv(updates::kUrlVariable, url);
  start();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialogs.executed.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(UpdateCheck, AServerThatNeverAnswersDelaysTheStartOnlyUntilTheTimeOut) {
  writeIni("[Settings]\nAutoCheckUpdates=1\n");
  auto silent = HttpsTestServer::Silent();
  qputenv(updates::kUrlVariable, silent->url().toUtf8());
  start();  // returns once the check has given up
  EXPECT_EQ(silent->connections(), 1);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialogs.executed.isEmpty());
  EXPECT_TRUE(dialogs.errors.isEmpty());
}

}  // namespace
}  // namespace orvik::testing
