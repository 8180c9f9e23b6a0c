/*
 * Shows modal messages and text questions as Qt dialogs over the front form. Both calls build
 * their dialog on the stack, block in exec and destroy it with its child widgets on return. Tell
 * puts an optional sign beside a text view that is measured before the layout sees it, so the
 * dialog can shrink to fit. Ask adapts the ready-made QInputDialog.
 */
#include "platform/boxes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>
#include <limits>

#include "platform/form.h"
#include "platform/forms.h"
#include "platform/signs.h"
#include "platform/to_qt.h"

namespace platform {
namespace {

QWidget* Owner(const Forms& forms) {
    // Before a form has been shown there is no owner, and the box stands on its own.
    return forms.Front() != nullptr ? &forms.Front()->Widget() : nullptr;
}

/// A view as large as its text up to a limit, beyond which it scrolls. QMessageBox has no such
/// limit: a long enough text pushes its button off the screen.
QTextEdit* TextView(const QString& text, QWidget* parent) {
    constexpr QSize Largest(420, 300);
    auto* view = new QTextEdit(parent);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::NoTextInteraction);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapping at a fixed width lets the text be measured before the view has a size, and keeps
    // the lines as they are when the view shrinks.
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(Largest.width());
    // A name in a right-to-left script must not turn the whole sentence round.
    QTextOption option = view->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    view->document()->setDefaultTextOption(option);
    view->setPlainText(text);

    const int height = qCeil(view->document()->size().height());
    const int width = qCeil(view->document()->idealWidth());
    const bool scrolls = height > Largest.height();
    view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Text 350 wide and 450 high scrolls: the view becomes 350 plus the bar wide and 300 high, so
    // the bar covers no text.
    view->setFixedSize(width + (scrolls ? view->verticalScrollBar()->sizeHint().width() : 0),
                       std::min(height, Largest.height()));
    return view;
}

}  // namespace

void SystemBoxes::Tell(const Message& message) {
    QDialog box(Owner(forms_));
    box.setWindowTitle(message.Title.empty() ? QApplication::applicationName()
                                             : ToQt(message.Title));
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    if (const std::optional<Picture> picture = Sign(message.Sign)) {
        auto* sign = new QLabel(&box);
        sign->setPixmap(ToPixmap(*picture, box.devicePixelRatio()));
        row->addWidget(sign, 0, Qt::AlignTop);
    }
    row->addWidget(TextView(ToQt(message.Text), &box));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

std::string SystemBoxes::Ask(const Question& question) {
    QInputDialog box(Owner(forms_));
    box.setWindowTitle(ToQt(question.Title));
    box.setLabelText(ToQt(question.Prompt));
    box.setInputMode(QInputDialog::TextInput);
    // QLabel would otherwise guess the format and could render a prompt as markup.
    box.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    // Lifts QLineEdit's default limit of 32767 characters.
    box.findChild<QLineEdit*>()->setMaxLength(std::numeric_limits<int>::max());
    box.findChild<QLineEdit*>()->setMinimumWidth(280);
    // Pressing OK on an empty field gives the same result as Cancel.
    return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : "";
}

}  // namespace platform
