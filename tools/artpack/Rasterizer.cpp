/*
 * Converts SVG drawings to PNG by running rsvg-convert in a shell, one process per picture.
 * rasterize first drops the jobs upToDate accepts, then lets its workers draw the rest from one
 * shared counter, each running the line that command builds. svgSize stands apart from that path
 * and reads a drawing's size out of the file's text.
 */
#include "Rasterizer.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace artpack {

namespace {

// Single quotes stop the shell from expanding anything; a quote inside the path closes the string,
// adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// A missing PNG counts as stale. So does an unreadable SVG: its job still runs, and the failure
// then names the file.
bool upToDate(const RasterJob& job) {
  std::error_code ec;
  auto out = fs::last_write_time(job.png, ec);
  if (ec) return false;
  auto in = fs::last_write_time(job.svg, ec);
  return !ec && out >= in;
}

std::string command(const RasterJob& job) {
  std::ostringstream cmd;
  cmd << "rsvg-convert ";
  if (job.slice) {
    // The larger of the two ratios makes the drawing cover both sides. A 100x50 drawing for a
    // 200x200 picture gets zoom max(2, 4) = 4, so it is drawn 400 wide and left = (200 - 400) / 2
    // = -100 cuts 100 from each side. svgWidth and svgHeight must be set for such a job.
    const double zoom = std::max(double(job.width) / job.svgWidth, double(job.height) / job.svgHeight);
    const double left = (job.width - job.svgWidth * zoom) / 2.0;
    const double top = (job.height - job.svgHeight * zoom) / 2.0;
    cmd << "-z " << zoom << " --page-width=" << job.width << " --page-height=" << job.height << " --left=" << left
        << " --top=" << top;
  } else {
    cmd << "-w " << job.width << " -h " << job.height;
  }
  cmd << " -o " << quote(job.png + ".tmp") << " " << quote(job.svg) << " 2>&1";
  return cmd.str();
}

}  // namespace

void svgSize(const std::string& svg, int& width, int& height) {
  std::ifstream in(svg);
  if (!in) throw std::runtime_error(svg + ": cannot open");
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const auto start = head.find("<svg");
  if (start == std::string::npos) throw std::runtime_error(svg + ": no <svg> element");
  const auto end = head.find('>', start);
  const std::string tag = head.substr(start, end - start);
  auto attr = [&](const char* name) {
    std::smatch m;
    // The leading \s keeps stroke-width from matching width; values such as 100% or 12.5 do not
    // match either.
    const std::regex re(std::string("\\s") + name + "=\"([0-9]+)(px)?\"");
    if (!std::regex_search(tag, m, re)) {
      throw std::runtime_error(svg + ": the <svg> element needs a whole-number " + name + " in pixels");
    }
    return std::stoi(m[1].str());
  };
  width = attr("width");
  height = attr("height");
  if (width <= 0 || height <= 0) throw std::runtime_error(svg + ": empty size");
}

void rasterize(const std::vector<RasterJob>& jobs, unsigned threads) {
  std::vector<const RasterJob*> todo;
  for (const auto& job : jobs)
    if (!upToDate(job)) todo.push_back(&job);
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  std::string error;
  auto worker = [&] {
    for (size_t i = next++; i < todo.size(); i = next++) {
      const RasterJob& job = *todo[i];
      fs::create_directories(fs::path(job.png).parent_path());
      std::string output;
      FILE* pipe = popen(command(job).c_str(), "r");
      int status = -1;
      if (pipe) {
        char buf[256];
        while (fgets(buf, sizeof buf, pipe)) output += buf;
        status = pclose(pipe);
      }
      std::error_code ec;
      // The PNG gets its real name only after a successful run, so a half-written picture is never
      // taken as up to date next time.
      if (status == 0) fs::rename(job.png + ".tmp", job.png, ec);
      if (status != 0 || ec) {
        std::lock_guard<std::mutex> lock(errorLock);
        if (error.empty()) error = job.svg + ": rsvg-convert failed: " + output;
        return;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace artpack
