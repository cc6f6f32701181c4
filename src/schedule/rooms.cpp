#include "schedule/rooms.h"

namespace hrb {

void rename_room_preset(Workstation& ws, size_t index, const QString& code)
{
    ws.load(ws.rooms); // another workstation may have renamed the others
    RoomSettings edited = ws.rooms;
    edited.gab_n.at(index) = code.toUpper();
    ws.save(ws.rooms, edited);
}

} // namespace hrb
