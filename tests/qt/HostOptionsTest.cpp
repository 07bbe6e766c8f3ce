/*
 * Checks how ParseHostOptions turns a list of arguments into a THostOptions: what an empty list
 * gives, how each option is read, and which inputs end in a THostStartError. It calls the parser
 * directly, so no host is started and the paths in the lists need not exist.
 */
#include <gtest/gtest.h>

#include "host/app/HostOptions.h"
#include "host/app/HostStartError.h"

namespace {

TEST(HostOptionsTest, DefaultsWithoutOptions) {
  const THostOptions options = ParseHostOptions({});
  EXPECT_TRUE(options.DatabasePath.empty());
  // The year is optional, so "not given" stays distinct from every number.
  EXPECT_FALSE(options.Year.has_value());
  EXPECT_EQ(options.BureauFlag, "1");
  EXPECT_EQ(options.BureauSource, 0);
  EXPECT_FALSE(options.Offscreen);
  EXPECT_TRUE(options.ScreenshotPath.empty());
}

TEST(HostOptionsTest, ReadsEveryOptionInBothForms) {
  // The list mixes "--name value" with "--name=value". --offscreen takes no value, so the argument
  // after it is read as the next option. The unit and user codes are kept as text, which preserves
  // their leading zeros.
  const THostOptions options = ParseHostOptions({"--db",
                                                 "/data/host.db",
                                                 "--year=2025",
                                                 "--unit",
                                                 "001002",
                                                 "--user=0007",
                                                 "--bureau-flag",
                                                 "0",
                                                 "--bureau-source=1",
                                                 "--plea-flag",
                                                 "1",
                                                 "--status-flag=0",
                                                 "--confirm-delete",
                                                 "0",
                                                 "--btype",
                                                 "2",
                                                 "--plugin=/opt/libQuotaScoper.so",
                                                 "--offscreen",
                                                 "--screenshot",
                                                 "a.png"});
  EXPECT_EQ(options.DatabasePath, "/data/host.db");
  EXPECT_EQ(options.Year, 2025);
  EXPECT_EQ(options.UnitCode, "001002");
  EXPECT_EQ(options.UserId, "0007");
  EXPECT_EQ(options.BureauFlag, "0");
  EXPECT_EQ(options.BureauSource, 1);
  EXPECT_EQ(options.PleaFlag, "1");
  EXPECT_EQ(options.StatusFlag, "0");
  EXPECT_EQ(options.ConfirmDeleteFlag, "0");
  EXPECT_EQ(options.DefaultBType, 2);
  EXPECT_EQ(options.PlugInPath, "/opt/libQuotaScoper.so");
  EXPECT_TRUE(options.Offscreen);
  EXPECT_EQ(options.ScreenshotPath, "a.png");
}

TEST(HostOptionsTest, RefusesWhatItCannotUseNamingTheOption) {
  // Covers unknown names, bare words, missing or empty values, numbers with trailing letters and
  // values just outside a range, such as 3 for --btype, whose highest value is 2. --offscreen is
  // refused when it stands alone, yet accepted together with --screenshot in the test above.
  const std::vector<std::vector<std::string>> cases = {
      {"--what"},
      {"db.sqlite"},
      {"--db"},
      {"--db="},
      {"--year", "abc"},
      {"--year", "12"},
      {"--year", "2024x"},
      {"--bureau-source", "2"},
      {"--plea-flag", "yes"},
      {"--offscreen=1"},
      {"--offscreen"},
      {"--btype", "-1"},
      {"--btype", "3"},
      {"--btype=99"},
  };
  for (const auto& args : cases) {
    try {
      ParseHostOptions(args);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << args.front() << " was accepted";
    } catch (const THostStartError& e) {
      // The message must name the option without its value: "--db=" is cut at the equals sign to
      // "--db", and without one find returns npos and substr keeps the whole argument.
      const std::string name = args.front().substr(0, args.front().find('='));
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

}  // namespace
