// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers learn of a form: the window as a frame titled with its caption,
// its controls (Qt's own interfaces), and the parts of its surface that it describes.
#include "platform/forms/form.h"
#include "platform/forms/surface_part.h"
#include "platform/forms/units.h"
#include "platform/qt/form_parts.h"
#include "platform/qt/widget_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

namespace plat {

namespace {

// Presents a form to screen readers as a window whose children are its controls followed by the
// parts of its surface. Qt asks FormFactory for a form's interface; FormAccessible then lists the
// parts from the form's own list and finds each one's PartAccessible by the id that SurfacePart
// got when it registered. A PartAccessible keeps no copy of anything: name, place and visibility
// are read from the part and its form at each question. Changes travel the other way, through
// Changed and Tell, as name-changed events.
class PartAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    explicit PartAccessible(SurfacePart& part) : part_(part) {}

    bool isValid() const override { return true; }
    // No QObject stands behind a part, so its interface is reached by registered id, never through
    // an object.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return detail::WidgetAccess::Of(part_.form()).windowHandle();
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&detail::WidgetAccess::Of(part_.form()));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(part_.Name());
        case QAccessible::Description:
            return QString::fromStdString(part_.Description());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const Place& p = part_.Where();
        const QWidget& w = detail::WidgetAccess::Of(part_.form());
        // Twips on the form become screen pixels: a part at left 1500, top 750 lies at (100, 50)
        // in the window before mapToGlobal adds the window's position.
        return QRect(w.mapToGlobal(QPoint(TwipsToWholePixels(p.left), TwipsToWholePixels(p.top))),
                     QSize(TwipsToWholePixels(p.width), TwipsToWholePixels(p.height)));
    }
    QAccessible::Role role() const override {
        return part_.role() == SurfacePart::Role::Graphic ? QAccessible::Graphic
                                                          : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !detail::WidgetAccess::Of(part_.form()).isVisible();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // A Graphic answers null here although the class has the text functions. The cast matters
        // because the pointer travels as void*: the text base lies at a different address from the
        // object's start.
        if (t == QAccessible::TextInterface && part_.role() == SurfacePart::Role::Text)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // The text, read only, with no caret and no selection.
    QString text(int start, int end) const override {
        // The end is excluded: 2 to 5 of "Domani" is mid(2, 3), "man".
        return text(QAccessible::Name).mid(start, end - start);
    }
    int characterCount() const override { return text(QAccessible::Name).size(); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    SurfacePart& part_;
};

// The form's window, with the parts of its surface after its controls.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(Parts().size());
    }
    QAccessibleInterface* child(int index) const override {
        // Controls keep Qt's indexes and the parts follow them: with 3 controls and 2 parts, index
        // 4 is parts[1] and index 5 gives null. indexOfChild must number them the same way.
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        const auto& parts = Parts();
        const auto i = static_cast<std::size_t>(index - controls);
        return i < parts.size() ? QAccessible::accessibleInterface(parts[i]->AccessibleId())
                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int i = QAccessibleWidget::indexOfChild(child);
        if (i >= 0)
            return i;
        const auto& parts = Parts();
        // The id lookup returns the very object that was registered, so comparing pointers is
        // enough.
        for (std::size_t k = 0; k < parts.size(); ++k)
            if (QAccessible::accessibleInterface(parts[k]->AccessibleId()) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(k);
        return -1;
    }

  private:
    const std::vector<SurfacePart*>& Parts() const {
        // The cast holds because the constructor accepts nothing but a FormWidget.
        return static_cast<FormWidget*>(widget())->form().SurfaceParts();
    }
};

QAccessibleInterface* FormFactory(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<FormWidget*>(object))
        return new FormAccessible(w);
    // Null lets Qt go on to its other factories, so ordinary controls keep their own interfaces.
    return nullptr;
}

void Tell(unsigned id, QAccessible::Event event) {
    if (QAccessibleInterface* iface = QAccessible::accessibleInterface(id)) {
        QAccessibleEvent e(iface, event);
        QAccessible::updateAccessibility(&e);
    }
}

} // namespace

void InstallFormAccessibility() {
    // The static's initialiser runs once, so repeated calls install one factory. installFactory
    // returns nothing; the comma supplies the value to store.
    static const bool installed = (QAccessible::installFactory(FormFactory), true);
    (void)installed;
}

SurfacePart::SurfacePart(Form& form, Role role, std::string description)
    : form_(form), role_(role), description_(std::move(description)) {
    // Qt owns the interface from here until deleteAccessibleInterface, so only the id is kept. It
    // must be set before Register, since the form's children are looked up by it.
    id_ = QAccessible::registerAccessibleInterface(new PartAccessible(*this));
    form_.Register(*this);
}

SurfacePart::~SurfacePart() {
    // The part leaves the form's list first, so the form no longer counts it as a child when its
    // interface goes.
    form_.Unregister(*this);
    QAccessible::deleteAccessibleInterface(id_);
}

void SurfacePart::SetName(const std::string& name) {
    if (name == name_)
        return;
    name_ = name;
    Changed();
}

void SurfacePart::SetNameSource(std::function<std::string()> source) {
    // While a source is set, Name ignores name_; an empty function brings the set text back. The
    // change is told without comparing, as the source's earlier reading isn't kept.
    source_ = std::move(source);
    Changed();
}

void SurfacePart::Changed() {
    Tell(id_, QAccessible::NameChanged);
}

void Form::Register(SurfacePart& part) {
    surfaceParts_.push_back(&part);
}

void Form::Unregister(SurfacePart& part) {
    surfaceParts_.erase(std::remove(surfaceParts_.begin(), surfaceParts_.end(), &part),
                        surfaceParts_.end());
}

void Form::ExposePrintedText(std::string description,
                             std::function<std::string(const std::vector<std::string>&)> compose) {
    printedText_ =
        std::make_unique<SurfacePart>(*this, SurfacePart::Role::Text, std::move(description));
    // The part covers the whole client area, wherever on it the lines were printed.
    printedText_->SetPlace({0, 0, layout_.clientWidth, layout_.clientHeight});
    // The text is composed anew at each reading. SetNameSource tells of a change at once, so a
    // reader may call this during the call itself, and parts_ must already exist. Capturing this
    // holds because the form owns the part.
    printedText_->SetNameSource(
        [this, compose = std::move(compose)] { return compose(PrintedLines()); });
}

const std::vector<std::string>& Form::PrintedLines() const {
    return parts_->surface.PrintedLines();
}

void Form::TellPrintedText() {
    // Printing several times between two calls makes one announcement: told at 4 and now at 7, the
    // count is stored as 7 and Changed runs once. Storing it first keeps a nested call from
    // announcing the same change again.
    if (printedText_ && parts_->surface.PrintedChanges() != printedTold_) {
        printedTold_ = parts_->surface.PrintedChanges();
        printedText_->Changed();
    }
}

} // namespace plat
