/*
 * Looks up skin n's scheme name in the skin table and hands it, decoded as UTF-8, to the ribbon; a
 * null ribbon or a number without a name changes nothing.
 */
#include "ApplySkin.h"

#include "SkinTable.h"

void ApplySkin(TSkinnable* ribbon, int n) {
  if (!ribbon) return;
  if (auto name = lumadi::SkinSchemeName(n))
    ribbon->setColorScheme(QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())));
}
