#pragma once
// One serializer per command: each writes its payload (N first, then the data
// bytes as hex text) into the AppState's payload text and hands it, with the
// current model code and device ID, to the protocol object.
//
// None returns a value or reports a failure. A serializer sends nothing
// while one of its guards fails (the current device offline, or a view's
// refresh guard set) and nothing for an argument outside its range; in both
// cases the payload text is left as it was.

#include <QString>

#include <cstdint>

// Search: clears the device-found flag, then CMD_FIND to model codes 24, 22
// and 20 with IDs 1..32, each after a 50 ms wait with events (96 frames).
void probedevices();
void sendconnect();
void senddisconnect();
// CMD_DISCONNECT to every registered device, 50 ms apart (no events).
void disconnectall();
void sendreadlight();
void sendresetall();

// Program numbers 1..40.
void sendreadname(int program);
void senddeleteprogram(int program);
void sendrecall(int program);
// Program 0..40 (0: the current settings), block 0..25.
void sendreadblock(int program, int block);
void sendreadcurblock(int block);
// Block 0..25 of the current device's staging image, to program 1..40.
void sendwriteblock(int block, int program);
// Slice 0..10 of the logo send copy.
void sendlogo(int slice);
// Copies the first 528 bytes of the logo bitmap into the logo send copy.
void copylogobuffer();

// password: the hex text of the 8 password bytes (16 digits). The payload
// text and the frame texts are overwritten once the frame is queued.
void senddevicelock(std::uint8_t mode, const QString &password);
void sendprojectlock(std::uint8_t mode, const QString &password, int restartcount);
// masks: the hex text of the 12 link masks (24 digits).
void sendlink(const QString &masks);
// name: the hex text of the 20 name bytes (40 digits). Online only.
void sendstoreprogram(int program, const QString &name);
// Channel codes 0x00..0x03, 0x10..0x17. Online only.
void sendcopy(std::uint8_t source, std::uint8_t destination);
// view 0: the parametric-EQ channel; 1: the graphic-EQ channel. Online only.
void sendeqbypass(int view);

// Channel index 0..11; online only, and not while the view's refresh guard
// is set.
void sendgainmute(int channel);
void senddelay(int channel);
void sendlimiter(int channel);
void sendpeqband(int channel, int band); // band 0..6
void makegeqband(int channel, int band); // band 0..30, CMD_GEQBAND
// Output channel index 4..11; filter 1 the low-pass, any other value the
// high-pass record. Online only.
void sendcrossover(int channel, int filter);
// Output 0..7 / 1..8; online only; each pauses 50 ms (no events) first.
void sendoutlimiton(int output);
void sendrouting(int output);
