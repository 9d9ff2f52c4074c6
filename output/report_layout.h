// The one-page report laid out on a page: every text, picture, line, frame and the place of
// the absorption chart, at positions in device pixels computed from the printable page's
// size, in the order they are drawn. The desktop program's painter draws the items on a
// printer, a PDF or an image; tests read them.
//
// Positions follow from the page unit U = height / 286.5: [v] is v rounded to the nearest
// pixel (ties to even), the line step L = [8 U], the left margin X0 = [18 U], the rating
// block at XR = X0 + [90 U], and the construction drawing in the square box of side
// B = 10 L at (12 L, 5 L), where x(f) = [BX + B f], y(f) = [BY + B f] and
// above(f) = [BY - B f]. Everything but the chart scales with the page height. A Layers
// construction has in place of the drawing its section, from (BX, BY) to the page's right
// margin less [4 U] and down to y(0.55), above the backing and its elements in words [3 U]
// under it, one element per line (longer ones wrapped) at 9 pt, or smaller down to 6 pt where
// that lets them end above [133 U]; at 6 pt the section ends higher, as far up as y(0.25), to
// make room for them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "output/report_snapshot.h"

namespace orvik {

struct PagePoint {
  int x = 0;
  int y = 0;
  bool operator==(const PagePoint&) const = default;
};

struct PageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PageRect&) const = default;
};

// A text in the report's font (Arial, or its metric twin Liberation Sans) with its top-left
// corner at `at`. `key` names what it shows: "heading", "jobName", "note3", "label.EdLWMass"
// (an input's text by its control), "openArea", "panelMaterial", "layers.backing",
// "layers.number.2" and "layers.2" (the second element's number and words; words that are
// wrapped go on as "layers.2.1", ...), "rating",
// "frequency.<band>", "alpha.<band>", "octave.<octave>" and so on.
struct ReportText {
  std::string key;
  std::string text;
  PagePoint at;
  double points = 11;
  bool underline = false;
};

// A named picture stretched into a rectangle: "OrvikLogo", "Print_NoFac", "Print_Slats",
// "Print_Perfs", "Print_Perfsd", "Print_Perfsrd", "Print_Slots", "Print_Panel",
// "Print_2Layers", "Print_LW", "Print_LWp", "Print_Cloth", "PicAlpha".
struct ReportPicture {
  std::string name;
  PageRect rect;
};

// The section drawing of a Layers construction, the snapshot's stack drawn from the wall on
// the left to the room on the right with each element's number and depth, in a rectangle.
struct ReportSection {
  PageRect rect;
};

// A line through two or more points.
struct ReportLine {
  std::vector<PagePoint> points;
  int penWidth = 1;
};

// An unfilled rectangle.
struct ReportFrame {
  PageRect rect;
  int penWidth = 1;
};

// The place of the absorption chart.
struct ReportChart {
  PageRect rect;
};

using ReportItem =
    std::variant<ReportText, ReportPicture, ReportLine, ReportFrame, ReportChart, ReportSection>;

struct ReportPage {
  int width = 0;
  int height = 0;
  double unit = 0;  // U
  std::vector<ReportItem> items;

  // The text of that key, or nullptr.
  const ReportText* text(std::string_view key) const;
  const ReportPicture* picture(std::string_view name) const;
  std::vector<const ReportText*> texts() const;
  std::vector<const ReportLine*> lines() const;
  std::vector<const ReportFrame*> frames() const;
  const ReportChart* chart() const;
  const ReportSection* section() const;
};

// The width in device pixels of a text in the report's font at that size.
using TextWidth = std::function<int(std::string_view text, double points)>;

// The logo's proportions, which its rectangle keeps.
inline constexpr int kReportLogoWidth = 636;
inline constexpr int kReportLogoHeight = 240;

// The notice that ends the build line of the heading, naming the specimen ("3.6 m x 3.6 m"),
// in the page's language.
std::string ReportNotice(const ReportSnapshot& snapshot);

// Lays the report out on a printable page of `width` x `height` device pixels. Texts are
// set in the sizes of an A4 page times `fontScale`, so that a smaller page keeps the same
// proportions.
ReportPage LayOutReport(const ReportSnapshot& snapshot, int width, int height,
                        const TextWidth& textWidth, double fontScale = 1);

// The printable height the text sizes are made for, in millimetres: A4 with a printer's
// margins. Smaller pages scale their texts by their own height over this one.
inline constexpr double kReportDesignHeightMm = 287;

}  // namespace orvik
