#include "runtime/label_permissions.h"

#include <gtest/gtest.h>

#include <array>

namespace kx {
namespace {

std::array<uint16_t, 7> permissions() {
  std::array<uint16_t, 7> p{};
  PDE_GetGroupLabelPermissions(&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6]);
  return p;
}

TEST(GroupLabelPermissions, SettingTheSixAllowsSideWrapAgain) {
  const uint16_t off = 0;
  ApplySDKGlobalSettings(0, KX_SETTING_SIDE_WRAP, &off);
  EXPECT_EQ(permissions(), (std::array<uint16_t, 7>{1, 1, 1, 1, 1, 1, 0}));
  EXPECT_FALSE(groupLabelPermissions().sideWrap);

  PDE_SetGroupLabelPermissions(0, 1, 0, 1, 0, 0);
  EXPECT_EQ(permissions(), (std::array<uint16_t, 7>{0, 1, 0, 1, 0, 0, 1}));
  EXPECT_FALSE(groupLabelPermissions().wrap);
  EXPECT_TRUE(groupLabelPermissions().sideWrap);

  EXPECT_EQ(PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 5), 5);
  EXPECT_EQ(permissions(), (std::array<uint16_t, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(groupLabelPermissions().fixedOrientation);
  PDE_SetGroupLabelPermissionsEx(1, 1, 1, 1, 1, 1, 0, 0);
}

TEST(GroupLabelPermissions, GlobalSettingsChangeOnlyWhatTheyName) {
  const double ratio = 0.5;
  EXPECT_EQ(ApplySDKGlobalSettings(0, KX_SETTING_LABEL_FIT_RATIO, &ratio), 0);
  EXPECT_EQ(labelFitRatio(), 0.5);
  const uint16_t other = 0;
  EXPECT_EQ(ApplySDKGlobalSettings(0, 2, &other), 0);
  EXPECT_EQ(ApplySDKGlobalSettings(0, KX_SETTING_SIDE_WRAP, nullptr), 0);
  EXPECT_EQ(labelFitRatio(), 0.5);
  EXPECT_EQ(permissions()[6], 1);
  const double initial = 0.95;
  ApplySDKGlobalSettings(0, KX_SETTING_LABEL_FIT_RATIO, &initial);
}

}  // namespace
}  // namespace kx
