#include <system/Text.h>

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<QStringView, std::variant_size_v<FormatArgument>> PLACEHOLDERS = {
    u"%ls", u"%d", u"%u"};

struct CPrinter {
    QString operator()(LPCWSTR text) const { return QStringView(text).toString(); }
    QString operator()(std::integral auto number) const { return QString::number(number); }
};

std::optional<QString> Expand(QStringView format, FormatArguments arguments)
{
    QString text;
    for (const FormatArgument& argument : arguments) {
        const QStringView placeholder = PLACEHOLDERS[argument.index()];
        const qsizetype at = format.indexOf(u'%');
        if (at < 0 || !format.sliced(at).startsWith(placeholder))
            return std::nullopt;
        text.append(format.first(at)).append(std::visit(CPrinter(), argument));
        format = format.sliced(at + placeholder.size());
    }
    if (format.contains(u'%'))
        return std::nullopt;
    return text.append(format);
}

template <class Char>
bool Store(std::span<Char> buffer, const std::basic_string<Char>& text)
{
    if (text.size() >= buffer.size())
        return false;
    *std::ranges::copy(text, buffer.begin()).out = 0;
    return true;
}

} // namespace

INT TextToInt(std::u16string_view text)
{
    while (!text.empty() && QChar::isSpace(text.front()))
        text.remove_prefix(1);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);

    const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : UINT32_MAX;
    std::int64_t magnitude = 0;
    for (const WCHAR digit : text.substr(0, text.find_first_not_of(u"0123456789")))
        magnitude = std::min(magnitude * 10 + (digit - u'0'), limit);
    return static_cast<INT>(negative ? -magnitude : magnitude);
}

bool FormatText(std::span<WCHAR> buffer, std::u16string_view format, FormatArguments arguments)
{
    const auto text = Expand(format, arguments);
    std::ranges::fill(buffer, 0);
    return text && Store(buffer, text->toStdU16String());
}

bool FormatText(std::span<char> buffer, std::string_view format, FormatArguments arguments)
{
    const auto text = Expand(QString::fromUtf8(format), arguments);
    std::ranges::fill(buffer, 0);
    return text && Store(buffer, text->toStdString());
}
