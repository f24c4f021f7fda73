// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/layout.h"
#include "platform/runtime/accessible_part.h"

#include <functional>
#include <string>

namespace plat {

class Form;

// Something drawn or printed on a form's surface that screen readers are told of, as a
// part of the form beside its controls: a graphic, such as a painted clock, or a text,
// such as what is printed. It names no control and takes no input.
class SurfacePart : public AccessiblePart {
  public:
    enum class Role { Graphic, Text };
    SurfacePart(Form& form, Role role, std::string description);
    ~SurfacePart() override;
    SurfacePart(const SurfacePart&) = delete;
    SurfacePart& operator=(const SurfacePart&) = delete;

    Role role() const { return role_; }
    const std::string& Description() const { return description_; }
    // What a screen reader reads: a text set here, or read from the source each time it
    // is asked. A new name is told to screen readers; an unchanged one is not.
    std::string Name() const { return source_ ? source_() : name_; }
    void SetName(const std::string& name) override;
    void SetNameSource(std::function<std::string()> source);
    // The source may read otherwise now: screen readers are told.
    void Changed();
    // Where on the form it lies, in twips.
    const Place& Where() const { return place_; }
    void SetPlace(const Place& place) override { place_ = place; }
    Form& form() { return form_; }
    unsigned AccessibleId() const { return id_; }

  private:
    Form& form_;
    Role role_;
    std::string description_;
    std::string name_;
    std::function<std::string()> source_;
    Place place_;
    unsigned id_ = 0; // of its accessible interface
};

} // namespace plat
