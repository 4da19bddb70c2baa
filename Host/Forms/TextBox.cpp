#include "TextBox.h"

#include <QRegularExpression>
#include <QValidator>

#include <algorithm>

namespace Quintrel::Windows::Forms {

namespace {

// Keeps what comes before the first line break of whatever reaches the box, typed, pasted, dropped
// or set: a one-line box shows a line break as nothing, yet would hand it on with its text.
class FirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        const qsizetype lineBreak = input.indexOf(LineBreaks);
        if (lineBreak >= 0) {
            input.truncate(lineBreak);
            position = std::min<int>(position, static_cast<int>(lineBreak));
        }
        return Acceptable;
    }

private:
    static inline const QRegularExpression LineBreaks{QStringLiteral("[\\r\\n\\x{2028}\\x{2029}\\x{85}\\v\\f]")};
};

} // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new FirstLineValidator(this));
}

QString TextBox::Text() const
{
    return text();
}

void TextBox::SetText(const QString& value)
{
    setText(value);
}

int TextBox::MaxLength() const
{
    return maxLength();
}

void TextBox::SetMaxLength(int length)
{
    setMaxLength(length);
}

} // namespace Quintrel::Windows::Forms
