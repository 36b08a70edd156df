#include "platform/background_jobs.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <vector>

namespace zelk {
namespace {

TEST(BackgroundJobsTest, JobsRunInTheOrderGivenAndAreAllDoneAtTheEnd) {
  std::vector<int> done;
  {
    BackgroundJobs jobs;
    for (int i = 0; i < 500; ++i)
      EXPECT_EQ(jobs.Add([&done, i] { done.push_back(i); }), uint64_t(i + 1));
    jobs.Finish();
    EXPECT_EQ(jobs.Finished(), 500u);
    ASSERT_EQ(done.size(), 500u);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(done[size_t(i)], i);
    // Fewer jobs than wake the thread are done by the end all the same.
    jobs.Add([&done] { done.push_back(500); });
  }
  EXPECT_EQ(done.size(), 501u);
}

TEST(BackgroundJobsTest, AFailureDropsTheLaterJobsAndComesOutOnce) {
  BackgroundJobs jobs;
  std::promise<void> go;
  std::shared_future<void> started = go.get_future().share();
  std::vector<int> done;
  jobs.Add([started] {
    started.wait();
    throw std::runtime_error("first");
  });
  for (int i = 0; i < 10; ++i) jobs.Add([&done, i] { done.push_back(i); });
  go.set_value();
  jobs.WaitUntilDone();
  EXPECT_EQ(jobs.Finished(), 11u);
  EXPECT_TRUE(done.empty());
  EXPECT_THROW(jobs.Add([] {}), std::runtime_error);
  jobs.Finish();  // thrown already
  // Jobs given after the failure came out are done again.
  jobs.Add([&done] { done.push_back(1); });
  jobs.Finish();
  EXPECT_EQ(done, std::vector<int>{1});
}

}  // namespace
}  // namespace zelk
