// The program's help: HTML pages installed with it (share/orvik/help beside its bin folder,
// and at the same place in the build tree, so that they are found when running uninstalled),
// and the help contexts that lead from a control to its topic.
#pragma once

#include <QString>
#include <QUrl>
#include <span>

#include "model/orvik_types.h"

class QWidget;

namespace orvik::help {

// The start page's context, that of the help button.
inline constexpr int kStartContext = 10;

struct ControlContext {
  const char* window;  // objectName of the window that holds the control
  const char* objectName;
  int context;
};
struct Topic {
  int context;
  const char* page;  // file name, with an anchor where the topic is part of a page
};
std::span<const ControlContext> ControlContexts();
std::span<const Topic> Topics();

// The folder that holds the pages, looked for beside the program; empty when none does.
QString Folder();
// The context of a control: its own, else that of the nearest control or window around it
// that has one; kStartContext when none has.
int ContextOf(const QWidget* widget);
// The page of a context (the start page for one without a topic).
QString PageOf(int context);
// The folder beside the English pages that holds a language's pages ("fr"); empty for
// English.
QString LanguageFolder(Language language);
// The page as a local file address, in the language's folder where the page has been
// translated (else the English page); invalid when the pages are not found. Without a
// language, in the language last applied to the windows.
QUrl TopicUrl(int context, Language language);
QUrl TopicUrl(int context);

}  // namespace orvik::help
