// artpack: builds the game's art from its SVG sources, and draws preview pictures of it.
//   artpack build MANIFEST RESOURCE_DIR CACHE_DIR [STAMP]
//   artpack previews MANIFEST RESOURCE_DIR OUT_DIR
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ArtManifest.h"
#include "AtlasBuilder.h"
#include "PictureBuilder.h"
#include "Previews.h"
#include "Rasterizer.h"

namespace fs = std::filesystem;
using namespace artpack;

namespace {

// Works in three stages whose order matters: every builder adds its jobs to one list, rasterize
// runs that list to the end, and only then do the builders write into root. Returns 0 on success
// and 1 when a builder failed; a failure while loading, collecting or rasterizing leaves as an
// exception for main to print.
int build(const std::string& manifestPath, const std::string& root, const std::string& cache,
          const std::string& stamp) {
  const ArtManifest manifest = ArtManifest::load(manifestPath);
  const std::string art = fs::path(manifestPath).parent_path().string();
  std::vector<AtlasBuilder> atlases;
  std::vector<PictureBuilder> pictures;
  std::vector<RasterJob> jobs;
  for (const auto& a : manifest.atlases) atlases.emplace_back(a, art, cache);
  for (const auto& p : manifest.pictures) pictures.emplace_back(p, art, cache);
  for (auto& a : atlases) a.collect(jobs);
  for (auto& p : pictures) p.collect(jobs);
  // hardware_concurrency may return 0 when the count is unknown, so at least two workers are asked
  // for.
  const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
  rasterize(jobs, threads);

  // Atlases pack and write on their own threads; the first failure is reported.
  std::vector<std::string> errors(atlases.size() + 1);
  std::vector<std::thread> workers;
  for (size_t i = 0; i < atlases.size(); ++i) {
    // Each thread writes only errors[i], and neither vector changes size while threads run, so no
    // lock is needed. The exception must be caught here, since one that leaves a thread ends the
    // program.
    workers.emplace_back([&, i] {
      try {
        atlases[i].build(root);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    });
  }
  // Pictures are built on this thread and use the extra last slot. An exception passing the join
  // below would destroy running threads, which also ends the program.
  try {
    for (const auto& p : pictures) p.build(root);
  } catch (const std::exception& e) {
    errors.back() = e.what();
  }
  for (auto& w : workers) w.join();
  // The first failure is the first in manifest order, not in time, with the pictures last.
  for (const auto& e : errors) {
    if (!e.empty()) {
      std::fprintf(stderr, "artpack: %s\n", e.c_str());
      return 1;
    }
  }
  // Reached only when nothing failed, so a failed build leaves the stamp as it was.
  if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  return 0;
}

}  // namespace

// Exits with 0 on success, 1 when the work threw or failed, and 2 with the usage text when the
// arguments fit neither command.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "build") {
      return build(args[1], args[2], args[3], args.size() > 4 ? args[4] : "");
    }
    if ((args.size() == 4 || (args.size() == 6 && args[4] == "--level")) && args[0] == "previews") {
      const int level = args.size() == 6 ? std::atoi(args[5].c_str()) : 1;
      writePreviews(ArtManifest::load(args[1]), args[2], args[3], level);
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artpack: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: artpack build MANIFEST RESOURCE_DIR CACHE_DIR [STAMP]\n"
               "       artpack previews MANIFEST RESOURCE_DIR OUT_DIR [--level N]\n");
  return 2;
}
