// Panel material records and loading of the material lists.
#include "panel_material.h"

#include <charconv>
#include <cmath>

#include "errors.h"

namespace orvik {
namespace {

// A decimal number with "." as separator and an optional exponent; nothing else.
double ParseListNumber(std::string_view token) {
  std::string_view digits = token;
  // std::from_chars does not accept a leading '+', so one is stripped here.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  const char* last = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), last, value, std::chars_format::general);
  // Catches "+-3": once the '+' is stripped, from_chars would accept "-3".
  const bool signedTwice = digits.size() < token.size() && !digits.empty() && digits.front() == '-';
  // ptr != last rejects trailing text such as "1.5x". isfinite rejects the "inf" and "nan" that
  // the general format accepts. An empty token, e.g. "" or "+", is rejected too.
  if (digits.empty() || ec != std::errc() || ptr != last || !std::isfinite(value) || signedTwice) {
    throw ConversionError(token, ConversionError::Kind::Real);
  }
  return value;
}

// Takes the next number from rest: up to the next space, then skips the spaces after it.
double NextNumber(std::string_view& rest) {
  // Only ' ' separates tokens. A line that starts with a space gives an empty first token, which
  // is rejected.
  const size_t space = rest.find(' ');
  const std::string_view token = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  return ParseListNumber(token);
}

}  // namespace

void TPanelMaterial::Loadtxt2025(const std::string& f1, const std::string& f2) {
  // Reset on every call because LoadMaterialList reuses one reader for all entries.
  MaterialType = MatType::Isotropic;
  Name = f1;
  if (Name.empty()) {
    Density = 0;
    return;
  }
  std::string_view rest = f2;
  Density = NextNumber(rest);
  Thickness = NextNumber(rest);
  EI = NextNumber(rest);
  Rbeam = NextNumber(rest);
  // Any text after the fourth number marks a sandwich board. Exactly two more numbers are read,
  // and anything after them is ignored.
  if (!rest.empty()) {
    Ccore = NextNumber(rest);
    Rcore = NextNumber(rest);
    MaterialType = MatType::ElasticCore;
  }
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR LF is consumed as one line end. "a\r\nb\n" gives ["a", "b"], and "a\n\nb" keeps the empty
    // middle line.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

void LoadMaterialList(std::string_view text, MaterialListKind kind, PanelMaterialList& list) {
  const std::vector<std::string> lines = SplitLines(text);
  TPanelMaterial reader;
  reader.Init();
  int k = 0;
  for (TPanelMaterial& slot : list.Items) {
    if (k < static_cast<int>(lines.size()) - 1) {
      reader.Loadtxt2025(lines[k], lines[k + 1]);
      slot.Name = reader.Name;
      slot.Density = reader.Density;
      slot.Thickness = reader.Thickness;
      if (kind == MaterialListKind::Panel) {
        slot.EI = reader.EI;
        slot.Rbeam = reader.Rbeam;
        slot.Ccore = reader.Ccore;
        slot.Rcore = reader.Rcore;
        slot.MaterialType = reader.MaterialType;
      }
      k += 2;
    }
  }
  list.Count = k / 2;
}

const TPanelMaterial* MatchingBoard(const PanelMaterialList& list, const TAPanel& panel) {
  for (int i = 0; i < list.Count; ++i) {
    const TPanelMaterial& m = list.Items[i];
    // Exact floating-point equality, so only values copied from a board match it.
    if (m.EI != panel.EI || m.Rbeam != panel.Rbeam || m.MaterialType != panel.MaterialType) {
      continue;
    }
    // An isotropic board has no core: what the panel holds for one does not count.
    if (m.MaterialType == MatType::Isotropic ||
        (m.Ccore == panel.Ccore && m.Rcore == panel.Rcore)) {
      return &m;
    }
  }
  return nullptr;
}

}  // namespace orvik
