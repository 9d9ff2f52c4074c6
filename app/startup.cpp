// Start-up in its order: state and configuration, start-up window, main window, loop.
#include "startup.h"

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "app/app_context.h"
#include "app/document/document.h"
#include "app/window/artwork.h"
#include "app/window/main_window.h"
#include "app/window/splash_window.h"
#include "app/window/user_dialogs.h"

namespace orvik {

void ReadConfiguration(AppContext& app, UserDialogs& dialogs) {
  // Settings that cannot be kept are no reason not to work: this run uses what it has.
  if (const std::optional<std::string> problem = app.configuration.ReadIniFile()) {
    dialogs.errorBox(nullptr, QString::fromStdString(*problem));
  }
}

int RunOrvik(int argc, char** argv) {
  QApplication application(argc, argv);
  // The window's class (WM_CLASS "orvik", "orvik") is the application name: the launcher's
  // StartupWMClass names it, so that docks match the window to the launcher. Window titles
  // end with the display name ("lecture_hall.abs — Orvik").
  QApplication::setApplicationName(QStringLiteral("orvik"));
  QApplication::setApplicationDisplayName(QStringLiteral("Orvik"));
  QApplication::setOrganizationName(QStringLiteral("Tavrenor"));
  // Docks and task bars match the window to the installed launcher by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("com.tavrenor.Orvik"));
  QApplication::setWindowIcon(artwork::ProgramIcon());
  QtUserDialogs dialogs;

  std::unique_ptr<AppContext> app;
  std::unique_ptr<Document> document;
  std::unique_ptr<MainWindow> window;
  try {
    app = std::make_unique<AppContext>();
    auto* splash = new TfmSplash;
    splash->updateText(QStringLiteral("Starting..."));
    splash->show();
    QApplication::processEvents();
    ReadConfiguration(*app, dialogs);
    QApplication::processEvents();
    document = std::make_unique<Document>(app->state);
    window = std::make_unique<MainWindow>(*app, *document, dialogs, MainWindow::Options{});
    window->setSplash(splash);
  } catch (const std::exception& e) {
    dialogs.errorBox(nullptr, QString::fromStdString(e.what()));
    return 1;
  }
  window->show();
  const int status = QApplication::exec();
  window.reset();  // writes the configuration
  return status;
}

}  // namespace orvik
