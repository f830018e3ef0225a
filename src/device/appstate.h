#pragma once
// The one application-state object: what the views share and no single view
// owns. Reached through appstate(); touched only on the GUI thread.

#include "device/models.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>

class DeviceData;

constexpr int kButtonSlotCount = 13; // device-button slots 0..12

// Positions of the view sub-windows in AppState::subwindows.
enum ViewSlot {
    ViewMain = 0, // channel overview
    ViewGain = 1,
    ViewDelay = 2,
    ViewPeq = 3,
    ViewGeq = 4,
    ViewLimit = 5,
    ViewSpare = 6, // stays unset
    ViewSet = 7,   // device and program management
    ViewSlotCount = 8
};

class AppState
{
public:
    // Empty payload and captions, model code 24, device ID 0, flags, guards
    // and logo acknowledgements cleared. The first AppState constructed
    // becomes the process-wide one (see appstate()).
    AppState();
    // Deletes the view sub-windows that still exist, then stops being the
    // process-wide AppState.
    ~AppState();
    AppState(const AppState &) = delete;
    AppState &operator=(const AppState &) = delete;

    bool inputslinked = false;  // some input link mask differs from its own bit
    bool outputslinked = false; // DeviceData::outputslinked() of the current device
    bool meterpolling = false;  // set while the gain view is the view last raised
    // Set while a search, connect or file operation runs; further ones, and
    // device clicks, are ignored meanwhile.
    bool busy = false;

    // Refresh guards: set while a view fills its controls from the store; the
    // view's serializer sends nothing while its guard is set.
    bool gainrefresh = false;
    bool delayrefresh = false;
    bool geqrefresh = false;
    bool peqrefresh = false;
    bool limitrefresh = false;

    std::int32_t logoacks = 0;                    // logo replies counted since the last send
    std::array<std::uint8_t, 1000> logobitmap{};  // 11 slices of 48 bytes in the first 528
    std::array<std::uint8_t, 528> logosendcopy{}; // what the logo sender sends from

    QString payload; // scratch hex payload text of the serializers

    DeviceData *curdevice = nullptr; // the store of the selected processor (not owned)

    // The view sub-windows (children of the main window's document area); a
    // window Qt has deleted reads as null.
    std::array<QPointer<QMdiSubWindow>, ViewSlotCount> subwindows;

    std::array<std::uint8_t, kButtonSlotCount> btnused{};   // 1: slot holds a device
    std::array<std::uint8_t, kButtonSlotCount> btnonline{}; // 1: device answered the search

    std::uint8_t curmodel = kModelMavrel; // model code of the selected processor
    std::uint8_t curid = 0;               // device ID of the selected processor; 0 none

    std::array<float, kChannelCount> gaindb{}; // gain in dB as last set on the gain view
    std::int32_t peqchannel = 0;               // channel 0..11 of the parametric-EQ view
    std::int32_t geqchannel = 0;               // channel 0..11 of the graphic-EQ view

    // Channel 1..12 the overview asks a view to show; 0 none.
    std::int32_t gainrequest = 0;
    std::int32_t delayrequest = 0;
    std::int32_t geqrequest = 0;
    std::int32_t peqrequest = 0;
    std::int32_t limitrequest = 0;

    bool maximise = false; // raising a view shows it maximised and frameless

    std::array<float, kChannelCount> delayms{};               // delay in ms from the delay view
    std::array<std::int32_t, kChannelCount> limitratio{};     // ratio index 0..9
    std::array<std::int32_t, kChannelCount> limitthreshold{}; // raw threshold
    std::array<double, 31> geqdb{}; // (raw - 300) / 10 of each band of the shown GEQ channel

    // Sets the maximise flag, makes an unlisted DeviceData current, lays out
    // the sub-windows (overview visible and maximised, the others hidden) and
    // clears the view requests and the two EQ channels.
    void initsubwindows();

    // Caption of device-button slot 0..12 (other slots: ignored / empty).
    void setbtncaption(int slot, const QString &text);
    QString btncaption(int slot) const;

    // Bring one view to the front. Meter polling is set by raisegainview and
    // cleared by the others; the five detail views stay closed while the
    // current device's lock state is 2 or 4.
    void raisemainview();
    void raisegainview();
    void raisedelayview();
    void raiselimitview();
    void raisegeqview();
    void raisepeqview();
    void raisesetview();

    // Band 0..6 of the current device at the parametric-EQ channel (both
    // clamped into range): gain in dB, phase value, and the band's Q.
    float peqbandgaindb(int band) const;
    std::int32_t peqbandphase(int band) const;
    float peqbandq(int band) const;

private:
    void raiseview(ViewSlot slot, bool detail, bool polling);

    std::array<QString, kButtonSlotCount> m_captions;
};

// The process-wide AppState (created in main), or nullptr.
AppState *appstate();
// Replaces the process-wide AppState (not owned); for tests and start-up.
void setappstate(AppState *state);

// Returns after at least `ms` milliseconds, processing events all the while
// (timers fire, replies arrive, the user acts). 0 or less returns at once.
void waitms(int ms);
