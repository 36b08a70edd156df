#include "checks/clock_contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zelk {
namespace {

// Every count of contacts, and keys that differ in every byte, in some
// bytes only (one log's contacts) or hardly at all (many equal ones).
TEST(ClockContactsTest, ContactsSortAsByComparing) {
  std::mt19937_64 random(7);
  const uint64_t kOwn = uint64_t{5} << 44;
  for (size_t n : {0, 1, 2, 3, 17, 400, 5000}) {
    for (uint64_t varying : {~uint64_t{0}, uint64_t{0x00000FFFFFFFFFFF}, uint64_t{0x0300000003}}) {
      std::vector<Contact> contacts(n);
      for (Contact& c : contacts) c = (random() & varying) | (kOwn & ~varying);
      std::vector<Contact> expected = contacts;
      std::sort(expected.begin(), expected.end());
      SortContacts(contacts.data(), contacts.data() + n);
      EXPECT_EQ(contacts, expected) << n << " contacts varying in " << std::hex << varying;
    }
  }
}

}  // namespace
}  // namespace zelk
