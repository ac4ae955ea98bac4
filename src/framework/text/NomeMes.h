#pragma once
// Month names as the report headers print them.
#include <QString>

// "janeiro" ... "dezembro" for 1 to 12 ("marco" without the cedilla, as the printers take
// it); "" for any other number.
QString NomeMesMinusculo(int mes);
