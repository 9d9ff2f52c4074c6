// Speed of reading large generated job files: the time must grow in proportion to the
// file's size. Each shape is a real job file with n extra parts of one kind, the kinds a
// crafted file uses to make a reader slow: attributes on the root together with elements
// in another namespace under it, namespace prefixes declared on the root together with
// elements in those namespaces, each under a name the reader looks for; many notes lines;
// and many notes lines in a file in the Windows code page, which is converted before it is
// parsed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "model/cp1252.h"
#include "model/job_file.h"

namespace orvik {
namespace {

enum class Shape { RootAttributes, ForeignNamespaces, NotesLines, Windows1252NotesLines };

std::string JobDocument(size_t notesLines) {
  JobHeader job;
  job.Notes.assign(notesLines, "Ceiling of the rehearsal room, 40 mm wool behind slats");
  Construction model;
  TOrvikState state;
  return JobDocumentText(job, model, state, {"3.0", "4", "1"}, std::chrono::system_clock::now());
}

// The job file with n extra attributes on the root and n extra elements first under it.
std::string Generated(Shape shape, int n) {
  if (shape == Shape::NotesLines) return JobDocument(n);
  if (shape == Shape::Windows1252NotesLines) {
    std::string document = JobDocument(n);
    const std::string declaration = "<?xml version=\"1.0\"?>";
    document.replace(document.find(declaration), declaration.size(),
                     "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
    return Utf8ToCp1252(document);
  }
  std::string document = JobDocument(1);
  std::string attributes, elements;
  for (int i = 0; i < n; ++i) {
    const std::string id = std::to_string(i);
    if (shape == Shape::RootAttributes) {
      attributes += " a" + id + "=\"x\"";
      elements += "<Header xmlns=\"urn:other\"/>";
    } else {
      attributes += " xmlns:p" + id + "=\"urn:other:" + id + "\"";
      elements += "<p" + id + ":Model/>";
    }
  }
  // The attributes come before the root's own, so that the namespace declaration is the
  // last one of all.
  const std::string rootTag = "<ORVIK-Construction";
  const size_t rootStart = document.find(rootTag);
  const size_t rootEnd = document.find('>', rootStart);
  document.insert(rootEnd + 1, elements);
  document.insert(rootStart + rootTag.size(), attributes);
  return document;
}

void ReadGeneratedJobFile(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const std::string document = Generated(shape, n);
  for (auto _ : state) {
    JobHeader job;
    Construction model;
    ReadXmlJobDocument(document, job, model);
    benchmark::DoNotOptimize(model);
  }
  state.SetComplexityN(n);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document.size()));
  state.counters["file_kB"] = static_cast<double>(document.size()) / 1000;
}

void Register() {
  const char* const names[] = {"root_attributes", "foreign_namespaces", "notes_lines",
                               "windows1252_notes_lines"};
  for (int shape = 0; shape < 4; ++shape) {
    const std::string name = std::string("ReadGeneratedJobFile/") + names[shape];
    benchmark::RegisterBenchmark(name.c_str(), ReadGeneratedJobFile)
        ->ArgsProduct({{shape}, benchmark::CreateRange(1 << 8, 1 << 14, 4)})
        ->Complexity()
        ->Unit(benchmark::kMillisecond);
  }
}

const int kRegistered = (Register(), 0);

}  // namespace
}  // namespace orvik
