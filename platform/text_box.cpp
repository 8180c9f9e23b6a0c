/*
 * Wraps a Qt line edit whose length limit counts whole characters and which reports key releases
 * through KeyUp. Text lives in the line edit alone; the limit lives in TextBox, where the
 * validator reads it afresh at each check.
 */
#include "platform/text_box.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

#include "platform/to_qt.h"

namespace platform {
namespace {

/// Keeps to MaxLength in whole characters. Qt's own limit would cut an emoji in half.
class LengthLimit final : public QValidator {
public:
    LengthLimit(const TextBox& box, QObject* parent) : QValidator(parent), box_(box) {}

    State validate(QString& text, int& cursor) const override {
        // Counted in code points: an emoji of two UTF-16 units counts once.
        const auto excess = text.toUcs4().size() - box_.MaxLength();
        if (box_.MaxLength() > 0 && excess > 0) {
            // What was just typed or pasted ends at the cursor, and its end is what is refused.
            const std::u32string head = text.left(cursor).toStdU32String();
            // With a limit of 5, typing XY into "abcde" after the b gives "abXYcde" and an excess
            // of 2. The head "abXY" is cut to "ab", and the cursor goes back to 2.
            const QString kept =
                QString::fromUcs4(head.data(), std::max<qsizetype>(std::ssize(head) - excess, 0));
            text.replace(0, cursor, kept);
            cursor = static_cast<int>(kept.size());
        }
        // The text is already shortened in place, so the edit is accepted rather than undone as a
        // whole.
        return Acceptable;
    }

private:
    const TextBox& box_;
};

}  // namespace

class TextBox::View final : public QLineEdit {
public:
    // The box is still under construction when it is passed in, so the reference may only be kept
    // here, not used.
    explicit View(TextBox& box) : box_(box) {}

private:
    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        box_.KeyUp();
    }

    TextBox& box_;
};

TextBox::TextBox(Control& container, Place place, const TextBoxDesign& design)
    : Control(std::make_unique<View>(*this), container, place) {
    auto& edit = As<QLineEdit>();
    edit.setFrame(false);
    edit.setFont(ToQt(design.Typeface));
    edit.setAlignment(ToQt(design.Align));
    // Qt's own limit is lifted out of the way, leaving the validator in charge.
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setValidator(new LengthLimit(*this, &edit));
    if (design.Locked) {
        edit.setReadOnly(true);
        edit.setFocusPolicy(Qt::NoFocus);
        edit.setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    SetText(design.Text);
    SetForeColor(design.ForeColor);
    SetBackColor(design.BackColor);
}

std::string TextBox::Text() const {
    return As<QLineEdit>().text().toStdString();
}

void TextBox::SetText(std::string_view text) {
    As<QLineEdit>().setText(ToQt(text));
}

void TextBox::SelectAll() {
    As<QLineEdit>().selectAll();
}

}  // namespace platform
