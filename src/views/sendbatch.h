#pragma once
// The pending set of an editing view: the items changed since the last
// hand-over, and the 50 ms tick rule that decides when they go out.
//
// An item is a channel, or a pair such as (channel, band) for the EQ bands or
// (output, filter) for the crossover; a view that needs one number leaves
// the second at 0. A view counts each change with add(); on each tick of its
// 50 ms timer it asks tick() whether a hand-over is due and, if so, calls
// handover(), which sends every item of the set through the view's sender,
// the item changed last going last, to the device the items were changed on
// (the sender gets that DeviceData). The set and the count are emptied at
// every hand-over; an item that a refresh guard holds back is kept by the
// AppState and goes out when the guard falls; an offline device's items are
// dropped (its serializers send nothing).
//
// handoverall() hands over the set of every live batch and everything the
// refresh guards hold back: the main window calls it before another device
// becomes current and when it closes. The views' own hand-overs (on hide,
// deactivation, channel choice) are made by their DeviceView.

#include <functional>
#include <vector>

class DeviceData;

struct BatchItem {
    int first = 0;  // channel (or output)
    int second = 0; // band, filter, ...; 0 when the view has none
    bool operator==(const BatchItem &o) const { return first == o.first && second == o.second; }
};

class SendBatch
{
public:
    using Sender = std::function<void(DeviceData &device, int first, int second)>;

    // period: a hand-over is checked on every period-th tick. burst: with
    // that many changes pending a tick hands over at once (0: never).
    explicit SendBatch(Sender sender, int period = 5, int burst = 4);
    ~SendBatch();
    SendBatch(const SendBatch &) = delete;
    SendBatch &operator=(const SendBatch &) = delete;

    // Counts one change of the item and puts it last in the set. A change
    // made on another device than the pending ones first hands those over.
    void add(int first, int second = 0);
    // One tick of the view's 50 ms timer: true when the caller should hand
    // over now.
    bool tick();
    // Sends every pending item (last-changed last) and empties the set.
    void handover();

    int pending() const { return m_pending; }
    const std::vector<BatchItem> &items() const { return m_items; }
    int ticks() const { return m_ticks; }

    // Hands over the pending set of every live batch, then what the refresh
    // guards hold back.
    static void handoverall();

private:
    Sender m_sender;
    int m_period;
    int m_burst;
    int m_ticks = 0;
    int m_pending = 0;
    std::vector<BatchItem> m_items;
    DeviceData *m_device = nullptr; // the device the pending items belong to
};
