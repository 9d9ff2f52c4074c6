// The report's page layout.
#include "report_layout.h"

#include <algorithm>
#include <cmath>

#include "model/number_text.h"
#include "output/layer_words.h"
#include "output/report_words.h"

namespace orvik {
namespace {

// The first `count` characters of a UTF-8 text.
std::string Utf8Left(const std::string& text, size_t count) {
  size_t i = 0;
  for (size_t chars = 0; i < text.size() && chars < count; ++chars) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

class Layout {
 public:
  Layout(const ReportSnapshot& s, int width, int height, const TextWidth& textWidth,
         double fontScale)
      : s_(s), w_(ReportWordsOf(s.language)), textWidth_(textWidth), fontScale_(fontScale) {
    page_.width = width;
    page_.height = height;
    u_ = height / 286.5;
    page_.unit = u_;
    l_ = R(8 * u_);
    x0_ = R(18 * u_);
    xr_ = x0_ + R(90 * u_);
    bx_ = 12 * l_;
    by_ = 5 * l_;
    b_ = 10 * l_;
  }

  ReportPage Run() {
    Heading();
    JobHeader();
    Logo();
    Drawing();
    Rating();
    Table();
    Chart();
    return std::move(page_);
  }

 private:
  // [v], ties to even.
  static int R(double v) { return static_cast<int>(std::nearbyint(v)); }
  // [v U]
  int U(double v) const { return R(v * u_); }
  int X(double f) const { return R(bx_ + b_ * f); }
  int Y(double f) const { return R(by_ + b_ * f); }
  int Above(double f) const { return R(by_ - b_ * f); }
  int FramePen() const { return std::max(1, R(u_) / 3); }
  int RulePen() const { return std::max(1, R(u_) / 6); }
  // Leaders are 3 pixels wide on a printer of the usual resolution, and never thinner than
  // the table's rules, so that they stay visible at high resolutions.
  int LeaderPen() const { return std::max(3, RulePen()); }

  std::string Fixed(double value, int decimals) const {
    return numtext::FormatFixed(value, 7, decimals, s_.decimalSeparator);
  }

  void Text(std::string key, std::string text, PagePoint at, double points,
            bool underline = false) {
    page_.items.emplace_back(std::in_place_type<ReportText>, std::move(key), std::move(text), at,
                             points * fontScale_, underline);
  }
  // The width of a text's ink (without the blanks that end it) at a nominal size.
  int InkWidth(std::string_view text, double points) const {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return textWidth_(text, points * fontScale_);
  }
  // One line of 11 pt text further down.
  int NextLine() const { return U(4.5); }
  void Picture(std::string name, PageRect rect) {
    page_.items.emplace_back(std::in_place_type<ReportPicture>, std::move(name), rect);
  }
  void Frame(PageRect rect, int pen) {
    page_.items.emplace_back(std::in_place_type<ReportFrame>, rect, pen);
  }
  void Line(std::vector<PagePoint> points, int pen) {
    page_.items.emplace_back(std::in_place_type<ReportLine>, std::move(points), pen);
  }

  // A flow resistivity or resistance after a blank: the same unit in every unit system.
  static std::string FlowUnit(UnitKind unit) { return " " + SiUnitText(unit); }

  std::string LabelText(Parameter p, const std::string& suffix) const {
    return s_.field(p) + suffix;
  }
  // An input's text with its unit, keyed by the input's control.
  void Label(Parameter p, const std::string& suffix, PagePoint at) {
    Text(std::string("label.") + ParameterOf(p).control, LabelText(p, suffix), at, 11);
  }
  // A label above the drawing with its leader: a short stroke to the left of the text, then
  // down into the drawing to the layer it names.
  void LabelWithLeader(Parameter p, const std::string& suffix, PagePoint at, double endFraction) {
    Label(p, suffix, at);
    const int y = at.y + U(1.5);
    Line({{at.x - U(1), y}, {at.x - U(6), y}, {X(endFraction), R(by_ + 0.05 * b_)}}, LeaderPen());
  }

  void Heading() {
    Text("heading", std::string(w_.heading) + " " + s_.version, {x0_, U(10)}, 14, true);
    Text("build", std::string(w_.build) + " " + s_.build + ", " + ReportNotice(s_), {x0_, U(17)},
         8);
    Text("margin", WithValue(w_.margin, Fixed(0.05, 2)), {x0_, 3 * l_}, 9);
  }

  void JobHeader() {
    // The header's texts stay left of the drawing: a long one is shortened there.
    const int room = bx_ - U(2) - x0_;
    Text("jobName", Fitted(w_.jobName + s_.jobName, 9, room), {x0_, 5 * l_}, 9);
    Text("jobNo", Fitted(w_.jobNo + s_.jobNo, 9, room), {x0_, 6 * l_}, 9);
    Text("date", w_.date + Utf8Left(s_.date, 12), {x0_, 7 * l_}, 9);
    Text("initials", Fitted(w_.initials + s_.initials, 9, room), {x0_, 8 * l_}, 9);
    Text("fileName", Fitted(w_.fileName + s_.fileName, 9, room), {x0_, 9 * l_}, 9);
    Text("notes", w_.notes, {x0_, 10 * l_}, 9);
    // An empty note keeps its slot. The notes stand beside the drawing: a note too long for
    // the room left of it is shortened there rather than written across it.
    for (int i = 0; i < static_cast<int>(s_.notes.size()); ++i) {
      if (s_.notes[i].empty()) continue;
      Text("note" + std::to_string(i), Fitted(s_.notes[i], 11, bx_ - U(2) - x0_),
           {x0_, 11 * l_ + (i * l_) / 2}, 11);
    }
  }

  // The text, or as much of it as fits into `room` with "…" after it.
  std::string Fitted(const std::string& text, double points, int room) const {
    if (InkWidth(text, points) <= room) return text;
    std::string shorter = text;
    while (!shorter.empty()) {
      // One character off: its continuation bytes, then its first byte.
      while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) {
        shorter.pop_back();
      }
      if (!shorter.empty()) shorter.pop_back();
      while (!shorter.empty() && shorter.back() == ' ') shorter.pop_back();
      const std::string candidate = shorter + "\u2026";
      if (InkWidth(candidate, points) <= room) return candidate;
    }
    return "\u2026";
  }

  void Logo() {
    const int left = x0_ + U(120);
    const int top = U(9);
    const int height = R(double(kReportLogoHeight) * 50 / kReportLogoWidth * u_);
    Picture("OrvikLogo", {left, top, left + U(50), top + height});
  }

  std::string MainPicture() const {
    switch (s_.absorber) {
      case TAbsorber::taPlain:
        return "Print_NoFac";
      case TAbsorber::taSlat:
        return "Print_Slats";
      case TAbsorber::taPerforated:
        if (s_.perfPattern == 1) return "Print_Perfsd";
        if (s_.perfPattern == 2) return "Print_Perfsrd";
        return "Print_Perfs";
      case TAbsorber::taSlot:
        return "Print_Slots";
      case TAbsorber::taPanel:
        return "Print_Panel";
      case TAbsorber::taLayers:
        break;
    }
    return "Print_NoFac";
  }

  void Drawing() {
    if (s_.absorber == TAbsorber::taLayers) {
      LayersDrawing();
      return;
    }
    Picture(MainPicture(), {bx_, by_, bx_ + b_, by_ + b_});
    if (s_.twoLayers) Picture("Print_2Layers", {X(0.123), by_, X(0.452), by_ + b_});
    // The cloth's label leads to the face of the porous layer; the cloth is drawn there.
    if (s_.porousCloth) Picture("Print_Cloth", {X(0.441), by_, X(0.452), by_ + b_});
    if (s_.lightWall) {
      Picture(s_.cavityInsulated ? "Print_LWp" : "Print_LW", {bx_, by_, X(0.124), by_ + b_});
    }
    LayerLabels();
    FacingLabels();
    if (s_.lightWall) LightWallLabels();
  }

  // C: a cloth in front of a facing; D: two layers.
  bool C() const { return s_.porousCloth && s_.absorber != TAbsorber::taPlain; }
  bool D() const { return s_.twoLayers; }

  // The thicknesses stand side by side under the drawing; one that would run into the
  // label after it goes a line lower.
  int InnerThicknessX() const { return D() ? X(0.14) : X(0.2); }
  bool RunsInto(Parameter p, const std::string& suffix, int x, int nextX) const {
    return x + InkWidth(LabelText(p, suffix), 11) + U(1.5) > nextX;
  }

  void LayerLabels() {
    const std::string& length = s_.lengthSuffix;
    Label(Parameter::InnerThickness, length, {InnerThicknessX(), Y(0.93)});
    if (D()) {
      const bool lower = RunsInto(Parameter::InnerThickness, length, InnerThicknessX(), X(0.32));
      Label(Parameter::OuterThickness, length, {X(0.32), Y(0.93) + (lower ? NextLine() : 0)});
    }

    // The flow-resistance labels step down towards the drawing, one step per label.
    const double innerAbove = C() ? (D() ? 0.19 : 0.16) : (D() ? 0.13 : 0.1);
    LabelWithLeader(Parameter::InnerFlowResistivity, FlowUnit(UnitKind::FlowResistivity),
                    {D() ? X(0.37) : X(0.43), Above(innerAbove)}, D() ? 0.2 : 0.28);
    if (D()) {
      LabelWithLeader(Parameter::OuterFlowResistivity, FlowUnit(UnitKind::FlowResistivity),
                      {X(0.5), Above(C() ? 0.13 : 0.07)}, 0.37);
    }
    if (C()) {
      LabelWithLeader(Parameter::ClothFlowResistance, FlowUnit(UnitKind::FlowResistance),
                      {X(0.56), Above(0.07)}, 0.455);
    } else if (s_.porousCloth) {
      // A plain absorber has no facing to lead from: its cloth is labelled in the drawing.
      Label(Parameter::ClothFlowResistance, FlowUnit(UnitKind::FlowResistance), {X(0.45), Y(0.4)});
    }
  }

  void OpenArea(double fraction) {
    Text("openArea",
         std::string(w_.openArea) + ": " +
             numtext::FormatFixed(fraction * 100, 2, 2, s_.decimalSeparator) + "%",
         {X(0.67), Y(0.81)}, 11);
  }

  void FacingLabels() {
    const std::string& length = s_.lengthSuffix;
    const PagePoint p1{X(0.56), Y(0.14)};
    const PagePoint p2{X(0.56), Y(0.35)};
    const PagePoint p3{X(0.58), Y(0.88)};
    switch (s_.absorber) {
      case TAbsorber::taPlain:
        break;
      case TAbsorber::taSlat:
        Label(Parameter::SlatGap, length, p1);
        Label(Parameter::SlatWidth, length, p2);
        Label(Parameter::SlatDepth, length, p3);
        OpenArea(s_.slatOpenArea);
        break;
      case TAbsorber::taPerforated: {
        // The diamond patterns draw their hole and pitch higher up.
        const bool diamond = s_.perfPattern == 1 || s_.perfPattern == 2;
        Label(Parameter::HoleDiameter, length, {p1.x, diamond ? p1.y - R(0.036 * b_) : p1.y});
        Label(Parameter::HoleSpacing, length, {p2.x, diamond ? p2.y - R(0.05 * b_) : p2.y});
        Label(Parameter::PerfThickness, length, p3);
        if (s_.perfPattern == 2) Label(Parameter::HoleSecondSpacing, length, {X(0.6), Y(0.66)});
        OpenArea(s_.perfOpenArea);
        break;
      }
      case TAbsorber::taSlot:
        Label(Parameter::SlotWidth, length, p1);
        Label(Parameter::SlotRowSpacing, length, p2);
        Label(Parameter::SlotSheetThickness, length, p3);
        Label(Parameter::SlotEndGap, length, {X(0.72), Y(0.47)});
        Label(Parameter::SlotLength, length, {X(0.83), Y(0.62)});
        OpenArea(s_.slotOpenArea);
        break;
      case TAbsorber::taPanel:
        Label(Parameter::PanelMass, s_.surfaceMassSuffix, p2);
        if (!s_.panelMaterial.empty()) {
          Text("panelMaterial", s_.panelMaterial, {X(0.56), Y(0.45)}, 11);
        }
        break;
      case TAbsorber::taLayers:
        break;
    }
  }

  // "Backing: Light wall, empty cavity, Cavity depth 100 mm, Lining mass 12.5 kg/m2".
  std::string BackingWords() const {
    const LayerWords& words = LayerWordsOf(s_.language);
    std::string text = std::string(words.backing) + ": " +
                       words.backings[!s_.lightWall        ? 0
                                      : s_.cavityInsulated ? 2
                                                           : 1];
    if (s_.lightWall) {
      const auto trimmed = [](std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        while (!t.empty() && t.front() == ' ') t.erase(0, 1);
        return t;
      };
      text += std::string(", ") + words.cavityDepth + " " +
              trimmed(s_.field(Parameter::LightWallDepth) + s_.lengthSuffix) + ", " +
              words.liningMass + " " +
              trimmed(s_.field(Parameter::LightWallMass) + s_.surfaceMassSuffix);
    }
    return text;
  }

  // "Porous layer: Model Delany-Bazley, Thickness 40 mm, Flow resistivity 12000 Rayl/m".
  std::string ElementWords(const ReportSnapshot::ElementValues& e) const {
    const LayerWords& words = LayerWordsOf(s_.language);
    std::string text = std::string(words.kinds[static_cast<int>(e.kind)]) + ":";
    for (size_t i = 0; i < e.fields.size(); ++i) {
      const auto& [name, value] = e.fields[i];
      const LayerFieldInfo* field = FindLayerField(e.kind, name);
      const bool code = field && field->unit == LayerUnit::Code;
      text += std::string(i == 0 ? " " : ", ") +
              std::string(LayerFieldCaption(s_.language, e.kind, name)) + " " +
              (code ? LayerCodeName(s_.language, e.kind, name, std::stoi(value)) : value);
    }
    return text;
  }

  // The words of a text in lines no wider than `room`; a word longer than that stands alone.
  std::vector<std::string> Wrapped(const std::string& text, double points, int room) const {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      const std::string word = text.substr(start, end - start);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && InkWidth(longer, points) > room) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      start = end + 1;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
  }

