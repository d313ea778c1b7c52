// Fuzzes the property-list reader, and checks that whatever it accepts writes and reads back alike.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/PropertyListReader.h"
#include "engine/PropertyListWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PlistParse first = engine::parsePropertyList(text);
    if (!first.value) return 0;
    // Every text the reader hands out can be written; the written form is a fixed point (compared
    // as text so that NaN reals compare equal).
    const std::optional<std::string> written = engine::writePropertyListText(*first.value);
    if (!written) std::abort();
    const engine::PlistParse second = engine::parsePropertyList(*written);
    if (!second.value) std::abort();
    if (engine::writePropertyListText(*second.value) != written) std::abort();
    return 0;
}
