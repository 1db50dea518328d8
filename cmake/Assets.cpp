#include <QResource>

// The build packs assets/ and every template into one Qt resource file. The assembler takes it in as
// it is, which is far quicker than compiling it as C++.
asm(R"(
    .pushsection .rodata
    .balign 16
xiangqi_assets:
    .incbin ")" XQ_ASSETS_FILE R"("
    .popsection
)");
extern "C" const uchar xiangqi_assets[];

[[maybe_unused]] static const bool registered = QResource::registerResource(xiangqi_assets);