  // The section across the room right of the notes, and under it the backing and each
  // element in words: as large as lets the last line end above the rating, at most 9 pt; at
  // the smallest size the section gives up height to the words.
  void LayersDrawing() {
    const int right = page_.width - U(4);
    const int bottom = U(133);
    const int gap = U(3);
    const int indent = U(5);
    struct Cell {
      std::string key;
      std::string text;
      int left;
    };
    for (double points = 9;; points -= 0.5) {
      std::vector<std::vector<Cell>> rows;
      // A text from `left` on, its further lines keyed key.1, key.2, ...
      const auto add = [&](std::vector<Cell> first, const std::string& key, const std::string& text,
                           int left) {
        const std::vector<std::string> lines = Wrapped(text, points, right - left);
        first.push_back({key, lines[0], left});
        rows.push_back(std::move(first));
        for (size_t i = 1; i < lines.size(); ++i) {
          rows.push_back({{key + "." + std::to_string(i), lines[i], left}});
        }
      };
      add({}, "layers.backing", BackingWords(), bx_);
      for (size_t k = 0; k < s_.elements.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        add({{"layers.number." + number, number, bx_}}, "layers." + number,
            ElementWords(s_.elements[k]), bx_ + indent);
      }
      const int step = R(points * 0.42 * u_);
      const int words = static_cast<int>(rows.size()) * step;
      if (points > 6 && Y(0.55) + gap + words > bottom) continue;
      const int sectionBottom = std::max(Y(0.25), std::min(Y(0.55), bottom - words - gap));
      page_.items.emplace_back(std::in_place_type<ReportSection>,
                               PageRect{bx_, by_, right, sectionBottom});
      for (size_t r = 0; r < rows.size(); ++r) {
        for (const Cell& c : rows[r]) {
          Text(c.key, c.text, {c.left, sectionBottom + gap + static_cast<int>(r) * step}, points);
        }
      }
      return;
    }
  }

