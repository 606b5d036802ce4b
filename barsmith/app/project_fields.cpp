/*
 * Describes seven members of Project as one static table of named fields, each found by its byte
 * offset, so that a form can bind a Project like its other records and keep the span it is given.
 */
#include "barsmith/app/project_fields.h"

#include <cstddef>
#include <type_traits>

#include "barsmith/movie/project.h"

namespace barsmith {

namespace {

static_assert(std::is_standard_layout_v<Project>, "the fields are found by offset");

#define AT(member) WG_FIELD_AT(Project, member)
const wg::FieldDesc kProject[] = {
    wg::StringField("captions", AT(captions), ""), wg::StringField("links", AT(links), ""),
    wg::AnyIntField("nbsx", AT(nbsx), 0),          wg::AnyIntField("nbsy", AT(nbsy), 0),
    wg::AnyIntField("keyfr1", AT(keyfr1), 0),      wg::AnyIntField("keyfr2", AT(keyfr2), 0),
    wg::AnyIntField("keyfr3", AT(keyfr3), 0),
};
#undef AT

}  // namespace

std::span<const wg::FieldDesc> ProjectFormFields() { return kProject; }

}  // namespace barsmith
