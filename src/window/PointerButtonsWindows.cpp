#include "PointerButtons.h"

#include <windows.h>

#include <initializer_list>

bool pointerButtonHeld()
{
    // The high bit: held now, whichever window has the pointer.
    for (const int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2})
        if (GetAsyncKeyState(button) & 0x8000)
            return true;
    return false;
}
