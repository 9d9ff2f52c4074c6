// The words of a PDF file with their boxes in points, as poppler's pdftotext reads them: the
// tests' view of a printed page, independent of the program that drew it.
#pragma once

#include <QList>
#include <QString>

namespace orvik::testing {

struct PdfWord {
  QString text;
  double xMin = 0;
  double yMin = 0;  // top of the font's box, from the top of the page
  double xMax = 0;
  double yMax = 0;
};

struct PdfPage {
  double width = 0;  // points
  double height = 0;
  QList<PdfWord> words;

  // Whether the page holds this run of words, one after another on a line.
  bool contains(const QString& phrase) const;
  // `count` words of a line, the first with its top-left corner within `tolerance` of (x, y)
  // (or up to `lead` further right, for a text that begins with blanks); joined by blanks,
  // empty when no word starts there.
  QString wordsAt(double x, double y, int count, double tolerance = 0.6, double lead = 0) const;
  // Where the ink of those words ends (the right edge of the last one); NaN when none starts
  // there.
  double wordsEnd(double x, double y, int count, double tolerance = 0.6) const;
  // The word on the line at y whose middle is within `tolerance` of x.
  QString wordCentredAt(double x, double y, double tolerance = 0.8) const;
};

// Every page of a PDF file; none when pdftotext could not read it (a failed expectation says
// why).
QList<PdfPage> ReadPdfPages(const QString& file);

}  // namespace orvik::testing
