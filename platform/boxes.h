#pragma once

#include <string>

namespace platform {

class Forms;

enum class Icon { None, Critical, Exclamation, Information };

struct Message {
    std::string Text;
    Icon Sign = Icon::None;
    std::string Title{};  ///< The application's name if empty.

    bool operator==(const Message&) const = default;
};

struct Question {
    std::string Prompt;
    std::string Title;
};

/// Modal boxes, which return when the player closes them. Tests put a script in their place.
class Boxes {
public:
    virtual ~Boxes() = default;

    virtual void Tell(const Message& message) = 0;

    /// The text typed, or an empty one on Cancel.
    virtual std::string Ask(const Question& question) = 0;
};

/// Real dialogs over the form in front. Every text is shown as plain text.
class SystemBoxes final : public Boxes {
public:
    explicit SystemBoxes(const Forms& forms) : forms_(forms) {}

    void Tell(const Message& message) override;
    std::string Ask(const Question& question) override;

private:
    const Forms& forms_;
};

}  // namespace platform
