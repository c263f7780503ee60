// Feeds arbitrary pages, as a web server may send them, to the linker of an
// element by id, and checks that it only ever adds to the page or leaves it
// as it was.
#include "platform/ui/HtmlElementLinker.h"
#include "platform/util/TextHelper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring page = TextHelper::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::wstring linked = page;
    const bool found = HtmlElementLinker::LinkElementById(linked, L"btnCloseInfoView", L"valmoro-news:close");
    if (!found && linked != page)
        std::abort();
    if (found && linked.find(L"href=\"valmoro-news:close\"") == std::wstring::npos)
        std::abort();
    return 0;
}
