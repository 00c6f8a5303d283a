// Key text as it arrives from another program: the message's bytes checked
// and decoded, then parsed as "code_modifiers".
#include "FuzzSupport.h"

#include "app/KeyText.h"
#include "app/KeyTextServer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QByteArray raw = fuzz::bytes(data, size);
    const auto text = KeyTextServer::decode(raw);
    if (text) {
        // What is let through is short, valid UTF-8 and nothing more.
        if (raw.size() > KeyTextServer::kMaxTextBytes)
            fuzz::fail("key text longer than the limit accepted");
        // A byte order mark at the start is no part of the text.
        const QByteArray back = text->toUtf8();
        if ((back != raw && "\xEF\xBB\xBF" + back != raw) || text->contains(QChar(0)))
            fuzz::fail("key text accepted that is not what was sent");
        parseKeyText(*text);
    }
    // The parser on its own takes any text, as a test or a caller may give it.
    parseKeyText(QString::fromUtf8(raw));
    return 0;
}
