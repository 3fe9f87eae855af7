#pragma once
// The particle effects over the play field: the burst of a filled target, the flash of a level
// end and the snowfall. Every call does nothing by default, so a field runs silent without them.
namespace game {

class FieldEffects {
public:
  virtual ~FieldEffects() = default;
  virtual void createXmasExplosion(double /*x*/, double /*y*/) {}
  virtual void createBigFlash(double /*x*/, double /*y*/) {}
  virtual void createSnowflakeDropletArea(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
  virtual void updateSnowflakeWind(double /*windX*/, double /*windY*/) {}
  virtual void removeSnowflake() {}
};

}  // namespace game
