/*
 * Builds the whole page as one string, a fixed head followed by one figure per picture in the
 * order given, then hands it to the file writer in a single call. File names, captions and the
 * language pass through escape() on the way in.
 */
#include "host/tour_index.h"

#include <sstream>

#include "engine/base/log.h"
#include "engine/platform/file_write.h"

namespace host {
namespace {

std::string escape(const std::string& s) {
  std::string out;
  // Each input character is looked at once, so an ampersand added here is not escaped again. The
  // double quote is replaced because results also land inside double-quoted attributes; a single
  // quote passes unchanged.
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

}  // namespace

bool writeTourIndex(const std::filesystem::path& dir, const std::string& language, const std::vector<TourPicture>& pictures) {
  std::ostringstream f;
  f << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Playdesk tour</title>\n"
       "<style>body{font-family:sans-serif;background:#f4f1ea;margin:24px}"
       "main{display:grid;grid-template-columns:repeat(auto-fill,minmax(340px,1fr));gap:20px}"
       "figure{margin:0;background:#fff;padding:8px;border-radius:8px;box-shadow:0 1px 4px #0003}"
       "img{width:100%;display:block}figcaption{padding-top:6px}</style></head>\n"
       "<body><h1>Playdesk tour</h1>\n<p>"
    << escape(language) << "</p>\n<main>\n";
  // The links are bare file names, so they resolve only while the pictures sit beside the page.
  for (auto& p : pictures)
    f << "<figure><a href=\"" << escape(p.file) << "\"><img src=\"" << escape(p.file) << "\" alt=\""
      << escape(p.caption) << "\"></a><figcaption>" << escape(p.file.substr(0, 2)) << " " << escape(p.caption)
      << "</figcaption></figure>\n";
  f << "</main></body></html>\n";
  // Written as the pictures are: whole, and never into a pipe or a device
  // of that name, which would hold the tour up for good.
  std::string path = (dir / "index.html").string(), error;
  if (eng::writeFileAtomically(path, f.str(), &error)) return true;
  eng::warn("cannot write " + eng::quote(path) + ": " + error);
  return false;
}

}  // namespace host
