// Compiled into the program, not into this library: see target_resource_script().
#include <system/Resource.h>

asm(".pushsection .rodata\n"
    ".balign 4\n"
    "resourcesBegin: .incbin \"" COMPILED_RESOURCES "\"\n"
    "resourcesEnd:\n"
    ".popsection");

extern "C" [[gnu::visibility("hidden")]] const BYTE resourcesBegin[], resourcesEnd[];

HINSTANCE GetProgramInstance()
{
    return {resourcesBegin, resourcesEnd};
}
