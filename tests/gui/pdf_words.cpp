// Reading a PDF's words through pdftotext -bbox.
#include "gui/pdf_words.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace orvik::testing {

// The phrase is split on spaces, with empty pieces dropped, and must match consecutive words
// exactly and in order, so an empty phrase always matches, even on a page with no words.
bool PdfPage::contains(const QString& phrase) const {
  const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i + wanted.size() <= words.size(); ++i) {
    bool all = true;
    for (qsizetype k = 0; k < wanted.size() && all; ++k) all = words[i + k].text == wanted[k];
    if (all) return true;
  }
  return false;
}

namespace {

// The words of a line from the one whose corner is near (x, y), left to right.
QList<const PdfWord*> LineFrom(const QList<PdfWord>& words, double x, double y, double tolerance,
                               double lead) {
  // The start word is the leftmost one whose left edge lies from tolerance before x to tolerance
  // plus lead after it, and whose top is within tolerance of y.
  const PdfWord* first = nullptr;
  for (const PdfWord& w : words) {
    if (w.xMin >= x - tolerance && w.xMin <= x + tolerance + lead &&
        std::abs(w.yMin - y) <= tolerance && (!first || w.xMin < first->xMin)) {
      first = &w;
    }
  }
  QList<const PdfWord*> line;
  if (!first) return line;
  // Words whose tops are within half a unit of the start word's top count as the same line, and
  // only words from the start word rightwards are kept.
  for (const PdfWord& w : words) {
    if (std::abs(w.yMin - first->yMin) < 0.5 && w.xMin >= first->xMin) line.append(&w);
  }
  std::sort(line.begin(), line.end(),
            [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
  return line;
}

}  // namespace

QString PdfPage::wordsAt(double x, double y, int count, double tolerance, double lead) const {
  const QList<const PdfWord*> line = LineFrom(words, x, y, tolerance, lead);
  QStringList texts;
  // A count of zero or less gives an empty string; a count larger than the line joins the whole
  // line.
  for (qsizetype i = 0; i < line.size() && i < count; ++i) texts.append(line[i]->text);
  return texts.join(QLatin1Char(' '));
}

double PdfPage::wordsEnd(double x, double y, int count, double tolerance) const {
  // A lead of zero means the start word must lie within tolerance on either side of x.
  const QList<const PdfWord*> line = LineFrom(words, x, y, tolerance, 0);
  if (line.isEmpty()) return std::nan("");
  // When the line has fewer than count words, the right edge of its last word is returned instead.
  return line[std::min<qsizetype>(count, line.size()) - 1]->xMax;
}

QString PdfPage::wordCentredAt(double x, double y, double tolerance) const {
  // Words are checked in the order pdftotext wrote them, and the first whose horizontal centre and
  // top both fall within tolerance wins.
  for (const PdfWord& w : words) {
    if (std::abs((w.xMin + w.xMax) / 2 - x) <= tolerance && std::abs(w.yMin - y) <= tolerance) {
      return w.text;
    }
  }
  return {};
}

QList<PdfPage> ReadPdfPages(const QString& file) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  // A timeout or non-zero exit adds a non-fatal test failure and yields no pages.
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << file.toStdString() << ": "
                  << pdftotext.errorString().toStdString()
                  << pdftotext.readAllStandardError().toStdString();
    return {};
  }
  QList<PdfPage> pages;
  QXmlStreamReader xml(pdftotext.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("page")) {
      pages.append(PdfPage{a.value(QLatin1String("width")).toDouble(),
                           a.value(QLatin1String("height")).toDouble(),
                           {}});
    } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
      PdfWord w;
      w.xMin = a.value(QLatin1String("xMin")).toDouble();
      w.yMin = a.value(QLatin1String("yMin")).toDouble();
      w.xMax = a.value(QLatin1String("xMax")).toDouble();
      w.yMax = a.value(QLatin1String("yMax")).toDouble();
      // readElementText reads on to the word's end tag, so the text is taken only after the
      // attributes have been copied.
      w.text = xml.readElementText();
      pages.last().words.append(w);
    }
  }
  // A parse error is reported, but the pages read up to that point are still returned.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return pages;
}

}  // namespace orvik::testing
