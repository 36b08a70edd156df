/*
 * Draws the contacts of the contest at random. FillBuckets first sorts the stations by time slot,
 * band and mode, and Starts uses these buckets to work out how many contacts each station begins.
 * MakeContacts then goes through the callers, picks a slot and a band for each try and lets
 * PickFrom choose who answers, by weight. A set of the pairs already worked, shared by all
 * callers, keeps a pair from meeting twice on one band and mode.
 */
#include "contacts.h"

#include <algorithm>
#include <unordered_set>

#include "rng.h"
#include "schedule.h"

namespace zelksim {
namespace {

constexpr uint64_t kContactStream = 2;
constexpr uint32_t kLostPerMille = 15;

// The stations on one band and mode in one slot, by cumulative weight.
struct Bucket {
  // Indices into the station list, in step with cumulative: both vectors grow together.
  std::vector<uint32_t> stations;
  // Each entry is the sum of the weights up to and including its station, so weights 5, 3 and 2
  // are stored as 5, 8 and 10, and the last entry is the total.
  std::vector<uint64_t> cumulative;
};

// The bucket of a slot and band_mode stands at slot * kBandModes + band_mode, and the other
// functions here use the same formula. A station with kAnyBand enters every bucket of its slot;
// one that is off the air enters none.
std::vector<Bucket> FillBuckets(const std::vector<Station>& stations) {
  std::vector<Bucket> buckets(kSlots * kBandModes);
  auto add = [&](int slot, int band_mode, uint32_t index) {
    Bucket& bucket = buckets[slot * kBandModes + band_mode];
    uint64_t before = bucket.cumulative.empty() ? 0 : bucket.cumulative.back();
    bucket.stations.push_back(index);
    bucket.cumulative.push_back(before + stations[index].weight);
  };
  for (uint32_t index = 0; index < stations.size(); ++index) {
    for (int slot = 0; slot < kSlots; ++slot) {
      uint8_t band_mode = stations[index].band_mode[slot];
      if (band_mode == kAnyBand) {
        for (int each = 0; each < kBandModes; ++each) add(slot, each, index);
      } else if (band_mode != kOffAir) {
        add(slot, band_mode, index);
      }
    }
  }
  return buckets;
}

// The first sum above the roll marks the station: with sums 5, 8 and 10, rolls 0 to 4 give the
// first station, 5 to 7 the second, 8 and 9 the third. The bucket must hold some weight, because
// the roll is taken modulo the total.
uint32_t PickFrom(const Bucket& bucket, Rng& rng) {
  uint64_t roll = rng.Next() % bucket.cumulative.back();
  auto at = std::upper_bound(bucket.cumulative.begin(), bucket.cumulative.end(), roll);
  return bucket.stations[at - bucket.cumulative.begin()];
}

uint32_t Frequency(uint8_t band_mode, Rng& rng) {
  static constexpr uint32_t kCw[6] = {1805, 3505, 7001, 14001, 21001, 28001};
  static constexpr uint32_t kPhone[6] = {1842, 3650, 7060, 14150, 21200, 28400};
  static constexpr uint32_t kWidth[6] = {45, 55, 40, 60, 70, 80};
  static constexpr uint32_t kPhoneWidth[6] = {140, 140, 130, 190, 240, 300};
  int band = BandOf(band_mode);
  // A random offset is added to the lower edge for the band and mode: band_mode 7 is band 3 on
  // phone, so 14150 plus 0 to 189 kHz.
  return IsPhone(band_mode) ? kPhone[band] + rng.Below(kPhoneWidth[band])
                            : kCw[band] + rng.Below(kWidth[band]);
}

// The share of a station's calls that reach another submitter: the
// submitters' weight in the buckets it calls into.
double SubmitterShare(const std::vector<Station>& stations, const std::vector<Bucket>& buckets,
                      const Station& caller) {
  double share = 0;
  int picks = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    uint8_t own = caller.band_mode[slot];
    if (own == kOffAir) continue;
    for (int band_mode = 0; band_mode < kBandModes; ++band_mode) {
      if (own != kAnyBand && own != band_mode) continue;
      const Bucket& bucket = buckets[slot * kBandModes + band_mode];
      double submitted = 0;
      for (uint32_t index : bucket.stations) {
        if (stations[index].submits) submitted += stations[index].weight;
      }
      // The caller stands in each bucket that it calls into, so back() has an entry to read. Every
      // bucket counts the same in the average, however many stations it holds.
      share += submitted / bucket.cumulative.back();
      ++picks;
    }
  }
  return picks == 0 ? 0 : share / picks;
}

// The number of contacts each submitter starts, so that the logs hold about
// mean_qsos QSOs each once the contacts between two submitters count twice.
std::vector<uint32_t> Starts(const std::vector<Station>& stations,
                             const std::vector<Bucket>& buckets, int logs, int mean_qsos) {
  double drive = 0, reaching = 0;
  for (const Station& station : stations) {
    if (station.drive == 0) continue;
    drive += station.drive;
    reaching += station.drive * SubmitterShare(stations, buckets, station);
  }
  // A start fills one log line, and a second one when a submitter answers. With 40 logs, a mean of
  // 80 and a reaching share of 0.6, that makes 3200 / 1.6 = 2000 starts, which are then split in
  // proportion to drive.
  double total = logs * static_cast<double>(mean_qsos) / (1 + reaching / drive);
  std::vector<uint32_t> starts;
  for (const Station& station : stations) {
    // What the limit of 20000 cuts off is not handed to other stations. A station without drive
    // gets 0 starts but keeps its place, as starts is indexed like stations.
    starts.push_back(static_cast<uint32_t>(std::min(total * station.drive / drive, 20000.0)));
  }
  return starts;
}

}  // namespace

