#pragma once
// The tables of the ten tool windows, in the order the frame creates them.

#include <array>
#include <span>

#include "btnforge/app/tool_windows/tool_window_desc.h"

namespace btnforge {

enum class ToolWindowId { Image, Lighting, Text, Deformation, Material, Borders, Shape, Shadow, Texture, QuickColors };
inline constexpr int kToolWindowCount = 10;

inline constexpr std::array<ToolWindowId, kToolWindowCount> kToolWindowOrder = {
    ToolWindowId::Image,  ToolWindowId::Lighting, ToolWindowId::Text,    ToolWindowId::Deformation,
    ToolWindowId::Material, ToolWindowId::Borders, ToolWindowId::Shape, ToolWindowId::Shadow,
    ToolWindowId::Texture, ToolWindowId::QuickColors};

const ToolWindowDesc& ToolWindowTable(ToolWindowId id);

// Ids of labels that no code touches (the templates give them none).
inline constexpr int kFirstPlainLabelId = 9001;

// Control ids the hooks use.
namespace twc {
inline constexpr int kClose = 2;
inline constexpr int kImageAutoSize = 1025, kImageWidth = 1001, kImageHeight = 1002;
inline constexpr int kTextCaption = 1001, kTextAdd = 1166, kTextRemove = 1004, kTextLabels = 1165,
                     kTextFaces = 1026, kTextColor = 1103;
inline constexpr int kDeformType = 1011, kDeformDepthH = 1057, kDeformDepthV = 1060, kDeformExtrudeH = 1059,
                     kDeformExtrudeV = 1062, kDeformShiftH = 1026, kDeformShiftV = 1027, kDeformSliderH = 1058,
                     kDeformSliderV = 1061, kDeformMethodH = 1063, kDeformMethodV = 1065;
inline constexpr int kMaterialPreset = 1067, kMaterialShininess = 1079, kMaterialStrength = 1080;
inline constexpr int kShadowRecord = 1160, kShadowColor = 1103;
inline constexpr int kTextureTab = 1170, kTextureTiles = 1026;
inline constexpr int kHueShift = 1190, kSaturationShift = 1191, kLightnessShift = 1192;
}  // namespace twc

}  // namespace btnforge
