#pragma once

namespace tumblewick::supermarket {

// The register's keys that are not digits.
enum class CahierKeyType : int { Total = 0 };

}  // namespace tumblewick::supermarket
