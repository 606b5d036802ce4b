/*
 * Finds template categories on disk and keeps one of them loaded. Scan merges the folder names
 * under the user and standard roots into tabs_ and selects the first; SelectTab and SelectCategory
 * settle on an index and leave the rest to LoadSelected, which tries the roots in turn and drops
 * tabs it cannot load. LoadThumbnails replaces the thumbnails and the folder together, so that a
 * picture and the document path of the same index belong to one category.
 */
#include "btnforge/app/template_library.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace btnforge {

namespace fs = std::filesystem;

namespace {

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The cast is needed because tolower is undefined for negative values, which a plain char
    // above 127 can be.
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const int c = CompareIgnoringCase(a, b);
  // Names differing only in case fall back to byte order, so equal strings always end up adjacent,
  // as std::unique in MergedCategories needs.
  return c != 0 ? c < 0 : a < b;
}

// The categories of a group of roots (the program's and the user data folder's), merged:
// one tab per name, in order with case ignored.
std::vector<std::string> MergedCategories(const std::vector<std::string>& roots) {
  std::vector<std::string> all;
  for (const std::string& root : roots) {
    for (std::string& name : ScanCategoryFolders(root)) all.push_back(std::move(name));
  }
  std::sort(all.begin(), all.end(), LessIgnoringCase);
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

}  // namespace

std::vector<std::string> ScanCategoryFolders(const std::string& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // A root that is missing or cannot be read sets ec and yields no names instead of throwing.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code dirEc;
    if (name.empty() || name[0] == '.' || !it->is_directory(dirEc)) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

bool TemplateLibrary::Scan() {
  tabs_ = MergedCategories(roots_.user);
  for (std::string& name : MergedCategories(roots_.standard)) {
    // A name both kinds of root hold is one tab.
    if (std::find(tabs_.begin(), tabs_.end(), name) == tabs_.end()) tabs_.push_back(std::move(name));
  }
  // Clears the old selection first, so that a scan finding nothing leaves no stale folder for
  // TemplatePath.
  selected_ = -1;
  folder_.clear();
  if (tabs_.empty()) return false;
  SelectTab(0);
  return true;
}

void TemplateLibrary::SelectTab(int index) {
  if (tabs_.empty()) return;
  selected_ = std::clamp(index, 0, static_cast<int>(tabs_.size()) - 1);
  LoadSelected();
}

void TemplateLibrary::SelectCategory(std::string_view name) {
  auto it = std::find(tabs_.begin(), tabs_.end(), name);
  if (it == tabs_.end()) {
    it = std::find_if(tabs_.begin(), tabs_.end(),
                      [name](const std::string& t) { return CompareIgnoringCase(t, name) == 0; });
  }
  // The new tab has not been checked against the disk; LoadSelected removes it again if its
  // thumbnails do not load.
  if (it == tabs_.end()) it = tabs_.insert(tabs_.begin(), std::string(name));
  SelectTab(static_cast<int>(it - tabs_.begin()));
}

void TemplateLibrary::LoadSelected() {
  // A category whose thumbnails load in no root loses its tab; the list then shows the next
  // one, so a click never applies a template of another category than the one shown.
  while (!tabs_.empty()) {
    const std::string& name = tabs_[static_cast<size_t>(selected_)];
    // Standard roots are tried first, even for a name that got its tab from a user root.
    for (const auto* group : {&roots_.standard, &roots_.user}) {
      for (const std::string& root : *group) {
        if (LoadThumbnails((fs::path(root) / name).string())) return;
      }
    }
    tabs_.erase(tabs_.begin() + selected_);
    // The next tab has moved into the erased place; after the last tab the index steps back by
    // one, and with no tabs left it becomes -1.
    selected_ = std::min(selected_, static_cast<int>(tabs_.size()) - 1);
  }
  selected_ = -1;
  folder_.clear();
  for (auto& t : thumbnails_) t.reset();
}

bool TemplateLibrary::LoadThumbnails(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  // Images gather in a local array, so a failure at any number leaves the thumbnails and folder
  // already shown untouched.
  std::array<std::unique_ptr<bf::RasterImage>, kTemplateCount> loaded;
  for (int n = 1; n <= kTemplateCount; ++n) {
    auto image = std::make_unique<bf::RasterImage>(bf::ImageType::Gif);
    if (!image->Load((fs::path(folder) / ("img" + std::to_string(n) + ".gif")).string(), bf::ImageType::Gif)) {
      return false;
    }
    loaded[static_cast<size_t>(n - 1)] = std::move(image);
  }
  thumbnails_ = std::move(loaded);
  folder_ = folder;
  return true;
}

const bf::RasterImage* TemplateLibrary::Thumbnail(int index) const {
  if (index < 0 || index >= kTemplateCount) return nullptr;
  return thumbnails_[static_cast<size_t>(index)].get();
}

std::string TemplateLibrary::TemplatePath(int index) const {
  if (folder_.empty() || index < 0 || index >= kTemplateCount) return {};
  return (fs::path(folder_) / ("tmp" + std::to_string(index + 1) + ".vnb")).string();
}

}  // namespace btnforge
