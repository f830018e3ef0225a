#pragma once
// One serializer per command: each writes its payload (N first, then the data
// bytes as hex text) into the AppState's payload text and hands it to the
// protocol object, addressed to the device it is given: model code, device ID
// and every value sent come from that one DeviceData, whichever is current.
//
// None returns a value or reports a failure. A serializer sends nothing for
// an argument outside its range, and nothing while its device is offline
// (where the online guard applies); in both cases the payload text is left as
// it was. A serializer with a refresh guard does not send while that guard
// stands either: it hands the send to the AppState, which sends it, with the
// values the device holds then, when the guard falls.

#include <QString>

#include <cstdint>

class DeviceData;

// Search: clears the device-found flag, then CMD_FIND to model codes 24, 22
// and 20 with IDs 1..32, each after a 50 ms wait with events (96 frames).
void probedevices();
void sendconnect(DeviceData &device);
void senddisconnect(DeviceData &device);
// CMD_DISCONNECT to every registered device, 50 ms apart (no events).
void disconnectall();
void sendreadlight(DeviceData &device);
void sendresetall(DeviceData &device);

// Program numbers 1..40.
void sendreadname(DeviceData &device, int program);
void senddeleteprogram(DeviceData &device, int program);
void sendrecall(DeviceData &device, int program);
// Program 0..40 (0: the current settings), block 0..25.
void sendreadblock(DeviceData &device, int program, int block);
void sendreadcurblock(DeviceData &device, int block);
// Block 0..25 of the device's staging image, to program 1..40.
void sendwriteblock(DeviceData &device, int block, int program);
// Slice 0..10 of the logo send copy.
void sendlogo(DeviceData &device, int slice);
// Copies the first 528 bytes of the logo bitmap into the logo send copy.
void copylogobuffer();

// password: the hex text of the 8 password bytes (16 digits). The payload
// text and the frame texts are overwritten once the frame is queued.
void senddevicelock(DeviceData &device, std::uint8_t mode, const QString &password);
void sendprojectlock(DeviceData &device, std::uint8_t mode, const QString &password,
                     int restartcount);
// masks: the hex text of the 12 link masks (24 digits).
void sendlink(DeviceData &device, const QString &masks);
// name: the hex text of the 20 name bytes (40 digits). Online only.
void sendstoreprogram(DeviceData &device, int program, const QString &name);
// Channel codes 0x00..0x03, 0x10..0x17. Online only.
void sendcopy(DeviceData &device, std::uint8_t source, std::uint8_t destination);
// view 0: the parametric-EQ channel; 1: the graphic-EQ channel. Online only.
void sendeqbypass(DeviceData &device, int view);

// Channel index 0..11; online only; held back while the view's refresh guard
// stands.
void sendgainmute(DeviceData &device, int channel);
void senddelay(DeviceData &device, int channel);
void sendlimiter(DeviceData &device, int channel);
void sendpeqband(DeviceData &device, int channel, int band); // band 0..6
void makegeqband(DeviceData &device, int channel, int band); // band 0..30, CMD_GEQBAND
// Output channel index 4..11; filter 1 the low-pass, any other value the
// high-pass record. Online only.
void sendcrossover(DeviceData &device, int channel, int filter);
// Output 0..7 / 1..8; online only; each pauses 50 ms (no events) first.
void sendoutlimiton(DeviceData &device, int output);
void sendrouting(DeviceData &device, int output);