std::vector<Contact> MakeContacts(uint64_t seed, const std::vector<Station>& stations,
                                  int logs, int mean_qsos) {
  std::vector<Bucket> buckets = FillBuckets(stations);
  std::vector<uint32_t> starts = Starts(stations, buckets, logs, mean_qsos);
  std::vector<Contact> contacts;
  std::unordered_set<uint64_t> worked;
  for (uint32_t caller = 0; caller < stations.size(); ++caller) {
    const Station& station = stations[caller];
    // Each caller has a stream of its own, so the number of draws for one does not shift the
    // random numbers of the next.
    Rng rng = StreamOf(seed, kContactStream, caller);
    std::vector<int> on_air;
    for (int slot = 0; slot < kSlots; ++slot) {
      if (station.band_mode[slot] != kOffAir) on_air.push_back(slot);
    }
    // Busy small buckets give the caller itself or a station already worked.
    uint32_t made = 0;
    // Tries that end in a continue count too, so a station may finish with fewer contacts than its
    // starts.
    for (uint32_t tries = 0; made < starts[caller] && tries < 4 * starts[caller] && !on_air.empty();
         ++tries) {
      int slot = on_air[rng.Below(on_air.size())];
      uint8_t band_mode = station.band_mode[slot];
      if (band_mode == kAnyBand) band_mode = PickBand(station, slot, rng) * 2 + rng.Below(2);
      uint32_t answerer = PickFrom(buckets[slot * kBandModes + band_mode], rng);
      if (answerer == caller) continue;
      // The smaller index goes first, so the key is the same whichever of the two calls. The
      // band_mode takes the lowest 4 bits and the larger index the 24 above them, so indices must
      // stay below 2^24 and band_mode below 16.
      uint64_t pair = (static_cast<uint64_t>(std::min(caller, answerer)) << 24 |
                       std::max(caller, answerer)) << 4 | band_mode;
      if (!worked.insert(pair).second) continue;
      // Values in braces are evaluated from left to right, so the minute is drawn before the
      // frequency. Slot 3 covers minutes 90 to 119.
      Contact contact{caller, answerer, static_cast<int16_t>(slot * 30 + rng.Below(30)),
                      band_mode, 0, Frequency(band_mode, rng)};
      if (stations[answerer].submits && rng.Chance(kLostPerMille)) {
        contact.lost_by = 1 + rng.Below(2);
      }
      contacts.push_back(contact);
      ++made;
    }
  }
  return contacts;
}

}  // namespace zelksim
