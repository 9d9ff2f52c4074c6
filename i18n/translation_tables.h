// The translation tables as data: per language an ordered list of entries, each naming a
// target (window, objectName, kind, index) and the text to give it.
#pragma once

#include <span>

#include "model/orvik_types.h"

namespace orvik::i18n {

enum class TargetKind {
  Variable,         // a localised text variable; object is its name
  Text,             // caption or text of a control (button, check box, label, group box)
  WindowTitle,      // a window's caption; object is the window itself
  Hint,             // tool tip of a button
  MenuCaption,      // text of a menu item
  TopMenu,          // title of the index-th top-level menu
  TabText,          // text of the index-th tab of a tab widget
  RadioItem,        // the index-th item of a radio group
  TabFontSize,      // point size of a tab widget's tab texts; text is the number
  ChartTitle,       // line 0 of a chart's title
  ChartLeftAxis,    // title of a chart's left axis
  ChartBottomAxis,  // title of a chart's bottom axis
  SeriesTitle,      // title of the index-th series of a chart
  ColumnTitle,      // title of the index-th column of a table
  ColumnToolTip,    // tool tip of the index-th column's title
  PageTitle,        // text of the tab that shows the page; object is the page
};

struct Entry {
  const char* window;  // objectName of the window ("" for variables)
  const char* object;  // objectName of the target within it
  TargetKind kind;
  int index;
  const char* text;  // UTF-8
};

std::span<const Entry> Table(Language language);

// The accessible names the program gives its controls for screen readers (they have no
// captions of their own to translate), keyed by the English name the control is made with,
// in the five languages in the order of Language.
struct AccessibleNameEntry {
  const char* english;
  const char* texts[kLanguageCount];
};
std::span<const AccessibleNameEntry> AccessibleNames();

}  // namespace orvik::i18n
