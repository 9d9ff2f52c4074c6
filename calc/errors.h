// Error types raised by the acoustic library and the number readers above it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvik {

// The one arithmetic error of the library: a complex division (or a division by a real)
// whose tested magnitude is at most 1e-12.
class DivisionByZero : public std::runtime_error {
 public:
  DivisionByZero() : std::runtime_error("Division by zero") {}
};

// A text that does not convert to the number a reader expects. The message names the
// offending text the way users know it from other programs.
class ConversionError : public std::runtime_error {
 public:
  enum class Kind { Real, Integer, Boolean };
  ConversionError(std::string_view text, Kind kind)
      : std::runtime_error(MessageFor(text, kind)), text_(text), kind_(kind) {}

  const std::string& text() const { return text_; }
  Kind kind() const { return kind_; }

  static std::string MessageFor(std::string_view text, Kind kind) {
    std::string m = "'";
    m.append(text);
    switch (kind) {
      case Kind::Real:
        m += "' is not a valid floating point value";
        break;
      case Kind::Integer:
        m += "' is not a valid integer value";
        break;
      case Kind::Boolean:
        m += "' is not a valid boolean value";
        break;
    }
    return m;
  }

 private:
  std::string text_;
  Kind kind_;
};

}  // namespace orvik
