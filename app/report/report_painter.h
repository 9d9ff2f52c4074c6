// The one-page report drawn on any QPainter device — the printer, a PDF, an image — from a
// plain snapshot, so printing, the PDF export and the command-line tool share one page.
// Texts are in Liberation Sans (Arial's metric twin) and the pictures are drawn from SVG
// at the device's resolution.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <functional>

#include "app/charts/charts.h"
#include "model/orvik_types.h"
#include "output/report_layout.h"

class QPaintDevice;
class QPainter;

namespace orvik {

// Draws the absorption chart into its rectangle of the page.
using ChartPainter = std::function<void(QPainter& painter, const QRect& target)>;

// The report's font at a size in points.
QFont ReportFont(double points, bool underline = false);

// Draws the page on the painter's device, laid out for the device's printable width and
// height, and returns what was drawn where.
ReportPage DrawReport(QPainter& painter, const ReportSnapshot& snapshot, const ChartPainter& chart);

// Draws a chart into its rectangle of the page on a white ground, laid out at about its
// size in the window, so its texts come out at a size readable beside the table.
void RenderChart(ChartBase& chart, QPainter& painter, const QRect& target);

// The page as a one-page PDF document: A4 for millimetres, US Letter for inches, the margins
// of a printer's printable area. Empty when the PDF could not be drawn.
QByteArray ReportPdf(const ReportSnapshot& snapshot, const ChartPainter& chart, Units units);

}  // namespace orvik
