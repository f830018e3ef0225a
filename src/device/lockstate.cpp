/*
 * Maps the lock byte from a device's store onto the two restrictions the views check: edits are
 * blocked only while the device is online, and views stay closed even while it is offline.
 */
#include "device/lockstate.h"

#include "device/devicedata.h"

LockState lockstateof(const DeviceData &device)
{
    return LockState(device.lockstate);
}

bool editslocked(const DeviceData *device)
{
    // An offline device never blocks edits, whatever lock byte it last reported.
    if (!device || !device->online)
        return false;
    const LockState lock = lockstateof(*device);
    return lock == LockState::ChangeOnly || lock == LockState::ChangeAndMute;
}

bool viewsclosed(const DeviceData *device)
{
    if (!device)
        return false;
    const LockState lock = lockstateof(*device);
    return lock == LockState::ChangeAndView || lock == LockState::Everything;
}
