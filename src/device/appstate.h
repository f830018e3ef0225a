#pragma once
// The one application-state object: what the views share and no single view
// owns. Reached through appstate(); touched only on the GUI thread.

#include "device/models.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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

// The refresh guards, one per editing view: held while that view fills its
// controls from the store (and by startgui around all refills).
enum RefreshGuard {
    RefreshGain = 0,
    RefreshDelay,
    RefreshGeq,
    RefreshPeq,
    RefreshLimit,
    RefreshGuardCount
};

// A send that a refresh guard held back: the unguarded sender, the device
// it was made on and its arguments. Two equal ones go out once.
struct HeldSend {
    void (*send)(DeviceData &device, int first, int second) = nullptr;
    DeviceData *device = nullptr;
    int first = 0;
    int second = 0;
    bool operator==(const HeldSend &o) const
    {
        return send == o.send && device == o.device && first == o.first && second == o.second;
    }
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
    // The running operation has been aborted (see abortoperation()).
    bool aborted = false;

    // --- The current device. Store, model code and ID change together, only
    // through setcurrent(); the three read as fields.
    DeviceData *const &curdevice = m_curdevice; // the selected processor's store (not owned)
    const std::uint8_t &curmodel = m_curmodel;  // its model code
    const std::uint8_t &curid = m_curid;        // its device ID; 0 none
    // Makes `device` current: its store, model code and ID.
    void setcurrent(DeviceData *device);
    // Called with the new store each time another device becomes current.
    using DeviceWatcher = std::function<void(DeviceData *device)>;
    int adddevicewatcher(DeviceWatcher watcher);
    void removedevicewatcher(int id);
    // A device button asks for another device; startgui makes it current
    // (when it is registered) after the refills in progress have ended.
    void askfordevice(std::uint8_t model, std::uint8_t id);
    // The model code of the device asked for last, else the current one.
    std::uint8_t askedmodel() const;
    // Takes the pending request, if any.
    bool takeaskeddevice(std::uint8_t &model, std::uint8_t &id);

    // --- Busy: held while an operation that waits for replies runs (search,
    // connect with its read, disconnect, file and program operations).
    // Meanwhile no other such operation starts, device clicks are refused
    // and the views take no edits. Holds nest (see BusyScope).
    const bool &busy = m_busy;
    void holdbusy();
    void releasebusy();
    // Called with true when busy begins and with false when it ends.
    using BusyWatcher = std::function<void(bool busy)>;
    int addbusywatcher(BusyWatcher watcher);
    void removebusywatcher(int id);

    // --- Refresh guards. Holds nest: a guard stands until its last holder
    // releases it (see RefreshHold). A guarded serializer refuses to send
    // while its guard stands and hands its send here instead; what was held
    // back goes out, to the device it was made on, when the guard falls.
    bool refreshing(RefreshGuard guard) const;
    void holdrefresh(RefreshGuard guard);
    void releaserefresh(RefreshGuard guard);
    void holdback(RefreshGuard guard, const HeldSend &send);
    // Sends everything held back, guards standing or not (before another
    // device becomes current, and at close).
    void sendheldback();
    int heldbackcount() const;

    std::int32_t logoacks = 0;                    // logo replies counted since the last send
    std::array<std::uint8_t, 1000> logobitmap{};  // 11 slices of 48 bytes in the first 528
    std::array<std::uint8_t, 528> logosendcopy{}; // what the logo sender sends from

    QString payload; // scratch hex payload text of the serializers

    // The view sub-windows (children of the main window's document area); a
    // window Qt has deleted reads as null.
    std::array<QPointer<QMdiSubWindow>, ViewSlotCount> subwindows;

    std::array<std::uint8_t, kButtonSlotCount> btnused{};   // 1: slot holds a device
    std::array<std::uint8_t, kButtonSlotCount> btnonline{}; // 1: device answered the search

    std::array<float, kChannelCount> gaindb{}; // gain in dB as last set on the gain view
    std::int32_t peqchannel = 0;               // channel 0..11 of the parametric-EQ view
    std::int32_t geqchannel = 0;               // channel 0..11 of the graphic-EQ view

    // Channel 1..12 the overview asks a view to show; 0 none.
    std::int32_t gainrequest = 0;
    std::int32_t delayrequest = 0;
    std::int32_t geqrequest = 0;
    std::int32_t peqrequest = 0;
    std::int32_t limitrequest = 0;

    // The request field of a view's sub-window slot (0 for a view without one).
    std::int32_t channelrequest(ViewSlot slot) const;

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
    // current device's lock keeps them closed (viewsclosed()).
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
    void sendheld(RefreshGuard guard);

    std::array<QString, kButtonSlotCount> m_captions;

    DeviceData *m_curdevice = nullptr;
    std::uint8_t m_curmodel = kModelMavrel;
    std::uint8_t m_curid = 0;
    bool m_asked = false;
    std::uint8_t m_askedmodel = kModelMavrel;
    std::uint8_t m_askedid = 0;

    bool m_busy = false;
    int m_busyholds = 0;
    int m_nextwatcher = 1;
    std::vector<std::pair<int, BusyWatcher>> m_busywatchers;
    std::vector<std::pair<int, DeviceWatcher>> m_devicewatchers;

    std::array<int, RefreshGuardCount> m_refreshholds{};
    std::array<std::vector<HeldSend>, RefreshGuardCount> m_heldback;
};

// Holds the process-wide busy state for its lifetime.
class BusyScope
{
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    AppState *m_state;
};

// Holds one refresh guard of the process-wide AppState for its lifetime.
class RefreshHold
{
public:
    explicit RefreshHold(RefreshGuard guard);
    ~RefreshHold();
    RefreshHold(const RefreshHold &) = delete;
    RefreshHold &operator=(const RefreshHold &) = delete;

private:
    AppState *m_state;
    RefreshGuard m_guard;
};

// The process-wide AppState (created in main), or nullptr.
AppState *appstate();
// Replaces the process-wide AppState (not owned); for tests and start-up.
void setappstate(AppState *state);

// Returns after at least `ms` milliseconds (scaled, see scaledms),
// processing events all the while (timers fire, replies arrive, the user
// acts). 0 or less returns at once. It also returns at once, and every later
// wait with it, when the running operation is aborted or the application
// quits meanwhile.
void waitms(int ms);

// Aborts the running operation: every wait now running returns at once, so
// do all later ones, and the operation stops at its next check of
// operationaborted(), sending nothing more. Closing the main window does
// this, and so does the application quitting during a wait. It holds for the
// rest of the AppState's life (the program ends after it).
void abortoperation();
bool operationaborted();

// The time scale of waits and timers: 1 in the program. Tests that do not
// measure time set a smaller one so that they do not wait in real time.
// Under a scale below 1 no wait is shorter than `shortestms` (40 ms: the
// serial line is read every 10 ms, and a reply must be able to arrive within
// a wait); a test whose waits are all followed by polls until a time-out far
// longer than a reply takes (a transfer of many blocks) may lower it.
// Setting the scale 1 also sets the shortest wait back to 40 ms.
constexpr int kShortestScaledWait = 40;
void settimescale(double scale, int shortestms = kShortestScaledWait);
double timescale();
// A wait or timer interval of `ms` milliseconds under the time scale: ms x
// scale, but never shorter than the shortest wait, nor longer than ms.
int scaledms(int ms);
