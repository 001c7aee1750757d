// What the host reports of the device, as the hospital's layouts ask it. On Android every answer is false.
#pragma once

namespace device {

/// Whether the large picture set is used: anywhere but on Android and the smallest phones.
bool usesLargePictures();
/// Whether layouts take their large-screen values: on a tablet, or a phone wider than the smallest.
bool hasLargeLayout();
bool isTablet();

} // namespace device