  void LightWallLabels() {
    const int x = R(bx_ - 0.015 * b_);
    const bool lower = RunsInto(Parameter::LightWallDepth, s_.lengthSuffix, x, InnerThicknessX());
    Label(Parameter::LightWallDepth, s_.lengthSuffix, {x, Y(0.93) + (lower ? NextLine() : 0)});
    double fm = 0.3;
    double fa = 0.16;
    if (C() && D()) {
      fm = 0.31;
      fa = 0.25;
    } else if (C()) {
      fa = 0.22;
    } else if (D()) {
      fm = 0.32;
      fa = 0.19;
    }
    LabelWithLeader(Parameter::LightWallMass, s_.surfaceMassSuffix, {X(fm), Above(fa)}, 0.117);
  }

  void Rating() {
    // The box grows when the rating is wider than it (shape indicators, a wide font).
    const auto right = [&](int boxRight, int textLeft, const std::string& text) {
      return std::max(boxRight, textLeft + InkWidth(text, 15) + U(1));
    };
    if (s_.showNRC) {
      const std::string text = "NRC " + Fixed(s_.nrc, 2);
      Text("rating", text, {xr_, U(137)}, 15);
      Frame({xr_ - U(1), U(135), right(xr_ + U(25), xr_, text), U(145)}, FramePen());
    } else {
      const std::string text = " :" + s_.alphaWCaption;
      Picture("PicAlpha", {xr_, U(137), xr_ + U(4), U(141)});
      Text("ratingW", "w", {xr_ + U(4), U(138)}, 15);
      Text("rating", text, {xr_ + U(8), U(136)}, 15);
      Frame({xr_ - U(1), U(134), right(xr_ + U(35), xr_ + U(8), text), U(144)}, FramePen());
    }
  }

