#include "platform/drop_down_list.h"

#include <QComboBox>
#include <QKeyEvent>

#include "platform/to_qt.h"

namespace platform {
namespace {

class ListView final : public QComboBox {
    /// Enter is for the form's default button. On some desktops Qt would open the list with it.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
        } else {
            QComboBox::keyPressEvent(event);
        }
    }
};

}  // namespace

DropDownList::DropDownList(Control& container, Place place,
                           std::initializer_list<std::string_view> entries)
    : Control(std::make_unique<ListView>(), container, place) {
    for (const std::string_view entry : entries) {
        As<QComboBox>().addItem(ToQt(entry));
    }
}

int DropDownList::ListIndex() const {
    return As<QComboBox>().currentIndex();
}

void DropDownList::SetListIndex(int index) {
    As<QComboBox>().setCurrentIndex(index);
}

}  // namespace platform
