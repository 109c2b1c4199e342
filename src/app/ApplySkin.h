#pragma once
#include <QString>

// Anything that takes the program's colour schemes (our ribbon).
class TSkinnable {
 public:
  virtual ~TSkinnable() = default;
  virtual void setColorScheme(const QString& scheme) = 0;
  virtual QString colorScheme() const = 0;
};

// Sets skin n's colour scheme on the ribbon; any number outside 0..20 leaves it unchanged.
void ApplySkin(TSkinnable* ribbon, int n);
