// Errors of reading and writing job files.
#pragma once

#include <stdexcept>
#include <string>

#include "utf8.h"

namespace orvik {

// Any failure to read a job file.
class JobFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file cannot be opened or read.
class JobFileAccessError : public JobFileError {
 public:
  using JobFileError::JobFileError;
};

// The file is not a well-formed XML document.
class JobFileNotXmlError : public JobFileError {
 public:
  using JobFileError::JobFileError;
};

// A well-formed XML document that is not a job file (its root is another element).
class NotAJobFileError : public JobFileError {
 public:
  using JobFileError::JobFileError;
};

// A stack of elements the reader refuses: an element of an unknown kind, a value that is not
// a number or lies outside its valid range, more than ten elements, or a Layers construction
// its backing cannot take. The message names the element (its position and kind) and the
// field. Nothing of the file has been applied.
class JobLayersError : public JobFileError {
 public:
  using JobFileError::JobFileError;
};

// A value that does not convert, or an integer code outside its enumeration. Reading stops
// there; values stored before it keep their new values.
class JobValueError : public JobFileError {
 public:
  // The problem quotes the text with Excerpt; the element's name is quoted here.
  JobValueError(std::string element, std::string text, const std::string& problem)
      : JobFileError("element \"" + Excerpt(element) + "\": " + problem),
        element_(std::move(element)),
        text_(std::move(text)) {}
  const std::string& element() const { return element_; }
  const std::string& text() const { return text_; }

 private:
  std::string element_;
  std::string text_;
};

}  // namespace orvik
