#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/control.h"

namespace platform {

/// A choice among fixed entries, counted from 0.
class DropDownList : public Control {
public:
    DropDownList(Control& container, Place place, std::initializer_list<std::string_view> entries);

    int ListIndex() const;
    void SetListIndex(int index);
};

}  // namespace platform
