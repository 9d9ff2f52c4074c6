// The sentences the program builds at run time — its message boxes and questions, the
// refusals of the inputs, the words of the window title and of the tool windows' labels —
// in the five languages. Each is a template whose %1, %2, ... the caller fills in.
#pragma once

#include <QString>
#include <exception>
#include <span>

#include "model/orvik_types.h"

namespace orvik::i18n {

enum class Message {
  // The frame of every message box and question.
  ApplicationTitle,
  Ok,
  Cancel,
  Yes,
  No,
  // The window title of a job that has no file yet.
  Untitled,
  FileStatus,  // the status bar's "File: %1"
  // Files.
  SaveChanges,
  JobFileFilter,
  CsvFileFilter,
  PdfFileFilter,
  NotAJobFile,
  JobFileDamaged,
  CouldNotRead,
  CouldNotWrite,
  NoMemoryToRead,
  NoMemoryToWrite,
  CouldNotCalculate,
  NamedProblem,  // "\"%1\": %2"
  PrintFailed,
  PdfNotDrawn,
  // Inputs.
  NotANumber,
  FieldNotANumber,
  FieldNegative,
  HolesTooOpen,
  SlotsTooOpen,
  DivisionByZero,
  // Tools.
  UnitsNowInches,
  UnitsNowMillimetres,
  HelpNotFound,
  NoProgramToOpen,
  Density,
  Compliance,
  NoFlowResistivityEstimate,
  SpecimenWidthRange,
  SpecimenLengthRange,
  // Clipboard.
  NoTextOnClipboard,
  NothingPasted,
  PartlyPasted,
  // Variants.
  VariantsFull,
  NotAdded,
};

struct MessageEntry {
  Message id;
  const char* texts[kLanguageCount];  // UTF-8, in the order of Language
};
// Every message, in the order of Message.
std::span<const MessageEntry> Messages();

// A message in a language (English for a value outside the five).
QString Say(Language language, Message message);
// A message in the language last applied to the windows (English before the first).
QString Say(Message message);

// The language last applied to the windows (English before the first).
Language CurrentLanguage();

// What the user is told of an error the program's own code raised (a text that is not a
// number, a division by zero), in the current language; any other error's own message.
QString ErrorText(const std::exception& error);

// A write that failed: the error's own message in English; in another language a sentence
// naming the file in that language, then the error's message (which the system may give
// in English only) on a line of its own.
QString WriteFailure(const QString& file, const std::exception& error);

}  // namespace orvik::i18n
