/*
 * Picks a default time block from the recording length in seconds, with longer blocks for longer
 * recordings. The LIGH and SOCI protocols always get 2 minutes. Example: 3000 s gives 5 minutes
 * and 2000 s gives 2 minutes.
 */
#include "ir/model/BlockSizeRule.h"

TBlockSize DefaultBlockSize(int64_t L, const std::string& protocol) {
  TBlockSize b;
  if (L > 172800) b = {4, 0, 0};
  if (L > 43200 && L <= 172800) b = {2, 0, 0};
  if (L > 18000 && L <= 43200) b = {1, 0, 0};
  if (L > 7200 && L <= 21600) b = {0, 30, 0};
  if (L <= 7200) b = {0, 10, 0};
  if (L <= 3600) b = {0, 5, 0};
  if (L < 2400) b = {0, 2, 0};
  if (protocol == "LIGH" || protocol == "SOCI") b = {0, 2, 0};
  return b;
}
