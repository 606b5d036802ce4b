// The template library as the bar shows it, without a window: one tab per category (user
// categories first, then standard ones, each sorted with case ignored), the thumbnails of the
// selected category and the folder its templates are applied from.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "btnforge/app/template_grid.h"
#include "btnforge/app/template_roots.h"
#include "btnforge/images/raster_image.h"

namespace btnforge {

// Shown when no root holds a category; the maker's web address follows.
inline constexpr char kMsgTemplatesDamaged[] =
    "Installation package is damaged (tmpl). Please reinstall software from ";

// The sub-folders of one root: dot folders skipped, sorted with case ignored.
std::vector<std::string> ScanCategoryFolders(const std::string& root);

class TemplateLibrary {
 public:
  explicit TemplateLibrary(TemplateRoots roots) : roots_(std::move(roots)) {}

  // Builds the tabs from every root and loads the first category. False when no category was
  // found anywhere (show kMsgTemplatesDamaged); the library then stays empty.
  bool Scan();

  const std::vector<std::string>& Categories() const { return tabs_; }
  int Selected() const { return selected_; }

  // Selects tab index and loads it. A category whose 21 thumbnails load in no root loses its
  // tab and the tab then at its place (or the one before, at the end) is loaded instead.
  void SelectTab(int index);
  // Selects the tab of that name (an exact match first, else one differing only in case) or
  // inserts a tab in front, and loads it.
  void SelectCategory(std::string_view name);

  // Folder of the category shown, with its thumbnails; empty when no category could be loaded.
  const std::string& CurrentFolder() const { return folder_; }
  const bf::RasterImage* Thumbnail(int index) const;
  // The document of template index 0..20 of the category shown; empty when none is shown.
  std::string TemplatePath(int index) const;

  const TemplateRoots& Roots() const { return roots_; }

 private:
  bool LoadThumbnails(const std::string& folder);
  void LoadSelected();

  TemplateRoots roots_;
  std::vector<std::string> tabs_;
  int selected_ = -1;
  std::string folder_;
  std::array<std::unique_ptr<bf::RasterImage>, kTemplateCount> thumbnails_;
};

}  // namespace btnforge