  void Table() {
    Text("frequencyTitle", w_.frequency, {x0_, U(149)}, 11);
    Text("alphaTitle", w_.alphaRandom, {U(48), U(149)}, 11);
    const auto centred = [&](std::string key, std::string text, int centre, int y) {
      const int left = centre - textWidth_(text, 11 * fontScale_) / 2;
      Text(std::move(key), std::move(text), {left, y}, 11);
    };
    for (int j : kFileBands) {
      const int y = U(5 * j + 138);
      centred("frequency." + std::to_string(j), Fixed(ThirdOctaveFrequencies[j], 0), U(30), y);
      centred("alpha." + std::to_string(j), Fixed(s_.alphaRandom[j], 2), U(52), y);
    }
    // Each octave value stands on the row of its centre frequency.
    for (int k : kRatedOctaves) {
      Text("octave." + std::to_string(k), Fixed(s_.octaveRounded[k], 2), {U(62), U(15 * k + 133)},
           11);
    }
    Frame({U(17), U(147), U(80), U(263)}, FramePen());
    // One unit above the rows of 50, 100, 200 ... 3150 Hz: the three bands of each octave
    // are ruled off together.
    for (int l = 0; l <= 6; ++l) {
      const int y = U(15 * l + 157);
      Line({{U(17), y}, {U(80), y}}, RulePen());
    }
  }

