#pragma once
// The device lock of a processor, as its connect reply reports it
// (DeviceData::lockstate), and the two questions the program asks of it.

#include <cstdint>

class DeviceData;

// The lock types of the device-lock dialog, by the byte the processor keeps.
enum class LockState : std::uint8_t {
    Unlocked = 0,
    ChangeOnly = 1,    // "Change Only": the views take no edit
    ChangeAndView = 2, // "Change&View": the detail views stay closed
    ChangeAndMute = 3, // "Change&Mute": no edit, the mute buttons included
    Everything = 4,    // "Everything": the detail views stay closed
};

// The device's lock state (any byte the processor sent, named or not).
LockState lockstateof(const DeviceData &device);

// Edits locked: the device is online and its lock type keeps the views from
// editing (Change Only, Change&Mute). The views then lay their lock overlays
// over what they cover. False without a device.
bool editslocked(const DeviceData *device);

// Views closed: the lock type keeps the five detail views from opening
// (Change&View, Everything), whether the device is online or not. False
// without a device.
bool viewsclosed(const DeviceData *device);
