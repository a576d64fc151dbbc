// SPDX-License-Identifier: MIT
#include "figures/locale_name.h"

#include <array>
#include <utility>

// Takes a C library locale name apart from its right end, and builds UTF-8 names and ICU ids from
// the parts. Case is settled while splitting, so the builders join the parts as they are. An empty
// language stands for the C locale.
LocaleName splitLocaleName(QStringView name)
{
    LocaleName parts;
    // The modifier is cut off first, so that a dot inside it is not taken for the start of a
    // codeset.
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        parts.modifier = name.sliced(at + 1).toString();
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        parts.codeset = name.sliced(dot + 1).toString();
        name.truncate(dot);
    }
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return parts;
    // Users write "de_de" or "DE_de" too: the language in lower case and the
    // territory in upper case, as the installed locales and ICU name them.
    const qsizetype underscore = name.indexOf(u'_');
    // Without an underscore the index is -1, and left(-1) gives the whole name: "eo" is all
    // language.
    parts.language = name.left(underscore).toString().toLower();
    if (underscore >= 0)
        parts.territory = name.sliced(underscore + 1).toString().toUpper();
    return parts;
}

QString LocaleName::script() const
{
    static constexpr std::array<std::pair<const char16_t *, const char16_t *>, 3> scripts{
        { { u"latin", u"Latn" }, { u"cyrillic", u"Cyrl" }, { u"devanagari", u"Deva" } }
    };
    for (const auto &[modifierName, scriptCode] : scripts) {
        if (modifier == modifierName)
            return QString::fromUtf16(scriptCode);
    }
    // Other modifiers, such as "euro", name no script, and icuId() then leaves them out.
    return {};
}

QString LocaleName::inUtf8WithoutModifier() const
{
    if (language.isEmpty())
        return QStringLiteral("C.UTF-8");
    return (territory.isEmpty() ? language : language + u'_' + territory)
            + QStringLiteral(".UTF-8");
}

QString LocaleName::inUtf8() const
{
    return modifier.isEmpty() ? inUtf8WithoutModifier() : inUtf8WithoutModifier() + u'@' + modifier;
}

QString LocaleName::icuId() const
{
    QString id = language;
    if (const QString subtag = script(); !subtag.isEmpty())
        id += u'_' + subtag;
    if (!territory.isEmpty())
        id += u'_' + territory;
    return id;
}