  void Chart() {
    const int w = page_.width;
    const int h = page_.height;
    const int left = w * 9 / 21;
    const int top = h * 11 / 19 - U(2);
    page_.items.emplace_back(std::in_place_type<ReportChart>,
                             PageRect{left, top, left + w / 2, top + w / 2 - U(2)});
  }

  const ReportSnapshot& s_;
  const ReportWords& w_;
  const TextWidth& textWidth_;
  double fontScale_ = 1;
  ReportPage page_;
  double u_ = 0;
  int l_ = 0;
  int x0_ = 0;
  int xr_ = 0;
  int bx_ = 0;
  int by_ = 0;
  int b_ = 0;
};

template <typename T>
std::vector<const T*> All(const std::vector<ReportItem>& items) {
  std::vector<const T*> found;
  for (const ReportItem& item : items) {
    if (const T* t = std::get_if<T>(&item)) found.push_back(t);
  }
  return found;
}

}  // namespace

const ReportText* ReportPage::text(std::string_view key) const {
  for (const ReportText* t : texts()) {
    if (t->key == key) return t;
  }
  return nullptr;
}

const ReportPicture* ReportPage::picture(std::string_view name) const {
  for (const ReportPicture* p : All<ReportPicture>(items)) {
    if (p->name == name) return p;
  }
  return nullptr;
}

std::vector<const ReportText*> ReportPage::texts() const {
  return All<ReportText>(items);
}

std::vector<const ReportLine*> ReportPage::lines() const {
  return All<ReportLine>(items);
}

std::vector<const ReportFrame*> ReportPage::frames() const {
  return All<ReportFrame>(items);
}

const ReportSection* ReportPage::section() const {
  const std::vector<const ReportSection*> sections = All<ReportSection>(items);
  return sections.empty() ? nullptr : sections.front();
}

const ReportChart* ReportPage::chart() const {
  const std::vector<const ReportChart*> charts = All<ReportChart>(items);
  return charts.empty() ? nullptr : charts.front();
}

std::string ReportNotice(const ReportSnapshot& snapshot) {
  return WithValue(ReportWordsOf(snapshot.language).specimen, snapshot.specimen);
}

ReportPage LayOutReport(const ReportSnapshot& snapshot, int width, int height,
                        const TextWidth& textWidth, double fontScale) {
  return Layout(snapshot, width, height, textWidth, fontScale).Run();
}

}  // namespace orvik
