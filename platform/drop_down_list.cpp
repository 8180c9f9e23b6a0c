#include "platform/drop_down_list.h"

#include <QComboBox>

#include "platform/to_qt.h"

namespace platform {

DropDownList::DropDownList(Control& container, Place place,
                           std::initializer_list<std::string_view> entries)
    : Control(std::make_unique<QComboBox>(), container, place) {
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
