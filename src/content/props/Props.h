#pragma once

#include "content/props/Prop.h"

namespace velmora::content::props {

// Furnishings, for any room.
extern const Prop kPlant, kPalm, kPlanter, kSofa, kCoffeeTable, kBookshelf, kLockers, kWaterCooler, kVendingMachine,
    kAquarium, kRug, kFloorCross, kFloorArrow;

// Boards that rise from a low wall: put them on the wall's line.
extern const Prop kHeartPoster, kEyeChart, kPillPoster, kWallScreen, kCrossSign, kToiletSign;

// The hospital's own equipment.
extern const Prop kCabinet, kMedicineCabinet, kSink, kLabBench, kRack, kPallet, kDripStand, kCurtain, kTrolley, kOxygen,
    kWheelchair, kScale, kWasher, kMopBucket;

// Toys and play, inside and out; the rainbow is a board for a low wall.
extern const Prop kSlide, kSeesaw, kRockingHorse, kToyChest, kBalloons, kPlayHouse, kSandpit, kRainbowPoster;

// Outdoors.
extern const Prop kTree, kBlossomTree, kPine, kBush, kFlowerBed, kStreetLamp, kParkBench, kFountain, kHospitalSign,
    kParkedCar, kTrafficCone, kHouse, kTower, kCloud;

}  // namespace velmora::content::props
