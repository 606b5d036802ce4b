// The text page: the captions and links, the labels' face, colour, style and size, and their
// shadow. The face list is the installed one, plus any face a project names that it lacks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "barsmith/app/form_rules.h"
#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

std::span<const EnableRule> TextFormEnableRules();
// The intensity each text colour sets (-1: none, the colour dialog's item).
int32_t IntensityOfTextColor(int32_t nclr);

namespace detail {
// The rows, made before the form that reads them.
struct TextFormRows {
  explicit TextFormRows(const std::vector<std::string>& fonts);
  std::vector<std::string> faces;
  std::vector<const char*> items;
  std::vector<FormRow> rows;
};
}  // namespace detail

class TextForm : private detail::TextFormRows, public ProForm {
 public:
  explicit TextForm(PageHost& host, const std::vector<std::string>& fonts);

 protected:
  void OnChange(const ControlDescriptor& d, int fromRefresh) override;

 private:
  void KeepFace(const ControlDescriptor& d);
  PageHost& host_;
};

}  // namespace barsmith
