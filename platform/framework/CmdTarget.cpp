/*
 * Routes a command to its handler by searching the message maps from the most derived class to its
 * bases; the first match wins, so derived entries override inherited ones.
 */
#include <framework/CmdTarget.h>

const AFX_MSGMAP CCmdTarget::messageMap = {nullptr, NO_ENTRIES};

void CCmdTarget::OnCommand(UINT id, UINT code)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pBaseMap) {
        for (const AFX_MSGMAP_ENTRY* entry = map->pEntries; entry->handler; ++entry) {
            if (entry->message == WM_COMMAND && entry->code == code && entry->firstId <= id &&
                id <= entry->lastId) {
                (this->*entry->handler)();
                return;
            }
        }
    }
}
