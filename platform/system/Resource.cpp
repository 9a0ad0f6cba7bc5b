#include <system/Resource.h>

std::optional<Bytes> FindResource(HINSTANCE hInstance, ResourceType type, WORD number)
{
    // Each entry is the sizes of its data and of its header, the rest of the header, and the data.
    CResourceReader entries(hInstance);
    for (;; entries.Align()) {
        const DWORD dataSize = entries.Dword();
        const DWORD headerSize = entries.Dword();
        CResourceReader header(entries.Take(headerSize - 2 * sizeof(DWORD)));
        const Bytes data = entries.Take(dataSize);
        if (entries.Failed())
            return std::nullopt;
        if (header.Ordinal() == type && header.Ordinal() == number)
            return data;
    }
}

Bytes CResourceReader::Take(std::size_t count)
{
    m_failed = m_failed || count > m_data.size() - m_position;
    if (m_failed)
        return {};
    m_position += count;
    return m_data.subspan(m_position - count, count);
}

WORD CResourceReader::Word()
{
    const Bytes bytes = Take(2);
    return bytes.empty() ? WORD{0} : static_cast<WORD>(bytes[0] | bytes[1] << 8);
}

DWORD CResourceReader::Dword()
{
    const DWORD low = Word();
    return low | DWORD{Word()} << 16;
}

std::u16string CResourceReader::Text()
{
    std::u16string text;
    while (const WCHAR unit = Word())
        text += unit;
    return text;
}

std::optional<WORD> CResourceReader::Ordinal()
{
    const WORD first = Word();
    if (first == 0xFFFF)
        return Word();
    if (first != 0)
        Text();
    return std::nullopt;
}

void CResourceReader::Align()
{
    Take((4 - m_position % 4) % 4);
}
