// SPDX-License-Identifier: GPL-3.0-or-later
// A small program of the test suite (not a product): one form with a label, a button and
// a text box, to drive the forms layer on a real X server.
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/program.h"
#include "platform/forms/text_box.h"

namespace {

class DemoForm : public plat::Form {
  public:
    explicit DemoForm(plat::Services& services)
        : Form(services, {.caption = "Prova Forms",
                          .clientWidth = 9000,
                          .clientHeight = 6000,
                          .screenPlace = plat::Place{1500, 1500, 0, 0},
                          .backColor = plat::Colour{192, 192, 192}}),
          Label1(*this, {.place = {600, 600, 1500, 450},
                         .caption = "Etichetta",
                         .backColor = plat::Colour{255, 255, 0},
                         .border = true}),
          Paint(*this, {.place = {600, 1500, 1500, 450}, .caption = "&Colora"}),
          Text1(*this, {.place = {600, 2400, 1500, 450}}) {
        Paint.onClick = [this] { Surface().SetBackColor(plat::Colour{0, 192, 0}); };
        Text1.onChange = [this] {
            if (Text1.Text() == "blu") {
                Surface().SetDrawWidth(10);
                Surface().DrawLine(3000, 4500, 7500, 4500, plat::Colour{0, 0, 255});
            }
        };
    }

    plat::Label Label1;
    plat::CommandButton Paint;
    plat::TextBox Text1;
};

} // namespace

int main(int argc, char** argv) {
    plat::Program program(argc, argv, "form_demo");
    DemoForm form(program.services());
    form.Show();
    return program.Run();
}
