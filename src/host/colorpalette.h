#pragma once

#include <QStringView>

#include <iterator>

class QStandardItemModel;

// The host's fixed 256-colour palette, by index, as the host writes the colours.
// clang-format off
inline constexpr QStringView color_palette[] = {
    u"#ffffff", u"#000000", u"#ffff00", u"#00ffff", u"#00ff00", u"#ff00ff", u"#ff0000", u"#0000ff",
    u"#ff8000", u"#f0f0b4", u"#dcff64", u"#c8c832", u"#c89632", u"#c86432", u"#966432", u"#821eb4",
    u"#2d2d2d", u"#3b3b3b", u"#494949", u"#575757", u"#656565", u"#737373", u"#808080", u"#8f8f8f",
    u"#a0a0a0", u"#ababab", u"#c0c0c0", u"#c7c7c7", u"#d5d5d5", u"#e3e3e3", u"#f1f1f1", u"#fafafa",
    u"#505000", u"#6e6e00", u"#808000", u"#b3b300", u"#c6c600", u"#d9d900", u"#ecec00", u"#f5f500",
    u"#ffff1c", u"#ffff38", u"#ffff54", u"#ffff70", u"#ffff8c", u"#ffffa8", u"#ffffc4", u"#ffffe0",
    u"#005050", u"#006e6e", u"#008080", u"#00b3b3", u"#00c6c6", u"#00d9d9", u"#00ecec", u"#00f5f5",
    // 58 is #36ffff in the host's own palette, not the #54ffff that the row's steps suggest.
    u"#1cffff", u"#38ffff", u"#36ffff", u"#70ffff", u"#8cffff", u"#a8ffff", u"#c4ffff", u"#e0ffff",
    u"#005000", u"#006e00", u"#008000", u"#00b300", u"#00c600", u"#00d900", u"#00ec00", u"#00f500",
    u"#1cff1c", u"#38ff38", u"#54ff54", u"#70ff70", u"#8cff8c", u"#a8ffa8", u"#c4ffc4", u"#e0ffe0",
    u"#500050", u"#6e006e", u"#800080", u"#b300b3", u"#c600c6", u"#d900d9", u"#ec00ec", u"#f500f5",
    u"#ff1cff", u"#ff38ff", u"#ff54ff", u"#ff70ff", u"#ff8cff", u"#ffa8ff", u"#ffc4ff", u"#ffe0ff",
    u"#500000", u"#6e0000", u"#800000", u"#9f0000", u"#b20000", u"#c50000", u"#d80000", u"#f50000",
    u"#ff1c1c", u"#ff3838", u"#ff5454", u"#ff7070", u"#ff8c8c", u"#ffa8a8", u"#ffc4c4", u"#ffe0e0",
    u"#000050", u"#00006e", u"#000080", u"#0000b3", u"#0000c6", u"#0000d9", u"#0000ec", u"#0000f5",
    u"#1c1cff", u"#3838ff", u"#5454ff", u"#7070ff", u"#8c8cff", u"#a8a8ff", u"#c4c4ff", u"#e0e0ff",
    u"#783c14", u"#874614", u"#965014", u"#a55a14", u"#b46414", u"#c36e14", u"#d27814", u"#e18214",
    u"#f0911e", u"#f09628", u"#f09b32", u"#f0a03c", u"#f0a546", u"#f0aa50", u"#f0af5a", u"#f0b464",
    u"#a0a08c", u"#aaaa91", u"#b4b496", u"#bebe9b", u"#c8c8a0", u"#d2d2a5", u"#dcdcaa", u"#e6e6af",
    u"#f0f0bd", u"#f0f0c6", u"#f0f0cf", u"#f0f0d8", u"#f0f0e1", u"#f0f0ea", u"#f0f0f3", u"#f0f0fc",
    u"#64873c", u"#739641", u"#82a546", u"#91b44b", u"#a4c350", u"#afd255", u"#bee15a", u"#cdf05f",
    u"#e0ff6e", u"#e4ff78", u"#e8ff82", u"#ecff8c", u"#f0ff96", u"#f4ffa0", u"#f8ffaa", u"#fcffb4",
    u"#787832", u"#828232", u"#8c8c32", u"#969632", u"#a0a032", u"#aaaa32", u"#b4b432", u"#bebe32",
    u"#cdce41", u"#d2d450", u"#d7da5f", u"#dce06e", u"#e1e67d", u"#e6ec8c", u"#ebf29b", u"#f0f8aa",
    u"#504632", u"#5f5032", u"#6e5a32", u"#7d6432", u"#8c6e32", u"#9b7832", u"#aa8232", u"#b98c32",
    u"#cd9b32", u"#d2a046", u"#d7a550", u"#dcaa5a", u"#e1af64", u"#e6b46e", u"#ebb978", u"#f0be82",
    u"#50140a", u"#5f1e0f", u"#6e2814", u"#7d3219", u"#8c3c1e", u"#9b4623", u"#aa5028", u"#b95a2d",
    u"#ce6e3c", u"#d47846", u"#da8250", u"#e08c5a", u"#e69664", u"#eca06e", u"#f2aa78", u"#f8b482",
    u"#46140a", u"#501e0f", u"#5a2814", u"#643219", u"#6e3c1e", u"#784623", u"#825028", u"#8c5a2d",
    u"#9b7143", u"#a07e54", u"#a58b65", u"#aa9876", u"#afa587", u"#b4b298", u"#b9bfa9", u"#beccba",
    u"#0f1e3c", u"#1e1e4b", u"#2d1e5a", u"#3c1e69", u"#4b1e78", u"#5a1e87", u"#691e96", u"#781ea5",
    u"#8c32bd", u"#9646c6", u"#a05acf", u"#aa6ed8", u"#b482e1", u"#be96ea", u"#c8aaf3", u"#d2befc",
};
// clang-format on
inline constexpr int color_palette_count = int(std::size(color_palette));
static_assert(color_palette_count == 256);

// The colour list shared by the layer colour (347) and the filling colour (252): the blank row,
// then one row per palette entry (index, a 200 x 10 swatch with the index as text, and a
// tooltip giving the rgb values and the hexadecimal text).
class ColorPalette
{
public:
    static void tarvelo_color_loading(QStandardItemModel *model);
};
